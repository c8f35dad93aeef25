#pragma once

// Gives a test a save record of defaults with the nested records a new
// player's record has (empty inventory with a chair and a basket, empty
// statistics, keepnets and property, no tasks) and the English texts, and
// puts the earlier record back afterwards.

#include <gtest/gtest.h>

#include <utility>

#include "shell/GameManager.h"

namespace qmtest {

// Moves the live save record aside for its lifetime and puts it back after.
class KeptUserData {
 public:
  KeptUserData() : saved_(std::move(GameManager::gUserData)) {}
  ~KeptUserData() { GameManager::gUserData = std::move(saved_); }
  KeptUserData(const KeptUserData&) = delete;
  KeptUserData& operator=(const KeptUserData&) = delete;

 private:
  ConfigData saved_;
};

}  // namespace qmtest

class FreshUserData : public testing::Test {
 protected:
  FreshUserData() {
    ConfigData fresh;
    fresh.UserLanguage = "EN";
    fresh.UserInventory.emplace();
    fresh.UserInventory->oChair.emplace();
    fresh.UserInventory->oBusket.emplace();
    fresh.UserStatistics.emplace();
    fresh.UserSadok.emplace();
    fresh.UserCarTrunk.emplace();
    fresh.UserProperty.emplace();
    fresh.UserQuest.emplace();
    GameManager::gUserData = std::move(fresh);
  }

  static ConfigData& User() { return GameManager::gUserData; }

 private:
  qmtest::KeptUserData kept_;
};
