/*
 * Holds one catch quest: the fish wanted, its minimum length, the progress towards the wanted
 * number and the prize, each handed by VisitFields to a visitor under its name.
 */
#pragma once

#include <cstdint>

class Quest {
 public:
  std::int32_t BaseId = 0;
  std::int32_t TargetFish = 0;
  std::int32_t Count = 0;  // caught so far
  std::int32_t TargetMinLenght = 0;  // cm
  std::int32_t TargetCount = 0;
  std::int32_t PrizeMoney = 0;

  template <class Self, class V>
  static void VisitFields(Self& self, V&& v) {
    v("BaseId", self.BaseId);
    v("TargetFish", self.TargetFish);
    v("Count", self.Count);
    v("TargetMinLenght", self.TargetMinLenght);
    v("TargetCount", self.TargetCount);
    v("PrizeMoney", self.PrizeMoney);
  }
  bool operator==(const Quest&) const = default;
};
