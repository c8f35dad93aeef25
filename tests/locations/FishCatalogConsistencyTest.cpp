// The fish catalog against the locations: a species listed on a side with a
// bait row must be able to bite on feeder or float tackle somewhere on that
// side, by day or by night as its flags allow, with its depth band meeting
// the depth of one of the side's water cells.

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "LocationTestSupport.h"
#include "catalogs/FD.h"
#include "locations/LocationsData.h"

using namespace loctest;

namespace {

using Listing = std::tuple<std::int32_t, Side, std::int32_t>;  // location, side, fish

bool BitesOnBaitSomewhere(const Fish& fish, const Location& loc, Side side) {
  if (!fish.DayActivity && !fish.NigthActivity) return false;
  for (const auto& row : loc.WaterMap) {
    for (int col = FirstColumn(side); col <= LastColumn(side); ++col) {
      const std::int32_t depth = row[col];
      if (depth != -1 && depth >= fish.MinDepth && depth <= fish.MaxDepth) return true;
    }
  }
  return false;
}

// Listings that, given their catalog rows, can never bite on bait there:
// these species are caught on lures only at these places, or not at all
// where they have no lure row.
const std::set<Listing> kNeverOnBait = {
    // The spiny lobster bites only between 2000 and 2200 cm; it has no lure rows.
    {LocationsData::LOC_MEXIC_ZALIV, Side::Left, FD::LOBSTER_S},
    {LocationsData::LOC_BAGAMY, Side::Left, FD::LOBSTER_S},
    {LocationsData::LOC_BAGAMY, Side::Center, FD::LOBSTER_S},
    {LocationsData::LOC_BAGAMY, Side::Right, FD::LOBSTER_S},
    // Hogfish and gray triggerfish share the lobster's minimum depth of 2000 cm.
    {LocationsData::LOC_MEXIC_ZALIV, Side::Left, FD::HOGFISH},
    {LocationsData::LOC_MEXIC_ZALIV, Side::Left, FD::TRIGGERFISH_G},
    {LocationsData::LOC_BAGAMY, Side::Left, FD::HOGFISH},
    {LocationsData::LOC_BAGAMY, Side::Center, FD::HOGFISH},
    {LocationsData::LOC_BAGAMY, Side::Right, FD::HOGFISH},
    {LocationsData::LOC_BAGAMY, Side::Left, FD::TRIGGERFISH_G},
    {LocationsData::LOC_BAGAMY, Side::Center, FD::TRIGGERFISH_G},
    {LocationsData::LOC_BAGAMY, Side::Right, FD::TRIGGERFISH_G},
    // The frog bites down to 150 cm; the Everglades' left side is 180 cm and deeper.
    {LocationsData::LOC_FLORIDA, Side::Left, FD::LAGUSHKA},
};

TEST(FishCatalogConsistency, EverySpeciesWithABaitRowCanBiteOnItsSide) {
  std::set<Listing> neverOnBait;
  for (const Location* loc : AllLocations()) {
    for (Side side : kSides) {
      for (const LFR& entry : Entries(*loc, side)) {
        bool hasBaitRow = false;
        for (const auto& r : entry.d) hasBaitRow |= IsBaitRow(r);
        if (!hasBaitRow) continue;
        if (!BitesOnBaitSomewhere(FD::FishArray.ById(entry.FishId), *loc, side)) {
          neverOnBait.emplace(loc->Id, side, entry.FishId);
          EXPECT_TRUE(kNeverOnBait.count({loc->Id, side, entry.FishId}))
              << Where(*loc, side) << ": fish " << entry.FishId << " can never bite on its bait rows";
        }
      }
    }
  }
  // A listing that bites after all no longer belongs among the exceptions.
  for (const Listing& listing : kNeverOnBait) {
    EXPECT_TRUE(neverOnBait.count(listing)) << "location " << std::get<0>(listing) << " "
                                            << SideName(std::get<1>(listing)) << " fish " << std::get<2>(listing)
                                            << " now bites on bait";
  }
}

// The exceptions above keep their lure rows where they have any, so the
// spinning rod, which ignores depth, still catches them there.
TEST(FishCatalogConsistency, SpeciesThatNeverBiteOnBaitKeepTheirLureRows) {
  const std::set<std::int32_t> lureless = {FD::LOBSTER_S, FD::LAGUSHKA};
  for (const auto& [id, side, fish] : kNeverOnBait) {
    const LFR* entry = FindEntry(LocationOf(id), side, fish);
    ASSERT_NE(entry, nullptr) << "location " << id << " fish " << fish;
    bool hasLureRow = false;
    for (const auto& r : entry->d) hasLureRow |= IsLureRow(r);
    EXPECT_EQ(hasLureRow, !lureless.count(fish)) << "location " << id << " fish " << fish;
  }
}

}  // namespace
