#pragma once

#include <cstdint>
#include <string>

class TourMember {
 public:
  std::string Name;
  std::int32_t Cnt = 0;
  std::int32_t Wht = 0;  // whole grams

  template <class Self, class V>
  static void VisitFields(Self& self, V&& v) {
    v("Name", self.Name);
    v("Cnt", self.Cnt);
    v("Wht", self.Wht);
  }
  bool operator==(const TourMember&) const = default;
};

// The running tournament. FishId 0 means none is running. The five members
// always exist, so they are held by value.
class CurrentTour {
 public:
  std::int64_t EndTime = 0;  // game seconds left
  std::int32_t Fee = 0;
  std::int32_t FishId = 0;
  std::int32_t BaseId = 0;
  std::int32_t TourType = 0;  // 1 biggest fish, 2 total weight, 3 fish count
  TourMember Player;
  TourMember Bot1;
  TourMember Bot2;
  TourMember Bot3;
  TourMember Bot4;

  template <class Self, class V>
  static void VisitFields(Self& self, V&& v) {
    v("EndTime", self.EndTime);
    v("Fee", self.Fee);
    v("FishId", self.FishId);
    v("BaseId", self.BaseId);
    v("TourType", self.TourType);
    v("Player", self.Player);
    v("Bot1", self.Bot1);
    v("Bot2", self.Bot2);
    v("Bot3", self.Bot3);
    v("Bot4", self.Bot4);
  }
  bool operator==(const CurrentTour&) const = default;
};
