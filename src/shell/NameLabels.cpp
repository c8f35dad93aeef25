// The name-label refresh after a save record has been read, and the layout
// refresh after the screen or its safe area has changed.

#include "catalogs/LD.h"
#include "catalogs/ND.h"
#include "catalogs/PrikormData.h"
#include "catalogs/ReelData.h"
#include "catalogs/RodData.h"
#include "engine/Engine.h"
#include "shell/GameManager.h"

namespace {

// Display name and description of every owned item of one kind, from its catalog.
template <typename Catalog, typename Items>
void RefillFrom(Items& items) {
  for (auto& item : items) {
    item.Name = Catalog::GetName(item.Id);
    item.Description = Catalog::GetDescription(item.Id);
  }
}

}  // namespace

void GameManager::CheckNameLabelsUpdate() {
  if (bNeedToUpdateLabels) UpdateNameLabels();
}

void GameManager::UpdateNameLabels() { StartSequence(NameLabelsAfterDelay()); }

engine::Sequence GameManager::NameLabelsAfterDelay() {
  co_await engine::WaitSeconds(1);
  RefreshNameLabels();
}

void GameManager::RefreshNameLabels() {
  // A record read from a file or the cloud carries no gear names; the chair
  // and the basket get theirs whenever the gear controller hands them out.
  if (gUserData.UserInventory) {
    Inventory& inventory = *gUserData.UserInventory;
    RefillFrom<RodData>(inventory.aRods);
    RefillFrom<ReelData>(inventory.aReels);
    // Baits carry a name only.
    for (Nazhivka& bait : inventory.aNazhivka) bait.Name = ND::GetName(bait.Id);
    RefillFrom<LD>(inventory.aLure);
    RefillFrom<PrikormData>(inventory.aPrikorm);
  }
  bNeedToUpdateLabels = false;
}

void GameManager::HandleScreenOrSafeAreaChanged() {
  if (_isRefreshingUi) return;
  StartSequence(RefreshScreenLayout());
}

engine::Sequence GameManager::RefreshScreenLayout() {
  _isRefreshingUi = true;
  co_await engine::NextFrame();
  fScreenRatio = App().ScreenRatio();
  const engine::Rect safe = App().Screen().safeArea;
  const ScreenAspect aspect = AspectOf(safe.width, safe.height);
  const bool changed = aspect != _lastAspectCached || safe != _lastSafeAreaCached;
  _lastAspectCached = aspect;
  _lastSafeAreaCached = safe;
  screenAspect = aspect;
  // The engine lays every element out from its anchors when it draws, so a
  // rebuild has nothing to recompute; it is counted for the watchers of it.
  if (changed) ++layoutRebuilds_;
  _isRefreshingUi = false;
}
