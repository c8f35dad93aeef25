#pragma once

// A play scene with the player panel: the game manager, the default record of
// a new player, and the scene "3_FishingPlace" (or another play scene) built
// with the panel and the gear controller, come to rest. A fishing controller
// stand-in records what the panel asks of the fishing place.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ScriptDriver.h"
#include "fishing/FishingManager.h"
#include "inventory/InventoryManager.h"
#include "panel/PlayerPanelController.h"
#include "panel/PlayerPanelScene.h"
#include "persistence/ConfigManager.h"
#include "shell/AudioManager.h"
#include "shell/ShellFixture.h"

namespace qmtest {

// Records the calls the panel and the gear controller make on the fishing place.
class FishingStandIn : public FishingManager {
 public:
  std::vector<std::string> calls;
  void GetRod(FishingType type) override {
    calls.push_back("GetRod " + std::to_string(static_cast<int>(type)));
    fishingState = FishingState::RodTaked;
    fishingType = type;
  }
  void HideNaviButtons() override { calls.push_back("HideNaviButtons"); }
  void ShowNaviButtons() override { calls.push_back("ShowNaviButtons"); }
  void UpdateReelSpeedLabel() override { calls.push_back("UpdateReelSpeedLabel"); }
  void UpdateNazivkaButtonCount() override { calls.push_back("UpdateNazivkaButtonCount"); }

 protected:
  void Awake() override { Instance.Claim(*this); }
};

class PanelScene : public ShellTest {
 protected:
  PanelScene() {
    for (const char* scene : {"3_FishingPlace", "3_Home", "3_Map", "3_Market", "3_Shop"}) {
      OnSceneBuilt(scene, [this, scene](engine::Engine& e) {
        if (std::string(scene) == "3_FishingPlace" && withFishing_) {
          fishing_ = &e.CreateObject("FishingManager").AddComponent<FishingStandIn>();
        }
        PlayerPanelScene::Build(e);
      });
    }
    FishingManager::fishingType = FishingManager::FishingType::Feeder;
    manager_ = &StartInMenu();
    manager_->Object().AddComponent<AudioManager>();
    ConfigData& user = GameManager::gUserData;
    user = ConfigManager::CreateDefaultConfig();
    user.UserLanguage = "EN";
    GameManager::fScreenRatio = 16.0f / 9.0f;
  }
  ~PanelScene() override { FishingManager::fishingType = FishingManager::FishingType::Feeder; }

  void Enter(const std::string& scene = "3_FishingPlace") {
    GoTo(*manager_, scene);
    Engine().RunFrames(2);
    panel_ = PlayerPanelController::Instance.Get();
    gear_ = InventoryManager::Instance.Get();
    ASSERT_NE(panel_, nullptr);
    ASSERT_NE(gear_, nullptr);
  }

  // Runs driver steps; the test fails with the driver's message.
  void Script(const std::string& steps) {
    engine::ScriptDriver driver(Engine(), Backend());
    std::ostringstream out;
    const engine::ScriptResult result = driver.Run(steps, out);
    EXPECT_TRUE(result.ok) << result.message << "\n" << out.str();
  }

  engine::GameObject& At(const std::string& path) {
    engine::GameObject* o = Engine().Find(std::string("PlayerPanel/") + path);
    if (o == nullptr) throw std::logic_error("no object " + path);
    return *o;
  }
  std::string TextAt(const std::string& path) { return At(path).GetComponent<engine::Label>()->text; }
  bool Shown(const std::string& path) { return At(path).ActiveInHierarchy(); }

  // The clips played so far, by name, in order.
  std::vector<std::string> Sounds() {
    std::vector<std::string> names;
    for (const std::string& line : Engine().Sound().Played()) names.push_back(line.substr(0, line.find('@')));
    return names;
  }
  int Played(const std::string& clip) {
    const auto sounds = Sounds();
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), clip));
  }

  static std::string T(const char* key) { return GameManager::GetTranslate(key); }
  static Inventory& Gear() { return GameManager::gUserData.UserInventory.value(); }

  bool withFishing_ = true;
  GameManager* manager_ = nullptr;
  PlayerPanelController* panel_ = nullptr;
  InventoryManager* gear_ = nullptr;
  FishingStandIn* fishing_ = nullptr;
};

}  // namespace qmtest
