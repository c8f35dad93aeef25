#pragma once
// The locations service: the current world's seven locations, their bite-rule
// lists, lookups by id, and the resolution of a touch on the water of the
// fishing place to a cell of the current location's water map.
//
// The two world tables own the location records. LocArray is a view of one
// of them (never a copy), so the lists filled through it stay on the table's
// records. It is empty until the first LoadCurrentLocation. Location ids are
// unique across both worlds: 1 to 7 lie in world 1, 8 to 14 in world 2.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "model/Location.h"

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

  static inline std::span<Location> LocArray;

  static void LoadCurrentLocation();
  static void FillFishData();
  // Both worlds, world 1's seven first; the records themselves, not copies.
  static std::vector<Location*> GetAllLocations();
  // nullptr when no location has that id.
  static Location* GetLocationById(int Id, bool bFromAll);
  static bool HasHouse(int LocationId);
  static std::string GetTripTime(const std::string& sTripType, int iDistance);

  // `coords` in screen pixels, origin bottom-left, as the engine reports a
  // touch; the screen size is the engine's current one.
  static LocationPoint GetFishingPoint(engine::Vec2 coords, float screenOffset);
  static LocationPoint GetFishingPoint(engine::Vec2 coords, float screenOffset, int screenWidth, int screenHeight);
  static int GetNewDepth(engine::Vec2 coords, float screenOffset);

  static int GetMapX(int screenX, const Location::Map& WaterMap, float screenOffset);
  static int GetScreenY(int mapY);
  static int GetClosestValue(const std::vector<int>& list, int number);
  static int GetScreenKeyX(int trueX);
  static int GetMapY(int trueY);

  // Fixed layout of the fishing place, in reference pixels of a 1080 x 1920 screen.
  static const std::vector<int> ScreenKeysX;   // column centres from the left edge
  static const std::vector<int> ScreenKeysY;   // row keys, against y - 1815
  static const std::vector<int> CastPointX;    // cast-point X per screen column
};

namespace StaticUtils {
// Fish ids of every stored entry of the location, left side first, each once.
std::vector<int> GetLocationFish(int iBaseId);
bool IsLocImplemented(int locId);
}  // namespace StaticUtils
