// The arithmetic of a catch's rewards, as tables.

#include <gtest/gtest.h>

#include "ScriptedDraws.h"
#include "fishing/CatchRules.h"
#include "services/ServiceSettings.h"

namespace {

using namespace catch_rules;

// The feeder earns nothing extra. Otherwise 0.33f of the experience is added, rounded up: 10 gains
// 3.3, so 4, giving 14. In single precision 300 x 0.33f comes out just above 99 and rounds up to
// 100, giving 400. A value of 2 gains nothing.
TEST(CatchRules, ExperienceGetsTheFloatAndSpinningBonusInSinglePrecision) {
  struct Case {
    int exp;
    bool feeder;
    int expected;
  };
  const Case cases[] = {{10, true, 10},  {10, false, 14},  {300, false, 400}, {300, true, 300},
                        {3, false, 4},   {2, false, 2},    {0, false, 0},     {100, false, 133}};  // 100 x 0.33f is exactly 33 in single precision
  for (const Case& c : cases) {
    EXPECT_EQ(ExperienceWithRodBonus(c.exp, c.feeder), c.expected) << c.exp << (c.feeder ? " feeder" : " float");
  }
}

TEST(CatchRules, PearlPiecesDrawBelowTheCountAndOneWithoutARange) {
  struct Case {
    int kladCount;
    float drawn;        // what the draw hands out, if asked
    int expected;
    const char* asked;  // the range asked for; "" for no draw
  };
  // The draw runs from 1 to the count less one, so 5 asks for 1..4. Counts of 0 and 1 give one
  // piece without a draw.
  const Case cases[] = {{0, 5, 1, ""}, {1, 5, 1, ""}, {2, 1, 1, "int 1..1"}, {5, 4, 4, "int 1..4"},
                        {5, 1, 1, "int 1..4"}};
  for (const Case& c : cases) {
    ScriptedDraws draws;
    draws.Next(c.drawn);
    EXPECT_EQ(PearlPieces(c.kladCount, draws), c.expected) << c.kladCount;
    EXPECT_EQ(draws.asked, c.asked[0] == 0 ? std::vector<std::string>{} : std::vector<std::string>{c.asked})
        << c.kladCount;
  }
}

TEST(CatchRules, WearByItemRowPremiumAndLevel) {
  struct Divisor {
    int id;
    bool premium;
    float expected;
  };
  // The divisor repeats in rows of eight ids: 1000 plus 100 for each place in the row, so id 8
  // gives 1800 and id 9 starts over at 1100. Premium multiplies it by five.
  const Divisor divisors[] = {{1, false, 1100}, {8, false, 1800}, {9, false, 1100}, {16, false, 1800},
                              {17, false, 1100}, {1, true, 5500}, {8, true, 9000}};
  for (const Divisor& d : divisors) EXPECT_FLOAT_EQ(WearDivisor(d.id, d.premium), d.expected) << d.id;

  // A big fish counts five small ones.
  EXPECT_FLOAT_EQ(Wear(1, 0, 1, false), 500.0f / 1100.0f);
  EXPECT_FLOAT_EQ(Wear(0, 5, 1, false), Wear(1, 0, 1, false));
  // Two big fish at 500 and three small ones at 100 make 1300; id 9 is first in its row, so with
  // premium the divisor is 1100 x 5.
  EXPECT_FLOAT_EQ(Wear(2, 3, 9, true), 1300.0f / 5500.0f);

  struct Step {
    int level;
    bool soup;
    float expected;
  };
  // The step is 1 - level / 200, less another 0.5 with soup, and stops at 0: level 99 with soup
  // gives 1 - 0.495 - 0.5 = 0.005.
  const Step steps[] = {{1, false, 0.995f}, {199, false, 0.005f}, {200, false, 0}, {350, false, 0},
                        {1, true, 0.495f},  {99, true, 0.005f},   {100, true, 0}};
  for (const Step& s : steps) EXPECT_NEAR(WearStep(s.level, s.soup), s.expected, 1e-6f) << s.level << s.soup;
}

TEST(CatchRules, PrizeStepsPayOnceAtMostOneAtATime) {
  // Pearls: reached, not necessarily equal.
  EXPECT_EQ(PearlPrizeStep(0, 4), 0);
  EXPECT_EQ(PearlPrizeStep(0, 5), 5);
  EXPECT_EQ(PearlPrizeStep(0, 60), 5);  // one step per find, the lowest first
  EXPECT_EQ(PearlPrizeStep(5, 60), 10);
  EXPECT_EQ(PearlPrizeStep(10000, 99999), 0);

  // Releases: only at a step exactly.
  struct Release {
    int paid, released, step;
  };
  // Going past a step does not count: 11 after 10 gives 0. Nor does a step already paid, as in 100
  // with 100.
  const Release releases[] = {{0, 10, 10},  {10, 11, 0},   {10, 50, 50},   {50, 100, 100},
                              {0, 9, 0},    {50000, 100000, 100000},        {100, 100, 0}};
  for (const Release& r : releases) EXPECT_EQ(ReleasePrizeStep(r.paid, r.released), r.step) << r.released;
}

TEST(CatchRules, DayOfYearCountsLeapDays) {
  EXPECT_EQ(DayOfYear(engine::DateTime::FromFields(2026, 1, 1)), 1);
  EXPECT_EQ(DayOfYear(engine::DateTime::FromFields(2026, 3, 1)), 60);
  // January and February hold 31 + 29 days in a leap year, so 1 March is day 61; 2100 divides by
  // 100 but not by 400 and has no leap day.
  EXPECT_EQ(DayOfYear(engine::DateTime::FromFields(2028, 3, 1)), 61);
  EXPECT_EQ(DayOfYear(engine::DateTime::FromFields(2026, 12, 31)), 365);
  EXPECT_EQ(DayOfYear(engine::DateTime::FromFields(2028, 12, 31)), 366);
  EXPECT_EQ(DayOfYear(engine::DateTime::FromFields(2100, 3, 1)), 60);
}

TEST(CatchRules, DailyBonusStreak) {
  struct Case {
    const char* what;
    int day, amount, today, yesterday;
    bool pays;
    int streak;
    bool atCap;
  };
  // A last paid day equal to yesterday adds one to the streak, and a gap starts it at 1. Yesterday
  // is passed in because on 1 January it may be 365 or 366. At 50 the streak stops growing but
  // still pays.
  const Case cases[] = {
      {"never paid", 0, 0, 200, 199, true, 1, false},
      {"the day after", 200, 7, 201, 200, true, 8, false},
      {"31 December to 1 January", 365, 7, 1, 365, true, 8, false},
      {"leap 31 December to 1 January", 366, 7, 1, 366, true, 8, false},
      {"after a gap", 198, 7, 201, 200, true, 1, false},
      {"already paid today", 201, 8, 201, 200, false, 0, false},
      {"same day of a later year", 201, 8, 201, 200, false, 0, false},
      {"reaching the cap", 200, 49, 201, 200, true, 50, true},
      {"at the cap", 200, 50, 201, 200, true, 50, true},
  };
  for (const Case& c : cases) {
    const DailyBonus b = NextDailyBonus(c.day, c.amount, c.today, c.yesterday, false);
    EXPECT_EQ(b.pays, c.pays) << c.what;
    if (!c.pays) continue;
    EXPECT_EQ(b.streak, c.streak) << c.what;
    EXPECT_EQ(b.day, c.today) << c.what;
    EXPECT_EQ(b.atCap, c.atCap) << c.what;
  }
  // A favoured player starts high and is never capped.
  EXPECT_EQ(NextDailyBonus(0, 0, 10, 9, true).streak, 1543);
  EXPECT_EQ(NextDailyBonus(9, 2000, 10, 9, true).streak, 2001);
  EXPECT_FALSE(NextDailyBonus(9, 2000, 10, 9, true).atCap);
}

TEST(CatchRules, OnlinePrizesFallOnMultiplesOfFive) {
  EXPECT_EQ(OnlinePrizeStep(0, 5), 5);
  EXPECT_EQ(OnlinePrizeStep(0, 4), 0);
  EXPECT_EQ(OnlinePrizeStep(5, 5), 0);
  EXPECT_EQ(OnlinePrizeStep(45, 50), 50);
  // The count must be a multiple of five exactly, so 12 pays nothing. After 295 the steps end: 300
  // gives 0.
  EXPECT_EQ(OnlinePrizeStep(0, 12), 0);
  EXPECT_EQ(OnlinePrizeStep(290, 295), 295);
  EXPECT_EQ(OnlinePrizeStep(295, 300), 0);
}

TEST(CatchRules, NoPlayerIsFavouredWhileTheBuildSettingIsEmpty) {
  EXPECT_TRUE(ServiceSettings::kFavouredCloudPlayerId.empty());
  EXPECT_FALSE(IsFavouredPlayer("", ServiceSettings::kFavouredCloudPlayerId));
  EXPECT_FALSE(IsFavouredPlayer("3B5288D933C9D17D", ServiceSettings::kFavouredCloudPlayerId));
  // Letter case is ignored but the whole id must match: one character short is refused.
  EXPECT_TRUE(IsFavouredPlayer("3b9f0e27c41d5a86", "3B5288D933C9D17D"));
  EXPECT_FALSE(IsFavouredPlayer("3B9F0E27C41D5A8", "3B5288D933C9D17D"));
  EXPECT_FALSE(IsFavouredPlayer("", "3B5288D933C9D17D"));
}

}  // namespace
