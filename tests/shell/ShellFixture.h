#pragma once

// A headless run with the game manager: the seven scenes registered (empty
// unless a test gives a builder), the manager created on a boot object as the
// application's first scene would, a scripted announcement service, and the
// shell's statics put back afterwards.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Log.h"
#include "fishing/FishingManager.h"
#include "persistence/ConfigManager.h"
#include "persistence/SaveScheduler.h"
#include "services/AnnouncementManager.h"
#include "services/FakeOnlineServices.h"
#include "shell/GameManager.h"
#include "support/FreshUserData.h"
#include "support/HeadlessEngine.h"
#include "support/LogLines.h"

namespace qmtest {

inline const char* const kAllScenes[] = {"1_Menu", "2_FishingBase", "3_FishingPlace", "3_Home",
                                         "3_Market", "3_Shop", "3_Map"};

// The shell's static state, reset before and after each test.
inline void ResetShellStatics() {
  GameManager::glMessage.clear();
  GameManager::QuestList.clear();
  GameManager::iGameHours = 0;
  GameManager::iGameDayOfWeek = 0;
  GameManager::sGameMinutes.clear();
  GameManager::bIsNightNow = false;
  GameManager::fScreenRatio = 0;
  GameManager::screenAspect = GameManager::ScreenAspect::Wide;
  GameManager::SceneLoadedTime = 0;
  GameManager::bNeedToUpdateLabels = false;
  GameManager::lastSaveTime = 0;
  FishingManager::fishingState = FishingManager::FishingState::NoRod;
  AnnouncementManager::IsReady = false;
  AnnouncementManager::Current.reset();
  SaveScheduler::Reset();
}

class ShellTest : public testing::Test {
 protected:
  ShellTest() {
    ResetShellStatics();
    ConfigManager::SetDurableWrites(false);
    // The announcement's guest login waits until a test says otherwise.
    online_.cloud->SetFallback(services::BackendOp::LoginWithCustomId, services::FakeReply::Hold());
    for (const char* scene : kAllScenes) {
      Engine().RegisterScene(scene, [this, name = std::string(scene)](engine::Engine& e) {
        auto it = builders_.find(name);
        if (it != builders_.end()) it->second(e);
      });
    }
  }

  ~ShellTest() override {
    ResetShellStatics();
    ConfigManager::SetDurableWrites(true);
  }

  // Creates the game manager as the first scene's object does.
  GameManager& CreateManager() {
    auto& object = Engine().CreateObject("GameManager");
    return object.AddComponent<GameManager>();
  }

  // The manager after the menu has loaded and come to rest.
  GameManager& StartInMenu() {
    GameManager& manager = CreateManager();
    RunUntilResting(manager, "1_Menu");
    return manager;
  }

  // The manager the game's own set-up makes in its first frames, once the
  // menu has come to rest; null when none appears.
  GameManager* WaitForManagerInMenu() {
    GameManager* manager = nullptr;
    for (int i = 0; i < 60 && manager == nullptr; ++i) {
      Engine().RunFrame();
      manager = GameManager::Instance.Get();
    }
    if (manager != nullptr) RunUntilResting(*manager, "1_Menu");
    return manager;
  }

  // Switches and runs until `scene` is loaded and the state machine rests.
  void GoTo(GameManager& manager, const std::string& scene) {
    GameManager::SwitchScene(scene);
    RunUntilResting(manager, scene);
  }

  void RunUntilResting(GameManager& manager, const std::string& scene) {
    for (int i = 0; i < 100; ++i) {
      if (manager.currentSceneName == scene && manager.sceneState == GameManager::SceneState::Run &&
          manager.nextSceneName == scene) {
        return;
      }
      Engine().RunFrame();
    }
    FAIL() << "scene " << scene << " did not come to rest";
  }

  void OnSceneBuilt(const std::string& scene, std::function<void(engine::Engine&)> builder) {
    builders_[scene] = std::move(builder);
  }

  engine::Engine& Engine() { return headless_.Engine(); }
  engine::HeadlessBackend& Backend() { return headless_.Backend(); }
  double RealTime() { return Engine().Time().RealTime(); }

  HeadlessEngine headless_;
  // The sign-in and cloud backend of the run; every client shares its store.
  services::FakeOnlineServices online_;
  int AnnouncementRequests() const { return online_.cloud->Calls(services::BackendOp::LoginWithCustomId); }

 private:
  KeptUserData kept_;
  std::map<std::string, std::function<void(engine::Engine&)>> builders_;
};

}  // namespace qmtest
