#pragma once

// The fishing place with a rod in hand and the catch sequence run directly on
// a chosen fish: the tutorial is over, today's daily bonus already paid, and
// every draw of the catch comes from a script.

#include <memory>

#include "FishingPlaceFixture.h"
#include "ScriptedDraws.h"
#include "catalogs/FD.h"
#include "catalogs/ExpData.h"
#include "fishing/CatchRules.h"
#include "services/FakeOnlineServices.h"

namespace fishtest {

// The fakes go in before the game's run-long objects are made, so the cloud
// save's clients are theirs.
struct OnlineFakes {
  services::FakeOnlineServices online_;
};

class CatchPlace : protected OnlineFakes, public FishingPlace {
 protected:
  explicit CatchPlace(engine::ScreenInfo screen = {}) : FishingPlace(screen) {
    User().UserTutorial = false;
    User().BonusDay = catch_rules::DayOfYear(e.Time().LocalNow());
    fm->catchDraws = &draws;
    ConfigManager::SetDurableWrites(false);
  }
  ~CatchPlace() override {
    if (FishingManager* live = FishingManager::Instance.Get()) live->catchDraws = nullptr;
  }

  // Lands a fish of that species and length with a rod of that type in hand.
  void Land(int fish, float length, Type type = Type::Feeder) {
    if (FishingManager::fishingState == State::NoRod || FishingManager::fishingType != type) {
      fm->HideRod();
      TakeRod(type);
    }
    FishingManager::ppFishType = fish;
    FishingManager::ppFishLenght = length;
    fm->RunCatchSequence();
  }

  // A level with room for several catches before the next one.
  void AtLevel(int level) {
    User().UserLevel = level;
    User().UserExp = ExpData::ExpList[static_cast<std::size_t>(level)];
  }

  const std::string& BigMessage() const { return PlayerPanelController::Instance->txtBigMessage->text; }
  bool BigMessageShown() const { return PlayerPanelController::Instance->panelBigMessage->ActiveSelf(); }
  const std::string& PairText(const char* path) const {
    return e.Find("FishingPlace")->Find(path)->GetComponent<engine::Label>()->text;
  }
  static int Saves() { return ConfigManager::SaveCount(); }

  ScriptedDraws draws;
  int Uploads() const { return online_.cloud->Calls(services::BackendOp::UpdateUserData); }
};

}  // namespace fishtest
