#pragma once

#include <cstdint>

// The locations service. Location ids are unique across both worlds: 1 to 7
// lie in world 1, 8 to 14 in world 2.
class LocationsData {
 public:
  static constexpr std::int32_t LOC_HOME = 1;
  static constexpr std::int32_t LOC_PREDATOR = 2;
  static constexpr std::int32_t LOC_KARPJATNIK = 3;
  static constexpr std::int32_t LOC_GLUBINA = 4;
  static constexpr std::int32_t LOC_HELLOWINE = 5;
  static constexpr std::int32_t LOC_GORNOE = 6;
  static constexpr std::int32_t LOC_DUNAJ = 7;
  static constexpr std::int32_t LOC_MEXIC_ZALIV = 8;
  static constexpr std::int32_t LOC_PACIFIC = 9;
  static constexpr std::int32_t LOC_LAKE_WINNIPEG = 10;
  static constexpr std::int32_t LOC_LAKE_TEXOMA = 11;
  static constexpr std::int32_t LOC_BAGAMY = 12;
  static constexpr std::int32_t LOC_ALASKA = 13;
  static constexpr std::int32_t LOC_FLORIDA = 14;
};
