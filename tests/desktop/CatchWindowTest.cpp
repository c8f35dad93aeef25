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
  FishingManager& Fishing() { return *FishingManager::Instance.Get(); }

  // A long name and a record catch, so every marker and button shows.
  void Landed(bool dailyBonus = false) {
    // No level-up, no pearls and today's bonus paid, unless a check asks for them.
    ConfigData& user = GameManager::gUserData;
    user.UserStatistics->iTotalFishCount = 0;
    user.UserExp = ExpData::ExpList[static_cast<std::size_t>(user.UserLevel)];
    user.BonusDay = dailyBonus ? 0 : catch_rules::DayOfYear(App().Time().LocalNow());
    PlayerPanelController::Instance->GetRod(Type::Feeder);
    FishingManager::ppFishType = FD::SUDAK;
    FishingManager::ppFishLenght = 64.2f;
    Fishing().RunCatchSequence();
    Place("btnShareFish").SetActive(true);
    Place("imgIsKlad").SetActive(true);
    Place("txtKladAmount").GetComponent<engine::Label>()->text = "12";
  }

};

TEST_F(CatchWindow, TheCatchsDialogsFitInEveryLanguage) {
  EXPECT_THAT(CheckEverywhere([&] { Landed(); }), testing::IsEmpty());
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

}  // namespace
