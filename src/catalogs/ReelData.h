#pragma once

// ReelData: the reel catalog, six reels; a reel fits every rod type. Id 6 is premium.

#include <array>
#include <cstddef>
#include <string>

#include "catalogs/CatalogArray.h"
#include "model/Gear.h"

class ReelData {
 public:
  static constexpr int PremiumReelId = 6;

  struct Table {
    using Row = Reel;
    static constexpr std::size_t Count = 6;
    static constexpr const char* Label = "reel";
    static const std::array<Reel, Count>& Rows();
  };
  // Row of id i is element i - 1, with "REEL_NAME_i" and "REEL_DESCRIPTION_i".
  static constexpr CatalogArray<Table> ReelArray{};

  static std::string GetName(int id);
  static std::string GetDescription(int id);
};
