#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "rules/GameRandom.h"
#include "support/CaseNames.h"

namespace {

struct RangeCase {
  int min;
  int max;
  std::set<int> values;  // every value a draw may give, all of which must appear
};

class GetRandomRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(GetRandomRange, DrawsEveryValueOfTheRangeAndNothingElse) {
  StaticUtils::UseRandomSeed(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = StaticUtils::GetRandom(GetParam().min, GetParam().max);
    ASSERT_TRUE(GetParam().values.count(v)) << v;
    seen.insert(v);
  }
  EXPECT_EQ(seen, GetParam().values);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, GetRandomRange,
    ::testing::Values(RangeCase{0, 0, {0}},           // one value
                      RangeCase{5, 7, {5, 6, 7}},     // both ends included
                      RangeCase{0, 1, {0, 1}},
                      RangeCase{3, 1, {1, 2, 3}},     // inverted: the ends swapped
                      RangeCase{-2, 0, {-2, -1, 0}},
                      // An empty list's index range 0..-1 swaps to -1..0: callers guard it.
                      RangeCase{0, -1, {-1, 0}}),
    [](const auto& info) { return qmtest::CaseName(info.param.min, "to", info.param.max); });

TEST(GameRandom, ASeedReproducesTheDraws) {
  StaticUtils::UseRandomSeed(42);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(StaticUtils::GetRandom(0, 1000));
  StaticUtils::UseRandomSeed(42);
  std::vector<int> second;
  for (int i = 0; i < 20; ++i) second.push_back(StaticUtils::GetRandom(0, 1000));
  EXPECT_EQ(first, second);
  StaticUtils::UseRandomSeed(43);
  std::vector<int> other;
  for (int i = 0; i < 20; ++i) other.push_back(StaticUtils::GetRandom(0, 1000));
  EXPECT_NE(first, other);
}

TEST(GameRandom, OneGeneratorServesEveryCaller) {
  // Draws through Rng() and GetRandom advance the same stream.
  StaticUtils::UseRandomSeed(9);
  const int a = StaticUtils::Rng().IntInclusive(0, 1 << 30);
  const int b = StaticUtils::GetRandom(0, 1 << 30);
  StaticUtils::UseRandomSeed(9);
  EXPECT_EQ(StaticUtils::GetRandom(0, 1 << 30), a);
  EXPECT_EQ(StaticUtils::Rng().IntInclusive(0, 1 << 30), b);
}

}  // namespace
