/*
 * Checks the conversion between local calendar times and 64-bit counts of 100-nanosecond ticks,
 * where zero is the start of year 1. Known dates are converted both ways, finer clocks must round
 * down, and counts outside the range must stop at its ends.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <cstdint>

#include "model/DateTimeTicks.h"

namespace {

using namespace std::chrono;

struct TickCase {
  local_time<DateTimeTick> time;
  std::int64_t ticks;
};

TEST(DateTimeTicks, KnownDatesBothWays) {
  // The 2024 case adds up as 738944 days of 864000000000 ticks, 47107 seconds of 10000000 ticks,
  // and 1234567 single ticks.
  const TickCase cases[] = {
      {local_days{year{1} / 1 / 1}, 0},
      {local_days{year{1970} / 1 / 1}, 621355968000000000},
      {local_days{year{2000} / 1 / 1}, 630822816000000000},
      {local_days{year{2024} / 2 / 29} + hours{13} + minutes{5} + seconds{7} + DateTimeTick{1234567},
       638448087071234567},
      {local_days{year{9999} / 12 / 31} + hours{23} + minutes{59} + seconds{59} + DateTimeTick{9999999},
       3155378975999999999},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToDateTimeTicks(c.time), c.ticks);
    EXPECT_EQ(FromDateTimeTicks(c.ticks), c.time);
  }
}

TEST(DateTimeTicks, FinerClocksAreCutToTheTickBelow) {
  const auto base = local_days{year{2026} / 12 / 29} + hours{4};
  const auto nanos = local_time<nanoseconds>(base) + nanoseconds{199};
  EXPECT_EQ(ToDateTimeTicks(nanos), ToDateTimeTicks(base) + 1);
  // Before 1970 the count is negative, so cutting toward zero would land one tick late; the 50
  // nanoseconds must round down to midnight.
  const auto before_epoch = local_time<nanoseconds>(local_days{year{1969} / 12 / 31}) + nanoseconds{50};
  EXPECT_EQ(ToDateTimeTicks(before_epoch), ToDateTimeTicks(local_days{year{1969} / 12 / 31}));
  EXPECT_EQ(ToDateTimeTicks(FromDateTimeTicks(ToDateTimeTicks(nanos))), ToDateTimeTicks(nanos));
}

}  // namespace

namespace {

// A damaged save can hold any 64-bit count; converting it must stay inside
// the date range instead of overflowing.
TEST(DateTimeTicks, CountsOutsideTheDateRangeAreHeldToItsEnds) {
  const auto first = FromDateTimeTicks(0);
  const auto last = FromDateTimeTicks(MaxDateTimeTicks);
  // Tries one step beyond each end and the limits of the 64-bit type.
  const struct {
    std::int64_t ticks;
    std::chrono::local_time<DateTimeTick> expected;
  } cases[] = {
      {-1, first},
      {std::numeric_limits<std::int64_t>::min(), first},
      {MaxDateTimeTicks + 1, last},
      {std::numeric_limits<std::int64_t>::max(), last},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FromDateTimeTicks(c.ticks), c.expected) << c.ticks;
  }
  EXPECT_EQ(ToDateTimeTicks(last), MaxDateTimeTicks);
}

}  // namespace
