/*
 * Tests how tasks are made, looked up, offered and kept. GenerateQuest draws a fish and a count
 * for a location and derives minimum length and prize from them; UpdateQuestList builds one offer
 * for each of the 14 locations into GameManager::QuestList, reusing accepted tasks from the user
 * record, and saves. One base has a special task of 100 rotan that takes precedence until the
 * statistics show 100 caught. Offers, messages, weekday and location tables are global, so the
 * fixture resets and restores them, and a fixed seed makes the draws repeatable.
 */
#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <vector>

#include "catalogs/FD.h"
#include "locations/LocationsData.h"
#include "locations/LocationsData1.h"
#include "locations/LocationsData2.h"
#include "persistence/ConfigManager.h"
#include "rules/GameRandom.h"
#include "rules/Quests.h"
#include "shell/GameManager.h"
#include "support/FreshUserData.h"
#include "support/HeadlessEngine.h"

namespace {

// The location whose offers are tied to rotan until that task is done.
constexpr int kRotanBase = LocationsData::LOC_HELLOWINE;

// Count is the progress so far and target the number wanted. The parameters are all int, so a
// swapped pair compiles without complaint.
Quest Task(int base, int fish, int count, int minLen, int target, int prize) {
  Quest q;
  q.BaseId = base;
  q.TargetFish = fish;
  q.Count = count;
  q.TargetMinLenght = minLen;
  q.TargetCount = target;
  q.PrizeMoney = prize;
  return q;
}

// The saved copies are initialised before the constructor body runs, so they hold the state from
// before LoadCurrentLocation. The destructor body puts it back while the engine and the user data
// still exist.
class QuestsTest : public FreshUserData {
 protected:
  QuestsTest()
      : savedArray_(LocationsData::LocArray),
        savedWorld1_(LocationsData1::LocArray()),
        savedWorld2_(LocationsData2::LocArray()),
        savedDay_(GameManager::iGameDayOfWeek) {
    StaticUtils::UseRandomSeed(17);
    GameManager::QuestList.clear();
    GameManager::glMessage.clear();
    GameManager::iGameDayOfWeek = 0;
    LocationsData::LoadCurrentLocation();
  }
  ~QuestsTest() override {
    GameManager::QuestList.clear();
    GameManager::glMessage.clear();
    GameManager::iGameDayOfWeek = savedDay_;
    LocationsData::LocArray = savedArray_;
    LocationsData1::LocArray() = savedWorld1_;
    LocationsData2::LocArray() = savedWorld2_;
  }

  // Completion is read from the catch statistics, not from the accepted tasks, so an entry with
  // 100 catches is enough. It appends without looking for an existing rotan entry; tests that loop
  // clear the list first.
  static void CompleteRotanTask() { User().UserStatistics->aFishStatistics.push_back({FD::ROTAN, 12.0f, 100}); }

  qmtest::HeadlessEngine engine_;

 private:
  // A span only refers to its elements, so this remembers which table was selected; the two arrays
  // below hold real copies of the contents.
  std::span<Location> savedArray_;
  std::array<Location, 7> savedWorld1_;
  std::array<Location, 7> savedWorld2_;
  int savedDay_;
};

// --- the parts of a task ---

TEST_F(QuestsTest, FishCountByLevelAndTheRotanTask) {
  struct Case {
    int level, loc;
    bool rotanDone;
    int low, high;
  };
  const Case cases[] = {
      {1, 3, false, 4, 4},     {1, kRotanBase, false, 4, 4},  {2, kRotanBase, false, 8, 8},
      {3, kRotanBase, false, 100, 100},                      {40, kRotanBase, false, 100, 100},
      {3, kRotanBase, true, 5, 7},                           {3, 3, false, 5, 7},
      {5, 3, false, 5, 7},     {6, 3, false, 8, 15},         {10, 3, false, 8, 15},
      {11, 3, false, 16, 25},  {20, 3, false, 16, 25},       {21, 3, false, 26, 35},
      {30, 3, false, 26, 35},  {31, 3, false, 36, 45},       {40, 3, false, 36, 45},
      {41, 3, false, 46, 55},  {500, 3, false, 46, 55},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " at " << c.loc << (c.rotanDone ? " rotan done" : ""));
    User().UserStatistics->aFishStatistics.clear();
    if (c.rotanDone) CompleteRotanTask();
    std::set<int> seen;
    // The widest band has ten values, so 300 draws practically cannot miss one. Both ends plus the
    // number of distinct values show that the band has no gaps.
    for (int i = 0; i < 300; ++i) seen.insert(StaticUtils::GetFishCountForQuest(c.level, c.loc));
    EXPECT_EQ(*seen.begin(), c.low);
    EXPECT_EQ(*seen.rbegin(), c.high);
    EXPECT_EQ(static_cast<int>(seen.size()), c.high - c.low + 1);
  }
}

// From level 6 the base length gets a bonus of 10 percent at level 11, 15 at 15, 20 at 20 and 25
// from 25 on, and fractions are cut at each step. Ruffe starts from 4.5 cut to 4; level 11 adds
// 0.4, cut to 0, while level 25 adds 1 and gives 5. The cap is applied last.
TEST_F(QuestsTest, MinimumLengthFromTheTrophyLengthWithLevelBonusAndCap) {
  struct Case {
    int level, fish;
    bool rotanDone;
    int length;
  };
  const Case cases[] = {
      // Wels catfish: trophy 70, maximum 200 (cap 160).
      {1, FD::SOM, false, 0},    {5, FD::SOM, false, 0},    {6, FD::SOM, false, 70},
      {10, FD::SOM, false, 70},  {11, FD::SOM, false, 77},  {14, FD::SOM, false, 77},
      {15, FD::SOM, false, 80},  // 70 * 0.15 = 10.5, cut to 10
      {20, FD::SOM, false, 84},  {25, FD::SOM, false, 87},  {500, FD::SOM, false, 87},
      // Small species start from three quarters: ruffe 6 -> 4 (cap 9).
      {6, FD::ERSH, false, 4},   {11, FD::ERSH, false, 4},  {25, FD::ERSH, false, 5},
      {20, FD::PESKAR, false, 6},                           // 7 -> 5, + 1
      {25, FD::LAGUSHKA, false, 3},                         // 4 -> 3, + 0
      // Rotan is of any length until its task is done.
      {6, FD::ROTAN, false, 0},  {25, FD::ROTAN, false, 0}, {6, FD::ROTAN, true, 5},
      {25, FD::ROTAN, true, 6},  {5, FD::ROTAN, true, 0},
      // The cap of four fifths of the maximum wins for short-bodied species.
      {25, FD::PUZANOK, false, 24},  // 20 + 5 = 25, cap 24
      {20, FD::PUZANOK, false, 24},  // 20 + 4 = 24, cap 24
      {15, FD::PUZANOK, false, 23},
      {25, FD::RAK_NORTH, false, 12},  // 11 + 2 = 13, cap 12
      {25, FD::UKLEJKA, false, 15},    // 12 + 3 = 15, cap 16
  };
  for (const Case& c : cases) {
    User().UserStatistics->aFishStatistics.clear();
    if (c.rotanDone) CompleteRotanTask();
    EXPECT_EQ(StaticUtils::GetFishMinLenForQuest(c.level, c.fish), c.length) << "level " << c.level << " fish " << c.fish;
  }
}

TEST_F(QuestsTest, BelowLevelSixEverySpeciesIsOfAnyLength) {
  for (const Fish& fish : FD::FishArray) {
    for (int level : {1, 3, 5}) EXPECT_EQ(StaticUtils::GetFishMinLenForQuest(level, fish.Id), 0) << fish.Id;
  }
}

// Level 1 pays a flat 2 whatever the fish, count, day or rate, and level 2 pays 4 here. From level
// 3 the price counts, multiplied by UserRates, and the fraction is cut: 11.52 becomes 11. Saturday
// raises the 18.7 by 14 percent to 21.318.
TEST_F(QuestsTest, PrizeIsTwiceTheSalePriceOfTheCatchAtTrophyLength) {
  struct Case {
    int level, fish, count, day, rates;
    int prize;
  };
  const Case cases[] = {
      {1, FD::BELUGA, 5, 0, 1, 2},       {2, FD::BELUGA, 5, 0, 1, 4},  {1, FD::OKUN, 100, 6, 3, 2},
      {3, FD::BELUGA, 5, 0, 1, 187},     // not found at the home base: 18.7 x 5 x 2
      {3, FD::OKUN, 8, 0, 1, 11},        // local at the home base: 0.72 x 8 x 2 = 11.52
      {3, FD::BELUGA, 5, 6, 1, 213},     // Saturday: 21.318 x 10
      {3, FD::BELUGA, 5, 0, 2, 374},
      {3, FD::BELUGA, 0, 0, 1, 0},
  };
  for (const Case& c : cases) {
    GameManager::iGameDayOfWeek = c.day;
    User().UserRates = c.rates;
    EXPECT_EQ(StaticUtils::GetFishPrizeForQuest(c.level, c.fish, c.count), c.prize)
        << "level " << c.level << " fish " << c.fish << " x" << c.count;
  }
}

TEST_F(QuestsTest, TargetFishIsDrawnFromTheLocationsSpecies) {
  for (int loc = 1; loc <= 14; ++loc) {
    SCOPED_TRACE(loc);
    const std::vector<int> species = StaticUtils::GetLocationFish(loc);
    if (loc == kRotanBase) {
      EXPECT_EQ(StaticUtils::GetFishIdForQuest(loc, 1), FD::ROTAN);
      EXPECT_EQ(StaticUtils::GetFishIdForQuest(loc, 30), FD::ROTAN);
      // Lifts the restriction to rotan so that the draws below can reach the location's other
      // species too.
      CompleteRotanTask();
    }
    std::set<int> seen;
    // Sixty draws per species make it practically impossible to miss one, so the set comparison
    // checks both that nothing is left out and that nothing foreign appears.
    for (int i = 0; i < 60 * static_cast<int>(species.size()); ++i) seen.insert(StaticUtils::GetFishIdForQuest(loc, 12));
    EXPECT_EQ(seen, std::set<int>(species.begin(), species.end()));
  }
}

// Replaying the seed works only if the separate calls draw in the same order as GenerateQuest;
// with the count drawn first, both results would shift. Note the argument order: GetFishIdForQuest
// takes location then level, GetFishCountForQuest level then location.
TEST_F(QuestsTest, ANewTaskDrawsItsFishThenItsCount) {
  User().UserLevel = 12;
  StaticUtils::UseRandomSeed(1234);
  const Quest q = StaticUtils::GenerateQuest(3, 12);
  StaticUtils::UseRandomSeed(1234);
  const int fish = StaticUtils::GetFishIdForQuest(3, 12);
  const int count = StaticUtils::GetFishCountForQuest(12, 3);
  EXPECT_EQ(q.BaseId, 3);
  EXPECT_EQ(q.TargetFish, fish);
  EXPECT_EQ(q.TargetCount, count);
  EXPECT_EQ(q.TargetMinLenght, StaticUtils::GetFishMinLenForQuest(12, fish));
  EXPECT_EQ(q.PrizeMoney, StaticUtils::GetFishPrizeForQuest(12, fish, count));
  EXPECT_EQ(q.Count, 0);
}

// The special task starts at level 3; at level 1 the base still names rotan but with the ordinary
// 4 fish and prize of 2. Once 100 are caught, level 3 falls back to its usual 5 to 7.
TEST_F(QuestsTest, TheRotanBaseOffersAHundredSleepersOfAnyLengthUntilDone) {
  EXPECT_EQ(StaticUtils::GenerateQuest(kRotanBase, 3),
            Task(kRotanBase, FD::ROTAN, 0, 0, 100, StaticUtils::GetFishPrizeForQuest(3, FD::ROTAN, 100)));
  EXPECT_EQ(StaticUtils::GenerateQuest(kRotanBase, 6).TargetCount, 100);
  EXPECT_EQ(StaticUtils::GenerateQuest(kRotanBase, 1), Task(kRotanBase, FD::ROTAN, 0, 0, 4, 2));
  CompleteRotanTask();
  const Quest after = StaticUtils::GenerateQuest(kRotanBase, 3);
  EXPECT_GE(after.TargetCount, 5);
  EXPECT_LE(after.TargetCount, 7);
}

// --- accepted tasks and offers ---

TEST_F(QuestsTest, AcceptedTaskAndOfferLookups) {
  User().UserQuest = {Task(3, FD::OKUN, 2, 0, 5, 10), Task(7, FD::SOM, 1, 0, 5, 10), Task(3, FD::KARAS, 4, 0, 5, 10)};
  ASSERT_NE(StaticUtils::GetQuest(3), nullptr);
  EXPECT_EQ(StaticUtils::GetQuest(3)->TargetFish, FD::OKUN);  // the first of two
  EXPECT_EQ(StaticUtils::GetQuest(7), &(*User().UserQuest)[1]);
  EXPECT_EQ(StaticUtils::GetQuest(4), nullptr);
  User().UserQuest.reset();
  EXPECT_EQ(StaticUtils::GetQuest(3), nullptr);

  GameManager::QuestList = {Task(1, FD::OKUN, 3, 0, 5, 10), Task(2, FD::SOM, 9, 0, 5, 10)};
  Quest* offer = StaticUtils::GetNewQuest(2);
  ASSERT_EQ(offer, &GameManager::QuestList[1]);
  EXPECT_EQ(offer->Count, 0);
  EXPECT_EQ(GameManager::QuestList[0].Count, 3);
  // A base without an offer has none, also before the first rebuild.
  EXPECT_EQ(StaticUtils::GetNewQuest(9), nullptr);
  GameManager::QuestList.clear();
  EXPECT_EQ(StaticUtils::GetNewQuest(1), nullptr);
}

// After a rebuild the offer for base 3 comes from the accepted task. Zeroing the offer's Count
// must act on a separate copy, or the player would lose the 4 fish already counted.
TEST_F(QuestsTest, ReadingAnOfferLeavesTheAcceptedTasksProgress) {
  User().UserQuest = {Task(3, FD::OKUN, 4, 0, 5, 10)};
  StaticUtils::UpdateQuestList();
  ASSERT_NE(StaticUtils::GetNewQuest(3), nullptr);
  EXPECT_EQ(StaticUtils::GetQuest(3)->Count, 4);
}

// Only rotan catches count: 500 ruffe do not help, and 99 rotan are one short. Missing statistics
// read as not done.
TEST_F(QuestsTest, RotanTaskIsDoneAtAHundredCaught) {
  EXPECT_FALSE(StaticUtils::RotanQuestCompleted());
  User().UserStatistics->aFishStatistics = {{FD::ERSH, 10, 500}, {FD::ROTAN, 10, 99}};
  EXPECT_FALSE(StaticUtils::RotanQuestCompleted());
  User().UserStatistics->aFishStatistics[1].Count = 100;
  EXPECT_TRUE(StaticUtils::RotanQuestCompleted());
  User().UserStatistics.reset();
  EXPECT_FALSE(StaticUtils::RotanQuestCompleted());
}

// The call changes UserQuest as well as answering. With several copies of the 100-rotan task it
// keeps the one with the highest Count and moves it to the end; the others go. The prizes 60 and
// 70 tell the two equal copies apart.
TEST_F(QuestsTest, RotanTaskStartedKeepsOnlyTheFurthestCopyAtTheEnd) {
  const Quest other = Task(3, FD::OKUN, 1, 0, 5, 10);
  const Quest rotan10 = Task(kRotanBase, FD::ROTAN, 10, 0, 100, 50);
  const Quest rotan40 = Task(kRotanBase, FD::ROTAN, 40, 0, 100, 60);
  const Quest rotan40b = Task(kRotanBase, FD::ROTAN, 40, 0, 100, 70);
  // Not the rotan task: another count or another base.
  const Quest shortRotan = Task(kRotanBase, FD::ROTAN, 3, 0, 8, 4);

  User().UserQuest = {rotan10, other, rotan40, shortRotan};
  EXPECT_TRUE(StaticUtils::RotanQuestStarted());
  EXPECT_EQ(*User().UserQuest, (std::vector<Quest>{other, shortRotan, rotan40}));

  User().UserQuest = {rotan40, rotan40b, other};
  EXPECT_TRUE(StaticUtils::RotanQuestStarted());
  EXPECT_EQ(*User().UserQuest, (std::vector<Quest>{other, rotan40}));  // the first of equals

  User().UserQuest = {rotan10, other};
  EXPECT_TRUE(StaticUtils::RotanQuestStarted());
  EXPECT_EQ(*User().UserQuest, (std::vector<Quest>{rotan10, other}));  // one copy stays where it is

  User().UserQuest = {other, shortRotan};
  EXPECT_FALSE(StaticUtils::RotanQuestStarted());
  User().UserQuest.reset();
  EXPECT_FALSE(StaticUtils::RotanQuestStarted());
}

// --- rebuilding the offers ---

TEST_F(QuestsTest, RebuildOffersOneTaskPerLocationInIdOrderAndSaves) {
  User().UserLevel = 8;
  StaticUtils::UpdateQuestList();
  ASSERT_EQ(GameManager::QuestList.size(), 14u);
  for (size_t i = 0; i < 14; ++i) {
    const Quest& q = GameManager::QuestList[i];
    SCOPED_TRACE(q.BaseId);
    EXPECT_EQ(q.BaseId, static_cast<int>(i) + 1);
    EXPECT_EQ(q.Count, 0);
    const std::vector<int> species = StaticUtils::GetLocationFish(q.BaseId);
    EXPECT_NE(std::find(species.begin(), species.end(), q.TargetFish), species.end());
    if (q.BaseId == kRotanBase) {
      EXPECT_EQ(q.TargetCount, 100);
    } else {
      EXPECT_GE(q.TargetCount, 8);
      EXPECT_LE(q.TargetCount, 15);
    }
  }
  EXPECT_TRUE(ConfigManager::ReadFromFile().UserQuest.has_value());
}

// The message depends on the list having held offers before the rebuild: the first call fills an
// empty list silently, the second announces. The third finds an accepted task at the current base,
// so the count stays at 1.
TEST_F(QuestsTest, OnlyALaterRebuildAnnouncesANewTaskAndOnlyWithoutOneHere) {
  GameManager::UpdateQuestList();  // the timer's body
  EXPECT_EQ(GameManager::QuestList.size(), 14u);
  EXPECT_TRUE(GameManager::glMessage.empty());  // nothing was offered before
  StaticUtils::UpdateQuestList();
  ASSERT_EQ(GameManager::glMessage.size(), 1u);
  EXPECT_EQ(GameManager::glMessage.front().Text, "A new task is waiting for you at the base.");
  // With an accepted task at the current base there is no news.
  User().UserQuest = {Task(User().UserCurrentBase, FD::OKUN, 0, 0, 5, 10)};
  StaticUtils::UpdateQuestList();
  EXPECT_EQ(GameManager::glMessage.size(), 1u);
}

// The accepted task is offered unchanged, progress of 2 and prize included, in place of a
// generated one. Index 2 belongs to base 3; the other thirteen offers start at 0.
TEST_F(QuestsTest, AnAcceptedTaskIsItsLocationsOffer) {
  const Quest mine = Task(3, FD::OKUN, 2, 0, 7, 33);
  User().UserQuest = {mine};
  StaticUtils::UpdateQuestList();
  ASSERT_EQ(GameManager::QuestList.size(), 14u);
  EXPECT_EQ(GameManager::QuestList[2], mine);
  for (size_t i = 0; i < 14; ++i) {
    if (i != 2) {
      EXPECT_EQ(GameManager::QuestList[i].Count, 0) << i;
    }
  }
  EXPECT_EQ(*User().UserQuest, std::vector<Quest>{mine});
}

// A single entry with BaseId 0 empties the whole accepted list. UserQuestCount is set to the
// number of removed entries, 3, and not added to the earlier 9. The offer for base 3 is then a
// fresh one, so its Count is 0 instead of 2.
TEST_F(QuestsTest, ATaskWithoutABaseClearsTheListAndCountsAllAsDone) {
  User().UserQuestCount = 9;
  User().UserQuest = {Task(3, FD::OKUN, 2, 0, 7, 33), Task(0, FD::SOM, 0, 0, 5, 5), Task(6, FD::ERSH, 0, 0, 5, 5)};
  StaticUtils::UpdateQuestList();
  EXPECT_EQ(User().UserQuestCount, 3);
  EXPECT_TRUE(User().UserQuest->empty());
  EXPECT_EQ(GameManager::QuestList[2].Count, 0);
  EXPECT_EQ(ConfigManager::ReadFromFile().UserQuestCount, 3);
}

// A small species with a nonzero minimum gets it recomputed for the user's level, upwards or
// downwards: at level 25 ruffe goes from 99 to 5 and LAGUSHKA from 1 to 3.
TEST_F(QuestsTest, SmallSpeciesTasksTakeTheLengthOfTheCurrentLevel) {
  User().UserLevel = 25;
  User().UserQuest = {Task(1, FD::ERSH, 0, 99, 5, 5), Task(2, FD::PESKAR, 0, 0, 5, 5),
                      Task(3, FD::SOM, 0, 99, 5, 5), Task(4, FD::LAGUSHKA, 0, 1, 5, 5)};
  StaticUtils::UpdateQuestList();
  const std::vector<Quest>& mine = *User().UserQuest;
  EXPECT_EQ(mine[0].TargetMinLenght, 5);   // ruffe at level 25
  EXPECT_EQ(mine[1].TargetMinLenght, 0);   // any length stays any length
  EXPECT_EQ(mine[2].TargetMinLenght, 99);  // not a small species
  EXPECT_EQ(mine[3].TargetMinLenght, 3);
  // The offer already carries the new length, so the accepted tasks have to be updated before they
  // are copied into the offers.
  EXPECT_EQ(GameManager::QuestList[0].TargetMinLenght, 5);
}

}  // namespace
