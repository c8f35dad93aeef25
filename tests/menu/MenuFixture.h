#pragma once

// The game from its first frame to a menu at rest, as a player starts it:
// the game's own scenes, a fresh data folder, and a recording share service.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "GameSetup.h"
#include "engine/ScriptDriver.h"
#include "menu/MenuController.h"
#include "menu/MenuScene.h"
#include "persistence/ConfigManager.h"
#include "services/ShareService.h"
#include "shell/GameManager.h"
#include "shell/ShellFixture.h"

namespace qmtest {

class MenuTest : public ShellTest {
 protected:
  MenuTest() : driver_(Engine(), Backend()) {
    share_ = std::make_shared<RecordingShareService>();
    ShareService::Set(share_);
  }
  ~MenuTest() override { ShareService::Set(nullptr); }

  // Starts the game on a screen of that size and runs until the menu's three
  // parts have slid in.
  void StartGame(int width = 1080, int height = 1920) {
    Backend().SetScreen({width, height, {0, 0, static_cast<float>(width), static_cast<float>(height)}});
    quillmere::SetUpGame(Engine());
    const auto result = Run("wait 3\n");
    ASSERT_TRUE(result.ok) << result.message;
    ASSERT_TRUE(GameManager::Instance);
    ASSERT_EQ(GameManager::Instance->currentSceneName, "1_Menu");
    ASSERT_TRUE(MenuController::Instance);
  }

  engine::ScriptResult Run(const std::string& script) {
    std::ostringstream out;
    return driver_.Run(script, out);
  }

  // An element below the root "Menu"; fails the test when it is missing.
  engine::GameObject& At(const std::string& path) {
    engine::GameObject* object = Engine().Find("Menu/" + path);
    if (object == nullptr) throw std::runtime_error("no menu element " + path);
    return *object;
  }
  engine::Label& LabelAt(const std::string& path) { return *At(path).GetComponent<engine::Label>(); }
  const std::string& SpriteAt(const std::string& path) { return At(path).GetComponent<engine::Image>()->sprite; }
  // A press as a finger gives it: only on a button the player can see.
  void Press(const std::string& path) {
    engine::GameObject& button = At(path);
    if (!button.ActiveInHierarchy()) throw std::runtime_error("pressed a hidden button: " + path);
    button.GetComponent<engine::Button>()->Click();
  }
  void OpenSettings() { Press("oPanelButtons/btnSettings"); }

  int LiveRootsNamed(const std::string& name) {
    int count = 0;
    for (std::size_t i = 0; i < Engine().RootCount(); ++i) {
      const auto& root = Engine().Root(i);
      count += !root.IsDestroyed() && root.Name() == name ? 1 : 0;
    }
    return count;
  }

  // Tap sounds played so far.
  int Taps() {
    int taps = 0;
    for (const auto& line : Engine().Sound().Played()) taps += line.rfind("Tap@", 0) == 0 ? 1 : 0;
    return taps;
  }

  MenuController& Menu() { return *MenuController::Instance.Get(); }

  engine::ScriptDriver driver_;
  std::shared_ptr<RecordingShareService> share_;
};

}  // namespace qmtest
