#pragma once

#include <cstdint>
#include <string>

// One species row of the fish catalog (FD).
class Fish {
 public:
  std::int32_t Id = 0;
  std::string Name;  // translation key "FISH_" + constant
  bool DayActivity = false;
  bool NigthActivity = false;
  std::int32_t MinDepth = 0;  // cm, inclusive band for feeder and float
  std::int32_t MaxDepth = 0;
  float MinLength = 0;  // cm
  float MaxLength = 0;
  float GrossLength = 0;  // trophy length
  float BasePrice = 0;  // coins at GrossLength
  std::int32_t ExpRate = 0;
  std::int32_t WeightRate = 0;  // weight table 1, 2 or 3; any other value uses 3
  std::int32_t TopChance = 0;  // rules test only whether a chance is above 0
  std::int32_t MiddleChance = 0;
  std::int32_t BottomChance = 0;
  std::int32_t KladChance = 0;
  std::int32_t KladCount = 0;

  template <class Self, class V>
  static void VisitFields(Self& self, V&& v) {
    v("Id", self.Id);
    v("Name", self.Name);
    v("DayActivity", self.DayActivity);
    v("NigthActivity", self.NigthActivity);
    v("MinDepth", self.MinDepth);
    v("MaxDepth", self.MaxDepth);
    v("MinLength", self.MinLength);
    v("MaxLength", self.MaxLength);
    v("GrossLength", self.GrossLength);
    v("BasePrice", self.BasePrice);
    v("ExpRate", self.ExpRate);
    v("WeightRate", self.WeightRate);
    v("TopChance", self.TopChance);
    v("MiddleChance", self.MiddleChance);
    v("BottomChance", self.BottomChance);
    v("KladChance", self.KladChance);
    v("KladCount", self.KladCount);
  }
  bool operator==(const Fish&) const = default;
};
