/*
 * Draws many values from seeded generators and checks their bounds, their spread and their
 * repeatability. Seeds are fixed, so a statistical check gives the same result on each run of the
 * same generator. Parameterised cases share one test body for integer ranges and one for float
 * ranges, inverted pairs included.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <stdexcept>

#include "engine/Random.h"
#include "support/CaseNames.h"

namespace {

using engine::Random;

TEST(Random, SameSeedGivesSameDrawsAndOtherSeedsDiffer) {
  Random a(42), b(42), c(43);
  int differences = 0;
  for (int i = 0; i < 100; ++i) {
    const int x = a.IntInclusive(0, 1'000'000);
    EXPECT_EQ(x, b.IntInclusive(0, 1'000'000));
    // Adds 1 for a differing draw. Two unrelated draws from about a million values rarely agree,
    // so a floor of 90 in 100 leaves ample room.
    differences += x != c.IntInclusive(0, 1'000'000);
  }
  EXPECT_GT(differences, 90);
}

// The expected bounds are kept apart from the arguments because an inverted pair is swapped: 6 and
// 5 must give 5 to 6.
struct IntRangeCase {
  int min;
  int max;
  int expectedLow;
  int expectedHigh;
};

class IntInclusiveRange : public ::testing::TestWithParam<IntRangeCase> {};

// Both ends are drawn, nothing outside them; an inverted pair is swapped.
TEST_P(IntInclusiveRange, StaysInsideAndReachesBothEnds) {
  const auto c = GetParam();
  Random rng(7);
  std::set<int> seen;
  // The widest case, -10 to 10, holds 21 values, so 2000 fair draws practically cannot miss an
  // end.
  for (int i = 0; i < 2000; ++i) {
    const int n = rng.IntInclusive(c.min, c.max);
    ASSERT_GE(n, c.expectedLow);
    ASSERT_LE(n, c.expectedHigh);
    seen.insert(n);
  }
  EXPECT_TRUE(seen.count(c.expectedLow));
  EXPECT_TRUE(seen.count(c.expectedHigh));
}

// Test names are built from min and max, and GoogleTest needs them unique, so a pair may be listed
// only once.
INSTANTIATE_TEST_SUITE_P(Cases, IntInclusiveRange,
                         ::testing::Values(IntRangeCase{5, 6, 5, 6}, IntRangeCase{0, 9, 0, 9},
                                           IntRangeCase{-3, 3, -3, 3}, IntRangeCase{6, 5, 5, 6},
                                           IntRangeCase{4, 4, 4, 4}, IntRangeCase{10, -10, -10, 10}),
                         [](const auto& info) { return qmtest::CaseName(info.param.min, "to", info.param.max); });

TEST(Random, FullIntRangeIsDefined) {
  Random rng(1);
  bool negative = false, positive = false;
  for (int i = 0; i < 200; ++i) {
    // This range holds 2^32 values, one more than 32 bits can count, and max - min alone already
    // overflows an int.
    const int n = rng.IntInclusive(INT_MIN, INT_MAX);
    negative |= n < 0;
    positive |= n > 0;
  }
  EXPECT_TRUE(negative);
  EXPECT_TRUE(positive);
}

TEST(Random, IndexExcludesTheCount) {
  Random rng(3);
  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) seen.insert(rng.Index(4));
  // A count of 4 gives 0 to 3, and comparing the whole set proves that all four occur and 4 does
  // not.
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(rng.Index(1), 0);
}

TEST(Random, IndexOfAnEmptyListThrows) {
  Random rng(3);
  // With no elements there is no valid index to return, so a count of zero or less throws.
  EXPECT_THROW(rng.Index(0), std::out_of_range);
  EXPECT_THROW(rng.Index(-5), std::out_of_range);
}

struct FloatRangeCase {
  float min;
  float max;
  float low;
  float high;
};

class FloatInclusiveRange : public ::testing::TestWithParam<FloatRangeCase> {};

TEST_P(FloatInclusiveRange, StaysInsideAndSpreadsOverTheRange) {
  const auto c = GetParam();
  Random rng(11);
  // Each starts at the opposite end, so the draws can only move them outwards from there.
  float smallest = c.high, largest = c.low;
  for (int i = 0; i < 4000; ++i) {
    const float x = rng.FloatInclusive(c.min, c.max);
    ASSERT_GE(x, c.low);
    ASSERT_LE(x, c.high);
    smallest = std::min(smallest, x);
    largest = std::max(largest, x);
  }
  const float span = c.high - c.low;
  // The draws must come within 1% of both ends. For 0.3 to 1.04 the span is 0.74, so the smallest
  // may be at most 0.3074 and the largest at least 1.0326.
  EXPECT_LE(smallest, c.low + span * 0.01f);
  EXPECT_GE(largest, c.high - span * 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Cases, FloatInclusiveRange,
                         ::testing::Values(FloatRangeCase{0.3f, 1.04f, 0.3f, 1.04f},
                                           FloatRangeCase{-1.0f, 1.0f, -1.0f, 1.0f},
                                           FloatRangeCase{1.06f, 0.3f, 0.3f, 1.06f},
                                           FloatRangeCase{0.0f, 1e6f, 0.0f, 1e6f}),
                         [](const auto& info) { return qmtest::CaseName(info.param.min, "to", info.param.max); });

TEST(Random, FloatOfAnEmptyRangeIsItsValue) {
  Random rng(5);
  EXPECT_EQ(rng.FloatInclusive(2.5f, 2.5f), 2.5f);
}

TEST(Random, ChanceNeverReachesOne) {
  Random rng(9);
  double sum = 0;
  for (int i = 0; i < 10000; ++i) {
    const float x = rng.Chance();
    ASSERT_GE(x, 0.0f);
    // One is excluded here, unlike the upper end of FloatInclusive.
    ASSERT_LT(x, 1.0f);
    sum += x;
  }
  // The mean of 10000 uniform draws strays by about 0.003, so 0.02 is a wide margin.
  EXPECT_NEAR(sum / 10000, 0.5, 0.02);
}

// A degenerate draw still advances the generator, so the draws after it do not
// depend on whether a range happened to hold one value.
TEST(Random, DegenerateDrawsConsumeState) {
  Random a(21), b(21);
  // A range of one value and a range of 101 must advance the state equally; the raw draws compared
  // next would differ otherwise.
  a.IntInclusive(4, 4);
  b.IntInclusive(0, 100);
  EXPECT_EQ(a.NextU64(), b.NextU64());
}

}  // namespace
