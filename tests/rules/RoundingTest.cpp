/*
 * Pins how StaticUtils::RoundHalfToEven turns float and double values into int, first on ties and
 * their nearest neighbours, then on input that int cannot hold.
 */
#include "rules/Rounding.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// A tie goes to the even side, so 6.5 gives 6, 7.5 gives 8 and -2.5 gives -2. The floats
// 2.4999998f and 2.5000002f lie right beside 2.5 and must not count as ties.
TEST(RoundHalfToEven, ExactHalvesGoToTheEvenNeighbour) {
  struct Case {
    float value;
    int expected;
  };
  for (const Case& c : {Case{6.5f, 6}, Case{7.5f, 8}, Case{12.5f, 12}, Case{37.5f, 38}, Case{0.5f, 0},
                        Case{1.5f, 2}, Case{-0.5f, 0}, Case{-1.5f, -2}, Case{-2.5f, -2}, Case{2.4999998f, 2},
                        Case{2.5000002f, 3}, Case{7.49f, 7}, Case{7.51f, 8}, Case{0.0f, 0}, Case{-3.7f, -4},
                        Case{16777216.0f, 16777216}}) {
    EXPECT_EQ(StaticUtils::RoundHalfToEven(c.value), c.expected) << c.value;
  }
  EXPECT_EQ(StaticUtils::RoundHalfToEven(2.5), 2);
  EXPECT_EQ(StaticUtils::RoundHalfToEven(3.5), 4);
  EXPECT_EQ(StaticUtils::RoundHalfToEven(1234567.5), 1234568);
}

TEST(RoundHalfToEven, OutOfRangeSaturatesAndNaNGivesZero) {
  // 3e9 lies past the 32-bit int limit of 2147483647, where a plain cast from float would be
  // undefined behaviour.
  EXPECT_EQ(StaticUtils::RoundHalfToEven(3e9f), std::numeric_limits<int>::max());
  EXPECT_EQ(StaticUtils::RoundHalfToEven(-3e9f), std::numeric_limits<int>::min());
  EXPECT_EQ(StaticUtils::RoundHalfToEven(std::numeric_limits<float>::infinity()), std::numeric_limits<int>::max());
  EXPECT_EQ(StaticUtils::RoundHalfToEven(std::numeric_limits<float>::quiet_NaN()), 0);
}

}  // namespace
