// The tournament at the water: its clock, the bots' bites and catches with
// their log lines and messages, their weights and catch chances, and the
// finish.

#include <gtest/gtest.h>

#include "CatchFixture.h"
#include "support/JoinedTournament.h"
#include "support/LogLines.h"
#include "base/FishingBaseController.h"
#include "rules/FishEconomics.h"
#include "rules/Rounding.h"
#include "rules/UnitLabels.h"

namespace fishtest {
namespace {

using Base = FishingBaseController;
using Place = FishingPlaceController;

// Fixture that runs the tournament code on scripted draws. The draws pointer, the night flag and
// the bots' schedules are static and outlive a test, so the constructor puts them in a known state
// and the destructor clears the pointer and schedules. Tests either drive a whole clock step
// through UpdateTourTime or call one bot function directly with the same tourDraws.
class TourAtWater : public CatchPlace {
 protected:
  TourAtWater() {
    // The static pointer refers to a member of this fixture, so it must not outlast it; the
    // destructor sets it back to null.
    Place::tourDraws = &tourDraws;
    GameManager::bIsNightNow = false;
    ResetSchedules();
    engine::Log::Clear();
  }
  ~TourAtWater() override {
    Place::tourDraws = nullptr;
    ResetSchedules();
  }
  // Resetting leaves each list unset, which is different from an empty list: an unset schedule
  // gets drawn by the clock step, while a test that assigns its own list decides the bites itself.
  // The indexes go back to 0 with the lists because they count the bites already played from them.
  static void ResetSchedules() {
    Base::Bot1BiteTimes.reset();
    Base::Bot2BiteTimes.reset();
    Base::Bot3BiteTimes.reset();
    Base::Bot4BiteTimes.reset();
    Base::Bot1BiteIndex = Base::Bot2BiteIndex = Base::Bot3BiteIndex = Base::Bot4BiteIndex = 0;
  }
  // endTime is the game time left, not a moment on a clock. A tournament lasts 14400 game seconds,
  // so the time gone is 14400 - endTime, and bite times are compared with that.
  static CurrentTour& Start(int type, int fish = FD::SUDAK, std::int64_t endTime = 14400) {
    return qmtest::JoinTournament(type, fish, endTime);
  }
  static const Fish& FishOf(int id) { return FD::FishArray.ById(id); }
  // Weight in grams of the longest fish of the species, rounded the same way as the bots' weights,
  // so that expectations built on it match to the gram.
  static int MaxW(int id) {
    return StaticUtils::RoundHalfToEven(StaticUtils::GetFishWeight(FishOf(id).MaxLength, FishOf(id).WeightRate));
  }
  ScriptedDraws tourDraws;
};

TEST_F(TourAtWater, TheClockRunsOnlyWithARodOutAtAnyBase) {
  CurrentTour& tour = Start(3);
  // A schedule that is present but empty: the clock can step with no bites to play.
  Base::Bot1BiteTimes = std::vector<int>{};
  Place::Instance->UpdateTourTime();
  EXPECT_EQ(tour.EndTime, 14400);
  User().UserCurrentBase = 2;
  TakeRod(Type::Feeder);
  Place::Instance->UpdateTourTime();
  // One step takes 70 off: 14400 - 70 = 14330. The earlier call, made with no rod out, took
  // nothing.
  EXPECT_EQ(tour.EndTime, 14330);
  // And on its own timer: 70 game seconds every 5 s.
  Seconds(5.1);
  // 5.1 s covers exactly one firing of the 5 s timer, so one more step: 14330 - 70 = 14260.
  EXPECT_EQ(tour.EndTime, 14260);
}

TEST_F(TourAtWater, TheLastTickFinishesAndSavesWithoutPlayingItsBites) {
  CurrentTour& tour = Start(3, FD::SUDAK, 60);
  // Zeroed so that a non-zero value at the end can only come from offers drawn by the finish.
  Base::FishIdTourCount = 0;
  // With 60 left, 14340 seconds are gone, and the 70-second step would reach 14410. Both bites lie
  // inside that step, yet the index must stay 0 because the finish comes before any bites are
  // played.
  Base::Bot1BiteTimes = std::vector<int>{14350, 14390};
  TakeRod(Type::Feeder);
  const int saves = Saves();
  const float money = User().UserMoney;
  Place::Instance->UpdateTourTime();
  (void)tour;
  EXPECT_FALSE(User().currentTour.has_value());
  EXPECT_EQ(Saves(), saves + 1);
  EXPECT_EQ(Base::Bot1BiteIndex, 0);
  EXPECT_EQ(qmtest::LogCount("[TOUR]"), 0);
  // All scores 0: a tie, the fee back.
  EXPECT_EQ(User().TourTotal, 1);
  EXPECT_EQ(User().TourTie, 1);
  // The balance was read after joining, so the refund shows as a plain gain of 10.
  EXPECT_FLOAT_EQ(User().UserMoney, money + 10);
  EXPECT_TRUE(Queued("TOURNAMENTS_TIE"));
  EXPECT_NE(Base::FishIdTourCount, 0);  // new offers drawn
}

TEST_F(TourAtWater, SchedulesDrawnAfterARestartSpreadOverTheTimeLeft) {
  Start(2, FD::SUDAK, 7400);  // 7000 game seconds gone
  TakeRod(Type::Feeder);
  Place::Instance->UpdateTourTime();
  for (const auto* times : {&Base::Bot1BiteTimes, &Base::Bot2BiteTimes, &Base::Bot3BiteTimes, &Base::Bot4BiteTimes}) {
    // Fatal on failure, since the lines below dereference the optional.
    ASSERT_TRUE(times->has_value());
    // The pike-perch grows to 100 cm: 5 to 10 bites.
    EXPECT_GE((*times)->size(), 5u);
    EXPECT_LE((*times)->size(), 10u);
    for (int t : **times) {
      // The lower bound is the time gone before the step, 14400 - 7400 = 7000; no bite may be
      // placed in the part already played.
      EXPECT_GE(t, 7000);
      EXPECT_LT(t, 14400);
    }
  }
}

TEST_F(TourAtWater, DueBitesAllPlayInOneTickAndLogExactly) {
  CurrentTour& tour = Start(3, FD::SUDAK, 10000);  // 4400 gone, 4470 after the step
  // The step brings the time gone to 4470, and a bite due at exactly that second counts. So 100,
  // 4400 and 4470 play and 9000 waits, leaving the index at 3.
  Base::Bot1BiteTimes = std::vector<int>{100, 4400, 4470, 9000};
  Base::Bot2BiteTimes = std::vector<int>{4000};
  TakeRod(Type::Feeder);
  // Bob: lengths and catch draws; the third bite escapes. Cid catches.
  tourDraws.Next(50).Next(0).Next(50).Next(0).Next(50).Next(1).Next(50).Next(0);
  Place::Instance->UpdateTourTime();
  EXPECT_EQ(Base::Bot1BiteIndex, 3);
  EXPECT_EQ(Base::Bot2BiteIndex, 1);
  // The index moves past an escaped bite too, so three bites played give a count of only two.
  EXPECT_EQ(tour.Bot1.Cnt, 2);
  EXPECT_EQ(tour.Bot2.Cnt, 1);
  EXPECT_EQ(qmtest::LogLineCount("[TOUR] Bot Bob caught one more fish (now 1)"), 1);
  EXPECT_EQ(qmtest::LogLineCount("[TOUR] Bot Bob caught one more fish (now 2)"), 1);
  EXPECT_EQ(qmtest::LogLineCount("[TOUR] Bot Bob had a bite, but the fish escaped (cnt=2)"), 1);
  EXPECT_EQ(qmtest::LogLineCount("[TOUR] Bot Cid caught one more fish (now 1)"), 1);
  const std::string name = GameManager::GetTranslate(FishOf(FD::SUDAK).Name);
  const int w = StaticUtils::RoundHalfToEven(StaticUtils::GetFishWeight(50, FishOf(FD::SUDAK).WeightRate));
  const std::string told =
      "Fish " + name + " weighing " + StaticUtils::PrintWeightSum(static_cast<float>(w)) + " was caught by player Bob";
  const auto told_ = [&](const std::string& text) {
    return std::count_if(GameManager::glMessage.begin(), GameManager::glMessage.end(),
                         [&](const GameMessage& m) { return m.Text == text; });
  };
  // Bob's two fish have the same length and so the same text, hence at least one; Cid caught once,
  // so his message is matched exactly.
  EXPECT_GE(told_(told), 1);
  EXPECT_EQ(told_("Fish " + name + " weighing " + StaticUtils::PrintWeightSum(static_cast<float>(w)) +
                  " was caught by player Cid"),
            1);
}

TEST_F(TourAtWater, WeightAndBiggestCatchesLogTheirLines) {
  CurrentTour& tour = Start(2);
  // With no catch by the player yet, the draw is a share of the heaviest fish: 0.5 gives half of
  // MaxW.
  tourDraws.Next(0.5f);
  Place::SimulateBotCatch(tour, tour.Bot1, FishOf(FD::SUDAK), tourDraws);
  const int w = StaticUtils::RoundHalfToEven(0.5f * static_cast<float>(MaxW(FD::SUDAK)));
  EXPECT_EQ(qmtest::LogLineCount("[TOUR] Bot Bob total weight += " + std::to_string(w) + " g (now " +
                                 std::to_string(w) + " g, 1 pcs)"),
            1);

  CurrentTour& biggest = Start(1);
  tourDraws.Next(0.4f).Next(0.3f);
  Place::SimulateBotCatch(biggest, biggest.Bot2, FishOf(FD::SUDAK), tourDraws);
  Place::SimulateBotCatch(biggest, biggest.Bot2, FishOf(FD::SUDAK), tourDraws);
  const int heavy = StaticUtils::RoundHalfToEven(0.4f * static_cast<float>(MaxW(FD::SUDAK)));
  const int light = StaticUtils::RoundHalfToEven(0.3f * static_cast<float>(MaxW(FD::SUDAK)));
  EXPECT_EQ(qmtest::LogLineCount("[TOUR] Bot Cid caught: " + std::to_string(heavy) + " g (BIGGEST)"), 1);
  EXPECT_EQ(qmtest::LogLineCount("[TOUR] Bot Cid caught new record: " + std::to_string(heavy) + " g"), 1);
  EXPECT_EQ(qmtest::LogLineCount("[TOUR] Bot Cid caught: " + std::to_string(light) + " g (BIGGEST)"), 1);
  EXPECT_EQ(qmtest::LogCount("caught new record"), 1);  // a lighter fish is no record
  EXPECT_EQ(biggest.Bot2.Wht, heavy);
  // This type keeps only the heaviest fish in Wht; the count stays at 0 however many are caught.
  EXPECT_EQ(biggest.Bot2.Cnt, 0);
  EXPECT_EQ(GameManager::glMessage.size(), 3u);  // every catch is told
}

TEST_F(TourAtWater, DayOnlyAndNightOnlyFish) {
  struct Case {
    int fish;
    bool night;
    bool bites;
  };
  // The pike bites by day only, the burbot by night only.
  const Case cases[] = {{FD::SHCUKA, true, false}, {FD::SHCUKA, false, true},
                        {FD::NALIM, false, false}, {FD::NALIM, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fish);
    // Messages and log lines pile up across cases, so both are cleared to make the counts below
    // belong to one case.
    GameManager::glMessage.clear();
    engine::Log::Clear();
    CurrentTour& tour = Start(2, c.fish);
    GameManager::bIsNightNow = c.night;
    Place::SimulateBotCatch(tour, tour.Bot1, FishOf(c.fish), tourDraws);
    EXPECT_EQ(tour.Bot1.Cnt, c.bites ? 1 : 0);
    EXPECT_EQ(GameManager::glMessage.size(), c.bites ? 1u : 0u);
    EXPECT_EQ(qmtest::LogCount("[TOUR]"), c.bites ? 1 : 0);
  }
}

TEST_F(TourAtWater, CountTournamentCatchChances) {
  struct Case {
    const char* what;
    int botCnt, playerCnt;
    std::int64_t endTime;
    float chance;
  };
  // p = 0.5 at 7200 game seconds left.
  const Case cases[] = {
      {"level", 2, 2, 7200, 0.65f},          {"three ahead", 4, 1, 7200, 0.35f},
      {"one ahead", 3, 2, 7200, 0.5f},       {"one behind", 1, 2, 7200, 0.75f},
      {"three behind", 0, 3, 7200, 0.9f},    {"three against none", 3, 0, 7200, 0.4f * 0.35f},
      {"at the start", 0, 0, 14400, 0.75f},  {"over time", 0, 0, 20000, 0.75f},
      {"at the end, far ahead", 5, 1, 0, 0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CurrentTour& tour = Start(3, FD::SUDAK, c.endTime);
    tour.Bot1.Cnt = c.botCnt;
    tour.Player.Cnt = c.playerCnt;
    // Two draws bracket the chance: one 0.001 below must catch, one 0.001 above must not. The cap
    // at 1 keeps the second within the range a draw may have.
    tourDraws.Next(c.chance - 0.001f).Next(std::min(c.chance + 0.001f, 1.0f));
    EXPECT_TRUE(Place::ShouldBotCatch(tour, tour.Bot1, tourDraws));
    EXPECT_FALSE(Place::ShouldBotCatch(tour, tour.Bot1, tourDraws));
  }
}

TEST_F(TourAtWater, BotWeightsWithinAndClampedToTheirRanges) {
  const Fish& fish = FishOf(FD::SUDAK);  // grows to 100 cm: up to 104 % of the player's best
  const int maxW = MaxW(FD::SUDAK);
  CurrentTour& tour = Start(1);

  // Before the player's catch: 30 to 45 % of the heaviest fish.
  tourDraws.Next(0.3f).Next(0.45f);
  EXPECT_EQ(Place::GetBotWeightForBiggest(tour, fish, tourDraws), StaticUtils::RoundHalfToEven(0.3f * maxW));
  EXPECT_EQ(Place::GetBotWeightForBiggest(tour, fish, tourDraws), StaticUtils::RoundHalfToEven(0.45f * maxW));
  EXPECT_FLOAT_EQ(tourDraws.floatRanges[0].max, 0.45f);
  // After: from the player's best, never above the heaviest fish nor below 1 g.
  tour.Player.Wht = 1000;
  tourDraws.Next(1.04f);
  EXPECT_EQ(Place::GetBotWeightForBiggest(tour, fish, tourDraws), 1040);
  EXPECT_FLOAT_EQ(tourDraws.floatRanges.back().min, 0.3f);
  EXPECT_FLOAT_EQ(tourDraws.floatRanges.back().max, 1.04f);
  // 1.04 times the heaviest fish would exceed it, so the result is cut back to maxW.
  tour.Player.Wht = maxW;
  tourDraws.Next(1.04f);
  EXPECT_EQ(Place::GetBotWeightForBiggest(tour, fish, tourDraws), maxW);
  // 0.3 of 1 g rounds to 0 and is raised to 1.
  tour.Player.Wht = 1;
  tourDraws.Next(0.3f);
  EXPECT_EQ(Place::GetBotWeightForBiggest(tour, fish, tourDraws), 1);

  // Total weight: around the player's average fish, else 30 to 70 % of the heaviest.
  tour.Player = TourMember{"Ann", 2, 1000};
  tourDraws.Next(0.6f).Next(1.15f);
  EXPECT_EQ(Place::GetBotWeightForTotalWeight(tour, fish, tourDraws), 300);
  EXPECT_EQ(Place::GetBotWeightForTotalWeight(tour, fish, tourDraws), 575);
  // With no fish there is no average to divide out, so the share of the heaviest fish applies.
  tour.Player = TourMember{"Ann", 0, 0};
  tourDraws.Next(0.7f);
  EXPECT_EQ(Place::GetBotWeightForTotalWeight(tour, fish, tourDraws), StaticUtils::RoundHalfToEven(0.7f * maxW));
  EXPECT_FLOAT_EQ(tourDraws.floatRanges.back().min, 0.3f);
  EXPECT_FLOAT_EQ(tourDraws.floatRanges.back().max, 0.7f);
}

TEST_F(TourAtWater, TheFinishDecidesPaysAndTells) {
  struct Case {
    const char* what;
    int type;
    std::array<int, 5> scores;  // player, then the four bots
    const char* name;
    const char* message;
    float paid;
    int win, tie;
  };
  // A player level with the best bot wins, but only with a score above zero; all zeros is a draw.
  // Between level bots the earlier one wins: Cid and the next bot both have 3, and Cid is named.
  // The name "Ann{2}" must come out as typed, not be taken for a placeholder.
  const Case cases[] = {
      {"all zeros", 3, {0, 0, 0, 0, 0}, "Ann", "The tournament ended in a draw. Your entry fee has been refunded.",
       10, 0, 1},
      {"the best shared with a bot", 1, {900, 400, 900, 100, 0}, "Ann{2}",
       "Congratulations, Ann{2}! Winning the tournament grants you 20 coins!", 20, 1, 0},
      {"an unnamed winner", 2, {900, 400, 100, 100, 0}, "",
       "Congratulations, This is you! Winning the tournament grants you 20 coins!", 20, 1, 0},
      {"a bot wins", 3, {2, 1, 3, 3, 0}, "Ann", "The tournament ended with a victory for player Cid!", 0, 0, 0},
      {"no catch never wins", 1, {0, 0, 0, 0, 300}, "Ann", "The tournament ended with a victory for player Eve!", 0, 0,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameManager::glMessage.clear();
    CurrentTour& tour = Start(c.type);
    tour.Player.Name = c.name;
    // Same order as the scores: the player, then the bots. The loop writes to Cnt for the count
    // tournament and to Wht for the other types.
    TourMember* members[] = {&tour.Player, &tour.Bot1, &tour.Bot2, &tour.Bot3, &tour.Bot4};
    for (std::size_t i = 0; i < 5; ++i) {
      (c.type == 3 ? members[i]->Cnt : members[i]->Wht) = c.scores[i];
    }
    // Read after joining and before the finish, so each check below measures the finish alone,
    // even though totals carry over from case to case.
    const float money = User().UserMoney;
    const int total = User().TourTotal, wins = User().TourWin, ties = User().TourTie;
    Place::FinishTournament();
    // Fatal on failure, because the next line indexes the first message.
    ASSERT_EQ(GameManager::glMessage.size(), 1u);
    EXPECT_EQ(GameManager::glMessage[0].Text, c.message);
    EXPECT_FLOAT_EQ(User().UserMoney, money + c.paid);
    EXPECT_EQ(User().TourTotal, total + 1);
    EXPECT_EQ(User().TourWin, wins + c.win);
    EXPECT_EQ(User().TourTie, ties + c.tie);
    EXPECT_FALSE(User().currentTour.has_value());
  }
}

}  // namespace
}  // namespace fishtest
