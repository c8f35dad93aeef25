/*
 * Checks the frame clock and the calendar type behind it. Each clock test feeds frame lengths by
 * hand through BeginFrame and reads back game time, real time or wall time, so no test depends on
 * the machine's clock. Pause and time scale affect the frames begun after they are set. The date
 * tests convert between fields, ticks and Unix time in both directions.
 */
#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "support/CaseNames.h"

namespace {

using engine::Clock;
using engine::DateTime;

TEST(Clock, GameTimeStopsWhilePausedAndRealTimeRunsOn) {
  Clock clock;
  clock.BeginFrame(0.5);
  clock.SetPaused(true);
  clock.BeginFrame(2.0);
  EXPECT_DOUBLE_EQ(clock.DeltaTime(), 0.0);
  EXPECT_DOUBLE_EQ(clock.UnscaledDeltaTime(), 2.0);
  clock.SetPaused(false);
  clock.BeginFrame(0.25);
  // Game time adds 0.5 and 0.25 and skips the paused 2.0; real time below adds all three to 2.75.
  // The paused frame still counts as a frame.
  EXPECT_DOUBLE_EQ(clock.GameTime(), 0.75);
  EXPECT_DOUBLE_EQ(clock.RealTime(), 2.75);
  EXPECT_EQ(clock.FrameCount(), 3);
}

TEST(Clock, TimeScaleScalesGameTimeOnlyAndNeverRunsBackwards) {
  Clock clock;
  clock.SetTimeScale(2);
  clock.BeginFrame(1);
  EXPECT_DOUBLE_EQ(clock.GameTime(), 2);
  // A negative scale is stored as 0, so the next one-second frame moves real time from 1 to 2 and
  // leaves game time at 2.
  clock.SetTimeScale(-1);
  EXPECT_DOUBLE_EQ(clock.TimeScale(), 0);
  clock.BeginFrame(1);
  clock.BeginFrame(-5);  // a clock that stepped back gives an empty frame
  EXPECT_DOUBLE_EQ(clock.GameTime(), 2);
  EXPECT_DOUBLE_EQ(clock.RealTime(), 2);
}

TEST(Clock, ManualWallClockMovesWithRealTime) {
  Clock clock;
  // One second before midnight, so the frame of 1.5 seconds has to carry into the next day and
  // leave 500 milliseconds. The second argument is the local offset in seconds, here three hours.
  clock.UseManualWallClock(DateTime::FromFields(2025, 1, 6, 23, 59, 59), 3 * 3600);
  clock.BeginFrame(1.5);
  const auto utc = clock.UtcNow();
  EXPECT_EQ(utc.year, 2025);
  EXPECT_EQ(utc.day, 7);
  EXPECT_EQ(utc.hour, 0);
  EXPECT_EQ(utc.second, 0);
  EXPECT_EQ(utc.millisecond, 500);
  EXPECT_EQ(utc.dayOfWeek, 2);  // Tuesday
  const auto local = clock.LocalNow();
  EXPECT_EQ(local.hour, 3);
  EXPECT_EQ(local.ticks - utc.ticks, 3 * 3600 * DateTime::kTicksPerSecond);
}

// The 100 seconds already run must not be added to the pinned time.
TEST(Clock, PinningMidRunAppliesToTheCurrentInstant) {
  Clock clock;
  clock.BeginFrame(100);
  clock.UseManualWallClock(DateTime::FromFields(2024, 2, 29, 12, 0, 0));
  EXPECT_EQ(clock.UtcNow().ticks, DateTime::FromFields(2024, 2, 29, 12, 0, 0).ticks);
}

struct DateCase {
  int year, month, day, hour, minute, second;
  long long unixSeconds;
  // Monday is 1, as the row for 6 January 2025 shows.
  int dayOfWeek;
};

class DateTimeFields : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateTimeFields, TicksMatchUnixTimeAndReadBack) {
  const auto c = GetParam();
  const auto dt = DateTime::FromFields(c.year, c.month, c.day, c.hour, c.minute, c.second);
  EXPECT_EQ(dt.ticks, DateTime::kUnixEpochTicks + c.unixSeconds * DateTime::kTicksPerSecond);
  EXPECT_EQ(dt.dayOfWeek, c.dayOfWeek);
  const auto back = DateTime::FromUnixMicros(c.unixSeconds * 1'000'000);
  EXPECT_EQ(back.year, c.year);
  EXPECT_EQ(back.month, c.month);
  EXPECT_EQ(back.day, c.day);
  EXPECT_EQ(back.hour, c.hour);
  EXPECT_EQ(back.minute, c.minute);
  EXPECT_EQ(back.second, c.second);
}

// The row at -1 second lies before the epoch: division that rounds towards zero would put it on 1
// January 1970 and not on the day before. The row for 1 March 2000 comes straight after a leap day
// in a century year.
INSTANTIATE_TEST_SUITE_P(Cases, DateTimeFields,
                         ::testing::Values(DateCase{1970, 1, 1, 0, 0, 0, 0, 4},
                                           DateCase{2025, 1, 6, 0, 0, 0, 1736121600, 1},
                                           DateCase{2024, 2, 29, 13, 14, 15, 1709212455, 4},
                                           DateCase{1969, 12, 31, 23, 59, 59, -1, 3},
                                           DateCase{2000, 3, 1, 0, 0, 0, 951868800, 3}),
                         [](const auto& info) {
                           return qmtest::CaseName(info.param.year, info.param.month, info.param.day, "at",
                                                   info.param.hour, info.param.minute, info.param.second);
                         });

TEST(DateTime, DaysThatDoNotExistAreRefused) {
  EXPECT_THROW(DateTime::FromFields(2023, 2, 29), std::invalid_argument);
  EXPECT_THROW(DateTime::FromFields(2025, 13, 1), std::invalid_argument);
  EXPECT_THROW(DateTime::FromFields(2025, 1, 1, 24, 0, 0), std::invalid_argument);
  // 2000 divides by 400, so it is a leap year although it ends a century.
  EXPECT_NO_THROW(DateTime::FromFields(2000, 2, 29));
}

TEST(DateTime, FirstTickIsYearOne) {
  const auto dt = DateTime::FromTicks(0);
  EXPECT_EQ(dt.year, 1);
  EXPECT_EQ(dt.month, 1);
  EXPECT_EQ(dt.day, 1);
  EXPECT_EQ(dt.dayOfWeek, 1);  // 0001-01-01 was a Monday in the proleptic calendar
  // 3600 for the hour, 120 for the two minutes and 3 seconds give 3723.
  EXPECT_DOUBLE_EQ(DateTime::FromFields(2025, 1, 1, 1, 2, 3).SecondsOfDay(), 3723.0);
}

}  // namespace
