#pragma once

// Whether a rod is out: the fishing controller's run-long state, never saved,
// which the back key and fatigue read as FishingManager::fishingState (the
// controller inherits it) without reaching the fishing place.

class FishingRunState {
 public:
  enum class FishingState : int {
    NoRod = 0,
    RodTaked,
    WaitingForBite,
    WaitingForStrike,
    Bite,
    PullFish,
    PullEmpty,
    PullBait,
  };

  // Every value but NoRod means a rod is out.
  static inline FishingState fishingState = FishingState::NoRod;
};
