#pragma once

// ChairData: the chair catalog, five chairs; higher comfort slows fatigue. Id 5 is premium.

#include <array>
#include <cstddef>

#include "catalogs/CatalogArray.h"
#include "model/Gear.h"

class ChairData {
 public:
  struct Table {
    using Row = Chair;
    static constexpr std::size_t Count = 5;
    static constexpr const char* Label = "chair";
    static const std::array<Chair, Count>& Rows();
  };
  // Row of id i is element i - 1, named "CHAIR_NAME_i".
  static constexpr CatalogArray<Table> ChairArray{};
};
