#pragma once

#include <cstdint>
#include <vector>

// The record of one species the player has caught.
class StatisticsFish {
 public:
  std::int32_t FishId = 0;
  float MaxLength = 0;  // longest catch, cm
  std::int32_t Count = 0;

  template <class Self, class V>
  static void VisitFields(Self& self, V&& v) {
    v("FishId", self.FishId);
    v("MaxLength", self.MaxLength);
    v("Count", self.Count);
  }
  bool operator==(const StatisticsFish&) const = default;
};

class Statistics {
 public:
  std::int32_t iTotalFishCount = 0;
  std::int32_t iTotalFishReleased = 0;
  std::int32_t iTotalPearls = 0;
  std::vector<StatisticsFish> aFishStatistics;  // one entry per species caught
  // Soups cooked at home in total, per kind.
  std::int32_t iSoupPower = 0;
  std::int32_t iSoupExp = 0;
  std::int32_t iSoupLuck = 0;
  std::int32_t iSoupBodrost = 0;
  std::int32_t iSoupAccuracy = 0;

  template <class Self, class V>
  static void VisitFields(Self& self, V&& v) {
    v("iTotalFishCount", self.iTotalFishCount);
    v("iTotalFishReleased", self.iTotalFishReleased);
    v("iTotalPearls", self.iTotalPearls);
    v("aFishStatistics", self.aFishStatistics);
    v("iSoupPower", self.iSoupPower);
    v("iSoupExp", self.iSoupExp);
    v("iSoupLuck", self.iSoupLuck);
    v("iSoupBodrost", self.iSoupBodrost);
    v("iSoupAccuracy", self.iSoupAccuracy);
  }
  bool operator==(const Statistics&) const = default;
};
