#pragma once

// The gear in use, as fatigue and the keepnet rule read it: the gear
// controller of the scene hands out the save record's chair and basket with
// their catalog values refreshed.

#include "model/Gear.h"
#include "shell/ScreenLink.h"

class GearInUse {
 public:
  virtual Chair& GetActiveChair() = 0;
  virtual Busket& GetActiveBusket() = 0;

  // The gear controller of the scene, if it has one.
  static inline ScreenLink<GearInUse> Screen;

 protected:
  ~GearInUse() = default;
};
