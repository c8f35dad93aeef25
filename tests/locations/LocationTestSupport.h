/*
 * Turns a location id or a Side into the matching record, fish list, map columns or label, so that
 * tests can loop over kSides and both tables without naming members. The lookups hand out
 * references and pointers into the records themselves, so a result lasts no longer than the
 * Location it came from.
 */
#pragma once

// Reading the two world tables side by side in the location tests.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "locations/LocationsData1.h"
#include "locations/LocationsData2.h"
#include "model/Location.h"

namespace loctest {

enum class Side { Left, Center, Right };
inline constexpr std::array<Side, 3> kSides = {Side::Left, Side::Center, Side::Right};

inline const char* SideName(Side side) {
  switch (side) {
    case Side::Left: return "Left";
    case Side::Center: return "Center";
    case Side::Right: return "Right";
  }
  return "?";
}

inline int SideIndex(Side side) { return static_cast<int>(side); }

// Map columns of a side: 0-4, 5-13, 14-18.
inline int FirstColumn(Side side) { return side == Side::Left ? 0 : side == Side::Center ? 5 : 14; }
inline int LastColumn(Side side) { return side == Side::Left ? 4 : side == Side::Center ? 13 : 18; }

inline const std::vector<LFR>& Entries(const Location& loc, Side side) {
  switch (side) {
    case Side::Left: return loc.LeftFishArray;
    case Side::Center: return loc.CenterFishArray;
    case Side::Right: return loc.RightFishArray;
  }
  // Reached only with a value outside the three enumerators; it keeps the function from running
  // off its end.
  return loc.LeftFishArray;
}

// Ids 1 to 7 map to elements 0 to 6 of the first table, ids 8 to 14 to the same elements of the
// second. Id 0 turns into a huge index when -1 is cast to size_t, so at() throws for it just as it
// does for id 15.
inline const Location& LocationOf(std::int32_t id) {
  return id <= 7 ? LocationsData1::LocArray().at(static_cast<std::size_t>(id - 1))
                 : LocationsData2::LocArray().at(static_cast<std::size_t>(id - 8));
}

inline std::vector<const Location*> AllLocations() {
  std::vector<const Location*> all;
  for (const Location& loc : LocationsData1::LocArray()) all.push_back(&loc);
  for (const Location& loc : LocationsData2::LocArray()) all.push_back(&loc);
  return all;
}

inline bool IsBaitRow(const std::array<std::int32_t, 4>& row) { return row[LFR::BaitColumn] != 0; }
inline bool IsLureRow(const std::array<std::int32_t, 4>& row) { return row[LFR::LureColumn] != 0; }
inline bool IsBigRow(const std::array<std::int32_t, 4>& row) { return row[LFR::KrupnjakColumn] == 1; }

// The first match in list order wins; null means the side does not hold the fish.
inline const LFR* FindEntry(const Location& loc, Side side, std::int32_t fishId) {
  for (const LFR& entry : Entries(loc, side)) {
    if (entry.FishId == fishId) return &entry;
  }
  return nullptr;
}

inline std::string Where(const Location& loc, Side side) {
  return "location " + std::to_string(loc.Id) + " " + SideName(side);
}

// A run of map cells in one row, first to last column inclusive.
struct CellRun {
  int row;
  int first;
  int last;
};

}  // namespace loctest
