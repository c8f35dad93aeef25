#pragma once
// The fishing controller's shared state. Only fishing writes fishingState;
// the back key, fatigue, the gear screens and the panel read it.

class FishingManager {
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

  enum class FishingType : int {
    Feeder = 0,
    Poplavok,
    Spinning,
  };

  // Every value but NoRod means a rod is out.
  static inline FishingState fishingState = FishingState::NoRod;
};
