// The catch's dialogs in the window: the success panel with its markers,
// the task panel, the daily bonus and the rating dialog keep every text
// inside its box in every language at the four aspects.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "GameWindowFixture.h"
#include "catalogs/ExpData.h"
#include "catalogs/FD.h"
#include "fishing/CatchRules.h"
#include "fishing/FishingManager.h"
#include "locations/LocationsData.h"
#include "panel/PlayerPanelController.h"
#include "rules/GameRandom.h"
#include "shell/GameManager.h"

namespace {

using State = FishingManager::FishingState;
using Type = FishingManager::FishingType;

class CatchWindow : public qmtest::GameWindowFixture {
 protected:
  void SetUp() override {
    qmtest::GameWindowFixture::SetUp();
    if (HasFatalFailure()) return;
    ConfigData& user = GameManager::gUserData;
    user.UserTutorial = false;
    user.UserLevel = 20;
    LocationsData::LoadCurrentLocation();
    GoTo("3_FishingPlace");
  }
  void TearDown() override {
    FishingManager::fishingState = State::NoRod;
    qmtest::GameWindowFixture::TearDown();
  }

  engine::GameObject& Place(const char* name) { return *App().Find("FishingPlace")->FindDescendant(name); }
  // A mouse click at a canvas point.
  void ClickAtCanvas(engine::Vec2 canvas) {
    const engine::Vec2 at = App().CanvasToScreen(canvas);
    Backend().QueuePointer({engine::PointerInput::Kind::Down, at});
    Backend().QueuePointer({engine::PointerInput::Kind::Up, at});
    App().RunFrame();
  }
  FishingManager& Fishing() { return *FishingManager::Instance.Get(); }

  // A long name and a record catch, so every marker and button shows; a
  // bait-sized one shows the bait button beside a narrower keep button.
  void Landed(bool dailyBonus = false, bool baitSized = false) {
    // No level-up, no pearls and today's bonus paid, unless a check asks for them.
    ConfigData& user = GameManager::gUserData;
    user.UserStatistics->iTotalFishCount = 0;
    user.UserExp = ExpData::ExpList[static_cast<std::size_t>(user.UserLevel)];
    user.BonusDay = dailyBonus ? 0 : catch_rules::DayOfYear(App().Time().LocalNow());
    // As the player takes it: from the open rods tab, which then closes.
    PlayerPanelController& panel = *PlayerPanelController::Instance.Get();
    if (panel.openPanel != PlayerPanelController::PlayerPanel::Rods) {
      panel.TogglePanel(PlayerPanelController::PlayerPanel::Rods);
    }
    panel.GetRod(Type::Feeder);
    FishingManager::ppFishType = FD::SUDAK;
    FishingManager::ppFishLenght = baitSized ? 12.5f : 64.2f;
    Fishing().RunCatchSequence();
    if (baitSized) Fishing().ShowDoNazivkaButton();
    Place("btnShareFish").SetActive(true);
    Place("imgIsKlad").SetActive(true);
    Place("txtKladAmount").GetComponent<engine::Label>()->text = "12";
  }

};

TEST_F(CatchWindow, TheCatchsDialogsFitInEveryLanguage) {
  EXPECT_THAT(CheckEverywhere([&] { Landed(); }), testing::IsEmpty());
  EXPECT_THAT(CheckEverywhere([&] { Landed(false, true); }), testing::IsEmpty());
  // A finished task with a length and a ticket: the longest texts it has.
  EXPECT_THAT(CheckEverywhere([&] {
                ConfigData& user = GameManager::gUserData;
                user.UserLevel = 20;
                Quest q;
                q.BaseId = user.UserCurrentBase;
                q.TargetFish = FD::SUDAK;
                q.TargetMinLenght = 45;
                q.TargetCount = 1;
                q.PrizeMoney = 1250;
                user.UserQuest = std::vector<Quest>{q};
                Landed();
                Place("oSuccessPanel").SetActive(false);
                Place("oQuest").SetActive(true);
              }),
              testing::IsEmpty());
  EXPECT_THAT(CheckEverywhere([&] {
                Landed(true);
                Place("oSuccessPanel").SetActive(false);
              }),
              testing::IsEmpty());
  for (bool second : {false, true}) {
    EXPECT_THAT(CheckEverywhere([&] {
                  GameManager::gUserData.UserLevel = 4;
                  Fishing().AskRating();
                  if (second) Fishing().AskRating2();
                  Place("oAskRating").SetActive(true);
                }),
                testing::IsEmpty());
  }
}

TEST_F(CatchWindow, KeepClickedThroughTheMousePutsTheFishIntoTheKeepnet) {
  UseAspect(qmtest::kWindowAspects[1]);
  ConfigData& user = GameManager::gUserData;
  user.BonusDay = catch_rules::DayOfYear(App().Time().LocalNow());
  user.UserExp = ExpData::ExpList[static_cast<std::size_t>(user.UserLevel)];
  StaticUtils::UseRandomSeed(5);
  // A whole catch by mouse: the rod from the rods tab, a click on the water,
  // the reel button held through the fight, then "keep".
  ClickMiddle(*App().Find("PlayerPanel/panelBottomIcons/btnRods"));
  ClickMiddle(*App().Find("PlayerPanel/panelsArea/panelRods/oPanelRodFeeder/btnTakeRodFeeder"));
  ASSERT_EQ(FishingManager::fishingState, State::RodTaked);
  ClickAtCanvas({540, 670.0f / 1920.0f * App().CanvasSize().y});
  for (int i = 0; i < 30 * 120 && FishingManager::fishingState != State::Bite; ++i) App().RunFrame();
  ASSERT_EQ(FishingManager::fishingState, State::Bite);
  const engine::Vec2 reel = App().CanvasToScreen(Place("btnKatuha").WorldPosition());
  Backend().QueuePointer({engine::PointerInput::Kind::Down, reel});
  for (int i = 0; i < 30 * 120 && FishingManager::fishingState == State::Bite; ++i) App().RunFrame();
  Backend().QueuePointer({engine::PointerInput::Kind::Up, reel});
  App().RunFrame();
  ASSERT_TRUE(Place("oSuccessPanel").ActiveInHierarchy());
  const int fish = FishingManager::ppFishType;
  Click(Place("btnTakeFish"));
  ASSERT_EQ(user.UserSadok->FishCount, 1);
  EXPECT_EQ(user.UserSadok->aItems.at(0).FishId, fish);
  EXPECT_EQ(user.UserSadok->aItems.at(0).Id, 1);
  EXPECT_FALSE(Place("oSuccessPanel").ActiveInHierarchy());

  // The button takes the click at every aspect, with the bait button beside it or the release button.
  for (const qmtest::WindowAspect& aspect : qmtest::kWindowAspects) {
    for (const float length : {12.5f, 64.2f}) {
      UseAspect(aspect);
      Reload();
      Landed();
      FishingManager::ppFishLenght = length;
      if (length < 30) {
        Fishing().ShowDoNazivkaButton();
      } else {
        Fishing().HideDoNazivkaButton();
      }
      App().RunFrame();
      const int before = user.UserSadok->FishCount;
      Click(Place("btnTakeFish"));
      EXPECT_EQ(user.UserSadok->FishCount, before + 1) << aspect.name << " " << length;
      EXPECT_FALSE(Place("oSuccessPanel").ActiveInHierarchy()) << aspect.name << " " << length;
    }
  }
}

}  // namespace
