#pragma once

// A headless run of the game with the screens of this folder: the game
// manager and its sound service started in the menu as at launch, a
// recording advert layer, stand-ins for the player panel (which records the
// toasts) and the gear controller (whose list rules are the real ones), and
// the scripted driver to play a screen as a player would.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "base/MapScene.h"
#include "base/MarketScene.h"
#include "base/ShopScene.h"
#include "engine/ScriptDriver.h"
#include "services/CASManager.h"
#include "support/FakeAdverts.h"
#include "shell/AudioManager.h"
#include "shell/GameManager.h"
#include "shell/ShellFixture.h"
#include "support/FakeInventoryManager.h"
#include "support/FakePlayerPanel.h"

namespace qmtest {

class ScreenTest : public ShellTest {
 protected:
  ScreenTest() : driver_(Engine(), Backend()) {
    OnSceneBuilt("3_Map", MapScene::Build);
    OnSceneBuilt("3_Market", MarketScene::Build);
    OnSceneBuilt("3_Shop", ShopScene::Build);
    GameManager& manager = CreateManager();
    manager.Object().AddComponent<AudioManager>();
    ads_ = &adverts_.CreateStartedLayer(Engine());
    manager_ = &manager;
    RunUntilResting(manager, "1_Menu");
  }

  // A new player's record: the one the game wrote at its first start.
  static ConfigData& User() { return GameManager::gUserData; }

  // Opens the screen and runs the frame in which its controller sets up.
  void Open(const std::string& scene) {
    GoTo(*manager_, scene);
    Engine().RunFrame();
  }

  engine::ScriptResult Run(const std::string& script) {
    std::ostringstream out;
    return driver_.Run(script, out);
  }

  // Sound effects played since the last call (the music is left out).
  std::vector<std::string> TakeSounds() {
    std::vector<std::string> sounds;
    const auto& played = Engine().Sound().Played();
    for (std::size_t i = soundsSeen_; i < played.size(); ++i) {
      const std::string clip = played[i].substr(0, played[i].find('@'));
      if (clip.rfind("Music", 0) != 0) sounds.push_back(clip);
    }
    soundsSeen_ = played.size();
    return sounds;
  }

  engine::GameObject& Object(const std::string& path) {
    engine::GameObject* found = Engine().Find(path);
    if (found == nullptr) throw std::logic_error("no object " + path);
    return *found;
  }
  const std::string& Text(const std::string& path) { return Object(path).GetComponent<engine::Label>()->text; }
  bool Active(const std::string& path) {
    engine::GameObject* found = Engine().Find(path);
    return found != nullptr && found->ActiveInHierarchy();
  }

  GameManager* manager_ = nullptr;
  // Whether the service has a rewarded video ready, and how often one was shown.
  void VideoReady(bool ready) { adverts_.service->SetReady(ads::AdType::Rewarded, ready); }
  int VideosShown() const { return adverts_.service->Count("show", "rewarded"); }

  FakeAdverts adverts_;
  CASManager* ads_ = nullptr;
  FakePlayerPanel panel_;
  FakeInventoryManager gear_;
  engine::ScriptDriver driver_;

 private:
  std::size_t soundsSeen_ = 0;
};

}  // namespace qmtest
