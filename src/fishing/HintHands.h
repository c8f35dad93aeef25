#pragma once
// The tutorial's hint hands keep to what they point at: each frame a shown
// hand's picture is drawn only while its target is the topmost thing under
// the target's own middle, so a panel or dialog opened over the target hides
// the hand until it closes again. The hands' places are set where they show
// (FishingPlaceClocks.cpp); this only watches.

#include <map>

#include "engine/Object.h"

class HintHands : public engine::Behaviour {
 public:
  // The element `hand` points at (null: nothing to watch).
  void Aim(engine::GameObject* hand, const engine::GameObject* target);
  // Whether nothing lies over the middle of `target`.
  bool Uncovered(const engine::GameObject& target) const;

 protected:
  void Update() override;

 private:
  std::map<engine::GameObject*, const engine::GameObject*> targets_;
};
