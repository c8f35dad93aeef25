#pragma once
// The fishing controller's shared state. Only fishing writes fishingState and
// fishingType; the back key, fatigue, the gear screens and the panel read them.
// The panel and the gear controller reach the live controller of the fishing
// place through Instance, which reads empty in every other scene.

#include "engine/InstanceSlot.h"
#include "engine/Object.h"

class FishingManager : public engine::Behaviour {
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

  static inline engine::InstanceSlot<FishingManager> Instance;

  // Every value but NoRod means a rod is out.
  static inline FishingState fishingState = FishingState::NoRod;
  // The type of the rod taken last; feeder before any.
  static inline FishingType fishingType = FishingType::Feeder;

  // What the panel and the gear controller ask of the fishing place.
  virtual void GetRod(FishingType type) = 0;
  virtual void HideNaviButtons() = 0;
  virtual void ShowNaviButtons() = 0;
  virtual void UpdateReelSpeedLabel() = 0;
  virtual void UpdateNazivkaButtonCount() = 0;
};
