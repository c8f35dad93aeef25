/*
 * Checks the numbering of the two world tables and the fact that reading a table gives access to
 * one shared set of records. The records live for the whole process, so a test that writes to a
 * list has to empty it again, or later tests would see its rows.
 */
#include <gtest/gtest.h>

#include <string>

#include "LocationTestSupport.h"
#include "locations/LocationsData.h"

using namespace loctest;

namespace {

struct WorldCase {
  const char* name;
  // A pointer to the accessor, not to the table, so each test makes its own reads.
  std::array<Location, 7>& (*table)();
  std::int32_t worldId;
  std::int32_t firstId;
};

const WorldCase kWorlds[] = {
    {"world 1", &LocationsData1::LocArray, 1, LocationsData::LOC_HOME},
    {"world 2", &LocationsData2::LocArray, 2, LocationsData::LOC_MEXIC_ZALIV},
};

TEST(WorldTables, ElementIHoldsNumIPlusOneAndItsIdWorldAndNameKey) {
  for (const WorldCase& world : kWorlds) {
    SCOPED_TRACE(world.name);
    const auto& table = world.table();
    for (std::size_t i = 0; i < table.size(); ++i) {
      const Location& loc = table[i];
      const std::int32_t index = static_cast<std::int32_t>(i);
      EXPECT_EQ(loc.Num, index + 1);
      // Num restarts in each table while Id runs on: the last element of the second table has Num
      // 7 and Id 14.
      EXPECT_EQ(loc.Id, world.firstId + index);
      EXPECT_EQ(loc.WorldId, world.worldId);
      EXPECT_EQ(loc.Name, "LOCATION_NAME_" + std::to_string(loc.Id));
    }
  }
}

// Readers keep references into the tables and the locations service fills
// the lists through them, so each read must hand out the very same records.
TEST(WorldTables, EveryReadReturnsTheSameRecords) {
  for (const WorldCase& world : kWorlds) {
    SCOPED_TRACE(world.name);
    auto& first = world.table();
    auto& second = world.table();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(&first[3].LeftFishArray, &second[3].LeftFishArray);
  }
  EXPECT_NE(static_cast<void*>(&LocationsData1::LocArray()), static_cast<void*>(&LocationsData2::LocArray()));
}

TEST(WorldTables, ListWrittenThroughOneReadIsSeenByTheNext) {
  Location& loc = LocationsData2::LocArray()[6];
  // The size of 1 expected below holds only if the list starts out empty.
  ASSERT_TRUE(loc.LocRightFishArray.empty());
  loc.LocRightFishArray.push_back(LocFishRow{.FishId = 94, .NazhivkaId = 3, .LureId = 0, .Chance = 20, .Krupnjak = true});
  EXPECT_EQ(LocationsData2::LocArray()[6].LocRightFishArray.size(), 1u);
  // Undoes the write in the shared record; otherwise LoadedFishListsStartEmpty would fail when it
  // runs later in the same process.
  loc.LocRightFishArray.clear();
}

TEST(WorldTables, LoadedFishListsStartEmpty) {
  for (const Location* loc : AllLocations()) {
    SCOPED_TRACE(loc->Id);
    EXPECT_TRUE(loc->LocLeftFishArray.empty());
    EXPECT_TRUE(loc->LocCenterFishArray.empty());
    EXPECT_TRUE(loc->LocRightFishArray.empty());
  }
}

}  // namespace
