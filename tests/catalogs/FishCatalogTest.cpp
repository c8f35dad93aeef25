/*
 * Holds the fish catalog to its rules from several sides: ids and names against a hand-written
 * list of the constants, numeric bounds on the rows, totals over the whole table, and exact values
 * for chosen species. kAllFish drives the id and name test, while the totals and extremes go
 * through IdsWhere, which turns a condition into a set of ids. Rows are reached by id, counted
 * from 1, or by index, counted from 0, so the index of a known id is id - 1. The tests only read
 * the catalog, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogs/FD.h"

namespace {

struct Named {
  const char* constant;
  int id;
};

// Text and value come from the same token, so they cannot drift apart: FISH(SOM) becomes
// Named{"SOM", FD::SOM}. A constant that is renamed or removed stops the list from compiling.
#define FISH(c) Named{#c, FD::c}
// Every constant with its name, in id order, so each row can be held against
// the constant of the same id.
const std::vector<Named> kAllFish = {
    FISH(SOM), FISH(SHCUKA), FISH(SUDAK), FISH(NALIM), FISH(OKUN), FISH(LESHC), FISH(GUSTERA), FISH(PLOTVA),
    FISH(KRASNOPERKA), FISH(PODUST), FISH(KARAS), FISH(KARP), FISH(LIN), FISH(GOLAVL), FISH(JAZ),
    FISH(BELY_AMUR), FISH(ERSH), FISH(PESKAR), FISH(ROTAN), FISH(HARIUS), FISH(OMUL), FISH(SIG), FISH(KUMZHA),
    FISH(LAGUSHKA), FISH(UKLEJKA), FISH(FOREL), FISH(CHEHON), FISH(SAZAN), FISH(ZHERECH), FISH(BELUGA),
    FISH(OSETR), FISH(SEVRUGA), FISH(SELD), FISH(PUZANOK), FISH(RYBEC), FISH(STERLAD), FISH(USACH),
    FISH(PODLESCHIK), FISH(TOLSTOLOBIK), FISH(ZERK_KARP), FISH(PELAD), FISH(ZOLOTOY_KARAS), FISH(ELEC),
    FISH(CHEBAK), FISH(LOBSTER_S), FISH(MAKREL_K), FISH(MAKREL_SP), FISH(RUDDERFISH_B), FISH(AMPERJACK),
    FISH(HOGFISH), FISH(TILEFISH_G), FISH(TRIGGERFISH_G), FISH(GROUPER_W), FISH(GROUPER_Y), FISH(SNAPPER_Q),
    FISH(SNAPPER_R), FISH(TUNA_Y), FISH(MARLIN_B), FISH(MARLIN_W), FISH(TARPON), FISH(SHARK_H), FISH(SHARK_L),
    FISH(STINGRAY), FISH(MORAY_G), FISH(MORAY_S), FISH(SWORDFISH), FISH(SABLEFISH), FISH(ANCHOUS),
    FISH(OARFISH), FISH(SOLE_Y), FISH(POLLOCK_A), FISH(SAURY_P), FISH(SCAD_Y), FISH(HALIBUT), FISH(HERRING_P),
    FISH(COD_P), FISH(TUNA_B), FISH(SUDAK_SV), FISH(OKUN_Z), FISH(OKUN_B), FISH(SUDAK_KA), FISH(SIG_S),
    FISH(CUKACAN), FISH(BARABAN), FISH(SOM_KANAL), FISH(KRAPPI_CH), FISH(OKUN_KR), FISH(OSETR_OZ),
    FISH(STUKA_MAS), FISH(FOREL_RAD), FISH(ZLATO), FISH(RAPUSHKA_A), FISH(KORUSHKA_AZ), FISH(PANCIRNIK),
    FISH(SOM_GOL), FISH(SOLNECNIK), FISH(SOM_OL), FISH(SHAD), FISH(OKUN_BOLR), FISH(OKUN_MALR),
    FISH(BUFFALO_MALR), FISH(OKUN_PATN), FISH(STUKA_PANC), FISH(LAVRAK), FISH(DOROSOMA), FISH(KRAPPI_B),
    FISH(KREVETKA), FISH(RAK), FISH(KRAB), FISH(KALMAR), FISH(BONEFISH), FISH(PERMIT),
    FISH(SNAPPER_YELLOWTAIL), FISH(SNAPPER_MUTTON), FISH(SNAPPER_MANGROVE), FISH(SNAPPER_CUBERA),
    FISH(GROUPER_NASSAU), FISH(GROUPER_BLACK), FISH(GROUPER_YELLOWFIN), FISH(GROUPER_TIGER), FISH(WAHOO),
    FISH(DOLPHIN), FISH(SAILFISH), FISH(TUNA_BLACKFIN), FISH(TUNA_SKIPJACK), FISH(BARRACUDA),
    FISH(MACKEREL_CERO), FISH(COBIA), FISH(JACK_ALMACO), FISH(JACK_CREVALLE), FISH(JACK_HORSEEYE),
    FISH(BERSH), FISH(ZINGEL), FISH(BELORYBITSA), FISH(OSMAN), FISH(PALIA), FISH(FOREL_MR), FISH(UGOR),
    FISH(VYREZUB), FISH(RAPUSHKA), FISH(GOLYAN), FISH(KOLUSHKA), FISH(KING_SALMON), FISH(NERKA), FISH(KETA),
    FISH(GORBUSHA), FISH(KIZHUCH), FISH(GOLEC_VARDEN), FISH(FOREL_LAKE), FISH(HARIUS_ARCTIC), FISH(SOSUN),
    FISH(RAK_NORTH), FISH(NINE_KOLUSHKA), FISH(SIG_ROUND), FISH(BYCHOK_HEAD), FISH(REDEAR_SUNFISH),
    FISH(TILAPIA), FISH(MULLET), FISH(BOWFIN), FISH(GAR_FLORIDA), FISH(GAR_LONGNOSE), FISH(BULLHEAD),
    FISH(RED_DRUM), FISH(SNOOK), FISH(BLUE_CRAB),
};
#undef FISH

TEST(FishCatalog, IdsAreDenseAndNamesComeFromTheConstants) {
  // ASSERT rather than EXPECT, because the loop below indexes both tables by the same i and should
  // not start when their sizes differ.
  ASSERT_EQ(FD::FishArray.size(), 165u);
  ASSERT_EQ(kAllFish.size(), 165u);
  std::set<std::string> names;
  for (std::size_t i = 0; i < kAllFish.size(); ++i) {
    const Named& named = kAllFish[i];
    // Ids are dense and start at 1: the entry at i = 0 must have id 1 and the one at i = 164 must
    // have id 165. A new fish therefore goes at the end of the list, with the next id.
    EXPECT_EQ(named.id, static_cast<int>(i) + 1) << named.constant;
    const Fish& row = FD::FishArray.ById(named.id);
    EXPECT_EQ(row.Id, named.id);
    // Compares addresses, not contents: ById(id) and the index id - 1 must lead to the same stored
    // row, so neither may hand out a copy.
    EXPECT_EQ(&row, &FD::FishArray[i]);
    EXPECT_EQ(row.Name, std::string("FISH_") + named.constant);
    names.insert(row.Name);
  }
  // The set drops repeated names, so a full 165 here means that no two rows share a key.
  EXPECT_EQ(names.size(), 165u);
}

TEST(FishCatalog, EveryRowIsWithinTheBounds) {
  for (const Fish& f : FD::FishArray) {
    SCOPED_TRACE(f.Name);
    // A fish that bites neither by day nor by night could not be active at all, so one of the two
    // flags must be set.
    EXPECT_TRUE(f.DayActivity || f.NigthActivity);
    EXPECT_GE(f.MinDepth, 0);
    EXPECT_LE(f.MinDepth, 2000);
    EXPECT_GE(f.MaxDepth, 150);
    EXPECT_LE(f.MaxDepth, 20000);
    // The bounds above overlap, since a MinDepth of 2000 and a MaxDepth of 150 would each pass
    // alone. This line is what rejects such an inverted pair.
    EXPECT_LE(f.MinDepth, f.MaxDepth);
    EXPECT_GE(f.MinLength, 3);
    EXPECT_LE(f.MinLength, 180);
    EXPECT_GE(f.MaxLength, 8);
    EXPECT_LE(f.MaxLength, 600);
    EXPECT_GE(f.GrossLength, 4);
    EXPECT_LE(f.GrossLength, 400);
    // Both comparisons are strict, so the trophy length lies inside the range and never on its
    // ends. LAGUSHKA is a tight case that still passes, with 3, 4 and 8.
    EXPECT_LT(f.MinLength, f.GrossLength);
    EXPECT_LT(f.GrossLength, f.MaxLength);
    // The cast to int drops the fraction, so 35 compares equal to itself while 35.5 would be
    // compared with 35 and fail.
    EXPECT_EQ(f.GrossLength, static_cast<float>(static_cast<int>(f.GrossLength))) << "whole-centimetre trophy";
    EXPECT_GE(f.BasePrice, 0.2f);
    EXPECT_LE(f.BasePrice, 25);
    EXPECT_GE(f.ExpRate, 2);
    EXPECT_LE(f.ExpRate, 35);
    EXPECT_TRUE(f.WeightRate >= 0 && f.WeightRate <= 3);
    for (int chance : {f.TopChance, f.MiddleChance, f.BottomChance}) {
      // Allowed values are the tens from 0 to 100 except 90: 70 passes, 75 fails the remainder
      // test and 90 fails the last one.
      EXPECT_TRUE(chance >= 0 && chance <= 100 && chance % 10 == 0 && chance != 90) << chance;
    }
    // One or two water levels may be 0, as for SOM, which has only the bottom, but a row with all
    // three at 0 is rejected.
    EXPECT_TRUE(f.TopChance > 0 || f.MiddleChance > 0 || f.BottomChance > 0);
    EXPECT_GE(f.KladChance, 1);
    EXPECT_LE(f.KladChance, 9);
    EXPECT_GE(f.KladCount, 1);
    EXPECT_LE(f.KladCount, 9);
    EXPECT_NE(f.KladCount, 8);
  }
}

// Returns ids rather than a count, so a failed comparison can show which species are extra or
// absent. The set is ordered by id, which means an expected set may be written in any order.
template <class Pred>
std::set<int> IdsWhere(Pred pred) {
  std::set<int> ids;
  for (const Fish& f : FD::FishArray) {
    if (pred(f)) ids.insert(f.Id);
  }
  return ids;
}

// Counts distinct ids, so two rows with the same id would count once. The dense id test above
// rules that case out.
template <class Pred>
std::size_t CountWhere(Pred pred) {
  return IdsWhere(pred).size();
}

TEST(FishCatalog, AggregateCounts) {
  // Set equality works both ways: a listed fish that becomes active by day fails, and so does an
  // unlisted one that stops being so.
  EXPECT_EQ(IdsWhere([](const Fish& f) { return !f.DayActivity; }),
            (std::set<int>{FD::NALIM, FD::LOBSTER_S, FD::MORAY_G, FD::MORAY_S, FD::UGOR, FD::BULLHEAD}));
  EXPECT_EQ(CountWhere([](const Fish& f) { return !f.NigthActivity; }), 39u);
  EXPECT_EQ(CountWhere([](const Fish& f) { return f.MaxDepth == 1000; }), 68u);
  EXPECT_EQ(CountWhere([](const Fish& f) { return f.BottomChance == 100; }), 104u);
  EXPECT_EQ(CountWhere([](const Fish& f) { return f.BottomChance == 0; }), 29u);
  EXPECT_EQ(CountWhere([](const Fish& f) { return f.MaxLength > 250; }), 10u);

  std::map<int, std::size_t> weight_rates;
  for (const Fish& f : FD::FishArray) ++weight_rates[f.WeightRate];
  // The four counts add up to 165, the whole catalog, so a row with any other rate would break the
  // comparison too. Changing one row's rate shifts two of these numbers.
  EXPECT_EQ(weight_rates, (std::map<int, std::size_t>{{0, 1}, {1, 27}, {2, 71}, {3, 66}}));
  EXPECT_EQ(FD::FishArray[FD::LAGUSHKA - 1].WeightRate, 0);

  // Prices in cents, so that 1.2f and 0.6f count as themselves.
  std::map<int, std::size_t> prices;
  // Adding 0.5 before the cast rounds to the nearest cent instead of cutting down. A price of
  // 0.35f gives about 35.5 and lands on key 35, even if the product comes out slightly below 35.
  for (const Fish& f : FD::FishArray) ++prices[static_cast<int>(f.BasePrice * 100 + 0.5f)];
  EXPECT_EQ(prices[120], 31u);
  EXPECT_EQ(prices[60], 26u);
  EXPECT_EQ(prices[200], 20u);
  EXPECT_EQ(prices[100], 16u);
  EXPECT_EQ(prices[2500], 9u);
  for (const auto& [cents, count] : prices) {
    // The four skipped prices are the most common ones. The rarest of them, 100 cents, has 16
    // rows, so every other price must stay below 16; the 9 rows at 2500 cents do.
    if (cents != 120 && cents != 60 && cents != 200 && cents != 100) {
      EXPECT_LT(count, 16u) << "price " << cents / 100.0 << " is more common than 1";
    }
  }
}

TEST(FishCatalog, ExtremesBelongToTheSpeciesNamedForThem) {
  // The field passed in must return float, because std::max takes two arguments of one type and
  // best is a float. Starting from the first row avoids an invented starting value.
  const auto max_of = [](auto field) {
    float best = field(FD::FishArray[0]);
    for (const Fish& f : FD::FishArray) best = std::max(best, field(f));
    return best;
  };
  const auto min_of = [](auto field) {
    float best = field(FD::FishArray[0]);
    for (const Fish& f : FD::FishArray) best = std::min(best, field(f));
    return best;
  };
  const float longest = max_of([](const Fish& f) { return f.MaxLength; });
  // Exact float equality is sound here because longest was copied from one of these very fields.
  // Expecting a set of one also means that a tie for the longest fish fails.
  EXPECT_EQ(IdsWhere([&](const Fish& f) { return f.MaxLength == longest; }), (std::set<int>{FD::SHARK_H}));
  const float shortest = min_of([](const Fish& f) { return f.MaxLength; });
  EXPECT_EQ(IdsWhere([&](const Fish& f) { return f.MaxLength == shortest; }), (std::set<int>{FD::LAGUSHKA}));
  // 20000 is the largest MaxDepth the bounds test accepts, and these two species are the only ones
  // allowed to reach it.
  EXPECT_EQ(IdsWhere([](const Fish& f) { return f.MaxDepth == 20000; }),
            (std::set<int>{FD::TUNA_BLACKFIN, FD::TUNA_SKIPJACK}));
  EXPECT_EQ(IdsWhere([](const Fish& f) { return f.MinDepth == 2000; }),
            (std::set<int>{FD::LOBSTER_S, FD::HOGFISH, FD::TRIGGERFISH_G}));
  EXPECT_EQ(IdsWhere([](const Fish& f) { return f.ExpRate == 35; }), (std::set<int>{FD::BELUGA, FD::MARLIN_B}));
  // The top price is shared, with nine rows at 2500 cents in the count test, so MARLIN_B is
  // checked to be among them and not to stand alone.
  EXPECT_EQ(max_of([](const Fish& f) { return f.BasePrice; }), 25.0f);
  EXPECT_EQ(FD::FishArray[FD::MARLIN_B - 1].BasePrice, 25.0f);
}

// Rows that other rules name; their values are fixed.
TEST(FishCatalog, NamedRowsHoldTheirFixedValues) {
  // The rows below are filled by position, so the order of these fields must match the order of
  // the columns. Swapping two fields of one type would compile and compare the wrong values.
  struct Row {
    int id;
    bool day, night;
    int min_depth, max_depth;
    float min_length, max_length, gross, price;
    int exp, weight, top, middle, bottom, klad_chance, klad_count;
  };
  const Row rows[] = {
      {FD::SOM,           true,  true,   465,  2000,  15, 200,  70,  2.1f, 20, 3,   0,   0, 100, 5, 5},
      {FD::NALIM,         false, true,   250,  1000,  15,  90,  35,  1.7f, 10, 3,   0, 100, 100, 4, 3},
      {FD::OKUN,          true,  false,   50,  1000,   6,  40,  20,  0.6f,  5, 3, 100, 100, 100, 3, 2},
      {FD::LESHC,         true,  true,   250,  1000,  20,  55,  30,  0.6f,  5, 3,   0,  50, 100, 3, 2},
      {FD::KRASNOPERKA,   true,  false,  100,   400,   5,  30,  15, 0.35f,  3, 2,   0,  70, 100, 1, 2},
      {FD::PODUST,        true,  false,  300,  1000,   9,  50,  30,  1.1f,  7, 3,   0, 100, 100, 6, 4},
      {FD::KARAS,         true,  true,   100,   500,   5,  40,  20,  0.6f,  5, 3,   0,  50, 100, 3, 2},
      {FD::ERSH,          true,  true,    50,   300,   5,  12,   6,  0.2f,  2, 1,   0,   0, 100, 1, 2},
      {FD::PESKAR,        true,  true,    50,   300,   5,  14,   7,  0.2f,  2, 1,   0,   0, 100, 1, 2},
      {FD::ROTAN,         true,  true,    50,   200,   5,  14,   7,  0.2f,  2, 2,   0,   0, 100, 1, 2},
      {FD::HARIUS,        true,  false,   50,  1000,  15,  55,  35,  0.9f,  7, 2, 100,  50, 100, 3, 2},
      {FD::LAGUSHKA,      true,  true,    10,   150,   3,   8,   4,  0.6f,  2, 0, 100,  50, 100, 1, 2},
      {FD::BELUGA,        true,  true,   300,  1000,  70, 320, 120, 18.7f, 35, 3,   0,   0, 100, 9, 9},
      {FD::LOBSTER_S,     false, true,  2000,  2200,  10,  75,  40,  1.2f,  9, 1,   0,   0, 100, 5, 4},
      {FD::MARLIN_B,      true,  true,   400,  2200,  90, 360, 220,  25.f, 35, 3,   0,  50, 100, 9, 9},
      {FD::SHARK_H,       true,  true,     0,   500, 180, 600, 400,  25.f, 32, 3, 100,  50,   0, 9, 9},
      {FD::KREVETKA,      true,  false,   20,   300,   4,  14,  10,  0.4f,  3, 1,   0, 100, 100, 1, 1},
      {FD::RAK,           true,  true,    50,   500,   7,  16,  11,  0.4f,  3, 1,   0,   0, 100, 1, 1},
      {FD::KRAB,          true,  true,    40,   400,   8,  30,  20,  0.6f,  5, 2,   0,   0, 100, 2, 2},
      {FD::KALMAR,        true,  true,    50,   700,  15,  80,  50,  1.2f,  7, 3,   0, 100, 100, 3, 4},
      {FD::TUNA_BLACKFIN, true,  true,     0, 20000,  40, 100,  65,  1.0f,  7, 3,  50, 100,   0, 4, 3},
      {FD::RAK_NORTH,     true,  true,    50,   500,   7,  16,  11,  0.5f,  3, 1,   0,   0, 100, 2, 2},
      {FD::BLUE_CRAB,     true,  true,    50,   300,   5,  25,  15,  0.7f,  5, 1,   0,   0, 100, 2, 2},
  };
  for (const Row& r : rows) {
    const Fish& f = FD::FishArray.ById(r.id);
    SCOPED_TRACE(f.Name);
    EXPECT_EQ(f.DayActivity, r.day);
    EXPECT_EQ(f.NigthActivity, r.night);
    EXPECT_EQ(f.MinDepth, r.min_depth);
    EXPECT_EQ(f.MaxDepth, r.max_depth);
    EXPECT_EQ(f.MinLength, r.min_length);
    EXPECT_EQ(f.MaxLength, r.max_length);
    EXPECT_EQ(f.GrossLength, r.gross);
    // EXPECT_EQ compares floats exactly, so the catalog must hold the very float the literal
    // gives, such as 0.35f for KRASNOPERKA; a price that is merely close fails.
    EXPECT_EQ(f.BasePrice, r.price);
    EXPECT_EQ(f.ExpRate, r.exp);
    EXPECT_EQ(f.WeightRate, r.weight);
    EXPECT_EQ(f.TopChance, r.top);
    EXPECT_EQ(f.MiddleChance, r.middle);
    EXPECT_EQ(f.BottomChance, r.bottom);
    EXPECT_EQ(f.KladChance, r.klad_chance);
    EXPECT_EQ(f.KladCount, r.klad_count);
  }
}

TEST(FishCatalog, IdOutsideTheCatalogIsAFault) {
  // 0 and 166 sit just outside the valid range of 1 to 165, where an off-by-one mistake would
  // show; -1 and 1000 cover a negative id and a distant one.
  for (int id : {0, -1, 166, 1000}) {
    EXPECT_THROW(FD::FishArray.ById(id), std::out_of_range) << id;
  }
  // Here 165 is an index, not an id. The last row has id 165 but index 164, so index 165 is
  // already past the end.
  EXPECT_THROW(FD::FishArray[165], std::out_of_range);
  // EXPECT_THROW looks only at the type, so the text needs a real catch. The loop above has
  // already checked that id 166 throws.
  try {
    FD::FishArray.ById(166);
  } catch (const std::out_of_range& e) {
    EXPECT_EQ(std::string(e.what()), "fish catalog: id 166 is outside 1 to 165");
  }
}

}  // namespace
