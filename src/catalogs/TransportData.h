#pragma once

// TransportData: bike, car, trailer (premium) and private jet (premium).
// Property.TransportId holds ids 1 to 3 (0 on foot); the jet is HasAirplan.

#include <array>
#include <cstddef>

#include "catalogs/CatalogArray.h"
#include "model/Transport.h"

class TransportData {
 public:
  static constexpr int PREMIUM_ID = 3;

  struct Table {
    using Row = Transport;
    static constexpr std::size_t Count = 4;
    static constexpr const char* Label = "transport";
    static const std::array<Transport, Count>& Rows();
  };
  // Row of id i is element i - 1, with "TRANSPORT_NAME_i" and "TRANSPORT_DESCRIPTION_i".
  static constexpr CatalogArray<Table> TransportArray{};
};
