/*
 * Counts landed fish into the save record and pays milestone prizes from the same record.
 * UpdateFishStatistics grows the per-species list in memory; CheckPrizes then compares that list
 * and the finished-task counter with the prize steps and passes a step that is reached to Pay. Pay
 * stores the step in the record, which keeps the same step from paying again. Both public
 * functions need statistics to be present in the record.
 */
#include "rules/Prizes.h"

#include <algorithm>
#include <string>

#include "catalogs/FD.h"
#include "persistence/ConfigManager.h"
#include "rules/Counters.h"
#include "shell/GameManager.h"
#include "shell/PlayerNotices.h"
#include "text/FillPlaceholders.h"

namespace StatisticsManager {
namespace {

// Counter first, then coins, message and save: the badge reads the counter at
// the moment the message is shown, so it must already hold the new step.
void Pay(int& counter, int step, const char* messageKey, int badgeType, int coins) {
  ConfigData& user = GameManager::gUserData;
  counter = step;
  user.UserMoney += static_cast<float>(coins);
  const std::string stepText = std::to_string(step);
  const std::string coinsText = std::to_string(coins);
  const std::string message =
      FillPlaceholders(GameManager::GetTranslate(messageKey), {{"{1}", stepText}, {"{2}", coinsText}});
  PlayerNotices::Screen.Require("prize messages need the player panel").ShowBigMessage(message, badgeType);
  ConfigManager::SaveConfig();
}

}  // namespace

bool UpdateFishStatistics(int FishIdx, float FishLenght) {
  Statistics& stats = GameManager::gUserData.UserStatistics.value();
  stats.iTotalFishCount = stats.iTotalFishCount + 1;
  bool isRecord = false;
  bool found = false;
  for (StatisticsFish& entry : stats.aFishStatistics) {
    if (entry.FishId != FishIdx) continue;
    found = true;
    entry.Count = entry.Count + 1;
    // Strictly longer: a catch that equals the old maximum is counted but is no record.
    if (FishLenght > entry.MaxLength) {
      entry.MaxLength = FishLenght;
      isRecord = true;
    }
  }
  if (!found) {
    StatisticsFish entry;
    entry.FishId = FishIdx;
    entry.MaxLength = FishLenght;
    entry.Count = 1;
    stats.aFishStatistics.push_back(entry);
  }
  return isRecord;
}

void CheckPrizes() {
  // Checked before anything is paid, because Pay changes the counter and the coins before it asks
  // for the panel itself.
  PlayerNotices::Screen.Require("CheckPrizes: no player panel in this scene");
  ConfigData& user = GameManager::gUserData;

  const auto& entries = user.UserStatistics.value().aFishStatistics;
  const auto speciesCount = static_cast<int>(entries.size());
  const auto catalogSize = static_cast<int>(FD::FishArray.size());
  for (int k = 5; k <= catalogSize; k += 5) {
    // With 10 species caught and step 5 paid, k = 5 fails both tests and k = 10 pays.
    if (user.UserPrizeFish < k && speciesCount == k) {
      Pay(user.UserPrizeFish, k, "MSG_PRIZE_FISH_TYPE", 1, StaticUtils::CountCoinsForFishType(k) * user.UserRates);
      break;
    }
  }

  // Only the highest count matters: once one species has paid step 10, another one reaching 10
  // pays nothing.
  int mostOfOne = 0;
  for (const StatisticsFish& entry : entries) mostOfOne = std::max(mostOfOne, entry.Count);
  for (const int s : stepPrizeCount) {
    if (user.UserPrizeCount < s && mostOfOne == s) {
      Pay(user.UserPrizeCount, s, "MSG_PRIZE_FISH_COUNT", 2, StaticUtils::CountCoinsForFishCount(s) * user.UserRates);
      break;
    }
  }

  // The step itself is the coin amount before rates: step 7 at a rate of 2 pays 14.
  for (const int s : stepPrizeQuest) {
    if (user.UserPrizeQuest < s && user.UserQuestCount == s) {
      Pay(user.UserPrizeQuest, s, "MSG_PRIZE_QUEST", 3, s * user.UserRates);
      break;
    }
  }
}

}  // namespace StatisticsManager
