#include "GameSetup.h"

#include <stdexcept>
#include <vector>

#include "base/FishingBaseScene.h"
#include "base/HomeScene.h"
#include "base/FishingBaseController.h"
#include "base/MapScene.h"
#include "base/MarketController.h"
#include "base/MarketScene.h"
#include "base/ShopController.h"
#include "base/ShopScene.h"
#include "engine/Engine.h"
#include "fishing/FishingPlaceScene.h"
#include "inventory/InventoryManager.h"
#include "menu/MenuScene.h"
#include "menu/ScreenshotJPG.h"
#include "panel/PlayerPanelController.h"
#include "panel/PlayerPanelScene.h"
#include "shell/ui/HideWhileShown.h"
#include "shell/ui/PanelStack.h"
#include "shell/ui/ScreenLayout.h"
#include "rules/GameRandom.h"
#include "services/CASManager.h"
#include "services/LocalOnlineServices.h"
#include "services/SaveManager.h"
#include "shell/AudioManager.h"
#include "shell/GameManager.h"
#include "shell/ScreenChangeWatcher.h"

namespace quillmere {

namespace {

constexpr std::string_view kSceneNames[] = {
    GameManager::SCENE_MENU, GameManager::SCENE_FISHING_BASE, GameManager::SCENE_FISHING_PLACE,
    GameManager::SCENE_HOME, GameManager::SCENE_MARKET,       GameManager::SCENE_SHOP,
    GameManager::SCENE_MAP};

// The play scenes carry the player panel over their own screen.
engine::SceneBuilder WithPlayerPanel(engine::SceneBuilder screen) {
  return [screen = std::move(screen)](engine::Engine& e) {
    if (screen) screen(e);
    PlayerPanelScene::Build(e);
  };
}

// While a pull-up panel stands over the home its backdrop hides the home's
// close and back buttons, so the panel's own close button is the one shown.
void CoverHomeButtonsWithPanels(engine::Engine& e) {
  engine::GameObject* home = e.Find("Home");
  engine::GameObject* panel = e.Find("PlayerPanel");
  if (home == nullptr || panel == nullptr) throw std::logic_error("the home is built without its player panel");
  std::vector<engine::GameObject*> covered;
  for (const char* path : {"btnClose", "panelKitchen/btnBackFromKitchen"}) covered.push_back(&ui::RequireObject(*home, path));
  ui::RequireObject(*panel, "oDarkBg").AddComponent<ui::HideWhileShown>(covered);
}

// The fishing place's dialogs and the player panel's big message may all be
// raised by one catch: one stack, so each shows alone with its own button.
void StackFishingDialogs(engine::Engine& e) {
  engine::GameObject* place = e.Find("FishingPlace");
  engine::GameObject* panel = e.Find("PlayerPanel");
  if (place == nullptr || panel == nullptr) throw std::logic_error("the fishing place is built without its player panel");
  std::vector<engine::GameObject*> dialogs;
  for (const char* path : {"oRepair", "oQuest", "oAskRating", "oDailyBonus"}) dialogs.push_back(&ui::RequireObject(*place, path));
  dialogs.push_back(&ui::RequireObject(*panel, "panelBigMessage"));
  ui::StackPanels(dialogs);
}

}  // namespace

void LinkScreens() {
  PlayerNotices::Screen.Install([]() -> PlayerNotices* { return PlayerPanelController::Instance.Get(); });
  TourStandingsBoard::Screen.Install([]() -> TourStandingsBoard* { return PlayerPanelController::Instance.Get(); });
  GearInUse::Screen.Install([]() -> GearInUse* { return InventoryManager::Instance.Get(); });
  RecordCaches::Screen.Install([]() -> RecordCaches* { return InventoryManager::Instance.Get(); });
  CloudSaveScreen::Screen.Install([]() -> CloudSaveScreen* { return FishingBaseController::Instance.Get(); });
  CASManager::shopReward.screen.Install([]() -> AdRewardPayee* { return ShopController::Instance.Get(); });
  CASManager::shopReward.recordAlone = [] { ShopController::GiveBaitReward(); };
  CASManager::marketReward.screen.Install([]() -> AdRewardPayee* { return MarketController::Instance.Get(); });
  CASManager::marketReward.recordAlone = [] { MarketController::SellAllKeptFish(true); };
}

void CreateRunObjects(engine::Engine& engine) {
  // The sound service sits on the game manager's object, which survives every
  // scene load, so every scene can play sounds.
  engine::GameObject& manager = engine.CreateObject("GameManager");
  manager.AddComponent<GameManager>();
  manager.AddComponent<AudioManager>();
  // The developers' screenshot tool; only the driver's `run capture-jpg` starts it.
  engine.CreateObject("ScreenshotJPG").AddComponent<ScreenshotJPG>();
  engine.CreateObject("CASManager").AddComponent<CASManager>();
  engine.CreateObject("SaveManager").AddComponent<SaveManager>();
}

std::vector<std::string> FirstFramePictures() { return {std::string(menu::kBackdropPicture)}; }

void SetUpGame(engine::Engine& engine) {
  // What the game keeps below its data folder is private at every start,
  // whatever its rights were (the engine has made the folder itself so).
  services::LocalCloudBackend::MakeStorePrivate(engine.DataFolder());
  ScreenshotJPG::MakeFolderPrivate(engine.DataFolder());
  LinkScreens();
  for (std::string_view name : kSceneNames) {
    if (name == GameManager::SCENE_MENU) {
      engine.RegisterScene(std::string(name), [](engine::Engine& e) {
        CreateRunObjects(e);
        menu::BuildMenuScene(e);
      });
    } else if (name == GameManager::SCENE_FISHING_BASE) {
      // The base screen has its own clock and message panel, no player panel.
      engine.RegisterScene(std::string(name), BuildFishingBaseScene);
    } else if (name == GameManager::SCENE_FISHING_PLACE) {
      engine.RegisterScene(std::string(name), [](engine::Engine& e) {
        WithPlayerPanel(&BuildFishingPlace)(e);
        StackFishingDialogs(e);
      });
    } else if (name == GameManager::SCENE_HOME) {
      engine.RegisterScene(std::string(name), [](engine::Engine& e) {
        WithPlayerPanel(BuildHomeScene)(e);
        CoverHomeButtonsWithPanels(e);
      });
    } else if (name == GameManager::SCENE_MAP) {
      engine.RegisterScene(std::string(name), WithPlayerPanel(MapScene::Build));
    } else if (name == GameManager::SCENE_MARKET) {
      engine.RegisterScene(std::string(name), WithPlayerPanel(MarketScene::Build));
    } else if (name == GameManager::SCENE_SHOP) {
      engine.RegisterScene(std::string(name), WithPlayerPanel(ShopScene::Build));
    } else if (name != GameManager::SCENE_FISHING_BASE) {
      engine.RegisterScene(std::string(name), WithPlayerPanel(nullptr));
    } else {
      engine.RegisterScene(std::string(name), [](engine::Engine&) {});
    }
  }
  // The engine says where the run's draws start (a fixed seed when headless).
  engine.SetGameSeeder(&StaticUtils::UseRandomSeed);
  // A resized window or a new safe area reaches the game through its watcher.
  engine.ScreenChanged().Add(&ScreenChangeWatcher::OnScreenOrSafeAreaChanged);
  engine.LoadSceneAsync(GameManager::SCENE_MENU);
}

}  // namespace quillmere
