/*
 * Covers the bookkeeping of catches and the prizes paid from it. UpdateFishStatistics records a
 * catch and tells whether it beat the species' record; CheckPrizes then compares the number of
 * species, the highest catch count of one species and the number of finished tasks with their
 * steps. A payment adds coins, remembers the step in the user record, shows a big message and
 * saves. The fixture's fake panel collects the messages, and the tests set the user's counters
 * directly so that one kind of prize can be examined at a time.
 */
#include "rules/Prizes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogs/FD.h"
#include "persistence/ConfigManager.h"
#include "support/FakePlayerPanel.h"
#include "support/FreshUserData.h"
#include "support/HeadlessEngine.h"

namespace {

using FishStatistics = FreshUserData;

TEST_F(FishStatistics, CountsEveryCatchAndTellsANewRecord) {
  struct Catch {
    int fishId;
    float length;
    bool record;
    int count;        // of that species afterwards
    float maxLength;  // of that species afterwards
  };
  const Catch catches[] = {
      {9, 12.0f, false, 1, 12.0f},   // a first catch is no record
      {9, 12.0f, false, 2, 12.0f},   // equal to the record: no record
      {9, 11.5f, false, 3, 12.0f},
      {9, 12.1f, true, 4, 12.1f},
      {1, 80.0f, false, 1, 80.0f},
      {9, 30.0f, true, 5, 30.0f},
      {1, 79.9f, false, 2, 80.0f},
  };
  int total = 0;
  for (const Catch& c : catches) {
    SCOPED_TRACE(testing::Message() << "species " << c.fishId << ", " << c.length << " cm");
    EXPECT_EQ(StatisticsManager::UpdateFishStatistics(c.fishId, c.length), c.record);
    ++total;
    const Statistics& stats = User().UserStatistics.value();
    EXPECT_EQ(stats.iTotalFishCount, total);
    // Looked up by id, because an entry's position depends on which species was caught first.
    const StatisticsFish* entry = nullptr;
    for (const StatisticsFish& e : stats.aFishStatistics) {
      if (e.FishId == c.fishId) entry = &e;
    }
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Count, c.count);
    EXPECT_EQ(entry->MaxLength, c.maxLength);
  }
  // One entry per species, in the order of first catch.
  const auto& entries = User().UserStatistics->aFishStatistics;
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].FishId, 9);
  EXPECT_EQ(entries[1].FishId, 1);
}

class Prizes : public FreshUserData {
 protected:
  // Replaces the statistics with ids 1 to count. The default of one catch for each species stays
  // below 10, the lowest count that pays in the one-species test, so only the species prize can
  // result.
  void SetSpecies(int count, int catchesOfEach = 1) {
    auto& entries = User().UserStatistics->aFishStatistics;
    entries.clear();
    for (int id = 1; id <= count; ++id) {
      StatisticsFish entry;
      entry.FishId = id;
      entry.MaxLength = 10.0f;
      entry.Count = catchesOfEach;
      entries.push_back(entry);
    }
  }
  // Waits for a running save first; otherwise the answer would depend on how far the writing had
  // come.
  static bool SaveFileExists() {
    ConfigManager::WaitForSave();
    return std::filesystem::exists(ConfigManager::GetConfigPath());
  }

  qmtest::HeadlessEngine engine;
  FakePlayerPanel panel;
};

// Pays two coins per species times UserRates: 100 species at rate 3 give 600. UserPrizeFish holds
// the last step paid, so 10 species with 10 already stored pay nothing. A step that was passed is
// not made up for: 7 species with 0 stored pay nothing and leave the 0.
TEST_F(Prizes, SpeciesPrizeAtEveryFifthSpeciesOnlyWhenReachedExactly) {
  struct Case {
    int species;
    int rates;
    int prizeBefore;
    int coins;       // 0: nothing paid
    int prizeAfter;
  };
  const Case cases[] = {
      {5, 1, 0, 10, 5},    {5, 2, 0, 20, 5},     {6, 1, 5, 0, 5},     {7, 1, 0, 0, 0},
      {10, 1, 0, 20, 10},  {10, 1, 10, 0, 10},   {165, 1, 160, 330, 165}, {4, 1, 0, 0, 0},
      {0, 1, 0, 0, 0},     {100, 3, 95, 600, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.species << " species, prize at " << c.prizeBefore << ", x" << c.rates);
    SetSpecies(c.species);
    User().UserRates = c.rates;
    User().UserPrizeFish = c.prizeBefore;
    // Starting from 1.5 shows that coins are added to the balance, not written over it, and that
    // its fraction survives.
    User().UserMoney = 1.5f;
    panel.bigMessages.clear();
    StatisticsManager::CheckPrizes();
    EXPECT_EQ(User().UserPrizeFish, c.prizeAfter);
    EXPECT_EQ(User().UserMoney, 1.5f + static_cast<float>(c.coins));
    if (c.coins == 0) {
      EXPECT_TRUE(panel.bigMessages.empty());
      continue;
    }
    ASSERT_EQ(panel.bigMessages.size(), 1u);
    EXPECT_EQ(panel.bigMessages[0].type, 1);
    EXPECT_EQ(panel.bigMessages[0].counter, c.species) << "the badge shows the step just reached";
    EXPECT_EQ(panel.bigMessages[0].text, "Congratulations! You caught " + std::to_string(c.species) +
                                             " fish species and get this prize + " + std::to_string(c.coins) +
                                             " coins!");
  }
}

// The highest count decides, wherever it stands in the list, and must equal a step: 10 pays, 11
// does not. The payment is a tenth of the step, so 50 gives 5 coins and 100000 gives 10000. No row
// has more than three species, which keeps the species prize at five out of the result.
TEST_F(Prizes, OneSpeciesPrizeOnTheMostCaughtSpecies) {
  struct Case {
    std::vector<int> counts;
    int prizeBefore;
    int coins;
    int prizeAfter;
  };
  const Case cases[] = {
      {{10}, 0, 1, 10},          {{3, 10, 2}, 0, 1, 10},   {{11}, 0, 0, 0},      {{10}, 10, 0, 10},
      {{50, 9}, 10, 5, 50},      {{100000}, 50000, 10000, 100000},               {{}, 0, 0, 0},
      {{9, 9, 9}, 0, 0, 0},      {{1000, 500}, 500, 100, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "most " << c.counts.size() << " species, prize at " << c.prizeBefore);
    auto& entries = User().UserStatistics->aFishStatistics;
    entries.clear();
    int id = 1;
    for (const int count : c.counts) {
      StatisticsFish entry;
      entry.FishId = id++;
      entry.Count = count;
      entries.push_back(entry);
    }
    User().UserPrizeCount = c.prizeBefore;
    User().UserMoney = 0.0f;
    // The panel lives through the whole loop, so messages of the previous row would otherwise be
    // counted in this one.
    panel.bigMessages.clear();
    StatisticsManager::CheckPrizes();
    EXPECT_EQ(User().UserPrizeCount, c.prizeAfter);
    EXPECT_EQ(User().UserMoney, static_cast<float>(c.coins));
    if (c.coins == 0) {
      EXPECT_TRUE(panel.bigMessages.empty());
      continue;
    }
    ASSERT_EQ(panel.bigMessages.size(), 1u);
    EXPECT_EQ(panel.bigMessages[0].type, 2);
    EXPECT_EQ(panel.bigMessages[0].counter, c.prizeAfter);
    EXPECT_EQ(panel.bigMessages[0].text, "Congratulations! You caught " + std::to_string(c.prizeAfter) +
                                             " fish of one kind and get this prize + " + std::to_string(c.coins) +
                                             " coins!");
  }
}

// Pays one coin per task times UserRates: 15 tasks at rate 2 give 30. The count must hit a step
// exactly, so 4 tasks after the prize at 3 pay nothing, and 10001 lies past the last step. The
// statistics stay empty here, so no catch prize mixes in.
TEST_F(Prizes, TaskPrizeOnTheExactTaskCount) {
  struct Case {
    int tasks;
    int rates;
    int prizeBefore;
    int coins;
    int prizeAfter;
  };
  for (const Case& c : {Case{3, 1, 0, 3, 3}, Case{7, 1, 3, 7, 7}, Case{4, 1, 3, 0, 3}, Case{3, 1, 3, 0, 3},
                        Case{15, 2, 7, 30, 15}, Case{10000, 1, 7000, 10000, 10000}, Case{10001, 1, 10000, 0, 10000},
                        Case{0, 1, 0, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.tasks << " tasks, prize at " << c.prizeBefore << ", x" << c.rates);
    User().UserQuestCount = c.tasks;
    User().UserRates = c.rates;
    User().UserPrizeQuest = c.prizeBefore;
    User().UserMoney = 0.0f;
    panel.bigMessages.clear();
    StatisticsManager::CheckPrizes();
    EXPECT_EQ(User().UserPrizeQuest, c.prizeAfter);
    EXPECT_EQ(User().UserMoney, static_cast<float>(c.coins));
    if (c.coins == 0) {
      EXPECT_TRUE(panel.bigMessages.empty());
      continue;
    }
    ASSERT_EQ(panel.bigMessages.size(), 1u);
    EXPECT_EQ(panel.bigMessages[0].type, 3);
    EXPECT_EQ(panel.bigMessages[0].counter, c.tasks);
    EXPECT_EQ(panel.bigMessages[0].text, "Congratulations! You have completed " + std::to_string(c.tasks) +
                                             " tasks and receive this prize + " + std::to_string(c.coins) +
                                             " coins!");
  }
}

// Five species bring 10 coins and three tasks bring 3, hence 13 at the end.
TEST_F(Prizes, TwoPrizesInOneCallShowBothAndSaveAfterEach) {
  SetSpecies(5);
  User().UserQuestCount = 3;
  std::vector<float> savedMoneyAtMessage;
  // Runs while a message is being shown and notes the money in the save file at that moment, or -1
  // when no file exists. The result -1, 10 therefore proves the order message, save, message,
  // save.
  panel.onBigMessage = [&] {
    savedMoneyAtMessage.push_back(SaveFileExists() ? ConfigManager::ReadFromFile().UserMoney : -1.0f);
  };
  StatisticsManager::CheckPrizes();
  ASSERT_EQ(panel.bigMessages.size(), 2u);
  EXPECT_EQ(panel.bigMessages[0].type, 1);
  EXPECT_EQ(panel.bigMessages[1].type, 3) << "the task message comes last";
  EXPECT_EQ(savedMoneyAtMessage, (std::vector<float>{-1.0f, 10.0f})) << "saved after the first prize, before the second";
  EXPECT_EQ(User().UserMoney, 13.0f);
  EXPECT_EQ(ConfigManager::ReadFromFile().UserMoney, 13.0f);
  EXPECT_EQ(ConfigManager::ReadFromFile().UserPrizeQuest, 3);
}

// Six species with the step at 5 already paid: the absent file shows that a call without a payment
// does not write.
TEST_F(Prizes, NothingToPayNeitherShowsNorSaves) {
  SetSpecies(6);
  User().UserPrizeFish = 5;
  StatisticsManager::CheckPrizes();
  EXPECT_TRUE(panel.bigMessages.empty());
  EXPECT_FALSE(SaveFileExists());
}

// The sizes and end values guard against a step being lost or added by accident when the lists are
// edited.
TEST(PrizeSteps, ListsHoldTheirStepsInAscendingOrder) {
  EXPECT_EQ(StatisticsManager::stepPrizeCount.size(), 13u);
  EXPECT_EQ(StatisticsManager::stepPrizeQuest.size(), 16u);
  EXPECT_EQ(StatisticsManager::stepPrizePearls.size(), 15u);
  EXPECT_EQ(StatisticsManager::stepPrizeRelease.size(), 13u);
  EXPECT_EQ(StatisticsManager::stepPrizeCount.back(), 100000);
  EXPECT_EQ(StatisticsManager::stepPrizeQuest.back(), 10000);
  EXPECT_EQ(StatisticsManager::stepPrizePearls.front(), 5);
  EXPECT_EQ(StatisticsManager::stepPrizeRelease, StatisticsManager::stepPrizeCount);
  // is_sorted accepts equal neighbours, so adjacent_find is needed as well to rule out a step
  // listed twice.
  const auto ascending = [](const auto& list) { return std::is_sorted(list.begin(), list.end()) &&
                                                       std::adjacent_find(list.begin(), list.end()) == list.end(); };
  EXPECT_TRUE(ascending(StatisticsManager::stepPrizeCount));
  EXPECT_TRUE(ascending(StatisticsManager::stepPrizeQuest));
  EXPECT_TRUE(ascending(StatisticsManager::stepPrizePearls));
  EXPECT_TRUE(ascending(StatisticsManager::stepPrizeRelease));
}

// Uses no fixture, so no fake panel is created. The assertion comes first because a panel left
// registered would make the expected throw meaningless.
TEST(PrizesWithoutPanel, AreAProgramFault) {
  ASSERT_EQ(PlayerPanelController::Instance.Get(), nullptr);
  EXPECT_THROW(StatisticsManager::CheckPrizes(), std::logic_error);
}

}  // namespace
