#pragma once

// RodData: the rod catalog, eight rods of each type: ids 1 to 8 feeder,
// 9 to 16 float, 17 to 24 spinning. The eighth of each type is premium.

#include <array>
#include <cstddef>
#include <string>

#include "catalogs/CatalogArray.h"
#include "model/Gear.h"

class RodData {
 public:
  static constexpr int TypeFeeder = 0;
  static constexpr int TypePoplavok = 1;
  static constexpr int TypeSpinning = 2;
  static constexpr int PremiumRodId = 8;
  static constexpr int PremiumRodPopId = 16;
  static constexpr int PremiumRodSpinId = 24;

  struct Table {
    using Row = Rod;
    static constexpr std::size_t Count = 24;
    static constexpr const char* Label = "rod";
    static const std::array<Rod, Count>& Rows();
  };
  static constexpr CatalogArray<Table> RodArray{};

  static std::string GetName(int id);
  static std::string GetDescription(int id);
};
