/*
 * Maps each hint hand to its target and, every frame, enables the hand's image only while a hit
 * test at the target's middle finds it.
 */
#include "fishing/HintHands.h"

#include "engine/Engine.h"
#include "engine/Ui.h"

void HintHands::Aim(engine::GameObject* hand, const engine::GameObject* target) {
  if (hand != nullptr) targets_[hand] = target;
}

bool HintHands::Uncovered(const engine::GameObject& target) const {
  if (!target.ActiveInHierarchy()) return false;
  const engine::Rect r = target.LocalRect();
  const engine::Vec2 middle = target.CanvasTransform().Apply({r.x + r.width / 2, r.y + r.height / 2});
  // The hit may be a child of the target, so its parents are searched too.
  for (const engine::GameObject* o = App().HitTest(middle); o != nullptr; o = o->Parent()) {
    if (o == &target) return true;
  }
  return false;
}

void HintHands::Update() {
  for (const auto& [hand, target] : targets_) {
    if (target == nullptr || !hand->ActiveSelf()) continue;
    auto* picture = hand->GetComponent<engine::Image>();
    const bool seen = Uncovered(*target);
    if (picture != nullptr && picture->Enabled() != seen) picture->SetEnabled(seen);
  }
}
