// The summary figures and the invariants that hold over all fourteen
// locations, so that a dropped, doubled or misread row, flag or cell shows
// up here.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "LocationTestSupport.h"
#include "locations/LocationsData.h"

using namespace loctest;

namespace {

// Holds the expected figures for one location as literals, so the tests compare the loaded data
// with stated values and not with something computed from the same data.
struct SummaryRow {
  std::int32_t id;
  // The location number as a plain literal. It drives the lookup through LocationOf and is
  // compared with id, so renumbering a LOC_ constant fails instead of moving along with the table.
  std::int32_t value;
  std::int32_t worldId;
  // Restarts at 1 in each world: in the table it runs 1 to 7 for world 1 and again 1 to 7 for
  // world 2.
  std::int32_t num;
  std::int32_t minLevel;
  float dayPrice;
  float housePrice;
  std::int32_t krupnjakDepth;
  std::pair<int, int> depths;  // shallowest and deepest water cell
  int landCells;
  int deeperCells;  // strictly deeper than KrupnjakDepth
  // Read through SideIndex(side), so the order of the three pairs must match that index. For
  // LOC_HOME the left side has 15 entries holding 120 rows.
  std::array<std::pair<int, int>, 3> sides;  // entries / rows: left, centre, right
  // Distinct fish over all three sides. LOC_HOME has 15 + 15 + 13 = 43 entries but only 15
  // species, because the same fish recurs from side to side.
  int species;
};

// clang-format off
const SummaryRow kSummary[] = {
    // id                                 value W  Num MinLv Day  House  Krupnjak depths      land deeper  entries / rows per side                  species
    {LocationsData::LOC_HOME,              1, 1, 1,  1,   0,   0,      300,  {30, 515},   5,  44, {{{15, 120}, {15, 122}, {13, 114}}}, 15},
    {LocationsData::LOC_PREDATOR,          2, 1, 2,  5,   10,  3000,   270,  {130, 360},  0,  39, {{{13, 122}, {13, 122}, {14, 126}}}, 14},
    {LocationsData::LOC_KARPJATNIK,        3, 1, 3,  8,   20,  6000,   350,  {220, 440},  0,  59, {{{14, 129}, {14, 121}, {14, 127}}}, 16},
    {LocationsData::LOC_GLUBINA,           4, 1, 4,  15,  40,  12000,  570,  {240, 670},  0,  32, {{{14, 138}, {13, 132}, {14, 145}}}, 16},
    {LocationsData::LOC_HELLOWINE,         5, 1, 5,  6,   10,  1000,   280,  {80, 400},   16, 16, {{{12, 117}, {12, 119}, {10, 97}}},  13},
    {LocationsData::LOC_GORNOE,            6, 1, 6,  12,  30,  8000,   410,  {110, 490},  0,  16, {{{17, 156}, {17, 155}, {19, 176}}}, 19},
    {LocationsData::LOC_DUNAJ,             7, 1, 7,  20,  50,  15000,  520,  {180, 620},  19, 17, {{{22, 209}, {21, 203}, {21, 204}}}, 23},
    {LocationsData::LOC_MEXIC_ZALIV,       8, 2, 1,  35,  150, 15000,  10000, {180, 2200}, 0,  0,  {{{25, 179}, {25, 176}, {25, 175}}}, 27},
    {LocationsData::LOC_PACIFIC,           9, 2, 2,  40,  170, 19000,  910,  {170, 1340}, 8,  26, {{{23, 149}, {23, 152}, {23, 153}}}, 25},
    {LocationsData::LOC_LAKE_WINNIPEG,    10, 2, 3,  45,  120, 20000,  600,  {40, 740},   0,  22, {{{19, 214}, {19, 208}, {19, 210}}}, 20},
    {LocationsData::LOC_LAKE_TEXOMA,      11, 2, 4,  50,  150, 25000,  550,  {90, 720},   14, 14, {{{19, 235}, {19, 239}, {19, 233}}}, 22},
    {LocationsData::LOC_BAGAMY,           12, 2, 5,  25,  100, 100000, 780,  {190, 1220}, 19, 31, {{{25, 200}, {23, 185}, {25, 206}}}, 29},
    {LocationsData::LOC_ALASKA,           13, 2, 6,  55,  190, 120000, 780,  {230, 990},  27, 15, {{{17, 158}, {17, 160}, {17, 157}}}, 18},
    {LocationsData::LOC_FLORIDA,          14, 2, 7,  48,  160, 110000, 510,  {60, 800},   18, 41, {{{12, 66},  {13, 83},  {12, 65}}},  25},
};
// clang-format on

std::set<std::int32_t> SpeciesOf(const Location& loc) {
  std::set<std::int32_t> species;
  for (Side side : kSides) {
    for (const LFR& entry : Entries(loc, side)) species.insert(entry.FishId);
  }
  return species;
}

TEST(LocationSummary, HeaderOfEveryLocation) {
  for (const SummaryRow& row : kSummary) {
    SCOPED_TRACE(row.value);
    EXPECT_EQ(row.id, row.value);
    const Location& loc = LocationOf(row.value);
    EXPECT_EQ(loc.Id, row.id);
    EXPECT_EQ(loc.WorldId, row.worldId);
    EXPECT_EQ(loc.Num, row.num);
    EXPECT_EQ(loc.MinLevel, row.minLevel);
    // The stated prices are whole numbers no higher than 120000, which a float holds exactly, so
    // plain equality needs no tolerance.
    EXPECT_EQ(loc.DayPrice, row.dayPrice);
    EXPECT_EQ(loc.HousePrice, row.housePrice);
    EXPECT_EQ(loc.KrupnjakDepth, row.krupnjakDepth);
  }
}

TEST(LocationSummary, WaterMapDepthsLandAndBigFishCells) {
  for (const SummaryRow& row : kSummary) {
    SCOPED_TRACE(row.value);
    const Location& loc = LocationOf(row.value);
    // The start values lie outside the expected depths, so a map without any water would keep them
    // and fail both depth checks.
    int shallowest = 1 << 30, deepest = -1, land = 0, deeper = 0;
    for (const auto& mapRow : loc.WaterMap) {
      for (std::int32_t cell : mapRow) {
        // Land is marked by -1 and has to be skipped before the minimum is taken, or shallowest
        // would become -1 for every map that has land.
        if (cell == -1) {
          ++land;
          continue;
        }
        shallowest = std::min(shallowest, cell);
        deepest = std::max(deepest, cell);
        // A cell exactly at KrupnjakDepth is not counted; changing this to >= could alter the
        // stated deeperCells.
        if (cell > loc.KrupnjakDepth) ++deeper;
      }
    }
    EXPECT_EQ(shallowest, row.depths.first);
    EXPECT_EQ(deepest, row.depths.second);
    EXPECT_EQ(land, row.landCells);
    EXPECT_EQ(deeper, row.deeperCells);
  }
}

TEST(LocationSummary, EntriesRowsAndSpeciesPerSide) {
  for (const SummaryRow& row : kSummary) {
    const Location& loc = LocationOf(row.value);
    for (Side side : kSides) {
      SCOPED_TRACE(Where(loc, side));
      const auto& entries = Entries(loc, side);
      std::size_t rows = 0;
      // An entry is one fish on one side and its d holds that fish's rows, so the row total is the
      // sum of the sizes of d.
      for (const LFR& entry : entries) rows += entry.d.size();
      EXPECT_EQ(entries.size(), static_cast<std::size_t>(row.sides[SideIndex(side)].first));
      EXPECT_EQ(rows, static_cast<std::size_t>(row.sides[SideIndex(side)].second));
    }
    EXPECT_EQ(SpeciesOf(loc).size(), static_cast<std::size_t>(row.species)) << "location " << row.value;
  }
}

TEST(LocationSummary, WorldTotals) {
  struct Totals {
    std::size_t entries = 0, rows = 0;
    std::set<std::int32_t> species;
  };
  Totals worlds[2];
  for (const Location* loc : AllLocations()) {
    // WorldId is 1 or 2 and becomes index 0 or 1; a third world would need a larger array here.
    Totals& t = worlds[loc->WorldId - 1];
    for (Side side : kSides) {
      for (const LFR& entry : Entries(*loc, side)) {
        ++t.entries;
        t.rows += entry.d.size();
        t.species.insert(entry.FishId);
      }
    }
  }
  // These totals agree with kSummary: the entries of world 1 add up to 43 + 40 + 42 + 41 + 34 + 53
  // + 64 = 317. A change to the location data therefore has to be carried into both places.
  EXPECT_EQ(worlds[0].entries, 317u);
  EXPECT_EQ(worlds[0].rows, 2954u);
  EXPECT_EQ(worlds[0].species.size(), 58u);
  EXPECT_EQ(worlds[1].entries, 419u);
  EXPECT_EQ(worlds[1].rows, 3603u);
  EXPECT_EQ(worlds[1].species.size(), 117u);
  std::set<std::int32_t> both;
  // The algorithm needs both inputs sorted, which std::set guarantees.
  std::set_intersection(worlds[0].species.begin(), worlds[0].species.end(), worlds[1].species.begin(),
                        worlds[1].species.end(), std::inserter(both, both.begin()));
  // With 10 species shared, 58 + 117 - 10 = 165 distinct fish, the count that the catalog test
  // expects.
  EXPECT_EQ(both.size(), 10u);
}

// Every fish, bait and lure of the catalogs occurs somewhere, and nothing else does.
TEST(LocationSummary, EveryCatalogIdOccursAndNoOther) {
  std::set<std::int32_t> fish, baits, lures;
  for (const Location* loc : AllLocations()) {
    for (Side side : kSides) {
      for (const LFR& entry : Entries(*loc, side)) {
        fish.insert(entry.FishId);
        for (const auto& r : entry.d) {
          if (IsBaitRow(r)) baits.insert(r[LFR::BaitColumn]);
          if (IsLureRow(r)) lures.insert(r[LFR::LureColumn]);
        }
      }
    }
  }
  // A set of 165 distinct integers with minimum 1 and maximum 165 has no gaps, so three checks
  // prove that exactly 1 to 165 occur. The size is asserted first because begin() and rbegin()
  // must not be dereferenced on an empty set. Baits and lures work the same way.
  ASSERT_EQ(fish.size(), 165u);
  EXPECT_EQ(*fish.begin(), 1);
  EXPECT_EQ(*fish.rbegin(), 165);
  ASSERT_EQ(baits.size(), 29u);
  EXPECT_EQ(*baits.begin(), 1);
  EXPECT_EQ(*baits.rbegin(), 29);
  ASSERT_EQ(lures.size(), 15u);
  EXPECT_EQ(*lures.begin(), 1);
  EXPECT_EQ(*lures.rbegin(), 15);
}

TEST(LocationSummary, EveryRowNamesOneBaitOrOneLureWithAPositiveChanceAndAFlag) {
  int baitRows = 0, lureRows = 0, bigBait = 0, bigLure = 0;
  std::map<int, int> lureChances;
  for (const Location* loc : AllLocations()) {
    for (Side side : kSides) {
      for (const LFR& entry : Entries(*loc, side)) {
        for (const auto& r : entry.d) {
          SCOPED_TRACE(Where(*loc, side) + " fish " + std::to_string(entry.FishId));
          // Fails when a row is both bait and lure as well as when it is neither. It is an ASSERT
          // so that the else branch below can take every remaining row for a lure row.
          ASSERT_NE(IsBaitRow(r), IsLureRow(r));
          EXPECT_TRUE(r[LFR::KrupnjakColumn] == 0 || r[LFR::KrupnjakColumn] == 1);
          const int chance = r[LFR::ChanceColumn];
          if (IsBaitRow(r)) {
            ++baitRows;
            bigBait += IsBigRow(r);
            EXPECT_GE(chance, 1);
            EXPECT_LE(chance, 90);
          } else {
            ++lureRows;
            bigLure += IsBigRow(r);
            // A chance seen for the first time starts from a zero count, so the map becomes a
            // histogram of the lure chances.
            ++lureChances[chance];
          }
        }
      }
    }
  }
  // Bait and lure rows together give 4338 + 2219 = 6557, the same as the two world totals, 2954 +
  // 3603.
  EXPECT_EQ(baitRows, 4338);
  EXPECT_EQ(lureRows, 2219);
  EXPECT_EQ(bigBait, 1704);
  EXPECT_EQ(bigLure, 739);
  // Comparing whole maps also catches a chance value that is not listed. The counts add up to the
  // 2219 lure rows.
  const std::map<int, int> statedLureChances = {{1, 25}, {2, 807}, {3, 1152}, {4, 142}, {5, 48}, {6, 16},
                                                {7, 16}, {8, 5},   {12, 2},    {13, 2},  {14, 4}};
  EXPECT_EQ(lureChances, statedLureChances);
}

TEST(LocationSummary, GridShapeAndOrder) {
  int inCatalogOrder = 0, grids = 0;
  for (const Location* loc : AllLocations()) {
    for (Side side : kSides) {
      SCOPED_TRACE(Where(*loc, side));
      std::set<std::int32_t> fishOfSide;
      bool sideHasBait = false, sideHasLure = false;
      for (const LFR& entry : Entries(*loc, side)) {
        ++grids;
        // A fish may appear once per side; insert reports false in second when the id is already
        // there.
        EXPECT_TRUE(fishOfSide.insert(entry.FishId).second) << "fish " << entry.FishId << " twice";
        EXPECT_GE(entry.d.size(), 3u);
        EXPECT_LE(entry.d.size(), 19u);
        // Created anew for each entry, so a bait or lure may not repeat within one fish but may
        // recur for another.
        std::set<std::int32_t> baits, lures;
        std::vector<std::int32_t> baitOrder, lureOrder;
        // Stays true once a lure row is met, so any later bait row of the same entry fails: baits
        // come first, then lures.
        bool lureSeen = false;
        for (const auto& r : entry.d) {
          if (IsBaitRow(r)) {
            EXPECT_FALSE(lureSeen) << "bait row after a lure row, fish " << entry.FishId;
            EXPECT_TRUE(baits.insert(r[LFR::BaitColumn]).second) << "fish " << entry.FishId;
            baitOrder.push_back(r[LFR::BaitColumn]);
          } else {
            lureSeen = true;
            EXPECT_TRUE(lures.insert(r[LFR::LureColumn]).second) << "fish " << entry.FishId;
            lureOrder.push_back(r[LFR::LureColumn]);
          }
        }
        // Collected over the whole side, since a single fish may have only baits or only lures.
        sideHasBait |= !baitOrder.empty();
        sideHasLure |= !lureOrder.empty();
        // An empty list counts as sorted, so a grid with baits alone depends only on its bait
        // order.
        if (std::is_sorted(baitOrder.begin(), baitOrder.end()) && std::is_sorted(lureOrder.begin(), lureOrder.end())) {
          ++inCatalogOrder;
        }
      }
      EXPECT_TRUE(sideHasBait);
      EXPECT_TRUE(sideHasLure);
    }
  }
  EXPECT_EQ(grids, 736);
  // Ascending order is counted, not required: 736 - 692 = 44 grids deviate from it. Sorting the
  // rows of one of those would change this figure.
  EXPECT_EQ(inCatalogOrder, 692);
}

TEST(LocationSummary, MapCellsAndBigFishDepths) {
  for (const Location* loc : AllLocations()) {
    SCOPED_TRACE(loc->Id);
    int deepest = -1;
    // Columns form the outer loop, although the map is indexed by row first, because each column
    // must be shown to hold at least one water cell.
    for (std::size_t col = 0; col < Location::MapColumns; ++col) {
      bool water = false;
      for (std::size_t row = 0; row < Location::MapRows; ++row) {
        const std::int32_t cell = loc->WaterMap[row][col];
        // The limits are the extremes of the depths in kSummary, 30 at LOC_HOME and 2200 at
        // LOC_MEXIC_ZALIV.
        EXPECT_TRUE(cell == -1 || (cell >= 30 && cell <= 2200)) << "row " << row << " col " << col;
        water |= cell != -1;
        deepest = std::max(deepest, cell);
      }
      EXPECT_TRUE(water) << "column " << col << " is all land";
    }
    // The one location whose KrupnjakDepth lies below its whole water map: 10000 against a deepest
    // cell of 2200, which is why its deeperCells is 0. The others range from 270 at LOC_PREDATOR
    // to 910 at LOC_PACIFIC.
    if (loc->Id == LocationsData::LOC_MEXIC_ZALIV) {
      EXPECT_EQ(loc->KrupnjakDepth, 10000);
      EXPECT_GT(loc->KrupnjakDepth, deepest);
    } else {
      EXPECT_GE(loc->KrupnjakDepth, 270);
      EXPECT_LE(loc->KrupnjakDepth, 910);
    }
  }
}

}  // namespace
