#include "fishing/GestureManager.h"

#include "engine/Engine.h"
#include "fishing/FishingManager.h"

void GestureManager::OnTap(engine::Vec2 /*tapPosition*/) {
  if (FishingManager::fishingState != FishingManager::FishingState::RodTaked) return;
  // The water is drawn lifted on short screens: the cast goes where the drawing was touched.
  coord = App().GetInput().PointerScreenPosition();
  if (const FishingManager* fishing = FishingManager::Instance.Get()) coord = fishing->TouchToScreen(coord);
  if (iTapCount > 1) return;
  if (iTapCount == 1) {
    iTapCount = 2;
    return;
  }
  Invoke("TapCheck", kTapWindowSeconds, [this] { TapCheck(); });
  iTapCount = 1;
}

void GestureManager::TapCheck() {
  // A rod put away or a line cast in the window leaves nothing to cast.
  if (iTapCount == 1 && FishingManager::fishingState == FishingManager::FishingState::RodTaked) {
    if (FishingManager* fishing = FishingManager::Instance.Get()) fishing->FishingCast(coord.x, coord.y);
  }
  iTapCount = 0;
}
