#pragma once

// A headless run of the game's base screen and home: the game manager as at
// launch, the run-long advert layer (recording) and cloud save (scripted),
// the real builders of "2_FishingBase" and "3_Home", and the scripted driver
// to walk them as a player would.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "base/FishingBaseController.h"
#include "base/FishingBaseScene.h"
#include "base/HomeController.h"
#include "base/HomeScene.h"
#include "engine/ScriptDriver.h"
#include "persistence/ConfigManager.h"
#include "services/CASManager.h"
#include "support/FakeAdverts.h"
#include "services/SaveManager.h"
#include "shell/AudioManager.h"
#include "shell/GameManager.h"
#include "shell/ShellFixture.h"

namespace qmtest {

class BaseScreenTest : public ShellTest {
 protected:
  BaseScreenTest() : driver_(Engine(), Backend()) {
    OnSceneBuilt("2_FishingBase", BuildFishingBaseScene);
    OnSceneBuilt("3_Home", BuildHomeScene);
    online_.cloud->SetFallback(services::BackendOp::LoginWithCustomId,
                               services::FakeReply::Fail(services::BackendErrorKind::Network));
    FishingBaseController::FishIdTourBiggest = FishingBaseController::FishIdTourWeight =
        FishingBaseController::FishIdTourCount = 0;
  }

  // The game as launched, at rest in the menu after the launch sequence
  // (the announcement request has ended), with the record of `setUp` saved.
  void Launch() {
    manager_ = &CreateManager();
    manager_->Object().AddComponent<AudioManager>();
    adverts_.CreateStartedLayer(Engine());
    Engine().CreateObject("SaveManager").AddComponent<SaveManager>();
    RunUntilResting(*manager_, "1_Menu");
    Engine().RunForSeconds(6);
    ASSERT_TRUE(AnnouncementManager::IsReady);
    GameManager::QuestList.clear();
    GameManager::glMessage.clear();
  }
  void Open(const std::string& scene) { GoTo(*manager_, scene); }
  // Ends the run so a test can launch again (the engine and its files stay).
  void TearDownScene() {
    Open("1_Menu");
    Engine().Destroy(manager_->Object());
    for (const char* name : {"CASManager", "SaveManager"}) {
      if (engine::GameObject* o = Engine().Find(name)) Engine().Destroy(*o);
    }
    Engine().RunFrame();
    ResetShellStatics();
  }

  engine::ScriptResult Run(const std::string& script) {
    std::ostringstream out;
    return driver_.Run(script, out);
  }
  // `expect-text` of a translated key, for scripts.
  static std::string Says(const std::string& path, std::string_view key) {
    return "expect-text " + path + " \"" + GameManager::GetTranslate(key) + "\"\n";
  }

  engine::GameObject* At(std::string_view path) { return Engine().Find(path); }
  bool Shown(std::string_view path) {
    engine::GameObject* o = At(path);
    return o != nullptr && o->ActiveInHierarchy();
  }
  std::string TextAt(std::string_view path) {
    engine::GameObject* o = At(path);
    return o != nullptr && o->GetComponent<engine::Label>() ? o->GetComponent<engine::Label>()->text : "<none>";
  }
  FishingBaseController& Base() { return *FishingBaseController::Instance.Get(); }
  HomeController& Home() { return *HomeController::Instance.Get(); }
  // Interstitials the ad service was asked to load or show.
  int Interstitials() const {
    return adverts_.service->Count("load", "interstitial") + adverts_.service->Count("show", "interstitial");
  }
  // The record as the save file holds it now.
  static ConfigData Saved() { return ConfigManager::ReadFromFile(); }

  FakeAdverts adverts_;
  GameManager* manager_ = nullptr;
  // The cloud copy of the account the fake sign-in opens.
  static constexpr const char* kPlayerId = "00000000CAFE0001";
  void StoreInCloud(const std::string& text) {
    online_.cloud->accounts["GameServices:" + online_.signIn->validCode] = kPlayerId;
    online_.cloud->userData[kPlayerId]["userdata"] = text;
  }
  std::optional<std::string> CloudText() const {
    for (const auto& [identity, id] : online_.cloud->accounts) {
      if (identity != "GameServices:" + online_.signIn->validCode) continue;
      auto data = online_.cloud->userData.find(id);
      if (data == online_.cloud->userData.end() || !data->second.contains("userdata")) return std::nullopt;
      return data->second.at("userdata");
    }
    return std::nullopt;
  }
  engine::ScriptDriver driver_;
};

}  // namespace qmtest
