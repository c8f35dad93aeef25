/*
 * Checks the coins earned for a fish count and the stock counts of baits and groundbaits in the
 * save record's inventory.
 */
#include "rules/Counters.h"

#include <gtest/gtest.h>

#include "support/FreshUserData.h"

namespace {

TEST(CountCoins, TwoPerSpeciesAndOnePerTenFish) {
  struct Case {
    int count;
    int forTypes;
    int forFish;
  };
  // Fish coins drop the remainder: 55 gives 5 and 9 gives 0. Division truncates toward zero, so
  // -15 gives -1, not -2.
  for (const Case& c : {Case{0, 0, 0}, Case{5, 10, 0}, Case{9, 18, 0}, Case{10, 20, 1}, Case{55, 110, 5},
                        Case{165, 330, 16}, Case{100000, 200000, 10000}, Case{-15, -30, -1}}) {
    EXPECT_EQ(StaticUtils::CountCoinsForFishType(c.count), c.forTypes) << c.count;
    EXPECT_EQ(StaticUtils::CountCoinsForFishCount(c.count), c.forFish) << c.count;
  }
}

using StockCounts = FreshUserData;

TEST_F(StockCounts, CountOfTheLastEntryWithTheIdOrZero) {
  Inventory& inventory = User().UserInventory.value();
  // Id 3 is stored twice, first with 7 and then with 4. The expected 4 rules out both the first
  // match and the sum of 11.
  for (const auto& [id, count] : {std::pair{3, 7}, std::pair{5, 2}, std::pair{3, 4}}) {
    Nazhivka bait;
    bait.Id = id;
    bait.Count = count;
    inventory.aNazhivka.push_back(bait);
    Prikorm groundbait;
    // Shifted ids keep the two lists disjoint, so a lookup in the wrong list gives 0.
    groundbait.Id = id + 10;
    groundbait.Count = count * 10;
    inventory.aPrikorm.push_back(groundbait);
  }
  struct Case {
    int id;
    int baits;
    int groundbaits;
  };
  for (const Case& c : {Case{3, 4, 0}, Case{5, 2, 0}, Case{9, 0, 0}, Case{13, 0, 40}, Case{15, 0, 20}, Case{0, 0, 0}}) {
    EXPECT_EQ(StaticUtils::GetNazhivkaCount(c.id), c.baits) << c.id;
    EXPECT_EQ(StaticUtils::GetPrikormCount(c.id), c.groundbaits) << c.id;
  }
}

TEST_F(StockCounts, EmptyListsCountZero) {
  EXPECT_EQ(StaticUtils::GetNazhivkaCount(1), 0);
  EXPECT_EQ(StaticUtils::GetPrikormCount(1), 0);
}

}  // namespace
