/*
 * Turns a touch on the water into a cell of the current location's water map, and serves location
 * records by id. LoadCurrentLocation comes first: it points LocArray at one world's table and
 * flattens the bite rules into the Loc… lists. GetFishingPoint then snaps the touch to a screen
 * column and row key, shifts the column by the scroll offset, moves off land and reads the depth.
 * Its base lookup goes through LocArray, so it throws until the right world is loaded. Lookups
 * over both worlds go straight to the tables and need no loading.
 */
#include "locations/LocationsData.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/Engine.h"
#include "locations/LocationsData1.h"
#include "locations/LocationsData2.h"
#include "rules/NumberFormat.h"
#include "rules/Rounding.h"
#include "shell/GameManager.h"

const std::vector<int> LocationsData::ScreenKeysX{90, 240, 390, 540, 690, 840, 990};
const std::vector<int> LocationsData::ScreenKeysY{-895, -1020, -1145, -1270, -1395};
const std::vector<int> LocationsData::CastPointX{-450, -300, -150, 0, 150, 300, 450};

namespace {

// The span views the table's static array, so it stays valid for the whole run; the first call
// builds the table.
std::span<Location> World1() { return LocationsData1::LocArray(); }
std::span<Location> World2() { return LocationsData2::LocArray(); }

void AppendRows(const std::vector<LFR>& entries, std::vector<LocFishRow>& rows) {
  for (const LFR& entry : entries) {
    // One output row per rule row: an entry with three rows in d gives three LocFishRows with the
    // same FishId.
    for (const auto& r : entry.d) {
      rows.push_back(LocFishRow{entry.FishId, r[LFR::BaitColumn], r[LFR::LureColumn], r[LFR::ChanceColumn],
                                r[LFR::KrupnjakColumn] == 1});
    }
  }
}

// Cast-point Y per row, by screen ratio: above 2.1, 1.9, 1.7, 1.5, then the rest.
constexpr int kCastPointY[5][5] = {
    {166, 23, -120, -262, -404},
    {178, 42, -94, -231, -367},
    {202, 77, -47, -173, -300},
    {221, 104, -13, -130, -248},
    {242, 134, 30, -78, -185},
};

// Scroll thresholds for the map-column shift 0 to 11; anything lower gives 12.
constexpr double kShiftThresholds[12] = {3.46, 2.83, 2.2, 1.57, 0.94, 0.31, -0.31, -0.94, -1.57, -2.2, -2.83, -3.46};

// Gives keys.size() when the value is absent, so callers either pass a value taken from the list
// or test the result.
int IndexOf(const std::vector<int>& keys, int value) {
  return static_cast<int>(std::find(keys.begin(), keys.end(), value) - keys.begin());
}

// Single-precision scaling to the reference screen, rounded half to even.
int ToReference(float position, float referenceSize, int screenSize) {
  const float scaled = position * referenceSize / static_cast<float>(screenSize);
  return StaticUtils::RoundHalfToEven(scaled);
}

}  // namespace

void LocationsData::LoadCurrentLocation() {
  // Any world other than 1 or 2 leaves LocArray as it was, and the fill below then works on that
  // earlier view.
  const int world = GameManager::gUserData.UserCurrentWorld;
  if (world == 2) {
    LocArray = World2();
  } else if (world == 1) {
    LocArray = World1();
  }
  FillFishData();
}

void LocationsData::FillFishData() {
  for (Location& location : LocArray) {
    // The records outlive a change of world, so the lists are emptied first; otherwise each load
    // would append the same rows again.
    location.LocLeftFishArray.clear();
    location.LocCenterFishArray.clear();
    location.LocRightFishArray.clear();
    AppendRows(location.LeftFishArray, location.LocLeftFishArray);
    AppendRows(location.CenterFishArray, location.LocCenterFishArray);
    AppendRows(location.RightFishArray, location.LocRightFishArray);
  }
}

std::vector<Location*> LocationsData::GetAllLocations() {
  std::vector<Location*> all;
  for (Location& location : World1()) all.push_back(&location);
  for (Location& location : World2()) all.push_back(&location);
  return all;
}

Location* LocationsData::GetLocationById(int Id, bool bFromAll) {
  // With bFromAll false only the loaded world is searched: while world 1 is loaded, id 9 gives
  // nullptr here but is found with bFromAll true.
  const auto find = [Id](std::span<Location> locations) -> Location* {
    for (Location& location : locations) {
      if (location.Id == Id) return &location;
    }
    return nullptr;
  };
  if (!bFromAll) return find(LocArray);
  // Both tables in turn, without building the list of all locations per lookup.
  if (Location* location = find(World1())) return location;
  return find(World2());
}

bool LocationsData::HasHouse(int LocationId) {
  const auto& property = GameManager::gUserData.UserProperty;
  if (!property) return false;
  const auto& ids = property->HouseLocationIds;
  return std::find(ids.begin(), ids.end(), LocationId) != ids.end();
}

// Any type other than the two named ones takes the last formula. A distance of 20 gives 5 on foot,
// 2 by bike and about 0.33 otherwise, before formatting.
std::string LocationsData::GetTripTime(const std::string& sTripType, int iDistance) {
  const float distance = static_cast<float>(iDistance);
  if (sTripType == "GO_WALK") return StaticUtils::FormatNumber(distance * 0.25f, "0");
  if (sTripType == "GO_BIKE") return StaticUtils::FormatNumber(distance / 10.0f, "0.0");
  return StaticUtils::FormatNumber(distance / 60.0f, "0.0");
}

LocationPoint LocationsData::GetFishingPoint(engine::Vec2 coords, float screenOffset, int screenWidth,
                                             int screenHeight) {
  const Location* location = GetLocationById(GameManager::gUserData.UserCurrentBase, false);
  if (location == nullptr) {
    throw std::logic_error("current base is not a location of the current world");
  }
  const Location::Map& map = location->WaterMap;

  // On a 1080-wide screen x = 540 stays 540 and matches column 3; with offset 0 the shift is 6, so
  // mapX is 9, in the centre part.
  const int xr = ToReference(coords.x, 1080.0f, screenWidth);
  const int screenX = IndexOf(ScreenKeysX, GetClosestValue(ScreenKeysX, xr));
  const int mapX = GetMapX(screenX, map, screenOffset);

  const int yr = ToReference(coords.y, 1920.0f, screenHeight);
  // The keys are negative because they are measured against y - 1815. On a 1920-high screen y =
  // 700 gives -1115, whose nearest key is -1145, row 2.
  int mapY = IndexOf(ScreenKeysY, GetClosestValue(ScreenKeysY, yr - 1815));

  // On land, look for water below first, then above, one row further each time.
  if (map[mapY][mapX] == -1) {
    int found = -1;
    // Four steps reach every other row from any start. At equal distance the higher row index
    // wins, because it is tested first.
    for (int n = 1; n <= 4 && found < 0; ++n) {
      if (mapY + n <= 4 && map[mapY + n][mapX] != -1) {
        found = mapY + n;
      } else if (mapY - n >= 0 && map[mapY - n][mapX] != -1) {
        found = mapY - n;
      }
    }
    // A column with no water at all ends on row 4, and Depth is then -1.
    mapY = found >= 0 ? found : 4;
  }

  LocationPoint point;
  point.X = CastPointX[screenX];
  point.Y = GetScreenY(mapY);
  point.MapX = mapX;
  point.MapY = mapY;
  point.Depth = map[mapY][mapX];
  // mapX runs from 0 to 18, so the map needs 19 columns: 0 to 4 are left, 5 to 13 centre and 14 to
  // 18 right.
  point.IsLeft = mapX < 5;
  point.IsCenter = mapX >= 5 && mapX <= 13;
  point.IsRight = mapX >= 14;
  return point;
}

LocationPoint LocationsData::GetFishingPoint(engine::Vec2 coords, float screenOffset) {
  const engine::ScreenInfo screen = engine::Engine::Current().Screen();
  return GetFishingPoint(coords, screenOffset, screen.width, screen.height);
}

int LocationsData::GetNewDepth(engine::Vec2 coords, float screenOffset) {
  // This is the depth after the move off land, so it can belong to another row than the one
  // touched.
  return GetFishingPoint(coords, screenOffset).Depth;
}

int LocationsData::GetMapX(int screenX, const Location::Map& /*WaterMap*/, float screenOffset) {
  // The thresholds are double constants: the float nearest 2.83 lies below 2.83.
  const double offset = static_cast<double>(screenOffset);
  int shift = 12;
  // The thresholds fall, so the first one passed decides: an offset of 1.0 fails 1.57, passes 0.94
  // and gives shift 4.
  for (int i = 0; i < 12; ++i) {
    if (offset > kShiftThresholds[i]) {
      shift = i;
      break;
    }
  }
  return screenX + shift;
}

int LocationsData::GetScreenY(int mapY) {
  if (mapY < 0 || mapY > 4) throw std::out_of_range("water-map row outside 0 to 4");
  // Widened before the tests: a float 2.1 lies just below 2.1, a float 1.7 just above 1.7.
  const double ratio = static_cast<double>(GameManager::fScreenRatio);
  int band = 4;
  if (ratio > 2.1) {
    band = 0;
  } else if (ratio > 1.9) {
    band = 1;
  } else if (ratio > 1.7) {
    band = 2;
  } else if (ratio > 1.5) {
    band = 3;
  }
  // A ratio of 1.78 falls in band 2, where map row 2 gives -47.
  return kCastPointY[band][mapY];
}

int LocationsData::GetClosestValue(const std::vector<int>& list, int number) {
  if (list.empty()) return 0;
  int best = list.front();
  // Widened to long long so that the difference of two distant ints cannot overflow.
  long long bestDiff = std::llabs(static_cast<long long>(best) - number);
  for (int value : list) {
    const long long diff = std::llabs(static_cast<long long>(value) - number);
    // The strict test keeps the earlier entry on a tie: 165 lies 75 from both 90 and 240 and gives
    // 90.
    if (diff < bestDiff) {
      best = value;
      bestDiff = diff;
    }
  }
  return best;
}

// Needs an exact key, unlike GetClosestValue: 390 gives 2, while a value not in the list gives 0,
// the same as the first key.
int LocationsData::GetScreenKeyX(int trueX) {
  const int index = IndexOf(ScreenKeysX, trueX);
  return index < static_cast<int>(ScreenKeysX.size()) ? index : 0;
}

int LocationsData::GetMapY(int trueY) {
  const int index = IndexOf(ScreenKeysY, trueY);
  return index < static_cast<int>(ScreenKeysY.size()) ? index : 0;
}

namespace StaticUtils {

std::vector<int> GetLocationFish(int iBaseId) {
  const Location* location = LocationsData::GetLocationById(iBaseId, true);
  if (location == nullptr) throw std::out_of_range("no location with id " + std::to_string(iBaseId));
  std::vector<int> ids;
  // Reads the stored entries rather than the flattened lists, so it works for either world without
  // LoadCurrentLocation.
  for (const auto* side : {&location->LeftFishArray, &location->CenterFishArray, &location->RightFishArray}) {
    for (const LFR& entry : *side) {
      if (std::find(ids.begin(), ids.end(), entry.FishId) == ids.end()) ids.push_back(entry.FishId);
    }
  }
  return ids;
}

bool IsLocImplemented(int locId) { return locId < 15; }

}  // namespace StaticUtils
