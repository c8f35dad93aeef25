#pragma once

// Gives a test a save record of defaults with the nested records a new
// player's record has (empty inventory with a chair and a basket, empty
// statistics, keepnets and property, no tasks) and the English texts, and
// puts the earlier record back afterwards.

#include <gtest/gtest.h>

#include <utility>

#include "shell/GameManager.h"

class FreshUserData : public testing::Test {
 protected:
  FreshUserData() : saved_(std::move(GameManager::gUserData)) {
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
  ~FreshUserData() override { GameManager::gUserData = std::move(saved_); }

  static ConfigData& User() { return GameManager::gUserData; }

 private:
  ConfigData saved_;
};
