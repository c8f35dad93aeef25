/*
 * Picks the backdrop for the current base and scrolls it sideways, keeping the offset that the
 * tutorial clock and other callers read. Awake claims the shared instance and starts the timers;
 * Start then finds the scene's objects and centres the picture. Both scroll methods go through
 * SetX, which moves the backdrop and its lower copy together.
 */
#include "fishing/FishingPlaceController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "fishing/FishingPlaceScene.h"
#include "shell/GameManager.h"
#include "shell/ui/WorldUnits.h"

namespace {

std::vector<std::string> BackgroundNames() {
  std::vector<std::string> names;
  for (int id = 1; id <= 14; ++id) names.push_back("aBg" + std::to_string(id));
  return names;
}

}  // namespace

// Only the controller holding the slot starts timers; a second set would count the paid stay down
// twice.
void FishingPlaceController::Awake() {
  Instance.Claim(*this);
  if (aBg.empty()) aBg = BackgroundNames();
  if (Instance.Get() == this) StartClocks();
}

void FishingPlaceController::Start() {
  if (Instance.Get() != this) return;
  if (GameManager::GetCurrentSceneName() != GameManager::SCENE_FISHING_PLACE) return;
  // Must precede SetUpClocks, which looks up the tutorial hands under this root.
  hints_ = &BuildHintHands(App());
  SetUpClocks();
  GameManager::glMessage.clear();
  if (ImgBg == nullptr) return;
  const int base = GameManager::gUserData.UserCurrentBase;
  // Base 3 takes index 2; a base outside the list keeps the picture already set.
  if (base >= 1 && static_cast<std::size_t>(base) <= aBg.size()) {
    ImgBg->sprite = aBg[static_cast<std::size_t>(base - 1)];
  }
  bgTransform = &ImgBg->Object();
  if (engine::GameObject* below = Object().Find(kBankBelowName)) {
    bankBelow_ = below;
    if (auto* picture = below->GetComponent<engine::Image>()) picture->sprite = ImgBg->sprite;
  }
  // Every visit starts centred.
  SetX(0);
}

// The offset is kept in world units as set, so the limits read back exactly.
void FishingPlaceController::SetX(float worldX) {
  // Callers make sure bgTransform is set, as it is dereferenced unchecked here.
  offset_ = worldX;
  bgTransform->geometry.position.x = worldX * kWorldUnit;
  if (bankBelow_ != nullptr) bankBelow_->geometry.position.x = worldX * kWorldUnit;
}

float FishingPlaceController::GetScreenOffset() const {
  if (bgTransform == nullptr) return 0;
  return offset_;
}

float FishingPlaceController::ScreenOffsetNow() {
  const FishingPlaceController* controller = Instance.Get();
  return controller != nullptr ? controller->GetScreenOffset() : 0.0f;
}

void FishingPlaceController::MoveScreenLeft() {
  if (bgTransform == nullptr) return;
  const float x = GetScreenOffset();
  if (x > -kScrollLimit) {
    // The clamp stops long frames overshooting: from -2, a 0.1 s frame would reach -5 but ends at
    // -3.5.
    SetX(std::max(x - kScrollSpeed * static_cast<float>(App().Time().DeltaTime()), -kScrollLimit));
  }
}

void FishingPlaceController::MoveScreenRight() {
  if (bgTransform == nullptr) return;
  const float x = GetScreenOffset();
  if (x < kScrollLimit) {
    SetX(std::min(x + kScrollSpeed * static_cast<float>(App().Time().DeltaTime()), kScrollLimit));
  }
}
