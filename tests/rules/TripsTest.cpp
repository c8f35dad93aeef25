/*
 * Checks the stay timers that the user data keeps for each location. AddTrip extends a timer,
 * CorrectLeavedLocationTime clears a run-out one, and the remaining calls read it as a state, as
 * whole hours or as text. The sign carries the state: above zero the stay is active, zero means no
 * stay, and below zero it has run out but still counts as open until corrected. Tests set a timer
 * directly through Timer() and then call the rule.
 */
#include "rules/Trips.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "support/FreshUserData.h"

namespace {

class Trips : public FreshUserData {
 protected:
  // Location ids start at 1 and the list at 0. Pass just 1 to 14, since an id of 0 would turn into
  // a huge index in the cast.
  static std::int64_t& Timer(int locationId) {
    return User().UserTripEndTimeList[static_cast<std::size_t>(locationId - 1)];
  }
};

// One game day is 6172 units. A negative timer is first set to 0, so -100 becomes 6172 and not
// 6072, while a running stay keeps its rest: 500 becomes 6672. With two calls from -1, the second
// finds 6172 and simply adds to it.
TEST_F(Trips, AddTripAddsOneGameDayAfterResettingARunOutStay) {
  struct Case {
    std::int64_t before;
    int calls;
    std::int64_t after;
  };
  for (const Case& c : {Case{0, 1, 6172}, Case{0, 2, 12344}, Case{-100, 1, 6172}, Case{-1, 2, 12344},
                        Case{500, 1, 6672}, Case{6172, 1, 12344}}) {
    Timer(4) = c.before;
    for (int i = 0; i < c.calls; ++i) StaticUtils::AddTrip(4);
    EXPECT_EQ(Timer(4), c.after) << c.before << " with " << c.calls << " calls";
  }
}

// At a location with a house the call returns before the reset too, so -100 stays -100. Location
// 10 is not in the list and goes the normal way.
TEST_F(Trips, AddTripAtAHouseChangesNothingEvenANegativeTimer) {
  User().UserProperty->HouseLocationIds = {2, 9};
  for (const std::int64_t before : {std::int64_t{0}, std::int64_t{-100}, std::int64_t{300}}) {
    Timer(9) = before;
    StaticUtils::AddTrip(9);
    EXPECT_EQ(Timer(9), before);
  }
  Timer(10) = -100;
  StaticUtils::AddTrip(10);
  EXPECT_EQ(Timer(10), 6172) << "a house elsewhere does not count";
}

// Open and active differ below zero: -5 is open but not active. Correction turns negative timers
// into 0, even the smallest 64-bit value, and leaves 0 and positive ones alone.
TEST_F(Trips, OpenActiveAndCorrectedTimers) {
  struct Case {
    std::int64_t timer;
    bool open;
    bool active;
    std::int64_t corrected;
  };
  for (const Case& c : {Case{-5, true, false, 0}, Case{std::numeric_limits<std::int64_t>::min(), true, false, 0},
                        Case{0, false, false, 0}, Case{1, true, true, 1}, Case{6172, true, true, 6172}}) {
    Timer(14) = c.timer;
    EXPECT_EQ(StaticUtils::IsTripOpen(14), c.open) << c.timer;
    EXPECT_EQ(StaticUtils::IsTripActive(14), c.active) << c.timer;
    StaticUtils::CorrectLeavedLocationTime(14);
    EXPECT_EQ(Timer(14), c.corrected) << c.timer;
  }
}

TEST_F(Trips, TimeLeftInWholeHoursAndTenMinuteSteps) {
  struct Case {
    std::int64_t timer;
    int hours;
    const char* shortText;
  };
  // A game hour is about 257.14 units and a ten-minute step about 42.86, with both results cut
  // downwards. So 257 still reads 0 h 50 min and 258 reads 1 h 00 min; 300 sits right at the first
  // step and stays at 00, while 301 shows 10. A timer of 1 reads 0 h 00 min, not the finished
  // text.
  const Case cases[] = {
      {6172, 24, "24 h 00 min"},  // rest 0.57
      {12344, 48, "48 h 00 min"},
      {300, 1, "1 h 00 min"},     // rest 42.86
      {301, 1, "1 h 10 min"},     // rest 43.86
      {1, 0, "0 h 00 min"},
      {42, 0, "0 h 00 min"},
      {43, 0, "0 h 10 min"},
      {85, 0, "0 h 10 min"},
      {86, 0, "0 h 20 min"},
      {128, 0, "0 h 20 min"},
      {129, 0, "0 h 30 min"},
      {171, 0, "0 h 30 min"},
      {172, 0, "0 h 40 min"},
      {214, 0, "0 h 40 min"},
      {215, 0, "0 h 50 min"},
      {257, 0, "0 h 50 min"},     // just short of one game hour
      {258, 1, "1 h 00 min"},
      {6171, 23, "23 h 50 min"},
  };
  for (const Case& c : cases) {
    Timer(1) = c.timer;
    EXPECT_EQ(StaticUtils::GetWholeGameHoursLeft(1), c.hours) << c.timer;
    EXPECT_EQ(StaticUtils::GetTimeLeftMessage(1, false), c.shortText) << c.timer;
  }
}

TEST_F(Trips, LongTextAndFinishedStay) {
  Timer(3) = 301;
  EXPECT_EQ(StaticUtils::GetTimeLeftMessage(3, true), "Time left until the end of the tour 1 h. 10 min.");
  const std::string finished = GameManager::GetTranslate("MSG_TRIP_FINISHED");
  // If the translation were empty, the comparisons below could pass with no message at all.
  ASSERT_FALSE(finished.empty());
  for (const std::int64_t timer : {std::int64_t{0}, std::int64_t{-5}}) {
    Timer(3) = timer;
    EXPECT_EQ(StaticUtils::GetWholeGameHoursLeft(3), 0) << timer;
    EXPECT_EQ(StaticUtils::GetTimeLeftMessage(3, true), finished) << timer;
    EXPECT_EQ(StaticUtils::GetTimeLeftMessage(3, false), finished) << timer;
  }
}

// The largest 64-bit timer divided by about 257 is still far beyond int, so the hours stop at the
// int maximum instead of wrapping.
TEST_F(Trips, AHugeStoredTimerSaturatesTheHours) {
  Timer(5) = std::numeric_limits<std::int64_t>::max();
  EXPECT_EQ(StaticUtils::GetWholeGameHoursLeft(5), std::numeric_limits<int>::max());
}

// 0 and 15 are the first ids outside the range on either side; the six calls reject them with an
// exception instead of indexing the list.
TEST_F(Trips, LocationIdsOutsideOneToFourteenAreFaults) {
  for (const int id : {0, 15, -1}) {
    EXPECT_THROW(StaticUtils::AddTrip(id), std::out_of_range) << id;
    EXPECT_THROW(StaticUtils::IsTripOpen(id), std::out_of_range) << id;
    EXPECT_THROW(StaticUtils::IsTripActive(id), std::out_of_range) << id;
    EXPECT_THROW(StaticUtils::CorrectLeavedLocationTime(id), std::out_of_range) << id;
    EXPECT_THROW(StaticUtils::GetWholeGameHoursLeft(id), std::out_of_range) << id;
    EXPECT_THROW(StaticUtils::GetTimeLeftMessage(id, false), std::out_of_range) << id;
  }
}

// The test is for exactly 3, not for 3 and above: id 4 gives false.
TEST_F(Trips, OnlyTheTrailerIsThePremiumTransport) {
  struct Case {
    int transportId;
    bool premium;
  };
  for (const Case& c : {Case{0, false}, Case{1, false}, Case{2, false}, Case{3, true}, Case{4, false}}) {
    User().UserProperty->TransportId = c.transportId;
    EXPECT_EQ(StaticUtils::HasPremiumAuto(), c.premium) << c.transportId;
  }
}

}  // namespace
