#pragma once

// A gear controller for rule tests: becomes InventoryManager::Instance for its
// lifetime and hands out the save record's own chair and basket (the tests
// set their fields; the catalog refresh belongs to the real controller).

#include "inventory/InventoryManager.h"
#include "shell/GameManager.h"

class FakeInventoryManager : public InventoryManager {
 public:
  FakeInventoryManager() : previous_(Instance) { Instance = this; }
  ~FakeInventoryManager() override { Instance = previous_; }
  FakeInventoryManager(const FakeInventoryManager&) = delete;
  FakeInventoryManager& operator=(const FakeInventoryManager&) = delete;

  Chair& GetActiveChair() override {
    ++chairCalls;
    return GameManager::gUserData.UserInventory.value().oChair.value();
  }

  Busket& GetActiveBusket() override {
    ++busketCalls;
    return GameManager::gUserData.UserInventory.value().oBusket.value();
  }

  int chairCalls = 0;
  int busketCalls = 0;

 private:
  InventoryManager* previous_;
};
