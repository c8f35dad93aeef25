#pragma once

// A gear controller for rule tests: holds InventoryManager::Instance for its
// lifetime (the slot reads empty again once it is gone), is linked to the
// rules as the game's set-up links the real one, and hands out the
// save record's own chair and basket (the tests set their fields; the
// catalog refresh belongs to the real controller).

#include <stdexcept>

#include "GameSetup.h"
#include "inventory/InventoryManager.h"
#include "shell/GameManager.h"

class FakeInventoryManager : public InventoryManager {
 public:
  FakeInventoryManager() {
    if (Instance) throw std::logic_error("FakeInventoryManager: a gear controller is already live");
    Instance.Claim(*this);
    quillmere::LinkScreens();
  }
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
};
