// Known facts of each location's own data: row
// kinds and big-fish rows per side, extreme and land cells, the cells deeper
// than the big-fish depth, the tackle that occurs, which species stand on
// which side, which entries differ between sides, and telling rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "LocationTestSupport.h"
#include "catalogs/FD.h"
#include "catalogs/LD.h"
#include "catalogs/ND.h"
#include "locations/LocationsData.h"

using namespace loctest;

namespace {

using L = LocationsData;
using Cells = std::vector<std::pair<int, int>>;  // (row, column)

// Checks the location tables against facts listed by hand: counts of rows, cells of the water map,
// tackle, species per side, and single rows. Each section pairs a table of expectations, keyed by
// location id, with a test that fetches the location through LocationOf, walks its sides or its
// map, and compares. A location that a table does not list is not covered by that section's test.
// The last section hashes whole sides and maps, which catches changes the earlier facts do not
// describe. The tests only read the tables and do not depend on each other's order. The constant
// marks a count that is not known; -1 cannot be a real count, so 0 remains usable as an
// expectation.
constexpr int kUnstated = -1;

// One number for each side, written left, center, right in the tables below.
struct PerSide {
  int left, center, right;
  // Whatever is neither Left nor Center yields the right-hand value.
  int Of(Side side) const { return side == Side::Left ? left : side == Side::Center ? center : right; }
};
// Stands for a whole group of unknown counts, so the three comparisons for that group are skipped.
constexpr PerSide kNone = {kUnstated, kUnstated, kUnstated};

// ---------------------------------------------------------------- row kinds

struct RowKinds {
  std::int32_t id;
  // The big-fish count overlaps the other two, because a bait or lure row may carry the flag as
  // well. The left side of LOC_HOME has 101 bait rows and 19 lure rows, with 40 big-fish rows.
  PerSide baitRows, lureRows, bigRows;
  // Sum over the three sides, such as 40 + 42 + 45 = 127 for LOC_HOME. It is kept apart because
  // for some locations, such as LOC_GLUBINA with 152, the sum is known but its split is not.
  int bigRowsInAll;
};

const RowKinds kRowKinds[] = {
    {L::LOC_HOME, {101, 103, 95}, {19, 19, 19}, {40, 42, 45}, 127},
    {L::LOC_PREDATOR, {77, 77, 81}, {45, 45, 45}, {50, 50, 49}, 149},
    {L::LOC_KARPJATNIK, {109, 105, 112}, {20, 16, 15}, {60, 53, 63}, 176},
    {L::LOC_GLUBINA, kNone, kNone, kNone, 152},
    {L::LOC_HELLOWINE, kNone, kNone, kNone, 115},
    {L::LOC_GORNOE, kNone, kNone, kNone, 177},
    {L::LOC_DUNAJ, {164, 151, 152}, {45, 52, 52}, {77, 78, 77}, 232},
    {L::LOC_MEXIC_ZALIV, {108, 109, 108}, {71, 67, 67}, {72, 69, 69}, 210},
    {L::LOC_PACIFIC, {85, 86, 89}, {64, 66, 64}, {54, 53, 54}, kUnstated},
    {L::LOC_LAKE_WINNIPEG, {125, 125, 122}, {89, 83, 88}, {73, 69, 69}, kUnstated},
    {L::LOC_LAKE_TEXOMA, {134, 138, 135}, {101, 101, 98}, {85, 84, 80}, kUnstated},
    {L::LOC_BAGAMY, kNone, kNone, {53, 49, 56}, kUnstated},
    {L::LOC_ALASKA, kNone, kNone, {58, 61, 58}, kUnstated},
    {L::LOC_FLORIDA, kNone, kNone, {39, 62, 48}, kUnstated},
};

TEST(LocationFacts, BaitLureAndBigFishRowsPerSide) {
  for (const RowKinds& kinds : kRowKinds) {
    const Location& loc = LocationOf(kinds.id);
    // Collects over all three sides, whereas the counters inside the loop start from 0 for each
    // side.
    int bigInAll = 0;
    for (Side side : kSides) {
      SCOPED_TRACE(Where(loc, side));
      int bait = 0, lure = 0, big = 0;
      for (const LFR& entry : Entries(loc, side)) {
        for (const auto& r : entry.d) {
          // The predicates give true or false, which add 1 or 0, so one row can raise both a kind
          // and the big-fish count.
          bait += IsBaitRow(r);
          lure += IsLureRow(r);
          big += IsBigRow(r);
        }
      }
      bigInAll += big;
      // An unknown count must be skipped here; comparing it would demand -1 rows and fail.
      if (kinds.baitRows.Of(side) != kUnstated) {
        EXPECT_EQ(bait, kinds.baitRows.Of(side));
      }
      if (kinds.lureRows.Of(side) != kUnstated) {
        EXPECT_EQ(lure, kinds.lureRows.Of(side));
      }
      if (kinds.bigRows.Of(side) != kUnstated) {
        EXPECT_EQ(big, kinds.bigRows.Of(side));
      }
    }
    // Checked even where the counts per side are unknown, so such a location still has its total
    // pinned.
    if (kinds.bigRowsInAll != kUnstated) {
      EXPECT_EQ(bigInAll, kinds.bigRowsInAll) << "location " << kinds.id;
    }
  }
}

// ------------------------------------------------------------ water map cells

Cells Expand(std::initializer_list<CellRun> runs) {
  // Turns the short notation of the tables, a row with its first and last column, into single
  // cells.
  Cells cells;
  for (const CellRun& run : runs) {
    // Both ends of a run are included: {1, 0, 0} is one cell and {4, 0, 3} is four, so the land of
    // LOC_HOME comes to five cells.
    for (int col = run.first; col <= run.last; ++col) cells.emplace_back(run.row, col);
  }
  // Cells are compared as vectors, where order counts. Sorting by row and then column gives the
  // order in which CellsWhere collects, however the runs were written. Duplicates stay, so
  // overlapping runs in a table would make the comparison fail.
  std::sort(cells.begin(), cells.end());
  return cells;
}

// Collects the cells whose depth satisfies the predicate, row by row and left to right, so the
// result is already sorted. The predicate also sees the -1 of land cells and has to exclude it
// where that matters.
template <class Pred>
Cells CellsWhere(const Location& loc, Pred pred) {
  Cells cells;
  // The map is 5 rows by 19 columns, and these bounds have to match it.
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 19; ++col) {
      if (pred(loc.WaterMap[row][col])) cells.emplace_back(row, col);
    }
  }
  return cells;
}

// The greatest and smallest depth of a map, with every cell that has it.
struct ExtremeCells {
  std::int32_t id;
  int deepest;
  // Compared without sorting, so cells must be listed by row and then column, as in {0, 1}, {0, 2}
  // for LOC_PREDATOR.
  Cells deepestCells;
  // The smallest depth of water; land does not count.
  int shallowest;
  Cells shallowestCells;
};

const ExtremeCells kExtremes[] = {
    {L::LOC_HOME, 515, {{0, 11}}, 30, {{4, 11}}},
    {L::LOC_PREDATOR, 360, {{0, 1}, {0, 2}}, 130, {{4, 12}, {4, 13}, {4, 18}}},
    {L::LOC_KARPJATNIK, 440, {{1, 1}}, 220, {{4, 9}}},
    {L::LOC_GLUBINA, 670, {{0, 17}}, 240, {{4, 11}}},
    {L::LOC_HELLOWINE, 400, {{0, 3}}, 80, {{4, 18}}},
    {L::LOC_GORNOE, 490, {{0, 2}, {0, 15}}, 110, {{4, 17}}},
    {L::LOC_DUNAJ, 620, {{1, 5}}, 180, {{4, 18}}},
    {L::LOC_MEXIC_ZALIV, 2200, {{0, 10}}, 180, {{4, 0}}},
    {L::LOC_PACIFIC, 1340, {{0, 9}}, 170, {{2, 1}}},
    {L::LOC_LAKE_WINNIPEG, 740, {{0, 16}}, 40, {{4, 13}, {4, 14}}},
    {L::LOC_LAKE_TEXOMA, 720, {{0, 0}}, 90, {{4, 18}}},
    {L::LOC_BAGAMY, 1220, {{4, 11}}, 190, {{1, 5}, {1, 8}, {1, 14}, {1, 18}}},
    {L::LOC_ALASKA, 990, {{4, 8}}, 230, {{2, 18}}},
    {L::LOC_FLORIDA, 800, {{0, 8}}, 60, {{4, 5}}},
};

TEST(LocationFacts, DeepestAndShallowestCells) {
  for (const ExtremeCells& x : kExtremes) {
    SCOPED_TRACE(x.id);
    const Location& loc = LocationOf(x.id);
    // Equality of the full list fails both when a stated cell has another depth and when an
    // unlisted cell has this one.
    EXPECT_EQ(CellsWhere(loc, [&](int v) { return v == x.deepest; }), x.deepestCells);
    // Together with the line above this proves the maximum: in LOC_HOME, 515 occurs only at {0,
    // 11} and nothing exceeds it.
    EXPECT_EQ(CellsWhere(loc, [&](int v) { return v > x.deepest; }), Cells{});
    EXPECT_EQ(CellsWhere(loc, [&](int v) { return v == x.shallowest; }), x.shallowestCells);
    // Land is -1 and would be less than any stated minimum, so without the first condition a map
    // with land would fail here.
    EXPECT_EQ(CellsWhere(loc, [&](int v) { return v != -1 && v < x.shallowest; }), Cells{});
  }
}

// A location with a list of its cells, used both for land and for the cells beyond the big-fish
// depth.
struct CellSet {
  std::int32_t id;
  Cells cells;
};

// An empty list is a statement too: LOC_PREDATOR is expected to have no land, and a single -1 in
// its map would fail.
const CellSet kLand[] = {
    {L::LOC_HOME, Expand({{1, 0, 0}, {4, 0, 3}})},
    {L::LOC_PREDATOR, {}},
    {L::LOC_KARPJATNIK, {}},
    {L::LOC_GLUBINA, {}},
    {L::LOC_HELLOWINE, Expand({{0, 14, 18}, {1, 14, 18}, {2, 14, 18}, {3, 18, 18}})},
    {L::LOC_GORNOE, {}},
    {L::LOC_DUNAJ, Expand({{0, 0, 18}})},
    {L::LOC_MEXIC_ZALIV, {}},
    {L::LOC_PACIFIC, Expand({{0, 0, 3}, {1, 0, 3}})},
    {L::LOC_LAKE_WINNIPEG, {}},
    {L::LOC_LAKE_TEXOMA, Expand({{0, 5, 18}})},
    {L::LOC_BAGAMY, Expand({{0, 0, 18}})},
    {L::LOC_ALASKA, Expand({{0, 0, 18}, {1, 0, 3}, {1, 15, 18}})},
    {L::LOC_FLORIDA, Expand({{2, 0, 0}, {2, 18, 18}, {3, 0, 1}, {3, 13, 13}, {3, 16, 18}, {4, 0, 4}, {4, 14, 18}})},
};

TEST(LocationFacts, LandCells) {
  for (const CellSet& land : kLand) {
    SCOPED_TRACE(land.id);
    // The whole list is compared, so a land cell turned into water fails just as water turned into
    // land does.
    EXPECT_EQ(CellsWhere(LocationOf(land.id), [](int v) { return v == -1; }), land.cells);
  }
}

// Every depth of every map is a multiple of 5 but three cells of Mountain Lake's bank row.
TEST(LocationFacts, OnlyThreeDepthsAreNotMultiplesOfFive) {
  // Gathers the exceptions from all maps into one list, so an odd depth anywhere else shows up as
  // an extra element.
  std::vector<std::tuple<std::int32_t, int, int, int>> odd;  // location, row, column, depth
  for (const Location* loc : AllLocations()) {
    for (int row = 0; row < 5; ++row) {
      for (int col = 0; col < 19; ++col) {
        const int depth = loc->WaterMap[row][col];
        // In C++ -1 % 5 is -1, not 0, so land has to be ruled out first or every land cell would
        // be collected. Among the stated depths, 123 leaves a remainder of 3, 134 of 4 and 111 of
        // 1.
        if (depth != -1 && depth % 5 != 0) odd.emplace_back(loc->Id, row, col, depth);
      }
    }
  }
  // Written in the order of the scan, by column within row 4, because the vectors are compared
  // element by element.
  const std::vector<std::tuple<std::int32_t, int, int, int>> stated = {
      {L::LOC_GORNOE, 4, 14, 123}, {L::LOC_GORNOE, 4, 15, 134}, {L::LOC_GORNOE, 4, 16, 111}};
  EXPECT_EQ(odd, stated);
}

// Cells strictly deeper than the big-fish depth, where they are known cell by cell.
const CellSet kDeeperCells[] = {
    {L::LOC_GLUBINA, Expand({{0, 0, 18}, {1, 3, 4}, {1, 6, 8}, {1, 11, 18}})},
    {L::LOC_HELLOWINE, Expand({{0, 0, 10}, {1, 3, 7}})},
    {L::LOC_GORNOE, Expand({{0, 0, 2}, {0, 4, 9}, {0, 11, 13}, {0, 15, 18}})},
    {L::LOC_DUNAJ, Expand({{1, 0, 11}, {2, 9, 13}})},
    {L::LOC_MEXIC_ZALIV, {}},
    {L::LOC_PACIFIC, Expand({{0, 4, 18}, {1, 7, 8}, {1, 10, 18}})},
    {L::LOC_LAKE_WINNIPEG, Expand({{0, 3, 18}, {1, 5, 5}, {1, 12, 16}})},
    {L::LOC_LAKE_TEXOMA, Expand({{0, 0, 2}, {1, 0, 1}, {2, 0, 2}, {3, 0, 3}, {4, 0, 1}})},
    {L::LOC_BAGAMY, Expand({{3, 1, 5}, {3, 11, 17}, {4, 0, 18}})},
    {L::LOC_ALASKA, Expand({{2, 9, 10}, {3, 8, 11}, {4, 5, 12}, {4, 14, 14}})},
    {L::LOC_FLORIDA, Expand({{0, 0, 17}, {1, 2, 15}, {2, 5, 13}})},
};

TEST(LocationFacts, CellsDeeperThanTheBigFishDepth) {
  for (const CellSet& deeper : kDeeperCells) {
    SCOPED_TRACE(deeper.id);
    const Location& loc = LocationOf(deeper.id);
    // The comparison is strict, so a cell exactly at KrupnjakDepth is left out. The empty list of
    // LOC_MEXIC_ZALIV therefore requires its KrupnjakDepth to be at least 2200, the deepest cell
    // of that map.
    EXPECT_EQ(CellsWhere(loc, [&](int v) { return v > loc.KrupnjakDepth; }), deeper.cells);
  }
}

// Where they are known as counts per row and per side instead.
struct DeeperCounts {
  std::int32_t id;
  // Both arrays count the same cells, so their sums have to agree: for LOC_HOME 19 + 18 + 7 = 44
  // and 12 + 22 + 10 = 44. Check this when editing a line.
  std::array<int, 5> perRow;
  PerSide perSide;
};

// LOC_DUNAJ is also listed cell by cell above; its runs give 12 cells in row 1 and 5 in row 2, as
// here.
const DeeperCounts kDeeperCounts[] = {
    {L::LOC_HOME, {19, 18, 7, 0, 0}, {12, 22, 10}},
    {L::LOC_PREDATOR, {19, 17, 3, 0, 0}, {11, 17, 11}},
    {L::LOC_KARPJATNIK, {19, 19, 16, 5, 0}, {15, 27, 17}},
    {L::LOC_DUNAJ, {0, 12, 5, 0, 0}, {5, 12, 0}},
};

TEST(LocationFacts, CellsDeeperThanTheBigFishDepthPerRowAndSide) {
  for (const DeeperCounts& counts : kDeeperCounts) {
    SCOPED_TRACE(counts.id);
    const Location& loc = LocationOf(counts.id);
    // The braces set all five counters to zero; without them the array would start with
    // indeterminate values.
    std::array<int, 5> perRow{};
    int perSide[3] = {0, 0, 0};
    for (int row = 0; row < 5; ++row) {
      for (Side side : kSides) {
        // The last column belongs to the side. Going through the sides instead of 0 to 18 lets one
        // pass fill both counts; a row total of 19 is reached only if the sides' ranges together
        // cover the row.
        for (int col = FirstColumn(side); col <= LastColumn(side); ++col) {
          if (loc.WaterMap[row][col] > loc.KrupnjakDepth) {
            ++perRow[row];
            ++perSide[SideIndex(side)];
          }
        }
      }
    }
    EXPECT_EQ(perRow, counts.perRow);
    for (Side side : kSides) EXPECT_EQ(perSide[SideIndex(side)], counts.perSide.Of(side)) << SideName(side);
  }
}

// -------------------------------------------------------------------- tackle

struct Tackle {
  std::int32_t id;
  // Governs the bait list alone. The lure list names the missing ones in either case.
  bool listsPresent;  // baits lists the baits that occur, else the ones that do not
  std::vector<std::int32_t> baits;
  std::vector<std::int32_t> absentLures;
};

// With listsPresent false and both lists empty, as for LOC_DUNAJ, every bait and every lure has to
// occur. For LOC_HOME the lists leave 29 - 5 = 24 baits and 15 - 3 = 12 lures.
const Tackle kTackle[] = {
    {L::LOC_HOME, false, {ND::LAGUSHKA, ND::MIDIA, ND::KUS_KALMAR, ND::BIGFISH, ND::KRAB},
     {LD::VERT_4, LD::VERT_5, LD::KOLEB_4}},
    {L::LOC_PREDATOR, false, {ND::KUS_KALMAR, ND::KRAB}, {}},
    {L::LOC_KARPJATNIK, false, {ND::ZHIVEC, ND::LAGUSHKA, ND::MIDIA, ND::KUS_KALMAR, ND::KRAB},
     {LD::VERT_2, LD::VERT_3, LD::KOLEB_1}},
    {L::LOC_GLUBINA, false, {ND::KUS_KALMAR, ND::KRAB}, {LD::VERT_5}},
    {L::LOC_HELLOWINE, false, {ND::LAGUSHKA, ND::KUS_KALMAR, ND::KRAB}, {LD::SILIK_4}},
    {L::LOC_GORNOE, false, {ND::LAGUSHKA, ND::KUS_KALMAR, ND::KRAB}, {LD::KOLEB_4, LD::VERT_5}},
    {L::LOC_DUNAJ, false, {}, {}},
    {L::LOC_MEXIC_ZALIV, false,
     {ND::CHLEB, ND::LAGUSHKA, ND::BOIL_HONEY_BIG, ND::BOIL_GARLIC_SMALL, ND::BOIL_STRAWBERRY_SMALL, ND::KUZNECHIK,
      ND::GOROH, ND::MUHA, ND::RAK},
     {}},
    {L::LOC_PACIFIC, false,
     {ND::CHLEB, ND::LAGUSHKA, ND::KUKURUZA, ND::BOIL_HONEY_SMALL, ND::BOIL_HONEY_BIG, ND::BOIL_GARLIC_SMALL,
      ND::BOIL_GARLIC_BIG, ND::BOIL_STRAWBERRY_SMALL, ND::BOIL_STRAWBERRY_BIG, ND::KUZNECHIK, ND::GOROH, ND::KOROED,
      ND::TESTO, ND::KRAB, ND::RAK},
     {}},
    {L::LOC_LAKE_WINNIPEG, false, {ND::KUS_KALMAR, ND::KRAB}, {}},
    {L::LOC_LAKE_TEXOMA, false, {ND::BOIL_GARLIC_BIG, ND::IKRA, ND::KRAB}, {}},
    {L::LOC_BAGAMY, true,
     {ND::KUS_RYBY, ND::KUS_KALMAR, ND::ZHIVEC, ND::BIGFISH, ND::KREVETKA, ND::KRAB, ND::CHERVI, ND::BOIL_CRAB_SMALL,
      ND::IKRA, ND::MIDIA, ND::BOIL_CRAB_BIG, ND::BOIL_GARLIC_BIG, ND::BOIL_STRAWBERRY_BIG, ND::MOTYL, ND::KUZNECHIK},
     {}},
    {L::LOC_ALASKA, true,
     {ND::IKRA, ND::KREVETKA, ND::OPARYSH, ND::MOTYL, ND::CHERVI, ND::PODENKA, ND::ZHIVEC, ND::MUHA, ND::KUS_RYBY,
      ND::RAK, ND::BIGFISH, ND::MIDIA, ND::BOIL_CRAB_SMALL, ND::BOIL_CRAB_BIG, ND::KUZNECHIK, ND::KOROED,
      ND::BOIL_HONEY_SMALL, ND::LAGUSHKA, ND::KUS_KALMAR},
     {LD::VERT_2, LD::KOLEB_1}},
    {L::LOC_FLORIDA, true,
     {ND::KUS_RYBY, ND::ZHIVEC, ND::BIGFISH, ND::CHERVI, ND::KREVETKA, ND::LAGUSHKA, ND::OPARYSH, ND::MOTYL, ND::RAK,
      ND::KRAB, ND::MIDIA, ND::MUHA, ND::KUKURUZA, ND::TESTO, ND::IKRA, ND::BOIL_HONEY_SMALL, ND::PODENKA,
      ND::KUZNECHIK},
     {LD::VERT_6}},
};

TEST(LocationFacts, BaitsAndLuresThatOccur) {
  for (const Tackle& tackle : kTackle) {
    SCOPED_TRACE(tackle.id);
    // Sets, because the same bait or lure appears in the rows of many species and only its
    // occurrence matters.
    std::set<std::int32_t> baits, lures;
    const Location& loc = LocationOf(tackle.id);
    for (Side side : kSides) {
      for (const LFR& entry : Entries(loc, side)) {
        for (const auto& r : entry.d) {
          if (IsBaitRow(r)) baits.insert(r[LFR::BaitColumn]);
          if (IsLureRow(r)) lures.insert(r[LFR::LureColumn]);
        }
      }
    }
    std::set<std::int32_t> expectedBaits;
    if (tackle.listsPresent) {
      expectedBaits.insert(tackle.baits.begin(), tackle.baits.end());
      // A bait listed twice would vanish in the set without a trace; comparing the sizes exposes
      // such a slip in the table itself.
      ASSERT_EQ(expectedBaits.size(), tackle.baits.size());
    } else {
      // Starts from the full range of bait ids, 1 to 29, and takes the listed ones away. A bait
      // added to the catalog beyond 29 needs this bound raised, or its use in a location would
      // count as unexpected.
      for (std::int32_t bait = 1; bait <= 29; ++bait) expectedBaits.insert(bait);
      for (std::int32_t bait : tackle.baits) expectedBaits.erase(bait);
    }
    std::set<std::int32_t> expectedLures;
    // Lure ids run from 1 to 15 here, and the same care applies to this bound.
    for (std::int32_t lure = 1; lure <= 15; ++lure) expectedLures.insert(lure);
    for (std::int32_t lure : tackle.absentLures) expectedLures.erase(lure);
    // Set equality works both ways: a stated bait that no row uses fails, and so does a used bait
    // that is not stated.
    EXPECT_EQ(baits, expectedBaits);
    EXPECT_EQ(lures, expectedLures);
  }
}

// ------------------------------------------------------------ species by side

struct Absent {
  std::int32_t id;
  Side side;
  // May be empty. For the right side of LOC_GORNOE this means it must hold every species found on
  // the left or in the center.
  std::vector<std::int32_t> fish;
};

// Species a side lacks although another side holds them.
const Absent kAbsent[] = {
    {L::LOC_HOME, Side::Right, {FD::KRASNOPERKA, FD::PESKAR}},
    {L::LOC_PREDATOR, Side::Left, {FD::NINE_KOLUSHKA}},
    {L::LOC_PREDATOR, Side::Center, {FD::NINE_KOLUSHKA}},
    {L::LOC_KARPJATNIK, Side::Left, {FD::PODUST, FD::LIN}},
    {L::LOC_KARPJATNIK, Side::Center, {FD::GOLAVL, FD::LIN}},
    {L::LOC_KARPJATNIK, Side::Right, {FD::BELORYBITSA, FD::BELY_AMUR}},
    {L::LOC_GLUBINA, Side::Left, {FD::BELORYBITSA, FD::ZHERECH}},
    {L::LOC_GLUBINA, Side::Center, {FD::NALIM, FD::SUDAK, FD::NINE_KOLUSHKA}},
    {L::LOC_GLUBINA, Side::Right, {FD::TOLSTOLOBIK, FD::NINE_KOLUSHKA}},
    {L::LOC_HELLOWINE, Side::Left, {FD::FOREL_MR}},
    {L::LOC_HELLOWINE, Side::Center, {FD::BYCHOK_HEAD}},
    {L::LOC_HELLOWINE, Side::Right, {FD::KUMZHA, FD::OMUL, FD::SIG}},
    {L::LOC_GORNOE, Side::Left, {FD::SAZAN, FD::ZOLOTOY_KARAS}},
    {L::LOC_GORNOE, Side::Center, {FD::FOREL_MR, FD::ZERK_KARP}},
    {L::LOC_GORNOE, Side::Right, {}},
    {L::LOC_DUNAJ, Side::Left, {FD::SHCUKA}},
    {L::LOC_DUNAJ, Side::Center, {FD::KARAS, FD::ZHERECH}},
    {L::LOC_DUNAJ, Side::Right, {FD::ZOLOTOY_KARAS, FD::ZHERECH}},
    {L::LOC_MEXIC_ZALIV, Side::Left, {FD::MULLET, FD::BLUE_CRAB}},
    {L::LOC_MEXIC_ZALIV, Side::Center, {FD::SNOOK, FD::BLUE_CRAB}},
    {L::LOC_MEXIC_ZALIV, Side::Right, {FD::SNOOK, FD::MULLET}},
    {L::LOC_PACIFIC, Side::Left, {FD::HERRING_P, FD::MARLIN_B}},
    {L::LOC_PACIFIC, Side::Center, {FD::MARLIN_W, FD::SHARK_H}},
    {L::LOC_PACIFIC, Side::Right, {FD::COD_P, FD::SHARK_L}},
    {L::LOC_LAKE_WINNIPEG, Side::Left, {FD::CUKACAN}},
    {L::LOC_LAKE_WINNIPEG, Side::Center, {FD::SUDAK_KA}},
    {L::LOC_LAKE_WINNIPEG, Side::Right, {FD::SIG_S}},
    {L::LOC_LAKE_TEXOMA, Side::Left, {FD::SOM_OL, FD::BOWFIN, FD::REDEAR_SUNFISH}},
    {L::LOC_LAKE_TEXOMA, Side::Center, {FD::SOM_GOL, FD::GAR_LONGNOSE, FD::REDEAR_SUNFISH}},
    {L::LOC_LAKE_TEXOMA, Side::Right, {FD::SOM_KANAL, FD::GAR_LONGNOSE, FD::BOWFIN}},
    {L::LOC_BAGAMY, Side::Left, {FD::MAKREL_K, FD::SNAPPER_YELLOWTAIL, FD::GROUPER_BLACK, FD::JACK_ALMACO}},
    {L::LOC_BAGAMY, Side::Center,
     {FD::MAKREL_SP, FD::SNAPPER_MUTTON, FD::SNAPPER_MANGROVE, FD::GROUPER_YELLOWFIN, FD::TUNA_BLACKFIN,
      FD::JACK_CREVALLE}},
    {L::LOC_BAGAMY, Side::Right, {FD::SNAPPER_CUBERA, FD::GROUPER_TIGER, FD::TUNA_SKIPJACK, FD::JACK_HORSEEYE}},
    {L::LOC_ALASKA, Side::Left, {FD::FOREL_LAKE}},
    {L::LOC_ALASKA, Side::Center, {FD::SIG_ROUND}},
    {L::LOC_ALASKA, Side::Right, {FD::HARIUS_ARCTIC}},
    {L::LOC_FLORIDA, Side::Left,
     {FD::SHAD, FD::OKUN_BOLR, FD::OKUN_MALR, FD::SNAPPER_MANGROVE, FD::LAVRAK, FD::KRAB, FD::MULLET,
      FD::GAR_LONGNOSE, FD::SOM_KANAL, FD::SOM_GOL, FD::SNOOK, FD::TARPON, FD::BLUE_CRAB}},
    {L::LOC_FLORIDA, Side::Center,
     {FD::REDEAR_SUNFISH, FD::SOLNECNIK, FD::TILAPIA, FD::RED_DRUM, FD::KRAPPI_B, FD::BULLHEAD, FD::RAK,
      FD::LAGUSHKA, FD::SNAPPER_MANGROVE, FD::LAVRAK, FD::KRAB, FD::KREVETKA}},
    {L::LOC_FLORIDA, Side::Right,
     {FD::REDEAR_SUNFISH, FD::SOLNECNIK, FD::TILAPIA, FD::RED_DRUM, FD::KRAPPI_B, FD::BULLHEAD, FD::RAK,
      FD::LAGUSHKA, FD::SHAD, FD::OKUN_BOLR, FD::OKUN_MALR, FD::BOWFIN, FD::GAR_FLORIDA}},
};

// Gives the species of one side without order or repetition, enough for membership questions.
// Where order matters, the entries themselves are read.
std::set<std::int32_t> FishOf(const Location& loc, Side side) {
  std::set<std::int32_t> fish;
  for (const LFR& entry : Entries(loc, side)) fish.insert(entry.FishId);
  return fish;
}

// A side holds every species of the location except the ones listed for it.
TEST(LocationFacts, SpeciesMissingFromASide) {
  for (const Absent& absent : kAbsent) {
    const Location& loc = LocationOf(absent.id);
    SCOPED_TRACE(Where(loc, absent.side));
    // The union of the other two sides. A species that lives only on the tested side is not in it
    // and is not required by this check.
    std::set<std::int32_t> all;
    for (Side side : kSides) {
      if (side == absent.side) continue;
      const auto fish = FishOf(loc, side);
      all.insert(fish.begin(), fish.end());
    }
    // What remains after this step is exactly what the side must hold; the listed species are then
    // checked to be absent. For the right side of LOC_HOME, KRASNOPERKA and PESKAR are removed
    // here.
    for (std::int32_t fish : absent.fish) all.erase(fish);
    const auto here = FishOf(loc, absent.side);
    for (std::int32_t fish : all) EXPECT_TRUE(here.count(fish)) << "fish " << fish << " missing";
    for (std::int32_t fish : absent.fish) EXPECT_FALSE(here.count(fish)) << "fish " << fish << " present";
  }
}

// Locations whose sides follow one stated order of species, each skipping the ones it lacks.
struct SpeciesOrder {
  std::int32_t id;
  // The full order for the location. A side that lacks a species skips it without a gap:
  // LOC_PACIFIC's left side has no HERRING_P, so COD_P is expected straight after HALIBUT.
  std::vector<std::int32_t> order;
};

const SpeciesOrder kOrders[] = {
    {L::LOC_PACIFIC,
     {FD::SWORDFISH, FD::SABLEFISH, FD::ANCHOUS, FD::OARFISH, FD::SOLE_Y, FD::POLLOCK_A, FD::SAURY_P, FD::SCAD_Y,
      FD::HALIBUT, FD::HERRING_P, FD::COD_P, FD::TUNA_B, FD::TUNA_Y, FD::MARLIN_B, FD::MARLIN_W, FD::TARPON,
      FD::SHARK_H, FD::SHARK_L, FD::MORAY_S, FD::KREVETKA, FD::KRAB, FD::KALMAR, FD::DOLPHIN, FD::TUNA_SKIPJACK,
      FD::BARRACUDA}},
    {L::LOC_LAKE_WINNIPEG,
     {FD::KARP, FD::NALIM, FD::SHCUKA, FD::STUKA_MAS, FD::SUDAK_SV, FD::SUDAK_KA, FD::OKUN_Z, FD::OKUN_B, FD::OKUN_KR,
      FD::SIG_S, FD::CUKACAN, FD::BARABAN, FD::SOM_KANAL, FD::KRAPPI_CH, FD::OSETR_OZ, FD::FOREL_RAD, FD::ZLATO,
      FD::RAPUSHKA_A, FD::KORUSHKA_AZ, FD::RAK}},
    {L::LOC_LAKE_TEXOMA,
     {FD::KARP, FD::PANCIRNIK, FD::KRAPPI_CH, FD::SOM_GOL, FD::SOM_KANAL, FD::SOM_OL, FD::SOLNECNIK, FD::BARABAN,
      FD::OKUN_B, FD::OKUN_BOLR, FD::OKUN_MALR, FD::OKUN_PATN, FD::LAVRAK, FD::STUKA_PANC, FD::DOROSOMA, FD::KRAPPI_B,
      FD::SHAD, FD::BUFFALO_MALR, FD::RAK, FD::GAR_LONGNOSE, FD::BOWFIN, FD::REDEAR_SUNFISH}},
    {L::LOC_ALASKA,
     {FD::KING_SALMON, FD::NERKA, FD::KETA, FD::GORBUSHA, FD::KIZHUCH, FD::GOLEC_VARDEN, FD::FOREL_RAD, FD::FOREL_LAKE,
      FD::HARIUS_ARCTIC, FD::SOSUN, FD::SIG, FD::SIG_ROUND, FD::PELAD, FD::KOLUSHKA, FD::NINE_KOLUSHKA,
      FD::BYCHOK_HEAD, FD::RAK_NORTH, FD::NALIM}},
};

TEST(LocationFacts, SidesFollowTheStatedOrderOfSpecies) {
  for (const SpeciesOrder& order : kOrders) {
    const Location& loc = LocationOf(order.id);
    for (Side side : kSides) {
      SCOPED_TRACE(Where(loc, side));
      // The expected list is filtered by the species that are present, so this test judges order
      // alone; which species are missing is the concern of the test before it.
      std::vector<std::int32_t> expected;
      const auto here = FishOf(loc, side);
      for (std::int32_t fish : order.order) {
        if (here.count(fish)) expected.push_back(fish);
      }
      std::vector<std::int32_t> actual;
      for (const LFR& entry : Entries(loc, side)) actual.push_back(entry.FishId);
      // Also fails when a side holds a species the order does not name, or holds one twice,
      // because the stored list is then longer than the expected one.
      EXPECT_EQ(actual, expected);
    }
  }
}

// ------------------------------------------- entries shared by several sides

struct DifferingEntries {
  std::int32_t id;
  // An empty list demands that every species found on more than one side has identical rows on
  // each of them.
  std::vector<std::int32_t> fish;  // species whose rows differ between their sides; all others agree
};

const DifferingEntries kDiffering[] = {
    {L::LOC_HOME, {FD::OKUN, FD::LESHC, FD::PLOTVA, FD::KARAS, FD::ERSH, FD::CHEHON}},
    {L::LOC_PREDATOR, {FD::SUDAK, FD::PLOTVA, FD::LAGUSHKA}},
    {L::LOC_KARPJATNIK, {FD::GOLAVL, FD::PODUST, FD::FOREL}},
    {L::LOC_GLUBINA, {FD::BERSH, FD::NALIM, FD::SUDAK}},
    {L::LOC_HELLOWINE, {}},
    {L::LOC_GORNOE, {FD::ZERK_KARP, FD::KARAS, FD::OKUN, FD::PESKAR, FD::ZHERECH, FD::SAZAN}},
    {L::LOC_DUNAJ, {FD::RYBEC, FD::PUZANOK, FD::PESKAR}},
    {L::LOC_MEXIC_ZALIV, {FD::SNAPPER_Q, FD::SNAPPER_R, FD::TUNA_Y}},
    {L::LOC_PACIFIC, {}},
    {L::LOC_LAKE_WINNIPEG, {}},
    {L::LOC_LAKE_TEXOMA, {}},
    {L::LOC_BAGAMY, {FD::SNAPPER_MUTTON, FD::SNAPPER_MANGROVE, FD::TUNA_SKIPJACK, FD::JACK_HORSEEYE}},
    {L::LOC_ALASKA, {}},
    {L::LOC_FLORIDA,
     {FD::BOWFIN, FD::GAR_FLORIDA, FD::PANCIRNIK, FD::MULLET, FD::GAR_LONGNOSE, FD::SOM_KANAL, FD::SNOOK, FD::TARPON,
      FD::BLUE_CRAB}},
};

// Most entries are copied from side to side: a slip on one copy breaks the
// agreement, and the listed exceptions must still differ somewhere.
TEST(LocationFacts, SharedEntriesAgreeBetweenSidesExceptTheStatedOnes) {
  for (const DifferingEntries& differing : kDiffering) {
    const Location& loc = LocationOf(differing.id);
    // Holds addresses of the stored entries, so Entries has to return the location's own
    // container; with a temporary copy the pointers would dangle after the inner loop.
    std::map<std::int32_t, std::vector<const LFR*>> bySpecies;
    for (Side side : kSides) {
      for (const LFR& entry : Entries(loc, side)) bySpecies[entry.FishId].push_back(&entry);
    }
    const std::set<std::int32_t> exceptions(differing.fish.begin(), differing.fish.end());
    for (const auto& [fish, entries] : bySpecies) {
      // With a single entry there is nothing to compare, and calling it equal would wrongly fail a
      // listed exception with the "should differ" message.
      if (entries.size() < 2) continue;
      bool allEqual = true;
      // Comparing each entry with the first is enough, since equality carries over between the
      // rest. Row order is part of the comparison.
      for (const LFR* entry : entries) allEqual &= entry->d == entries.front()->d;
      if (exceptions.count(fish)) {
        // One differing side is enough for an exception. If the sides are made equal on purpose,
        // the species has to leave the list.
        EXPECT_FALSE(allEqual) << "location " << loc.Id << " fish " << fish << " should differ between sides";
      } else {
        EXPECT_TRUE(allEqual) << "location " << loc.Id << " fish " << fish << " differs between sides";
      }
    }
    for (std::int32_t fish : exceptions) {
      // Catches a listed species that the loop above skipped for having fewer than two entries.
      // The lookup inserts an empty vector for an unknown species, which gives size 0 and fails as
      // intended.
      EXPECT_GE(bySpecies[fish].size(), 2u) << "location " << loc.Id << " fish " << fish;
    }
  }
}

// Entries whose rows are copies of another entry's.
struct SameRows {
  std::int32_t id;
  Side side;
  std::int32_t fish;
  // The species on the same side whose rows serve as the pattern.
  std::int32_t sameAs;
  std::vector<std::array<std::int32_t, 4>> extraRows;  // rows that follow the copied ones
};

// The third line expects all rows of MAKREL_SP followed by one more: no bait, lure SILIK_1, chance
// 2 and no big-fish flag.
const SameRows kSameRows[] = {
    {L::LOC_LAKE_TEXOMA, Side::Center, FD::SOM_OL, FD::SOM_KANAL, {}},
    {L::LOC_ALASKA, Side::Left, FD::NINE_KOLUSHKA, FD::KOLUSHKA, {}},
    {L::LOC_BAGAMY, Side::Right, FD::MAKREL_K, FD::MAKREL_SP, {{0, LD::SILIK_1, 2, 0}}},
};

TEST(LocationFacts, EntriesStatedAsCopiesOfOthers) {
  for (const SameRows& same : kSameRows) {
    const Location& loc = LocationOf(same.id);
    SCOPED_TRACE(Where(loc, same.side));
    const LFR* entry = FindEntry(loc, same.side, same.fish);
    const LFR* original = FindEntry(loc, same.side, same.sameAs);
    // Both pointers are dereferenced below, so a species missing from the side must end the test
    // here.
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(original, nullptr);
    // This is a copy, so appending the extra rows leaves the location's own table untouched.
    auto expected = original->d;
    expected.insert(expected.end(), same.extraRows.begin(), same.extraRows.end());
    EXPECT_EQ(entry->d, expected);
  }
}

// Out-of-order grids where they are known; elsewhere every grid
// follows the catalog order of its baits and of its lures.
struct Unordered {
  std::int32_t id;
  // Listed by side and then by position within the side, the order in which the test finds them.
  std::vector<std::pair<Side, std::int32_t>> grids;
};

const Unordered kUnordered[] = {
    {L::LOC_PREDATOR, {{Side::Right, FD::NINE_KOLUSHKA}}},
    {L::LOC_GLUBINA, {{Side::Left, FD::NINE_KOLUSHKA}}},
    {L::LOC_HELLOWINE, {}},
    {L::LOC_GORNOE, {}},
    {L::LOC_PACIFIC, {}},
    {L::LOC_LAKE_WINNIPEG, {}},
    {L::LOC_LAKE_TEXOMA, {{Side::Right, FD::REDEAR_SUNFISH}}},
};

// Only the locations in the table are examined. For them the list has to be complete, and an empty
// one means that no entry is out of order.
TEST(LocationFacts, GridsOutOfCatalogOrder) {
  for (const Unordered& unordered : kUnordered) {
    const Location& loc = LocationOf(unordered.id);
    std::vector<std::pair<Side, std::int32_t>> found;
    for (Side side : kSides) {
      for (const LFR& entry : Entries(loc, side)) {
        // Bait rows and lure rows are judged separately, so a lure id smaller than the bait id
        // before it does not count as disorder.
        std::vector<std::int32_t> baits, lures;
        for (const auto& r : entry.d) {
          if (IsBaitRow(r)) {
            baits.push_back(r[LFR::BaitColumn]);
          } else {
            // Every row that is not a bait row lands here and takes part with its lure column.
            lures.push_back(r[LFR::LureColumn]);
          }
        }
        // Order means ascending ids. Equal neighbours pass, and so does a list with no element or
        // one.
        if (!std::is_sorted(baits.begin(), baits.end()) || !std::is_sorted(lures.begin(), lures.end())) {
          found.emplace_back(side, entry.FishId);
        }
      }
    }
    EXPECT_EQ(found, unordered.grids) << "location " << loc.Id;
  }
}

// The stated order of the two out-of-order stickleback grids.
TEST(LocationFacts, NinespineSticklebackRowsKeepTheirStoredOrder) {
  // Each row reads bait, lure, chance, big-fish flag. The sequence is compared as it stands, so
  // sorting the grid by bait would break this test as well as the one before it.
  const std::vector<std::array<std::int32_t, 4>> stated = {
      {ND::MOTYL, 0, 45, 0}, {ND::OPARYSH, 0, 35, 0}, {ND::CHERVI, 0, 30, 0}, {ND::IKRA, 0, 20, 0}, {ND::MUHA, 0, 25, 0}};
  const LFR* predator = FindEntry(LocationOf(L::LOC_PREDATOR), Side::Right, FD::NINE_KOLUSHKA);
  const LFR* glubina = FindEntry(LocationOf(L::LOC_GLUBINA), Side::Left, FD::NINE_KOLUSHKA);
  // FindEntry gives a null pointer when the side lacks the species, so both results are checked
  // before use.
  ASSERT_NE(predator, nullptr);
  ASSERT_NE(glubina, nullptr);
  EXPECT_EQ(predator->d, stated);
  EXPECT_EQ(glubina->d, stated);
  // Compares addresses, not contents: the entry itself has to be the last one on the side.
  EXPECT_EQ(&Entries(LocationOf(L::LOC_PREDATOR), Side::Right).back(), predator);
}

// ------------------------------------------------------------- telling rows

struct TellingRow {
  std::int32_t id;
  Side side;
  std::int32_t fish;
  // Exactly one of bait and lure is set in each line of the table, and 0 marks the one not used. A
  // nonzero bait decides how the row is looked up.
  std::int32_t bait;
  std::int32_t lure;
  std::int32_t chance;
  std::int32_t big;
};

// Many lines show where sides part ways. OKUN on ZHIVEC in LOC_HOME has chance 31 without the flag
// on the left, but 11 with the flag in the center, so a row copied to the wrong side is noticed.
const TellingRow kTellingRows[] = {
    {L::LOC_HOME, Side::Left, FD::OKUN, ND::ZHIVEC, 0, 31, 0},
    {L::LOC_HOME, Side::Center, FD::OKUN, ND::ZHIVEC, 0, 11, 1},
    {L::LOC_HOME, Side::Left, FD::OKUN, ND::BOIL_CRAB_BIG, 0, 22, 1},
    {L::LOC_HOME, Side::Right, FD::OKUN, ND::BOIL_CRAB_BIG, 0, 22, 0},
    {L::LOC_HOME, Side::Right, FD::LESHC, ND::BOIL_CRAB_BIG, 0, 22, 1},
    {L::LOC_HOME, Side::Left, FD::PLOTVA, ND::CHERVI, 0, 45, 0},
    {L::LOC_HOME, Side::Center, FD::PLOTVA, ND::CHLEB, 0, 85, 0},
    {L::LOC_HOME, Side::Right, FD::PLOTVA, ND::CHLEB, 0, 15, 1},
    {L::LOC_HOME, Side::Right, FD::ERSH, ND::CHERVI, 0, 20, 1},
    {L::LOC_HOME, Side::Right, FD::ERSH, ND::KOROED, 0, 60, 1},
    {L::LOC_HOME, Side::Right, FD::CHEHON, ND::IKRA, 0, 10, 1},
    {L::LOC_HOME, Side::Left, FD::PESKAR, ND::OPARYSH, 0, 90, 0},
    {L::LOC_PREDATOR, Side::Right, FD::SUDAK, ND::ZHIVEC, 0, 10, 0},
    {L::LOC_PREDATOR, Side::Left, FD::LAGUSHKA, ND::IKRA, 0, 60, 1},
    {L::LOC_PREDATOR, Side::Center, FD::LAGUSHKA, ND::MUHA, 0, 50, 1},
    {L::LOC_PREDATOR, Side::Right, FD::LAGUSHKA, ND::MOTYL, 0, 50, 1},
    {L::LOC_PREDATOR, Side::Left, FD::ERSH, ND::CHERVI, 0, 70, 0},
    {L::LOC_KARPJATNIK, Side::Left, FD::GOLAVL, ND::MUHA, 0, 35, 1},
    {L::LOC_KARPJATNIK, Side::Right, FD::GOLAVL, ND::CHERVI, 0, 10, 0},
    {L::LOC_KARPJATNIK, Side::Right, FD::PODUST, ND::BOIL_CRAB_BIG, 0, 10, 1},
    {L::LOC_KARPJATNIK, Side::Center, FD::PODUST, ND::BOIL_CRAB_BIG, 0, 20, 0},
    {L::LOC_KARPJATNIK, Side::Left, FD::FOREL, ND::KREVETKA, 0, 20, 1},
    {L::LOC_KARPJATNIK, Side::Center, FD::SAZAN, ND::BOIL_HONEY_SMALL, 0, 7, 0},
    {L::LOC_GLUBINA, Side::Left, FD::BERSH, ND::OPARYSH, 0, 25, 0},
    {L::LOC_GLUBINA, Side::Right, FD::NALIM, ND::BOIL_CRAB_BIG, 0, 22, 0},
    {L::LOC_GLUBINA, Side::Right, FD::SUDAK, ND::KUS_RYBY, 0, 5, 0},
    {L::LOC_GLUBINA, Side::Left, FD::SOM, 0, LD::SILIK_3, 4, 1},
    {L::LOC_GLUBINA, Side::Center, FD::PLOTVA, ND::CHLEB, 0, 75, 0},
    {L::LOC_HELLOWINE, Side::Right, FD::ROTAN, ND::BOIL_CRAB_SMALL, 0, 45, 1},
    {L::LOC_GORNOE, Side::Left, FD::ZHERECH, ND::BIGFISH, 0, 2, 1},
    {L::LOC_GORNOE, Side::Center, FD::ZHERECH, ND::BIGFISH, 0, 15, 1},
    {L::LOC_GORNOE, Side::Right, FD::SAZAN, ND::TESTO, 0, 5, 1},
    {L::LOC_GORNOE, Side::Right, FD::ZERK_KARP, ND::CHLEB, 0, 5, 0},
    {L::LOC_GORNOE, Side::Left, FD::OKUN, ND::KREVETKA, 0, 40, 0},
    {L::LOC_DUNAJ, Side::Left, FD::PUZANOK, ND::IKRA, 0, 20, 1},
    {L::LOC_DUNAJ, Side::Center, FD::PUZANOK, ND::MUHA, 0, 10, 1},
    {L::LOC_DUNAJ, Side::Right, FD::PESKAR, ND::IKRA, 0, 10, 1},
    {L::LOC_DUNAJ, Side::Right, FD::RYBEC, ND::CHLEB, 0, 5, 0},
    {L::LOC_DUNAJ, Side::Left, FD::ZHERECH, ND::KUZNECHIK, 0, 15, 0},
    {L::LOC_DUNAJ, Side::Center, FD::NALIM, ND::KRAB, 0, 20, 1},
    {L::LOC_MEXIC_ZALIV, Side::Center, FD::LOBSTER_S, ND::IKRA, 0, 90, 0},
    {L::LOC_MEXIC_ZALIV, Side::Right, FD::SNAPPER_Q, 0, LD::SILIK_1, 8, 0},
    {L::LOC_MEXIC_ZALIV, Side::Right, FD::TUNA_Y, 0, LD::SILIK_4, 8, 0},
    {L::LOC_MEXIC_ZALIV, Side::Center, FD::TUNA_Y, ND::ZHIVEC, 0, 2, 0},
    {L::LOC_MEXIC_ZALIV, Side::Left, FD::SNAPPER_R, ND::BOIL_CRAB_SMALL, 0, 30, 0},
    {L::LOC_MEXIC_ZALIV, Side::Right, FD::BLUE_CRAB, ND::MIDIA, 0, 35, 1},
    {L::LOC_MEXIC_ZALIV, Side::Left, FD::KRAB, ND::MIDIA, 0, 15, 1},
    {L::LOC_PACIFIC, Side::Center, FD::HERRING_P, 0, LD::VERT_1, 14, 1},
    {L::LOC_PACIFIC, Side::Right, FD::HERRING_P, 0, LD::KOLEB_1, 14, 0},
    {L::LOC_PACIFIC, Side::Left, FD::BARRACUDA, 0, LD::VERT_5, 1, 1},
    {L::LOC_PACIFIC, Side::Left, FD::SOLE_Y, ND::BOIL_CRAB_BIG, 0, 22, 0},
    {L::LOC_LAKE_TEXOMA, Side::Right, FD::REDEAR_SUNFISH, ND::MUHA, 0, 35, 1},
    {L::LOC_LAKE_TEXOMA, Side::Left, FD::SOM_GOL, ND::RAK, 0, 30, 1},
    {L::LOC_LAKE_TEXOMA, Side::Center, FD::DOROSOMA, ND::CHERVI, 0, 61, 0},
    {L::LOC_BAGAMY, Side::Left, FD::SNAPPER_MUTTON, ND::KUS_KALMAR, 0, 34, 0},
    {L::LOC_BAGAMY, Side::Right, FD::SNAPPER_MUTTON, ND::KUS_KALMAR, 0, 35, 0},
    {L::LOC_BAGAMY, Side::Center, FD::WAHOO, ND::KUS_RYBY, 0, 55, 1},
    {L::LOC_BAGAMY, Side::Center, FD::JACK_HORSEEYE, ND::KUS_RYBY, 0, 40, 1},
    {L::LOC_FLORIDA, Side::Left, FD::REDEAR_SUNFISH, ND::CHERVI, 0, 55, 0},
    {L::LOC_FLORIDA, Side::Right, FD::PANCIRNIK, ND::ZHIVEC, 0, 18, 1},
    {L::LOC_FLORIDA, Side::Center, FD::BOWFIN, ND::LAGUSHKA, 0, 40, 1},
    {L::LOC_FLORIDA, Side::Right, FD::TARPON, ND::ZHIVEC, 0, 20, 0},
};

TEST(LocationFacts, TellingRows) {
  for (const TellingRow& t : kTellingRows) {
    const Location& loc = LocationOf(t.id);
    SCOPED_TRACE(Where(loc, t.side) + " fish " + std::to_string(t.fish));
    const LFR* entry = FindEntry(loc, t.side, t.fish);
    ASSERT_NE(entry, nullptr);
    // Takes the first row that matches, by bait if one is stated and otherwise by lure. For SOM in
    // LOC_GLUBINA the bait is 0, so the row with SILIK_3 is searched.
    const auto row = std::find_if(entry->d.begin(), entry->d.end(), [&](const auto& r) {
      return t.bait ? r[LFR::BaitColumn] == t.bait : r[LFR::LureColumn] == t.lure;
    });
    // The end iterator must not be dereferenced, so a missing row stops the test before the
    // comparisons.
    ASSERT_NE(row, entry->d.end());
    EXPECT_EQ((*row)[LFR::BaitColumn], t.bait);
    // One of these two comparisons repeats the search condition; the other checks that the
    // opposite column is 0, so the row found is purely a bait row or purely a lure row.
    EXPECT_EQ((*row)[LFR::LureColumn], t.lure);
    EXPECT_EQ((*row)[LFR::ChanceColumn], t.chance);
    EXPECT_EQ((*row)[LFR::KrupnjakColumn], t.big);
  }
}

// ----------------------------------------------------------------- digests

// The facts above cannot pin every weight, flag and position. These digests
// of each side's entries and each water map, in store order, were taken from
// the tables once they had passed every check above; any later change to a
// single value or to the order of two rows shows up here.
std::uint32_t Mix(std::uint32_t hash, std::int32_t value) {
  // The value is folded in by exclusive or before the multiplication, so the result depends on the
  // order of the values and not just on which ones occur. The arithmetic is unsigned, where
  // overflow wraps modulo 2 to the 32nd by definition; the -1 of a land cell enters as 0xffffffff.
  return (hash ^ static_cast<std::uint32_t>(value)) * 16777619u;
}

struct SideDigests {
  std::int32_t id;
  // Read with SideIndex, so the three digests have to stand in the order of those indexes.
  std::array<std::uint32_t, 3> sides;
  std::uint32_t waterMap;
};

// clang-format off
const SideDigests kDigests[] = {
    {L::LOC_HOME,          {0xeff78d6bu, 0x719a5a83u, 0x42bca2a2u}, 0x707cb2ffu},
    {L::LOC_PREDATOR,      {0x484c3277u, 0x36ee4039u, 0xc20520edu}, 0x2ff00ebdu},
    {L::LOC_KARPJATNIK,    {0x71680445u, 0x23e0f21du, 0xeafc4be8u}, 0xf70e0823u},
    {L::LOC_GLUBINA,       {0xffb9185au, 0x44476371u, 0x7cbb9be6u}, 0x72223d7eu},
    {L::LOC_HELLOWINE,     {0x7092c6f2u, 0x0f27e576u, 0x83c32925u}, 0xeea44b17u},
    {L::LOC_GORNOE,        {0x5d7ac528u, 0x39b8c5dcu, 0x7ea23e5bu}, 0xda04799bu},
    {L::LOC_DUNAJ,         {0xce1dc812u, 0xf296fc29u, 0x5bbce782u}, 0xf50153b2u},
    {L::LOC_MEXIC_ZALIV,   {0x8f40d8f8u, 0x9476e7b2u, 0x3eb403e0u}, 0x9ad2bac5u},
    {L::LOC_PACIFIC,       {0x138f7dc3u, 0x4ee9feb9u, 0x5982c42cu}, 0xcf4791a7u},
    {L::LOC_LAKE_WINNIPEG, {0x2dda07cfu, 0x7ca43840u, 0x648f163cu}, 0x4b83e85cu},
    {L::LOC_LAKE_TEXOMA,   {0x6c88ee09u, 0xa57bf52cu, 0xe81d5e6cu}, 0x2943a34au},
    {L::LOC_BAGAMY,        {0x05646022u, 0x50401240u, 0xed250df6u}, 0xb3a3dc2au},
    {L::LOC_ALASKA,        {0xca049112u, 0xa6aedcfcu, 0xf06ed506u}, 0x172a7adcu},
    {L::LOC_FLORIDA,       {0xe63d8941u, 0x1c2301a2u, 0xff021e96u}, 0x904f9379u},
};
// clang-format on

TEST(LocationFacts, ContentDigestsOfEverySideAndMap) {
  // A mismatch names the side or the map but not the value that changed. After a deliberate change
  // to a table the digest has to be replaced, once the other tests of this file agree with the new
  // data.
  for (const SideDigests& digests : kDigests) {
    const Location& loc = LocationOf(digests.id);
    for (Side side : kSides) {
      // Every side starts again from the same value, so a change on one side leaves the digests of
      // the others as they were.
      std::uint32_t hash = 2166136261u;
      for (const LFR& entry : Entries(loc, side)) {
        hash = Mix(hash, entry.FishId);
        // Mixing in the number of rows marks where an entry ends, so the grouping of rows into
        // entries is part of the digest as well as their values.
        hash = Mix(hash, static_cast<std::int32_t>(entry.d.size()));
        for (const auto& r : entry.d) {
          // All columns of the row are taken in stored order, including the zeros of unused ones.
          for (std::int32_t value : r) hash = Mix(hash, value);
        }
      }
      EXPECT_EQ(hash, digests.sides[SideIndex(side)]) << Where(loc, side);
    }
    // The map gets a digest of its own, so a changed depth does not look like a changed entry.
    std::uint32_t hash = 2166136261u;
    for (const auto& row : loc.WaterMap) {
      // Cells go in row by row with land included, so two different depths that trade places are
      // expected to alter the result, which a plain sum would miss.
      for (std::int32_t cell : row) hash = Mix(hash, cell);
    }
    EXPECT_EQ(hash, digests.waterMap) << "water map of location " << loc.Id;
  }
}

}  // namespace
