// The game clock from a local time of day, its text forms, and the darkness.

#include <gtest/gtest.h>

#include <string>

#include "shell/GameManager.h"
#include "shell/ShellFixture.h"
#include "support/CaseNames.h"
#include "support/FreshUserData.h"

namespace {

// The clock lives in static fields, so they are reset before each test and again after it.
// Otherwise the weekday or minutes of one test would leak into the next.
class GameClock : public FreshUserData {
 protected:
  GameClock() { qmtest::ResetShellStatics(); }
  ~GameClock() override { qmtest::ResetShellStatics(); }
};

// One second of the local day and all that the clock shows for it.
struct ClockCase {
  int seconds;  // local seconds of the day
  int hours;
  const char* minutes;
  int weekday;
  bool night;
};

class GameClockTable : public GameClock, public testing::WithParamInterface<ClockCase> {};

// A game day takes 6171 s and a game hour 257 s. For 6 * 6171 + 3000, six whole days give weekday
// 7; 3000 s hold eleven hours (2827 s), and the 173 s left fall into the step "40", which begins
// at 172.
TEST_P(GameClockTable, MapsTheLocalTimeOfDay) {
  const ClockCase& c = GetParam();
  GameManager::SetGameDateTimeAt(c.seconds);
  EXPECT_EQ(GameManager::iGameHours, c.hours);
  EXPECT_EQ(GameManager::sGameMinutes, c.minutes);
  EXPECT_EQ(GameManager::iGameDayOfWeek, c.weekday);
  // Night is hour 22 and later, or before hour 5.
  EXPECT_EQ(GameManager::bIsNightNow, c.night);
}

// Rows sit on both sides of each change. Minutes step every 43 s, at 43, 86, 129, 172 and 215, so
// "50" lasts only 42 s before the hour ends at 257. Twenty-four hours take 6168 s, three fewer
// than the day, which is why those seconds need a rule of their own.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, GameClockTable,
    testing::Values(ClockCase{0, 0, "00", 1, true},               // local midnight: Monday 00:00
                    ClockCase{42, 0, "00", 1, true},              // last second of "00"
                    ClockCase{43, 0, "10", 1, true},
                    ClockCase{85, 0, "10", 1, true},
                    ClockCase{86, 0, "20", 1, true},
                    ClockCase{128, 0, "20", 1, true},
                    ClockCase{129, 0, "30", 1, true},
                    ClockCase{171, 0, "30", 1, true},
                    ClockCase{172, 0, "40", 1, true},
                    ClockCase{214, 0, "40", 1, true},
                    ClockCase{215, 0, "50", 1, true},
                    ClockCase{256, 0, "50", 1, true},
                    ClockCase{257, 1, "00", 1, true},
                    ClockCase{4 * 257 + 256, 4, "50", 1, true},  // last night second of the morning
                    ClockCase{5 * 257, 5, "00", 1, false},       // hour 5 ends the night
                    ClockCase{22 * 257 - 1, 21, "50", 1, false},
                    ClockCase{22 * 257, 22, "00", 1, true},      // hour 22 starts it
                    ClockCase{6167, 23, "50", 1, true},
                    ClockCase{6168, 0, "00", 1, true},           // the three left-over seconds show hour 0
                    ClockCase{6170, 0, "00", 1, true},           // ... of the same Monday
                    ClockCase{6171, 0, "00", 2, true},           // 01:42:51 is Tuesday 00:00
                    ClockCase{6 * 6171 + 3000, 11, "40", 7, false},
                    ClockCase{43197, 0, "00", 1, true},          // k = 7: Monday again at 11:59:57
                    ClockCase{43200, 0, "00", 1, true},          // local noon: r = 3, still Monday 00:00
                    ClockCase{13 * 6171 + 6170, 0, "00", 7, true}),  // last second of the second week
    [](const auto& info) { return qmtest::CaseName("second", info.param.seconds); });

// Fourteen game days end at 86394 s, which leaves 86394 to 86399 outside any of them. There the
// clock shows 00:00 and leaves the weekday alone, so the result depends on the tick before and not
// only on the time.
TEST_F(GameClock, TheLastSixSecondsOfTheDayKeepTheWeekdayOfTheTickBefore) {
  GameManager::SetGameDateTimeAt(14 * 6171 - 1);  // Sunday
  ASSERT_EQ(GameManager::iGameDayOfWeek, 7);
  for (int s = 14 * 6171; s <= 86399; ++s) {
    GameManager::SetGameDateTimeAt(s);
    EXPECT_EQ(GameManager::iGameHours, 0) << s;
    EXPECT_EQ(GameManager::sGameMinutes, "00") << s;
    EXPECT_EQ(GameManager::iGameDayOfWeek, 7) << s;
  }
  // A clock that last ticked on a Wednesday keeps Wednesday in those seconds.
  GameManager::iGameDayOfWeek = 3;
  GameManager::SetGameDateTimeAt(86399);
  EXPECT_EQ(GameManager::iGameDayOfWeek, 3);
}

// Before a tick the hour is 0, padded to two digits, while the minutes and the day are still
// empty. The separators are written all the same, and for "AR" the empty day goes in front.
TEST_F(GameClock, TextBeforeTheFirstTick) {
  EXPECT_EQ(GameManager::GetGameTime(false, false), "00:");
  EXPECT_EQ(GameManager::GetGameTime(true, false), "00:, ");
  User().UserLanguage = "AR";
  EXPECT_EQ(GameManager::GetGameTime(true, true), ", 00:");
}

// A language, the two flags passed to GetGameTime, and what they should give.
struct TimeTextCase {
  const char* language;
  bool withDay;
  bool shortDay;
  const char* dayKey;  // nullptr: no day in the text
  bool dayFirst;
};

class GameTimeText : public GameClock, public testing::WithParamInterface<TimeTextCase> {};

TEST_P(GameTimeText, PutsTheDayWhereTheLanguageReadsIt) {
  const TimeTextCase& c = GetParam();
  User().UserLanguage = c.language;
  GameManager::SetGameDateTimeAt(7 * 257 + 172);  // Monday, game hour 7, minutes "40"
  const std::string text = GameManager::GetGameTime(c.withDay, c.shortDay);
  // Without a day the short flag has no effect, as the "AR" row with the flag set shows.
  if (c.dayKey == nullptr) {
    EXPECT_EQ(text, "07:40");
    return;
  }
  const std::string day = GameManager::GetTranslate(c.dayKey);
  // With an empty translation the comparison below could pass on a bare comma, so a missing text
  // has to stop the test here.
  ASSERT_FALSE(day.empty());
  EXPECT_EQ(text, c.dayFirst ? day + ", 07:40" : "07:40, " + day);
}

// The day comes first for "AR" and "IW" and last for the others, in the long form as in the short.
INSTANTIATE_TEST_SUITE_P(Languages, GameTimeText,
                         testing::Values(TimeTextCase{"EN", false, false, nullptr, false},
                                         TimeTextCase{"AR", false, true, nullptr, false},
                                         TimeTextCase{"EN", true, false, "DAY_MONDAY", false},
                                         TimeTextCase{"EN", true, true, "DAY_MONDAY_SH", false},
                                         TimeTextCase{"DE", true, true, "DAY_MONDAY_SH", false},
                                         TimeTextCase{"AR", true, true, "DAY_MONDAY_SH", true},
                                         TimeTextCase{"AR", true, false, "DAY_MONDAY", true},
                                         TimeTextCase{"IW", true, false, "DAY_MONDAY", true}),
                         [](const auto& info) {
                           return qmtest::CaseName(info.param.language, info.param.withDay ? "with_day" : "",
                                                   info.param.shortDay ? "short" : "",
                                                   info.param.dayFirst ? "day_first" : "");
                         });

// Guards the mapping from weekday number to key, where a shift by one would still give a plausible
// day. The keys are used as spelled here, and the short form adds "_SH" to the same key.
TEST_F(GameClock, EveryWeekdayHasItsOwnKey) {
  const char* keys[] = {"DAY_MONDAY", "DAY_TUESDAY", "DAY_WEDNESDAY", "DAY_THURDAY",
                        "DAY_FRIDAY", "DAY_SATURDAY", "DAY_SUNDAY"};
  for (int day = 1; day <= 7; ++day) {
    // Ten o'clock of each game day: day 3 gives 2 * 6171 + 2570 = 14912 s.
    GameManager::SetGameDateTimeAt((day - 1) * 6171 + 10 * 257);
    ASSERT_EQ(GameManager::iGameDayOfWeek, day);
    EXPECT_EQ(GameManager::GetGameTime(true, false), "10:00, " + GameManager::GetTranslate(keys[day - 1]));
    EXPECT_EQ(GameManager::GetGameTime(true, true),
              "10:00, " + GameManager::GetTranslate(std::string(keys[day - 1]) + "_SH"));
  }
}

// A shown time and the darkness it should give, from 0 for full daylight.
struct DarknessCase {
  int hours;
  const char* minutes;
  float darkness;
};

class DarknessTable : public GameClock, public testing::WithParamInterface<DarknessCase> {};

TEST_P(DarknessTable, FollowsTheHourAndTenMinutes) {
  const DarknessCase& c = GetParam();
  // The tutorial always has full light, so it must be off for the table to count. It is switched
  // on below to check that it overrides the same hour.
  User().UserTutorial = false;
  // Set directly and not through a tick, so that a minutes text the clock would not produce can be
  // tried as well.
  GameManager::iGameHours = c.hours;
  GameManager::sGameMinutes = c.minutes;
  EXPECT_FLOAT_EQ(GameManager::GetDarkness(), c.darkness) << c.hours << ":" << c.minutes;
  User().UserTutorial = true;
  EXPECT_EQ(GameManager::GetDarkness(), 0.0f);
}

// Dusk starts at 20:10 with 0.1. The early steps are uneven, 0.15 then 0.25; from 20:30 each ten
// minutes add 0.05 up to 0.65 at 21:50. That value holds for all of hour 22, and 23:00 jumps to
// 0.75.
INSTANTIATE_TEST_SUITE_P(
    Evening, DarknessTable,
    testing::Values(DarknessCase{19, "50", 0}, DarknessCase{20, "00", 0}, DarknessCase{20, "10", 0.1f},
                    DarknessCase{20, "20", 0.15f}, DarknessCase{20, "30", 0.25f}, DarknessCase{20, "40", 0.3f},
                    DarknessCase{20, "50", 0.35f}, DarknessCase{21, "00", 0.4f}, DarknessCase{21, "10", 0.45f},
                    DarknessCase{21, "20", 0.5f}, DarknessCase{21, "30", 0.55f}, DarknessCase{21, "40", 0.6f},
                    DarknessCase{21, "50", 0.65f}, DarknessCase{22, "00", 0.65f}, DarknessCase{22, "10", 0.65f},
                    DarknessCase{22, "20", 0.65f}, DarknessCase{22, "30", 0.65f}, DarknessCase{22, "40", 0.65f},
                    DarknessCase{22, "50", 0.65f},
                    DarknessCase{23, "00", 0.75f}),
    [](const auto& info) { return qmtest::CaseName(info.param.hours, info.param.minutes); });

// Full dark lasts through 3:50. Hour 4 opens with a drop of 0.1 to 0.65, then each ten minutes
// take off 0.05 down to 0.1 at 5:50, and 6:00 is full light.
INSTANTIATE_TEST_SUITE_P(
    NightAndMorning, DarknessTable,
    testing::Values(DarknessCase{23, "50", 0.75f}, DarknessCase{0, "00", 0.75f}, DarknessCase{1, "30", 0.75f},
                    DarknessCase{2, "10", 0.75f}, DarknessCase{3, "50", 0.75f}, DarknessCase{4, "00", 0.65f},
                    DarknessCase{4, "10", 0.6f}, DarknessCase{4, "20", 0.55f}, DarknessCase{4, "30", 0.5f},
                    DarknessCase{4, "40", 0.45f}, DarknessCase{4, "50", 0.4f}, DarknessCase{5, "00", 0.35f},
                    DarknessCase{5, "10", 0.3f}, DarknessCase{5, "20", 0.25f}, DarknessCase{5, "30", 0.2f},
                    DarknessCase{5, "40", 0.15f}, DarknessCase{5, "50", 0.1f}, DarknessCase{6, "00", 0},
                    DarknessCase{12, "30", 0}),
    [](const auto& info) { return qmtest::CaseName(info.param.hours, info.param.minutes); });

// A minutes text outside the six (before the first tick) keeps only the full-dark hours.
INSTANTIATE_TEST_SUITE_P(
    UnknownMinutes, DarknessTable,
    testing::Values(DarknessCase{20, "", 0}, DarknessCase{21, "", 0}, DarknessCase{22, "", 0.65f},
                    DarknessCase{23, "", 0.75f}, DarknessCase{2, "", 0.75f}, DarknessCase{4, "", 0},
                    DarknessCase{5, "", 0}, DarknessCase{10, "", 0}),
    [](const auto& info) { return qmtest::CaseName(info.param.hours, "unknown"); });

// Joins the two halves: the minutes texts written by the clock must be the very ones the darkness
// looks for, or these hours would fall back to 0. The remainders 129 and 215 are the first seconds
// of "30" and "50".
TEST_F(GameClock, DarknessFollowsTheClockTick) {
  User().UserTutorial = false;
  GameManager::SetGameDateTimeAt(20 * 257 + 129);  // 20:30
  EXPECT_FLOAT_EQ(GameManager::GetDarkness(), 0.25f);
  GameManager::SetGameDateTimeAt(5 * 257 + 215);  // 05:50
  EXPECT_FLOAT_EQ(GameManager::GetDarkness(), 0.1f);
}

// A screen size in portrait and the class it belongs to.
struct AspectCase {
  float width;
  float height;
  GameManager::ScreenAspect aspect;
};

// Needs no fixture, since the class follows from the two sizes alone.
class AspectTable : public testing::TestWithParam<AspectCase> {};

// Swapping the sides must not change the class, so a turned device keeps its layout class.
TEST_P(AspectTable, ClassifiesTheLongerSideOverTheShorter) {
  const AspectCase& c = GetParam();
  EXPECT_EQ(GameManager::AspectOf(c.width, c.height), c.aspect);
  EXPECT_EQ(GameManager::AspectOf(c.height, c.width), c.aspect);
}

// Each class includes its lower bound: Normal starts at 1.5, Tall at 1.86 and ExtraTall at 2.4.
// The pairs 1619 and 1620, and 2591 and 2592, differ by one unit of height across a bound, 1080 *
// 2.4 being 2592.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, AspectTable,
    testing::Values(AspectCase{1536, 2048, GameManager::ScreenAspect::Wide},     // 1.333
                    AspectCase{1080, 1619, GameManager::ScreenAspect::Wide},     // just below 1.5
                    AspectCase{1080, 1620, GameManager::ScreenAspect::Normal},   // 1.5 exactly
                    AspectCase{1080, 1920, GameManager::ScreenAspect::Normal},   // 1.778
                    AspectCase{1000, 1860, GameManager::ScreenAspect::Tall},     // 1.86 exactly
                    AspectCase{1080, 2340, GameManager::ScreenAspect::Tall},     // 2.1667
                    AspectCase{1080, 2591, GameManager::ScreenAspect::Tall},
                    AspectCase{1080, 2592, GameManager::ScreenAspect::ExtraTall}  // 2.4 exactly
                    ),
    [](const auto& info) { return qmtest::CaseName(info.param.width, "by", info.param.height); });

}  // namespace
