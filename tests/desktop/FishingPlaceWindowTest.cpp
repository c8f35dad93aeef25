// The fishing place in the window: every text inside its box at the four
// aspects in every language, with the line out, a catch on the panel and the
// dialogs open; and a click on the water and a held reel button through real
// mouse events.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameWindowFixture.h"
#include "catalogs/FD.h"
#include "fishing/FishingManager.h"
#include "locations/LocationsData.h"
#include "panel/PlayerPanelController.h"
#include "shell/GameManager.h"

namespace {

using State = FishingManager::FishingState;

class FishingPlaceWindow : public qmtest::GameWindowFixture {
 protected:
  void SetUp() override {
    qmtest::GameWindowFixture::SetUp();
    if (HasFatalFailure()) return;
    ConfigData& user = GameManager::gUserData;
    user.UserInventory->HasDepthmeter = true;
    // Past the tutorial, whose first hint would cover the screen.
    user.UserTutorial = false;
    user.UserStatistics->iTotalFishCount = 3;
    LocationsData::LoadCurrentLocation();
    GoTo("3_FishingPlace");
  }
  void TearDown() override {
    ButtonKatuhaManager::_pressed = false;
    FishingManager::fishingState = State::NoRod;
    qmtest::GameWindowFixture::TearDown();
  }

  engine::GameObject& Object(const std::string& path) {
    engine::GameObject* found = App().Find(path);
    if (found == nullptr) throw std::logic_error("no object " + path);
    return *found;
  }
  engine::GameObject& Place(const char* name) { return *Object("FishingPlace").FindDescendant(name); }

  // Through the panel's buttons, as a player takes a rod.
  void TakeFeeder() {
    ClickMiddle(Object("PlayerPanel/panelBottomIcons/btnRods"));
    ClickMiddle(Object("PlayerPanel/panelsArea/panelRods/oPanelRodFeeder/btnTakeRodFeeder"));
  }
  // A real mouse click at the middle of the element's rectangle (the panel's
  // buttons have their pivot on an edge).
  void ClickMiddle(const engine::GameObject& object) {
    const engine::Rect r = object.LocalRect();
    ClickAt(object.CanvasTransform().Apply({r.x + r.width / 2, r.y + r.height / 2}));
  }
  // A mouse click at a canvas point.
  void ClickAt(engine::Vec2 canvas) {
    const engine::Vec2 at = App().CanvasToScreen(canvas);
    Backend().QueuePointer({engine::PointerInput::Kind::Down, at});
    Backend().QueuePointer({engine::PointerInput::Kind::Up, at});
    App().RunFrame();
  }
  // Water row 2, screen column 3, on this window's canvas.
  engine::Vec2 Water() { return {540, 670.0f / 1920.0f * App().CanvasSize().y}; }

  void Shot(const std::string& name) { Draw(std::filesystem::path(QM_BINARY_DIR) / "tests" / (name + ".png")); }
};

TEST_F(FishingPlaceWindow, TextsFitWithTheLineOutACatchShownAndTheDialogsOpen) {
  // The line in the water with the depth meter, and the trailer's two buttons.
  EXPECT_THAT(CheckEverywhere([&] {
                TakeFeeder();
                ClickAt(Water());
                App().RunForSeconds(1);
                Place("btnSleepInCar").SetActive(true);
                Place("btnMoveFishToCar").SetActive(true);
              }),
              testing::IsEmpty());
  // A landed catch on the success panel (the catch's own screens show it).
  EXPECT_THAT(CheckEverywhere([&] {
                TakeFeeder();
                ClickAt(Water());
                App().RunForSeconds(1);
                FishingManager::fishingState = State::Bite;
                FishingManager::ppFishType = FD::SUDAK;
                FishingManager::ppFishLenght = 64.2f;
                FishingManager::fFishmanPower = 5;
                ButtonKatuhaManager::_pressed = true;
                for (int i = 0; i < 600 && FishingManager::fishingState == State::Bite; ++i) App().RunFrame();
                Place("oSuccessPanel").SetActive(true);
              }),
              testing::IsEmpty());
  // The repair notice and the rest panel (never both at once in play).
  EXPECT_THAT(CheckEverywhere([&] { Place("oRepair").SetActive(true); }), testing::IsEmpty());
  EXPECT_THAT(CheckEverywhere([&] { Place("oSleepPanel").SetActive(true); }), testing::IsEmpty());
}

TEST_F(FishingPlaceWindow, AClickOnTheWaterCastsAndAHeldReelButtonReels) {
  UseAspect(qmtest::kWindowAspects[1]);
  App().RunFrames(5);
  Shot("fishing-place");
  TakeFeeder();
  ASSERT_EQ(FishingManager::fishingState, State::RodTaked);
  Shot("fishing-rod-taken");
  ClickAt(Water());
  App().RunForSeconds(1);
  ASSERT_EQ(FishingManager::fishingState, State::WaitingForBite);
  EXPECT_TRUE(Place("fishingPlacePoint").ActiveInHierarchy());
  Shot("fishing-line-out");

  const engine::Vec2 reel = App().CanvasToScreen(Place("btnKatuha").WorldPosition());
  Backend().QueuePointer({engine::PointerInput::Kind::Down, reel});
  App().RunFrame();
  EXPECT_TRUE(ButtonKatuhaManager::_pressed);
  EXPECT_EQ(FishingManager::fishingState, State::PullBait);
  const float before = Place("fishingPlacePoint").WorldPosition().y;
  App().RunFrames(10);
  EXPECT_LT(Place("fishingPlacePoint").WorldPosition().y, before);  // the bait comes closer
  Backend().QueuePointer({engine::PointerInput::Kind::Up, reel});
  App().RunFrame();
  EXPECT_FALSE(ButtonKatuhaManager::_pressed);
  EXPECT_EQ(FishingManager::fishingState, State::WaitingForBite);

  // A fight, to be looked at.
  FishingManager::fishingState = State::Bite;
  FishingManager::ppFishLenght = 90;
  FishingManager::ppFishPower = 0.6f;
  Backend().QueuePointer({engine::PointerInput::Kind::Down, reel});
  App().RunFrames(20);
  Shot("fishing-fight");
  Backend().QueuePointer({engine::PointerInput::Kind::Up, reel});
  App().RunFrame();
}

}  // namespace
