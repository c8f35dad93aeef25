#pragma once

// The gear controller of the fishing place, home, map, market and shop. Only
// what the rules call on it is declared here; the controller fills it in.

#include "model/Gear.h"

class InventoryManager {
 public:
  // The gear controller of the scene in view; none in scenes without one.
  inline static InventoryManager* Instance = nullptr;

  virtual ~InventoryManager() = default;

  // The player's chair (UserInventory.oChair) after refreshing Name,
  // BasePrice and ComfortType from its catalog row; in memory, not saved.
  virtual Chair& GetActiveChair() = 0;

  // The player's basket (UserInventory.oBusket) after refreshing Name,
  // BasePrice and Lenght from its catalog row; in memory, not saved.
  virtual Busket& GetActiveBusket() = 0;
};
