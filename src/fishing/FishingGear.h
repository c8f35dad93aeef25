#pragma once
// What fishing reads of the gear in use for one rod type, asked of the
// scene's gear controller; none of it exists without one.

#include "model/Gear.h"

namespace FishingGear {

// Rod types as FishingManager::FishingType numbers them.
inline constexpr int Feeder = 0;
inline constexpr int Poplavok = 1;
inline constexpr int Spinning = 2;

// The gear in use, resolved; null when none is.
Rod* GetActiveRod(int type);
Reel* GetActiveReel(int type);
// Feeder and float only; null for any other type.
Nazhivka* GetActiveNazhivka(int type);
Lure* GetActiveLure();
// The Power of the reel in use; 0 when there is none.
float GetActiveReelPower(int type);

// The controller's rod and reel caches as they stand, not resolved (an
// unresolved cache reads as an empty record); null without a controller.
const Rod* CachedRod(int type);
const Reel* CachedReel(int type);

}  // namespace FishingGear
