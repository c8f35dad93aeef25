#pragma once

#include <cstdint>
#include <vector>

// One kept fish. Weights are never stored: they are computed from the length.
class SadokItem {
 public:
  std::int32_t Id = 0;  // unique within its store
  std::int32_t FishId = 0;
  float FishLenght = 0;  // cm
  bool IsGross = false;  // trophy
  std::int32_t Exp = 0;

  template <class Self, class V>
  static void VisitFields(Self& self, V&& v) {
    v("Id", self.Id);
    v("FishId", self.FishId);
    v("FishLenght", self.FishLenght);
    v("IsGross", self.IsGross);
    v("Exp", self.Exp);
  }
  bool operator==(const SadokItem&) const = default;
};

// A keepnet, or the car trunk.
class Sadok {
 public:
  std::int32_t FishCount = 0;
  float FishLenghtSum = 0;  // cm; the keepnet's fullness is computed from it
  std::vector<SadokItem> aItems;  // in the order kept

  template <class Self, class V>
  static void VisitFields(Self& self, V&& v) {
    v("FishCount", self.FishCount);
    v("FishLenghtSum", self.FishLenghtSum);
    v("aItems", self.aItems);
  }
  bool operator==(const Sadok&) const = default;
};
