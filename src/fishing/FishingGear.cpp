/*
 * Finds the gear in use for a fishing type by asking the scene's InventoryManager, which is looked
 * up again on each call. Without a manager the pointer results are null and the reel power is 0,
 * so callers need no check of their own for the manager. The GetActive functions go through the
 * manager's getters, while the Cached pair only reads what its caches hold.
 */
#include "fishing/FishingGear.h"

#include "inventory/InventoryManager.h"

namespace FishingGear {

namespace {
InventoryManager* Gear() { return InventoryManager::Instance.Get(); }
}  // namespace

Rod* GetActiveRod(int type) {
  InventoryManager* gear = Gear();
  if (gear == nullptr) return nullptr;
  switch (type) {
    case Feeder: return gear->GetActiveRodFeeder();
    case Poplavok: return gear->GetActiveRodPop();
    // Any type other than feeder or float is treated as spinning.
    default: return gear->GetActiveRodSpin();
  }
}

Reel* GetActiveReel(int type) {
  InventoryManager* gear = Gear();
  if (gear == nullptr) return nullptr;
  switch (type) {
    case Feeder: return gear->GetActiveReelFeeder();
    case Poplavok: return gear->GetActiveReelPop();
    default: return gear->GetActiveReelSpin();
  }
}

Nazhivka* GetActiveNazhivka(int type) {
  InventoryManager* gear = Gear();
  if (gear == nullptr) return nullptr;
  if (type == Feeder) return gear->GetActiveNazhivkaFeeder();
  if (type == Poplavok) return gear->GetActiveNazhivkaPoplavok();
  // Spinning has no bait of this kind; its lure comes from GetActiveLure.
  return nullptr;
}

Lure* GetActiveLure() {
  InventoryManager* gear = Gear();
  return gear != nullptr ? gear->GetActiveLure() : nullptr;
}

float GetActiveReelPower(int type) {
  InventoryManager* gear = Gear();
  return gear != nullptr ? gear->GetActiveReelPower(type) : 0.0f;
}

// The pointer leads to the manager's cached rod and is no copy, so use it at once and do not store
// it.
const Rod* CachedRod(int type) {
  InventoryManager* gear = Gear();
  if (gear == nullptr) return nullptr;
  switch (type) {
    case Feeder: return &gear->activeRodFeeder.Get();
    case Poplavok: return &gear->activeRodPop.Get();
    default: return &gear->activeRodSpin.Get();
  }
}

const Reel* CachedReel(int type) {
  InventoryManager* gear = Gear();
  if (gear == nullptr) return nullptr;
  switch (type) {
    case Feeder: return &gear->activeReelFeeder.Get();
    case Poplavok: return &gear->activeReelPop.Get();
    default: return &gear->activeReelSpin.Get();
  }
}

}  // namespace FishingGear
