#pragma once

// A running engine on a fresh, private data folder, with the log kept quiet
// and a blank live record; removed again after each test.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "persistence/ConfigManager.h"
#include "support/Files.h"
#include "shell/GameManager.h"
#include "support/HeadlessEngine.h"

namespace persistence::fixtures {

class SaveFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::DeviceInfo device;
    device.uniqueId = "00112233445566778899AABBCCDDEEFF";
    device.systemLanguage = engine::SystemLanguage::English;
    device.appIdentifier = "com.quillmere.game";
    headless_.emplace(std::move(device));
    engine_ = &headless_->Engine();
    folder_ = headless_->DataFolder();
    GameManager::gUserData = ConfigData{};
    GameManager::bNeedToUpdateLabels = false;
    GameManager::lastSaveTime = 0;
  }

  void TearDown() override {
    engine_ = nullptr;
    headless_.reset();
  }

  std::filesystem::path File(const std::string& name) const { return folder_ / name; }
  // A file of the data folder once the saves handed to the writer are done.
  std::string OnDisk(const std::string& name) const {
    ConfigManager::WaitForSave();
    return qmtest::ReadAll(folder_ / name);
  }

  std::filesystem::path folder_;
  engine::Engine* engine_ = nullptr;

 private:
  std::optional<qmtest::HeadlessEngine> headless_;
};

}  // namespace persistence::fixtures
