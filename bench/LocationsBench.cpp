/*
 * Times three pieces of work on the location data: turning a touch into a side of the water and
 * picking that side's rows for one bait, refilling the fish data, and listing a location's fish.
 * Each benchmark calls LoadHomeWorld before its loop, because the record and the location data are
 * shared state.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Geometry.h"
#include "locations/LocationsData.h"
#include "rules/FishLists.h"
#include "shell/GameManager.h"

namespace {

void LoadHomeWorld() {
  GameManager::gUserData.UserCurrentWorld = 1;
  GameManager::gUserData.UserCurrentBase = LocationsData::LOC_HOME;
  GameManager::gUserData.UserLanguage = "EN";
  GameManager::fScreenRatio = 16.0f / 9.0f;
  LocationsData::LoadCurrentLocation();
}

// Every cast resolves the touch and then gathers the rows of the touched side
// that the baited hook can take.
void BM_CastPointAndBiteRows(benchmark::State& state) {
  LoadHomeWorld();
  const Location& home = *LocationsData::GetLocationById(LocationsData::LOC_HOME, false);
  // Taking the bait from the first centre row guarantees a match on that side; front() needs the
  // list to be non-empty.
  const int bait = home.LocCenterFishArray.front().NazhivkaId;
  std::vector<const LocFishRow*> rows;
  // clear() keeps this capacity, so the timed loop allocates nothing while at most 64 rows match.
  rows.reserve(64);
  float x = 90;
  for (auto _ : state) {
    const LocationPoint p = LocationsData::GetFishingPoint(engine::Vec2{x, 700}, 0.0f, 1080, 1920);
    const Location& here = *LocationsData::GetLocationById(GameManager::gUserData.UserCurrentBase, false);
    const std::vector<LocFishRow>& side =
        p.IsLeft ? here.LocLeftFishArray : p.IsCenter ? here.LocCenterFishArray : here.LocRightFishArray;
    rows.clear();
    for (const LocFishRow& row : side) {
      if (row.NazhivkaId == bait) rows.push_back(&row);
    }
    benchmark::DoNotOptimize(rows.data());
    // The touch steps through 90, 240, 390, 540, 690, 840 and 990, then returns to 90, sweeping
    // the 1080-wide screen.
    x = x >= 990 ? 90 : x + 150;
  }
}
BENCHMARK(BM_CastPointAndBiteRows);

void BM_FillFishDataOfAWorld(benchmark::State& state) {
  LoadHomeWorld();
  for (auto _ : state) {
    LocationsData::FillFishData();
    // Makes the compiler treat the refilled data as read, so the writes cannot be dropped.
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FillFishDataOfAWorld);

// The help page lists each location's species by translated name.
void BM_FishListForLocationByCulture(benchmark::State& state) {
  LoadHomeWorld();
  const int location = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(StaticUtils::GetFishListForLoc(location));
}
BENCHMARK(BM_FishListForLocationByCulture)->Arg(LocationsData::LOC_HOME)->Arg(LocationsData::LOC_DUNAJ);

}  // namespace
