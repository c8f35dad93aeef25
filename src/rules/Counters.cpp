/*
 * Computes prize coins from catch counts with integer arithmetic, and finds bait and groundbait
 * stock by scanning the inventory's lists.
 */
#include "rules/Counters.h"

#include "shell/GameManager.h"

namespace StaticUtils {
namespace {

template <typename List>
int CountOf(const List& items, int id) {
  int count = 0;
  for (const auto& item : items) {
    // No early exit: entries are not summed, so counts 3 then 5 under one id give 5.
    if (item.Id == id) count = item.Count;
  }
  return count;
}

}  // namespace

int CountCoinsForFishType(int typeCount) { return 2 * typeCount; }

int CountCoinsForFishCount(int typeCount) { return typeCount / 10; }

int GetNazhivkaCount(int iBaitId) {
  return CountOf(GameManager::gUserData.UserInventory.value().aNazhivka, iBaitId);
}

int GetPrikormCount(int iPrikormId) {
  return CountOf(GameManager::gUserData.UserInventory.value().aPrikorm, iPrikormId);
}

}  // namespace StaticUtils
