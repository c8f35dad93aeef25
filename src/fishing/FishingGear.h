#pragma once
// What fishing reads of the gear in use for one rod type. The fishing place
// asks through this one seam, so the rules never care who resolves the gear.
// Until the scene's gear controller answers these questions, the gear in use
// is the entry of each list whose selection flag for the rod type is set.

#include "model/Gear.h"

class FishingGear {
 public:
  // Rod types as FishingManager::FishingType numbers them.
  static constexpr int Feeder = 0;
  static constexpr int Poplavok = 1;
  static constexpr int Spinning = 2;

  virtual ~FishingGear() = default;
  // Null when none is in use.
  virtual Rod* GetActiveRod(int type) = 0;
  virtual Reel* GetActiveReel(int type) = 0;
  // Feeder and float only; null for any other type.
  virtual Nazhivka* GetActiveNazhivka(int type) = 0;
  virtual Lure* GetActiveLure() = 0;
  // The Power of the reel in use; 0 when there is none.
  float GetActiveReelPower(int type) {
    const Reel* reel = GetActiveReel(type);
    return reel != nullptr ? reel->Power : 0.0f;
  }

  // The gear source in force: the one a test installed, else the save record's selections.
  static FishingGear& Current();
  // Installs `gear` (not owned) until the returned previous source is put back; null restores the default.
  static FishingGear* Install(FishingGear* gear);
};

// The selections stored in the save record, read as they stand.
class SelectedGear final : public FishingGear {
 public:
  Rod* GetActiveRod(int type) override;
  Reel* GetActiveReel(int type) override;
  Nazhivka* GetActiveNazhivka(int type) override;
  Lure* GetActiveLure() override;
};
