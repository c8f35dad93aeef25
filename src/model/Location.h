#pragma once

// Location records: the location tables' rows and a touch on the water
// resolved to a water-map cell. None of them is saved.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One stored fish entry of a location side. Each row of d is
// { bait id, lure id, chance, big-fish flag 1 or 0 }; a row names a bait or a
// lure and holds 0 in the other.
class LFR {
 public:
  static constexpr std::size_t BaitColumn = 0;
  static constexpr std::size_t LureColumn = 1;
  static constexpr std::size_t ChanceColumn = 2;
  static constexpr std::size_t KrupnjakColumn = 3;

  std::int32_t FishId = 0;
  std::vector<std::array<std::int32_t, 4>> d;

  template <class Self, class V>
  static void VisitFields(Self& self, V&& v) {
    v("FishId", self.FishId);
    v("d", self.d);
  }
  bool operator==(const LFR&) const = default;
};

// One fish row of a location side after loading.
class LocFishRow {
 public:
  std::int32_t FishId = 0;
  std::int32_t NazhivkaId = 0;
  std::int32_t LureId = 0;
  std::int32_t Chance = 0;
  bool Krupnjak = false;  // big-fish row

  template <class Self, class V>
  static void VisitFields(Self& self, V&& v) {
    v("FishId", self.FishId);
    v("NazhivkaId", self.NazhivkaId);
    v("LureId", self.LureId);
    v("Chance", self.Chance);
    v("Krupnjak", self.Krupnjak);
  }
  bool operator==(const LocFishRow&) const = default;
};

class Location {
 public:
  static constexpr std::size_t MapRows = 5;
  static constexpr std::size_t MapColumns = 19;
  using Map = std::array<std::array<std::int32_t, MapColumns>, MapRows>;

  std::int32_t Id = 0;        // 1 to 14
  std::int32_t Num = 0;       // 1 to 7 within its world
  std::int32_t WorldId = 0;   // 1 or 2
  std::string Name;           // "LOCATION_NAME_" + Id
  std::int32_t MinLevel = 0;
  float DayPrice = 0;
  float HousePrice = 0;
  Map WaterMap{};             // depth of each cell in cm, -1 for land
  std::int32_t KrupnjakDepth = 0;  // depth from which big fish bite
  std::vector<LocFishRow> LocLeftFishArray;
  std::vector<LocFishRow> LocCenterFishArray;
  std::vector<LocFishRow> LocRightFishArray;
  std::vector<LFR> LeftFishArray;
  std::vector<LFR> CenterFishArray;
  std::vector<LFR> RightFishArray;

  template <class Self, class V>
  static void VisitFields(Self& self, V&& v) {
    v("Id", self.Id);
    v("Num", self.Num);
    v("WorldId", self.WorldId);
    v("Name", self.Name);
    v("MinLevel", self.MinLevel);
    v("DayPrice", self.DayPrice);
    v("HousePrice", self.HousePrice);
    v("WaterMap", self.WaterMap);
    v("KrupnjakDepth", self.KrupnjakDepth);
    v("LocLeftFishArray", self.LocLeftFishArray);
    v("LocCenterFishArray", self.LocCenterFishArray);
    v("LocRightFishArray", self.LocRightFishArray);
    v("LeftFishArray", self.LeftFishArray);
    v("CenterFishArray", self.CenterFishArray);
    v("RightFishArray", self.RightFishArray);
  }
  bool operator==(const Location&) const = default;
};

// A touch on the water resolved to a water-map cell; exactly one side flag is set.
class LocationPoint {
 public:
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::int32_t MapX = 0;  // column 0 to 18
  std::int32_t MapY = 0;  // row 0 to 4
  std::int32_t Depth = 0;
  bool IsLeft = false;
  bool IsCenter = false;
  bool IsRight = false;

  template <class Self, class V>
  static void VisitFields(Self& self, V&& v) {
    v("X", self.X);
    v("Y", self.Y);
    v("MapX", self.MapX);
    v("MapY", self.MapY);
    v("Depth", self.Depth);
    v("IsLeft", self.IsLeft);
    v("IsCenter", self.IsCenter);
    v("IsRight", self.IsRight);
  }
  bool operator==(const LocationPoint&) const = default;
};
