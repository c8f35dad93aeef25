#pragma once

// BusketData: the keepnet basket catalog, three baskets; Lenght sets the
// keepnet's capacity. Id 3 is premium.

#include <array>
#include <cstddef>

#include "catalogs/CatalogArray.h"
#include "model/Gear.h"

class BusketData {
 public:
  struct Table {
    using Row = Busket;
    static constexpr std::size_t Count = 3;
    static constexpr const char* Label = "basket";
    static const std::array<Busket, Count>& Rows();
  };
  // Row of id i is element i - 1, named "BUSKET_NAME_i".
  static constexpr CatalogArray<Table> BusketArray{};
};
