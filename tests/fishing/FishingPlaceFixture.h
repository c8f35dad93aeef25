#pragma once

// The whole game, headless, brought to the fishing place with a new player's
// save record (feeder, float and spinning rods, worms, groundbait, two lures)
// at the home lake, with the player panel and the gear controller over it.
// The run's draws start from a fixed seed.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "GameSetup.h"
#include "engine/ScriptDriver.h"
#include "fishing/FishingManager.h"
#include "fishing/FishingPlaceController.h"
#include "fishing/GestureManager.h"
#include "locations/LocationsData.h"
#include "persistence/ConfigManager.h"
#include "rules/GameRandom.h"
#include "shell/ShellFixture.h"
#include "panel/PlayerPanelController.h"

namespace fishtest {

using State = FishingManager::FishingState;
using Type = FishingManager::FishingType;

inline void ResetFishingStatics() {
  FishingManager::fishingState = State::NoRod;
  FishingManager::fishingType = Type::Feeder;
  FishingManager::ppNextBiteTime = 0;
  FishingManager::ppNextAfterBiteTime = 0;
  FishingManager::ppSpinningStrikeAfterSec = 0;
  FishingManager::ppFishLenght = 0;
  FishingManager::ppFishType = 0;
  FishingManager::ppFishPower = 0;
  FishingManager::fFishmanPower = 0;
  FishingManager::ppPrikormId = 0;
  FishingManager::fBigFishStartX = 0;
  FishingManager::fBigFishAmplitude = 0;
  FishingManager::bBigFishGoLeft = false;
  FishingManager::catchSequence = nullptr;
  ButtonKatuhaManager::_pressed = false;
}

class FishingPlace : public testing::Test {
 protected:
  // `closeFirstHint`: close a new player's first hint at the water, as most
  // tests want the water free; a walk through the tutorial keeps it.
  explicit FishingPlace(engine::ScreenInfo screen = {}, bool closeFirstHint = true) {
    qmtest::ResetShellStatics();
    ResetFishingStatics();
    ConfigManager::SetDurableWrites(false);
    h.Backend().SetScreen(screen);
    quillmere::SetUpGame(e);
    RunUntil([] { return Manager() != nullptr && Manager()->currentSceneName == "1_Menu" &&
                         Manager()->sceneState == GameManager::SceneState::Run; });
    GameManager::gUserData = ConfigManager::CreateDefaultConfig();
    GameManager::gUserData.UserLanguage = "EN";
    LocationsData::LoadCurrentLocation();
    StaticUtils::UseRandomSeed(7);
    GameManager::SwitchScene("3_FishingPlace");
    RunUntil([] { return Manager()->currentSceneName == "3_FishingPlace" &&
                         Manager()->sceneState == GameManager::SceneState::Run; });
    e.RunFrame();
    fm = FishingManager::Instance.Get();
    EXPECT_NE(fm, nullptr);
    // A new player's first hint covers the water until it is closed.
    if (closeFirstHint) PlayerPanelController::Instance->HideBigMessage();
    GameManager::glMessage.clear();
  }

  ~FishingPlace() override {
    ResetFishingStatics();
    qmtest::ResetShellStatics();
    ConfigManager::SetDurableWrites(true);
  }

  static GameManager* Manager() { return GameManager::Instance.Get(); }
  static ConfigData& User() { return GameManager::gUserData; }

  template <class Done>
  void RunUntil(Done done, int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return;
      e.RunFrame();
    }
    FAIL() << "the condition did not come true in " << maxFrames << " frames";
  }
  void Seconds(double s) { e.RunForSeconds(s); }

  // An object of the scene, or one of the hint hands on their own root.
  engine::GameObject& Obj(const char* name) const {
    engine::GameObject* o = e.Find("FishingPlace")->FindDescendant(name);
    if (o == nullptr && e.Find("FishingHints") != nullptr) o = e.Find("FishingHints")->Find(name);
    if (o == nullptr) throw std::logic_error(std::string("no ") + name);
    return *o;
  }
  bool Active(const char* name) const { return Obj(name).ActiveInHierarchy(); }
  const std::string& Text(const char* name) const { return Obj(name).GetComponent<engine::Label>()->text; }

  // A tap on a canvas point, as a finger would make it.
  void TapAt(engine::Vec2 canvas) {
    h.PointerAt(engine::PointerInput::Kind::Down, canvas);
    h.PointerAt(engine::PointerInput::Kind::Up, canvas);
    e.RunFrame();
  }
  // The canvas point of the centre of water row `row` (0 far, 4 near) in screen column `column`.
  engine::Vec2 RowPoint(int row, int column = 3) const {
    const engine::Vec2 canvas = e.CanvasSize();
    const float refY = 920.0f - 125.0f * static_cast<float>(row);
    return {90.0f + 150.0f * static_cast<float>(column), refY / 1920.0f * canvas.y};
  }

  // Takes a rod as the panel's take-rod button does: the rods panel open,
  // the gear checked, the panel closed again.
  void TakeRod(Type type) {
    PlayerPanelController& panel = *PlayerPanelController::Instance.Get();
    if (panel.openPanel != PlayerPanelController::PlayerPanel::Rods) {
      panel.TogglePanel(PlayerPanelController::PlayerPanel::Rods);
    }
    panel.GetRod(type);
  }

  // Takes a rod and casts on a row; returns once the line is in the water.
  void CastOn(int row, Type type = Type::Feeder, int column = 3) {
    TakeRod(type);
    TapAt(RowPoint(row, column));
    RunUntil([] { return FishingManager::fishingState != State::RodTaked; }, 60);
  }

  // A fish of `length` cm bites on the line out, at this frame.
  void BiteNow(float length) {
    FishingManager::ppFishLenght = length;
    FishingManager::ppNextBiteTime = static_cast<float>(e.Time().GameTime());
    FishingManager::ppSpinningStrikeAfterSec = 0;
    e.RunFrame();
    ASSERT_EQ(FishingManager::fishingState, State::Bite);
  }

  bool Played(const std::string& clip) const {
    const auto& played = e.Sound().Played();
    return std::find(played.begin(), played.end(), clip) != played.end();
  }
  bool Queued(std::string_view key) const {
    const std::string& text = GameManager::GetTranslate(key);
    return std::any_of(GameManager::glMessage.begin(), GameManager::glMessage.end(),
                       [&](const GameMessage& m) { return m.Text == text; });
  }
  bool RodPose(const char* parameter) const { return fm->animatorRod != nullptr && fm->animatorRod->GetBool(parameter); }

  qmtest::KeptUserData kept_;
  qmtest::HeadlessEngine h;
  engine::Engine& e = h.Engine();
  FishingManager* fm = nullptr;
};

}  // namespace fishtest
