#pragma once

// A running engine on a fresh, private data folder, with the log kept quiet
// and a blank live record; removed again after each test.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Log.h"
#include "shell/GameManager.h"

namespace persistence::fixtures {

class SaveFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device entropy;
    folder_ = std::filesystem::temp_directory_path() /
              ("qm-persistence-" + std::to_string(entropy()) + "-" + std::to_string(entropy()));
    engine::EngineOptions options;
    options.dataFolder = folder_;
    options.device.uniqueId = "00112233445566778899AABBCCDDEEFF";
    options.device.systemLanguage = engine::SystemLanguage::English;
    options.device.appIdentifier = "com.quillmere.game";
    engine_ = std::make_unique<engine::Engine>(std::move(options), std::make_unique<engine::HeadlessBackend>());
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    GameManager::gUserData = ConfigData{};
    GameManager::bNeedToUpdateLabels = false;
    GameManager::lastSaveTime = 0;
  }

  void TearDown() override {
    engine_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  std::filesystem::path File(const std::string& name) const { return folder_ / name; }

  std::filesystem::path folder_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace persistence::fixtures
