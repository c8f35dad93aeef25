/*
 * Checks how a touch becomes a map cell with a cast point, and how the two world tables are
 * loaded, searched and listed by species. A touch is scaled to a 1080 x 1920 reference, snapped to
 * the nearest column and row, shifted by the scroll offset and moved off land where the column has
 * water. Loading points the static LocArray span at one of the tables and fills its row lists in
 * place. The span, the screen ratio and the tables outlive a test, so the cases that change them
 * derive from LocationsService, which puts them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "locations/LocationsData.h"
#include "locations/LocationsData1.h"
#include "locations/LocationsData2.h"
#include "shell/GameManager.h"
#include "support/CaseNames.h"
#include "support/FreshUserData.h"
#include "support/HeadlessEngine.h"

namespace {

// Keeps the service's static state (the current world view, the screen ratio)
// and the world tables' records as they were before the test, so the lists it
// fills do not leak into other tests of the tables.
class LocationsService : public FreshUserData {
 protected:
  // The span is saved as a view, but the tables are saved as full copies: restoring the span alone
  // would leave the changed records behind it.
  LocationsService()
      : savedArray_(LocationsData::LocArray),
        savedRatio_(GameManager::fScreenRatio),
        savedWorld1_(LocationsData1::LocArray()),
        savedWorld2_(LocationsData2::LocArray()) {}
  ~LocationsService() override {
    // A derived fixture's members are already destroyed here, so the span may still view a world
    // that is gone. It is replaced without reading its elements. The tables are then assigned in
    // place, which keeps their addresses and so keeps the restored span valid.
    LocationsData::LocArray = savedArray_;
    GameManager::fScreenRatio = savedRatio_;
    LocationsData1::LocArray() = savedWorld1_;
    LocationsData2::LocArray() = savedWorld2_;
  }

 private:
  std::span<Location> savedArray_;
  float savedRatio_;
  std::array<Location, 7> savedWorld1_;
  std::array<Location, 7> savedWorld2_;
};

// A one-location world whose cells tell where they are: depth 1000 + 100 * row + column,
// with land (-1) carved out where a case needs it.
class FishingPointTest : public LocationsService {
 protected:
  // Neither world table uses this id, as they hold 1 to 14, so a match can only come from world_.
  static constexpr int kBase = 42;

  FishingPointTest() {
    Location& loc = world_[0];
    loc.Id = kBase;
    // Row 3, column 6 gets 1306, for example, so a wrong cell shows up in the depth itself. The
    // land is carved out afterwards, since this loop writes to the whole map.
    for (int r = 0; r < 5; ++r) {
      for (int c = 0; c < 19; ++c) loc.WaterMap[r][c] = 1000 + 100 * r + c;
    }
    // Column 6: land in row 2, water above and below.
    loc.WaterMap[2][6] = -1;
    // Column 7: land in rows 2 to 4, water in rows 0 and 1.
    for (int r = 2; r <= 4; ++r) loc.WaterMap[r][7] = -1;
    // Column 8: land everywhere.
    for (int r = 0; r <= 4; ++r) loc.WaterMap[r][8] = -1;
    // Column 9: water only in row 4.
    for (int r = 0; r <= 3; ++r) loc.WaterMap[r][9] = -1;
    // Column 10: water only in row 0.
    for (int r = 1; r <= 4; ++r) loc.WaterMap[r][10] = -1;
    // The span views world_ without copying it, so the array has to be a member that lives as long
    // as the test body.
    LocationsData::LocArray = world_;
    User().UserCurrentBase = kBase;
    // The cast point's Y depends on this static ratio and not on the screen size passed to
    // GetFishingPoint. 16:9 is about 1.78, which selects the values in kRowY.
    GameManager::fScreenRatio = 16.0f / 9.0f;
  }

  std::array<Location, 1> world_{};
};

// Touch positions on a 1080 x 1920 screen: the centre of screen column c and of row r.
float ColumnX(int c) { return 90.0f + 150.0f * c; }
// Rows are counted from the top while touch Y grows upwards: row 0 is centred on 920, row 4 on
// 420.
float RowY(int r) { return 920.0f - 125.0f * r; }

// Cast-point Y of rows 0 to 4 for a screen ratio above 1.7, up to 1.9.
constexpr int kRowY[5] = {202, 77, -47, -173, -300};

// One touch and the cell it must reach. screenX is the touched screen column, 0 to 6; mapX is the
// map column after scrolling, 0 to 18; mapY is the row after the search for water, which may
// differ from the touched one.
struct PointCase {
  const char* name;
  float x, y, offset;
  int screenX, mapX, mapY;
};

class FishingPointCases : public FishingPointTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(FishingPointCases, ResolvesTheTouchToACell) {
  const PointCase& c = GetParam();
  const LocationPoint p = LocationsData::GetFishingPoint(engine::Vec2{c.x, c.y}, c.offset, 1080, 1920);
  EXPECT_EQ(p.MapX, c.mapX);
  EXPECT_EQ(p.MapY, c.mapY);
  // X follows the screen column that was touched, so scrolling the map does not move it. Y follows
  // the row that was finally chosen, so a touch on land moves the cast point to the water row.
  EXPECT_EQ(p.X, LocationsData::CastPointX[static_cast<size_t>(c.screenX)]);
  EXPECT_EQ(p.Y, kRowY[c.mapY]);
  EXPECT_EQ(p.Depth, world_[0].WaterMap[c.mapY][c.mapX]);
  EXPECT_EQ(p.IsLeft, c.mapX < 5);
  EXPECT_EQ(p.IsCenter, c.mapX >= 5 && c.mapX <= 13);
  EXPECT_EQ(p.IsRight, c.mapX >= 14);
  // The flags add up as integers, so a sum of 1 means that exactly one side is set.
  EXPECT_EQ(p.IsLeft + p.IsCenter + p.IsRight, 1);
}

// With offset 0 the first visible column is map column 6, so screen column 1 is map column 7. Rows
// 0 and 1 are centred on 920 and 795 and meet at 857.5, which leaves 858 in row 0. A touch on row
// 2 of column 7 tries row 3, which is land, then row 1, which is water. From row 4 of that column
// the search has to climb past rows 3 and 2 to reach row 1.
INSTANTIATE_TEST_SUITE_P(
    Touches, FishingPointCases,
    ::testing::Values(
        // x = 165 lies halfway between the keys 90 and 240: the earlier key wins.
        PointCase{"halfway_goes_left", 165, RowY(0), 0, 0, 6, 0},
        PointCase{"just_past_halfway", 166, RowY(0), 0, 1, 7, 0},
        PointCase{"left_edge", 0, RowY(3), 0, 0, 6, 3},
        PointCase{"right_edge", 1080, RowY(3), 0, 6, 12, 3},
        PointCase{"top_edge", ColumnX(5), 1920, 0, 5, 11, 0},
        PointCase{"bottom_edge", ColumnX(5), 0, 0, 5, 11, 4},
        PointCase{"row_halfway_up", ColumnX(4), 858, 0, 4, 10, 0},
        // Scrolled fully right and left: the map's first and last columns.
        PointCase{"scrolled_to_left_end", ColumnX(0), RowY(1), 3.5f, 0, 0, 1},
        PointCase{"scrolled_to_right_end", ColumnX(6), RowY(1), -3.5f, 6, 18, 1},
        // Side boundaries.
        PointCase{"last_left_column", ColumnX(3), RowY(2), 3.0f, 3, 4, 2},
        PointCase{"first_centre_column", ColumnX(4), RowY(2), 3.0f, 4, 5, 2},
        PointCase{"last_centre_column", ColumnX(5), RowY(2), -1.2f, 5, 13, 2},
        PointCase{"first_right_column", ColumnX(6), RowY(2), -1.2f, 6, 14, 2},
        // Land: below is tried before above, one row further each time.
        PointCase{"land_prefers_the_row_below", ColumnX(0), RowY(2), 0, 0, 6, 3},
        PointCase{"land_then_the_row_above", ColumnX(1), RowY(2), 0, 1, 7, 1},
        PointCase{"land_below_the_touch_to_the_bottom", ColumnX(1), RowY(4), 0, 1, 7, 1},
        PointCase{"all_land_gives_the_bottom_row", ColumnX(2), RowY(1), 0, 2, 8, 4},
        PointCase{"water_only_at_the_bottom", ColumnX(3), RowY(0), 0, 3, 9, 4},
        PointCase{"water_only_at_the_top", ColumnX(4), RowY(4), 0, 4, 10, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FishingPointTest, AllLandColumnHasDepthMinusOne) {
  const LocationPoint p = LocationsData::GetFishingPoint(engine::Vec2{ColumnX(2), RowY(2)}, 0, 1080, 1920);
  EXPECT_EQ(p.MapY, 4);
  // The bottom row is still land, so its own -1 is handed on as the depth; a caller can recognise
  // a column without water by it.
  EXPECT_EQ(p.Depth, -1);
}

TEST_F(FishingPointTest, ScalesOtherScreensToTheReferenceWithRounding) {
  // 331 px of 2160 is 165.5 reference px: rounded to 166 it lies past the
  // halfway point of columns 0 and 1 (cutting it off would give column 0).
  LocationPoint p = LocationsData::GetFishingPoint(engine::Vec2{331, RowY(0) * 2}, 0, 2160, 3840);
  EXPECT_EQ(p.MapX, 7);
  // 329 px is 164.5 reference px, which rounds to no more than 165. That is the tie between
  // columns 0 and 1, and it goes to column 0, hence map column 6.
  p = LocationsData::GetFishingPoint(engine::Vec2{329, RowY(0) * 2}, 0, 2160, 3840);
  EXPECT_EQ(p.MapX, 6);
  // Half-size screen: 83 px of 540 is reference 166.
  p = LocationsData::GetFishingPoint(engine::Vec2{83, RowY(1) / 2}, 0, 540, 960);
  EXPECT_EQ(p.MapX, 7);
  EXPECT_EQ(p.MapY, 1);
}

// There are two ways to have no current location: an id that the world does not hold, and a world
// with no locations at all. Both must throw instead of giving a point with made-up values.
TEST_F(FishingPointTest, ACurrentBaseOutsideTheWorldIsAFault) {
  User().UserCurrentBase = kBase + 1;
  EXPECT_THROW(LocationsData::GetFishingPoint(engine::Vec2{100, 100}, 0, 1080, 1920), std::logic_error);
  LocationsData::LocArray = {};
  // The base is valid again, so the empty span alone has to cause the second throw.
  User().UserCurrentBase = kBase;
  EXPECT_THROW(LocationsData::GetFishingPoint(engine::Vec2{100, 100}, 0, 1080, 1920), std::logic_error);
}

TEST_F(FishingPointTest, NewDepthUsesTheEnginesScreen) {
  qmtest::HeadlessEngine engine;  // a 1080 x 1920 screen
  EXPECT_EQ(LocationsData::GetNewDepth(engine::Vec2{ColumnX(0), RowY(0)}, 0), 1006);
  // Row 2 of map column 6 is land, so the depth comes from row 3: 1000 + 300 + 6. The next line
  // touches the column that is all land and gets its -1.
  EXPECT_EQ(LocationsData::GetNewDepth(engine::Vec2{ColumnX(0), RowY(2)}, 0), 1306);
  EXPECT_EQ(LocationsData::GetNewDepth(engine::Vec2{ColumnX(2), RowY(0)}, 0), -1);
}

struct ShiftCase {
  float offset;
  int shift;
};

class MapColumnShift : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(MapColumnShift, FollowsTheScrollPosition) {
  // The zero-filled map carries no information, so the results here rest on the screen column and
  // the offset alone.
  const Location::Map map{};
  EXPECT_EQ(LocationsData::GetMapX(0, map, GetParam().offset), GetParam().shift) << GetParam().offset;
  // The last screen column lies six to the right of the first. At the largest shift this is 12 + 6
  // = 18, the last map column, so no shift listed here leaves the map.
  EXPECT_EQ(LocationsData::GetMapX(6, map, GetParam().offset), GetParam().shift + 6);
}

// A smaller offset gives a larger shift. Offsets between 2.2 and 2.83 give 2, and the floats
// nearest both ends do so too: 2.83f lies just below its threshold and 2.2f just above. Comparing
// in float instead of double would turn such cases into ties and could change their shift.
INSTANTIATE_TEST_SUITE_P(
    Offsets, MapColumnShift,
    ::testing::Values(
        ShiftCase{10.0f, 0}, ShiftCase{3.0f, 1}, ShiftCase{2.5f, 2}, ShiftCase{2.0f, 3}, ShiftCase{1.0f, 4},
        ShiftCase{0.5f, 5}, ShiftCase{0.0f, 6}, ShiftCase{-0.5f, 7}, ShiftCase{-1.0f, 8}, ShiftCase{-2.0f, 9},
        ShiftCase{-2.5f, 10}, ShiftCase{-3.0f, 11}, ShiftCase{-10.0f, 12},
        // The thresholds are doubles and the offset a float: each float
        // nearest a threshold lies above or below it, never on it.
        ShiftCase{3.46f, 0}, ShiftCase{2.83f, 2}, ShiftCase{2.2f, 2}, ShiftCase{1.57f, 3}, ShiftCase{0.94f, 5},
        ShiftCase{0.31f, 5}, ShiftCase{-0.31f, 7}, ShiftCase{-0.94f, 7}, ShiftCase{-1.57f, 9},
        ShiftCase{-2.2f, 10}, ShiftCase{-2.83f, 10}, ShiftCase{-3.46f, 12}),
    [](const auto& info) { return qmtest::CaseName("offset", info.param.offset); });

struct RatioCase {
  float ratio;
  std::array<int, 5> rows;
};

// Uses the service fixture because the test body overwrites the static screen ratio, which has to
// be restored after each case.
class CastPointY : public LocationsService, public ::testing::WithParamInterface<RatioCase> {};

TEST_P(CastPointY, FollowsTheScreenRatio) {
  GameManager::fScreenRatio = GetParam().ratio;
  for (int r = 0; r < 5; ++r) EXPECT_EQ(LocationsData::GetScreenY(r), GetParam().rows[r]) << "row " << r;
}

constexpr std::array<int, 5> kTaller{166, 23, -120, -262, -404};
constexpr std::array<int, 5> kTall{178, 42, -94, -231, -367};
constexpr std::array<int, 5> kUsual{202, 77, -47, -173, -300};
constexpr std::array<int, 5> kShort{221, 104, -13, -130, -248};
constexpr std::array<int, 5> kShortest{242, 134, 30, -78, -185};

// The bands are split at 2.1, 1.9, 1.7 and 1.5, and a taller screen gets a wider spread of rows.
// Since 1.5 is exact and still gives the shortest set, a ratio equal to a bound belongs to the
// band below it. A ratio of 0 falls into the lowest band and is no fault.
INSTANTIATE_TEST_SUITE_P(
    Ratios, CastPointY,
    ::testing::Values(RatioCase{2.4f, kTaller}, RatioCase{2.0f, kTall}, RatioCase{1.8f, kUsual},
                      RatioCase{1.6f, kShort}, RatioCase{1.3f, kShortest}, RatioCase{0.0f, kShortest},
                      // A float 2.1 lies just below 2.1, a float 1.9 just below 1.9, a float
                      // 1.7 just above 1.7; 1.5 is exact.
                      RatioCase{2.1f, kTall}, RatioCase{1.9f, kUsual}, RatioCase{1.7f, kUsual},
                      RatioCase{1.5f, kShortest}),
    [](const auto& info) { return qmtest::CaseName("ratio", info.param.ratio); });

// Rows 0 to 4 are valid; the two values tested are their direct neighbours, so an off-by-one in
// the range check is caught at either end.
TEST_F(LocationsService, CastPointYOfARowOutsideTheMapIsAFault) {
  EXPECT_THROW(LocationsData::GetScreenY(-1), std::out_of_range);
  EXPECT_THROW(LocationsData::GetScreenY(5), std::out_of_range);
}

TEST(ClosestValue, KeepsTheEarlierElementOnATie) {
  struct Case {
    std::vector<int> list;
    int number;
    int closest;
  };
  // An empty list gives 0. With 15 between 10 and 20 the result depends on list order, not on
  // size: {10, 20} gives 10 and {20, 10} gives 20. For -957 the distances are 62 to -895 and 63 to
  // -1020; one step further, at -958, they swap. Numbers beyond the ends give the end element.
  const Case cases[] = {
      {{}, 7, 0},
      {{5}, -100, 5},
      {{10, 20}, 15, 10},
      {{20, 10}, 15, 20},
      {{10, 20, 30}, 26, 30},
      {{-895, -1020, -1145}, -957, -895},
      {{-895, -1020, -1145}, -958, -1020},
      {{90, 240, 390}, 10000, 390},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LocationsData::GetClosestValue(c.list, c.number), c.closest) << c.number;
  }
}

// These lookups match exactly and do not search for the nearest key: 100 gives 0 although 90 is
// close, and a key with the wrong sign gives 0 as well. Zero is also the index of the first key,
// so the result cannot tell a miss from a hit; the value has to be snapped to a key beforehand.
TEST(KeyIndices, AnyValueButAKeyGivesZero) {
  const std::pair<int, int> xs[] = {{90, 0}, {240, 1}, {390, 2}, {540, 3}, {690, 4}, {840, 5}, {990, 6}, {100, 0}, {-240, 0}};
  for (auto [x, index] : xs) EXPECT_EQ(LocationsData::GetScreenKeyX(x), index) << x;
  const std::pair<int, int> ys[] = {{-895, 0}, {-1020, 1}, {-1145, 2}, {-1270, 3}, {-1395, 4}, {0, 0}, {1020, 0}};
  for (auto [y, index] : ys) EXPECT_EQ(LocationsData::GetMapY(y), index) << y;
}

TEST(TripTime, WritesGameHoursByWayOfTravel) {
  struct Case {
    const char* type;
    int distance;
    const char* text;
  };
  // Walking divides the distance by 4 and rounds to whole hours: 2 gives 0.5 and prints 1, where
  // rounding halves to even would print 0. Cycling divides by 10, car and air by 60, and these
  // keep one decimal, so 30 by bike prints 3.0 and 100 by car, about 1.67, prints 1.7.
  const Case cases[] = {
      {"GO_WALK", 12, "3"}, {"GO_WALK", 0, "0"}, {"GO_WALK", 2, "1"},  // 0.5 rounds away from zero
      {"GO_WALK", 6, "2"},  {"GO_BIKE", 25, "2.5"}, {"GO_BIKE", 1, "0.1"}, {"GO_BIKE", 30, "3.0"},
      {"GO_CAR", 90, "1.5"}, {"GO_AIR", 90, "1.5"}, {"GO_CAR", 100, "1.7"}, {"", 120, "2.0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LocationsData::GetTripTime(c.type, c.distance), c.text) << c.type << " " << c.distance;
  }
}

TEST(TripTime, UsesTheDeviceCulturesDecimalSeparator) {
  engine::DeviceInfo device = qmtest::HeadlessEngine::DefaultDevice();
  // The language is set before the engine is built from this device, so that it is in place when
  // the time is formatted.
  device.systemLanguage = engine::SystemLanguage::German;
  qmtest::HeadlessEngine engine(device);
  EXPECT_EQ(LocationsData::GetTripTime("GO_BIKE", 25), "2,5");
  // Walking times are whole hours, so no separator appears in any language.
  EXPECT_EQ(LocationsData::GetTripTime("GO_WALK", 12), "3");
}

// --- the world tables through the service ---

size_t RowsOf(const std::vector<LFR>& entries) {
  // One entry can hold several grid rows for the same fish, and loading writes one list element
  // per grid row. The expected length is therefore the sum over the entries, not their number.
  size_t n = 0;
  for (const LFR& e : entries) n += e.d.size();
  return n;
}

class WorldLoading : public LocationsService {};

TEST_F(WorldLoading, SelectsTheCurrentWorldsOwnArray) {
  User().UserCurrentWorld = 2;
  LocationsData::LoadCurrentLocation();
  // Comparing addresses proves that the span views the table itself; equal contents would also
  // pass for a copy.
  EXPECT_EQ(LocationsData::LocArray.data(), LocationsData2::LocArray().data());
  EXPECT_EQ(LocationsData::LocArray.size(), 7u);
  User().UserCurrentWorld = 1;
  LocationsData::LoadCurrentLocation();
  EXPECT_EQ(LocationsData::LocArray.data(), LocationsData1::LocArray().data());
  // Any other world number keeps the array and refills it all the same.
  User().UserCurrentWorld = 3;
  // Emptying one list gives the refill something visible to restore. The span still views the
  // first table, so this changes the real record, which the fixture puts back.
  LocationsData::LocArray.front().LocLeftFishArray.clear();
  LocationsData::LoadCurrentLocation();
  EXPECT_EQ(LocationsData::LocArray.data(), LocationsData1::LocArray().data());
  EXPECT_EQ(LocationsData::LocArray.front().LocLeftFishArray.size(), RowsOf(LocationsData::LocArray.front().LeftFishArray));
}

TEST_F(WorldLoading, FillsEverySideOfEveryLocationWithOneRowPerGridRow) {
  for (int world : {1, 2}) {
    User().UserCurrentWorld = world;
    LocationsData::LoadCurrentLocation();
    LocationsData::LoadCurrentLocation();  // a second load must not double the rows
    for (const Location& loc : LocationsData::LocArray) {
      SCOPED_TRACE(loc.Id);
      const std::pair<const std::vector<LFR>*, const std::vector<LocFishRow>*> sides[] = {
          {&loc.LeftFishArray, &loc.LocLeftFishArray},
          {&loc.CenterFishArray, &loc.LocCenterFishArray},
          {&loc.RightFishArray, &loc.LocRightFishArray}};
      for (auto [entries, rows] : sides) {
        // Must be an ASSERT: the loop below indexes the rows by a running counter and would read
        // past the end of a shorter list.
        ASSERT_EQ(rows->size(), RowsOf(*entries));
        // Counts across entries and is not reset for each fish, because the loaded list is flat
        // and keeps the order of the entries and of their rows.
        size_t i = 0;
        for (const LFR& e : *entries) {
          for (const auto& d : e.d) {
            const LocFishRow& row = (*rows)[i++];
            EXPECT_EQ(row.FishId, e.FishId);
            EXPECT_EQ(row.NazhivkaId, d[0]);
            EXPECT_EQ(row.LureId, d[1]);
            EXPECT_EQ(row.Chance, d[2]);
            EXPECT_EQ(row.Krupnjak, d[3] == 1);
          }
        }
      }
    }
  }
}

TEST_F(WorldLoading, OnlyAFlagOfOneMarksABigFishRow) {
  std::array<Location, 1> world{};
  // The last column holds 1, 0 and 2. Only the first of these marks a big fish; testing for
  // non-zero would wrongly mark the third row too.
  world[0].CenterFishArray = {LFR{7, {{3, 0, 40, 1}, {0, 5, 10, 0}, {4, 0, 20, 2}}}};
  world[0].LocCenterFishArray = {LocFishRow{99, 0, 0, 0, false}};  // stale, replaced
  LocationsData::LocArray = world;
  // Called directly, since LoadCurrentLocation could point the span at a real table, chosen by the
  // user's world number, instead of this local one.
  LocationsData::FillFishData();
  const std::vector<LocFishRow> expected{{7, 3, 0, 40, true}, {7, 0, 5, 10, false}, {7, 4, 0, 20, false}};
  EXPECT_EQ(world[0].LocCenterFishArray, expected);
  EXPECT_TRUE(world[0].LocLeftFishArray.empty());
}

TEST_F(WorldLoading, LooksLocationsUpInTheCurrentWorldOrInBoth) {
  // With true the search covers both tables and needs no load; with false it covers just the world
  // that LocArray views.
  EXPECT_EQ(LocationsData::GetLocationById(LocationsData::LOC_HOME, true), &LocationsData1::LocArray()[0]);
  LocationsData::LocArray = {};
  // Before the first load the current world is empty.
  EXPECT_EQ(LocationsData::GetLocationById(LocationsData::LOC_HOME, false), nullptr);
  User().UserCurrentWorld = 1;
  LocationsData::LoadCurrentLocation();
  EXPECT_EQ(LocationsData::GetLocationById(LocationsData::LOC_PACIFIC, false), nullptr);
  EXPECT_EQ(LocationsData::GetLocationById(LocationsData::LOC_PACIFIC, true), &LocationsData2::LocArray()[1]);
  EXPECT_EQ(LocationsData::GetLocationById(LocationsData::LOC_DUNAJ, false), &LocationsData1::LocArray()[6]);
  // 0 and 15 are the direct neighbours of the valid ids 1 to 14. An unknown id gives null here,
  // not an exception.
  for (int id : {0, 15, -1}) {
    EXPECT_EQ(LocationsData::GetLocationById(id, true), nullptr) << id;
    EXPECT_EQ(LocationsData::GetLocationById(id, false), nullptr) << id;
  }
}

TEST(AllLocations, ListsWorldOneThenWorldTwoAsTheRecordsThemselves) {
  const std::vector<Location*> all = LocationsData::GetAllLocations();
  ASSERT_EQ(all.size(), 14u);
  for (size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i]->Id, static_cast<int>(i) + 1);
    // Ids run on across the tables: i = 7 is element 0 of the second table and has id 8. The
    // pointers must be those of the records, so that a change made through the list reaches the
    // table.
    Location* own = i < 7 ? &LocationsData1::LocArray()[i] : &LocationsData2::LocArray()[i - 7];
    EXPECT_EQ(all[i], own);
  }
}

TEST_F(LocationsService, HouseOwnershipReadsThePropertyRecord) {
  User().UserProperty->HouseLocationIds = {3, 12};
  EXPECT_TRUE(LocationsData::HasHouse(3));
  EXPECT_TRUE(LocationsData::HasHouse(12));
  EXPECT_FALSE(LocationsData::HasHouse(4));
  User().UserProperty->HouseLocationIds.clear();
  EXPECT_FALSE(LocationsData::HasHouse(3));
  // A user without a property record owns no house; the lookup has to check for the record before
  // reading its ids.
  User().UserProperty.reset();
  EXPECT_FALSE(LocationsData::HasHouse(3));
}

// --- species of a location ---

class LocationFish : public LocationsService {};

TEST_F(LocationFish, ListsEachSpeciesOnceAtItsFirstOccurrenceLeftSideFirst) {
  // This overwrites a real record of the second table; the fixture restores it afterwards.
  Location& pacific = LocationsData2::LocArray()[1];
  pacific.LeftFishArray = {LFR{30, {{1, 0, 5, 0}}}, LFR{12, {{1, 0, 5, 0}}}};
  pacific.CenterFishArray = {LFR{12, {{2, 0, 5, 0}}}, LFR{5, {{2, 0, 5, 0}}}};
  pacific.RightFishArray = {LFR{5, {{3, 0, 5, 0}}}, LFR{30, {{3, 0, 5, 0}}}, LFR{1, {{3, 0, 5, 0}}}};
  // Read from the stored entries: another world, never loaded in this test.
  LocationsData::LocArray = {};
  // Left gives 30 and 12. The centre repeats 12 and adds 5. The right side repeats 5 and 30 and
  // adds 1. Sorting the result or starting from another side would break this order.
  EXPECT_EQ(StaticUtils::GetLocationFish(LocationsData::LOC_PACIFIC), (std::vector<int>{30, 12, 5, 1}));
}

TEST_F(LocationFish, EveryLocationListsTheSpeciesOfAllItsSidesWithoutRepeats) {
  for (const Location* loc : LocationsData::GetAllLocations()) {
    SCOPED_TRACE(loc->Id);
    const std::vector<int> fish = StaticUtils::GetLocationFish(loc->Id);
    std::set<int> expected;
    for (const auto* side : {&loc->LeftFishArray, &loc->CenterFishArray, &loc->RightFishArray}) {
      for (const LFR& e : *side) expected.insert(e.FishId);
    }
    EXPECT_FALSE(fish.empty());
    EXPECT_EQ(std::set<int>(fish.begin(), fish.end()), expected);
    // Comparing sets hides repeats, so the equal sizes are what proves that each species is listed
    // once.
    EXPECT_EQ(fish.size(), expected.size());
    // A location may have no fish on its left side; the list then starts with a species from
    // another side and this check does not apply.
    if (!loc->LeftFishArray.empty()) {
      EXPECT_EQ(fish.front(), loc->LeftFishArray.front().FishId);
    }
  }
}

// Unlike GetLocationById, which gives null for these same ids, the species list throws, so callers
// must pass an id that exists.
TEST(LocationFishFaults, AnIdWithoutALocationIsAFault) {
  EXPECT_THROW(StaticUtils::GetLocationFish(0), std::out_of_range);
  EXPECT_THROW(StaticUtils::GetLocationFish(15), std::out_of_range);
}

TEST(LocImplemented, HoldsBelowFifteen) {
  for (int id = 1; id <= 14; ++id) EXPECT_TRUE(StaticUtils::IsLocImplemented(id)) << id;
  EXPECT_FALSE(StaticUtils::IsLocImplemented(15));
  EXPECT_FALSE(StaticUtils::IsLocImplemented(100));
}

}  // namespace
