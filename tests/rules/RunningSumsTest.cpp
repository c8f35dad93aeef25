/*
 * Checks the running count and length sum that a Sadok keeps beside its list of fish. StoreOf
 * builds a store by plain addition, TakeKeptFish removes fish by id until the store is empty, and
 * LessAmount is tried alone on the subtraction rule. Float rounding must not leave a tiny negative
 * sum, while a true shortfall has to stay visible.
 */
#include "rules/RunningSums.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Ids run from 1 in list order, so the fish at index i has id i + 1. The tests rely on this when
// they take fish by id.
Sadok StoreOf(const std::vector<float>& lengths) {
  Sadok store;
  std::int32_t id = 0;
  for (float length : lengths) {
    SadokItem item;
    item.Id = ++id;
    item.FishId = 1;
    item.FishLenght = length;
    store.aItems.push_back(item);
    store.FishCount += 1;
    store.FishLenghtSum += length;
  }
  return store;
}

TEST(RunningSums, AStoreTakenEmptyHoldsExactlyZeroWhateverTheOrder) {
  // Lengths whose float sum, taken out newest first, drifts below zero by plain subtraction.
  const std::vector<std::vector<float>> stores = {{41.6f, 24.3f, 11.3f}, {53.2f, 94.8f, 94.9f}, {0.1f}, {}};
  for (const auto& lengths : stores) {
    for (bool newestFirst : {true, false}) {
      Sadok store = StoreOf(lengths);
      float plain = store.FishLenghtSum;
      for (std::size_t i = 0; i < lengths.size(); ++i) {
        const std::size_t at = newestFirst ? lengths.size() - 1 - i : i;
        const auto taken = StaticUtils::TakeKeptFish(store, static_cast<std::int32_t>(at + 1));
        ASSERT_TRUE(taken.has_value());
        EXPECT_EQ(taken->FishLenght, lengths[at]);
        plain -= lengths[at];
        EXPECT_GE(store.FishLenghtSum, 0.0f);
        EXPECT_EQ(store.FishCount, static_cast<int>(lengths.size() - 1 - i));
      }
      EXPECT_EQ(store.FishLenghtSum, 0.0f);
      // -0.0f compares equal to 0.0f, so the sign needs its own check.
      EXPECT_FALSE(std::signbit(store.FishLenghtSum));
      EXPECT_EQ(store.FishCount, 0);
      EXPECT_TRUE(store.aItems.empty());
      // Confirms that this data really drifts below zero under plain subtraction; without it the
      // zero checks could pass on numbers that prove nothing.
      if (lengths == std::vector<float>{41.6f, 24.3f, 11.3f} && newestFirst) {
        EXPECT_LT(plain, 0.0f);
      }
    }
  }
}

TEST(RunningSums, TakingAFishTheStoreDoesNotHoldChangesNothing) {
  Sadok store = StoreOf({20, 30});
  const Sadok before = store;
  EXPECT_FALSE(StaticUtils::TakeKeptFish(store, 3).has_value());
  EXPECT_EQ(store, before);
  // A count already below the list (an old record) does not go negative.
  store.FishCount = 0;
  ASSERT_TRUE(StaticUtils::TakeKeptFish(store, 1).has_value());
  EXPECT_EQ(store.FishCount, 0);
  EXPECT_FLOAT_EQ(store.FishLenghtSum, 30);
}

// Against a sum of 100, an amount about 0.0007 too large gives 0, but one that is 1 too large
// gives -1. Against a sum of 0, even 0.001 too much stays negative.
TEST(RunningSums, ASubtractionBelowZeroByRoundingGivesZeroAndARealShortfallStays) {
  const float eps = std::numeric_limits<float>::epsilon();
  struct Case {
    float sum;
    float amount;
    float expected;
  } cases[] = {
      {10, 4, 6},
      {5, 5, 0},
      {0.36f, 0.36f, 0},
      {100, 100 + 100 * eps, 0},          // a unit in the last place short
      {100, 100 + 60 * 100 * eps, 0},     // the drift of many additions
      {100, 101, -1},                      // a payment the caller never checked
      {0, 0.001f, -0.001f},
      {1e-3f, 1e-3f + 1e-9f, 0},
  };
  for (const Case& c : cases) {
    const float left = StaticUtils::LessAmount(c.sum, c.amount);
    EXPECT_EQ(left, c.expected) << c.sum << " less " << c.amount;
    if (c.expected == 0) {
      EXPECT_FALSE(std::signbit(left)) << c.sum << " less " << c.amount;
    }
  }
}

}  // namespace
