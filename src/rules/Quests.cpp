/*
 * Rebuilds the list of task offers and answers lookups in the offers and the accepted tasks.
 * UpdateQuestList repairs the accepted tasks first, then gives each location either a copy of its
 * accepted task or a fresh one from GenerateQuest. The generators share RotanQuestCompleted, which
 * reads the lifetime statistics and decides whether the scripted task still replaces the random
 * draws. Lookups return pointers into the vectors, so a pointer must not be kept across a rebuild
 * or a change of the list.
 */
#include "rules/Quests.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "catalogs/FD.h"
#include "locations/LocationsData.h"
#include "persistence/ConfigManager.h"
#include "rules/FishEconomics.h"
#include "rules/GameRandom.h"
#include "shell/GameManager.h"

namespace StaticUtils {
namespace {

constexpr int kRotanBase = LocationsData::LOC_HELLOWINE;
constexpr int kRotanCount = 100;

// These species start from three quarters of the trophy length, and their accepted tasks get the
// minimum length worked out again on each rebuild.
bool IsSmallSpecies(int fishId) {
  return fishId == FD::LAGUSHKA || fishId == FD::ERSH || fishId == FD::ROTAN || fishId == FD::PESKAR;
}

// Base, species and count must all match; minimum length, prize and progress play no part.
bool IsRotanTask(const Quest& q) {
  return q.BaseId == kRotanBase && q.TargetFish == FD::ROTAN && q.TargetCount == kRotanCount;
}

}  // namespace

void UpdateQuestList() {
  ConfigData& data = GameManager::gUserData;
  if (data.UserQuest) {
    std::vector<Quest>& accepted = *data.UserQuest;
    // Tasks of an old save without a base: all tasks count as done and are dropped.
    if (std::any_of(accepted.begin(), accepted.end(), [](const Quest& q) { return q.BaseId == 0; })) {
      // Assigned, not added: with three tasks of which one lacks a base, the counter becomes 3 and
      // the list is emptied.
      data.UserQuestCount = static_cast<int>(accepted.size());
      accepted = std::vector<Quest>();
    }
    for (Quest& q : accepted) {
      // A task accepted without a minimum keeps 0, so a rise in level never adds a length limit to
      // it.
      if (IsSmallSpecies(q.TargetFish) && q.TargetMinLenght > 0) {
        q.TargetMinLenght = GetFishMinLenForQuest(data.UserLevel, q.TargetFish);
      }
    }
  }

  auto& offers = GameManager::QuestList;
  // Must run before the offers are cleared: an empty list means there were no earlier offers to
  // replace, and then no message is shown.
  if (!offers.empty() && GetQuest(data.UserCurrentBase) == nullptr) {
    GameManager::CreateMessage(GameManager::GetTranslate("MSG_NEW_QUEST_CREATED"));
  }
  offers.clear();
  for (const Location* location : LocationsData::GetAllLocations()) {
    if (const Quest* mine = GetQuest(location->Id)) {
      offers.push_back(*mine);
    } else {
      offers.push_back(GenerateQuest(location->Id, data.UserLevel));
    }
  }
  ConfigManager::SaveConfig();
}

Quest GenerateQuest(int locId, int userLevel) {
  // Field order is the order of the random draws.
  Quest q;
  q.BaseId = locId;
  // The species comes first because length and prize depend on it, and the count must be known
  // before the prize.
  q.TargetFish = GetFishIdForQuest(locId, userLevel);
  q.TargetCount = GetFishCountForQuest(userLevel, locId);
  q.TargetMinLenght = GetFishMinLenForQuest(userLevel, q.TargetFish);
  q.PrizeMoney = GetFishPrizeForQuest(userLevel, q.TargetFish, q.TargetCount);
  q.Count = 0;
  return q;
}

int GetFishIdForQuest(int locId, int /*userLevel*/) {
  if (locId == kRotanBase && !RotanQuestCompleted()) return FD::ROTAN;
  const std::vector<int> species = GetLocationFish(locId);
  if (species.empty()) throw std::logic_error("location " + std::to_string(locId) + " has no fish");
  return species[static_cast<size_t>(GetRandom(0, static_cast<int>(species.size()) - 1))];
}

int GetFishCountForQuest(int userLevel, int locId) {
  // The two beginner levels are tested before the scripted task, so at its location they ask for 4
  // or 8 fish, and IsRotanTask does not match such a task.
  if (userLevel == 1) return 4;
  if (userLevel == 2) return 8;
  if (locId == kRotanBase && !RotanQuestCompleted()) return kRotanCount;
  if (userLevel < 6) return GetRandom(5, 7);
  if (userLevel <= 10) return GetRandom(8, 15);
  if (userLevel <= 20) return GetRandom(16, 25);
  if (userLevel <= 30) return GetRandom(26, 35);
  if (userLevel <= 40) return GetRandom(36, 45);
  return GetRandom(46, 55);
}

// Each step cuts to whole centimetres. For an ordinary species with trophy length 50 and maximum
// 70 at level 30, the base is 50 + 12 = 62, the cap is 56, and the result is 56. The cap also
// holds for levels 6 to 10, which add nothing to the base.
int GetFishMinLenForQuest(int userLevel, int FishId) {
  const Fish& fish = FD::FishArray.ById(FishId);
  int base = static_cast<int>(fish.GrossLength);
  if (IsSmallSpecies(FishId)) base = static_cast<int>(base * 0.75);
  if (userLevel < 6) return 0;
  if (FishId == FD::ROTAN && !RotanQuestCompleted()) return 0;
  if (userLevel >= 11) {
    const double k = userLevel < 15 ? 0.10 : userLevel < 20 ? 0.15 : userLevel < 25 ? 0.20 : 0.25;
    base = base + static_cast<int>(base * k);
  }
  const int cap = static_cast<int>(static_cast<int>(fish.MaxLength) * 0.8);
  return std::min(base, cap);
}

int GetFishPrizeForQuest(int userLevel, int FishId, int needCount) {
  if (userLevel == 1) return 2;
  if (userLevel == 2) return 4;
  // Priced at the trophy length cut to whole centimetres, so a trophy length
  // with a fraction sells at the short-fish third.
  const float wholeTrophyLength = static_cast<float>(static_cast<int>(FD::FishArray.ById(FishId).GrossLength));
  // Twice the sale price of the whole catch, with the fraction cut: a price of 1.25 for 5 fish
  // gives 12.5, so 12 coins.
  const float prize = GetPrice(FishId, wholeTrophyLength) * static_cast<float>(needCount) * 2.0f;
  return static_cast<int>(prize);
}

Quest* GetQuest(int locId) {
  auto& quests = GameManager::gUserData.UserQuest;
  if (!quests) return nullptr;
  auto it = std::find_if(quests->begin(), quests->end(), [locId](const Quest& q) { return q.BaseId == locId; });
  return it == quests->end() ? nullptr : &*it;
}

Quest* GetNewQuest(int locId) {
  auto& offers = GameManager::QuestList;
  auto it = std::find_if(offers.begin(), offers.end(), [locId](const Quest& q) { return q.BaseId == locId; });
  if (it == offers.end()) return nullptr;
  // Resets the offer in the list itself; the accepted task keeps its progress because the offer is
  // only a copy.
  it->Count = 0;
  return &*it;
}

bool RotanQuestCompleted() {
  const auto& stats = GameManager::gUserData.UserStatistics;
  if (!stats) return false;
  for (const StatisticsFish& record : stats->aFishStatistics) {
    if (record.FishId == FD::ROTAN) return record.Count >= kRotanCount;
  }
  return false;
}

bool RotanQuestStarted() {
  auto& quests = GameManager::gUserData.UserQuest;
  if (!quests) return false;
  const Quest* best = nullptr;
  int found = 0;
  for (const Quest& q : *quests) {
    if (!IsRotanTask(q)) continue;
    ++found;
    if (best == nullptr || q.Count > best->Count) best = &q;
  }
  if (found >= 2) {
    // Copied by value before the erase, since best points into the vector being changed. Of two
    // copies with counts 12 and 40, the one with 40 stays and moves to the end of the list.
    const Quest kept = *best;
    std::erase_if(*quests, IsRotanTask);
    quests->push_back(kept);
  }
  return found > 0;
}

}  // namespace StaticUtils
