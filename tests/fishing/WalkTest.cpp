// Whole visits to the water, played through the scripted driver as a player
// plays them: taps on the panel and the scene, the reel button held and let
// go by the needle, the catch kept; the record checked in memory and on disk.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "CatchFixture.h"
#include "assets/AssetCatalog.h"
#include "base/FishingBaseController.h"
#include "catalogs/ExpData.h"
#include "catalogs/FD.h"
#include "engine/Log.h"
#include "rules/Keepnet.h"
#include "rules/Trips.h"
#include "rules/Tournament.h"

namespace fishtest {
namespace {

constexpr const char* kReel = "FishingPlace/btnKatuha";

class Walk : public FishingPlace {
 protected:
  explicit Walk(bool closeFirstHint = true) : FishingPlace({}, closeFirstHint) {
    cloud_ = std::make_shared<ScriptedCloudSaveService>();
    CloudSaveManager::SetService(cloud_);
  }
  ~Walk() override { CloudSaveManager::SetService(nullptr); }

  // Runs script lines; the test stops at the first that fails.
  void Play(std::string_view script) {
    engine::ScriptDriver driver(e, h.Backend());
    std::ostringstream out;
    const engine::ScriptResult result = driver.Run(script, out);
    ASSERT_TRUE(result.ok) << result.message;
  }
  template <class Done>
  void PlayUntil(Done done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) Play("frames 1\n");
    ASSERT_TRUE(done()) << "not reached in " << maxFrames << " frames";
  }

  // The fight as a player fights it: the reel held, let go as the needle
  // nears the red zone, held again once it has fallen back.
  struct Fight {
    float peak = 0;
    int letGo = 0;
  };
  Fight Reel(int maxFrames = 30 * 180) {
    Fight fight;
    bool holding = true;
    Play(std::string("down ") + kReel + "\n");
    for (int i = 0; i < maxFrames && FishingManager::fishingState == State::Bite; ++i) {
      Play("frames 1\n");
      fight.peak = std::max(fight.peak, fm->fScaleValue);
      if (holding && fm->fScaleValue > 85) {
        Play(std::string("up ") + kReel + "\n");
        holding = false;
        ++fight.letGo;
      } else if (!holding && fm->fScaleValue < 45) {
        Play(std::string("down ") + kReel + "\n");
        holding = true;
      }
    }
    if (holding && e.Find(kReel)->ActiveInHierarchy()) Play(std::string("up ") + kReel + "\n");
    return fight;
  }

  // The record as the save file holds it, once every save handed over is written.
  static ConfigData OnDisk() {
    ConfigManager::WaitForSave();
    return ConfigManager::ReadFromFile();
  }

  std::string Badge(const char* button) const {
    return e.Find(std::string("PlayerPanel/panelBottomIcons/") + button + "/Text")->GetComponent<engine::Label>()->text;
  }

  // Every picture shown and clip played so far is one of the catalogue's.
  void ExpectOnlyCatalogueArt() const {
    for (const std::string& sprite : e.ShownSprites()) {
      EXPECT_NE(assets::FindPicture(sprite), nullptr) << "showed \"" << sprite << "\", which has no art";
    }
    for (const std::string& entry : e.Sound().Played()) {
      const std::string clip = entry.substr(0, entry.rfind('@'));
      EXPECT_NE(assets::FindClip(clip), nullptr) << "played \"" << clip << "\", which has no clip";
    }
  }
  bool Shown(const std::string& sprite) const {
    return e.ShownSprites().count(sprite) > 0;
  }

  std::shared_ptr<ScriptedCloudSaveService> cloud_;
};

// A level-2 player at the river base with a feeder rod: a fish over 40 cm
// fought with the needle kept out of the red, kept, the rod put away, to the
// base and back.
TEST_F(Walk, ALevelTwoFeederCatchAboveFortyCentimetresKeptAndBackAgain) {
  ConfigData& user = User();
  user.UserTutorial = false;
  user.UserLevel = 2;
  user.UserStatistics->iTotalFishCount = 20;
  user.BonusDay = catch_rules::DayOfYear(e.Time().LocalNow());
  // One catch short of level 3.
  user.UserExp = ExpData::ExpList[3] - 1;
  user.UserCurrentBase = 3;
  LocationsData::LoadCurrentLocation();
  ConfigManager::SetDurableWrites(true);

  Play("tap PlayerPanel/panelBottomIcons/btnRods\n"
       "tap PlayerPanel/panelsArea/panelRods/oPanelRodFeeder/btnTakeRodFeeder\n"
       "expect-active FishingPlace/oRodFeeder\n"
       "expect-hidden PlayerPanel/panelsArea/panelRods\n"
       "seed 277\n"
       "tap-at 540 700\n"
       "wait 1\n"
       "expect-active FishingPlace/WaterPanel/fishingPlacePoint\n"
       "expect-active FishingPlace/btnKatuha\n");
  ASSERT_EQ(FishingManager::fishingState, State::WaitingForBite);
  const int fish = FishingManager::ppFishType;
  const float length = FishingManager::ppFishLenght;
  ASSERT_GT(length, 40) << "fish " << fish;
  // The bell, then the strike within its window.
  PlayUntil([] { return FishingManager::fishingState == State::Bite; }, 30 * 120);
  const Fight fight = Reel();
  ASSERT_EQ(FishingManager::fishingState, State::RodTaked) << "the fish was not landed";
  EXPECT_GT(fight.peak, 80) << "the needle never neared the red zone";
  EXPECT_GE(fight.letGo, 1);
  EXPECT_LE(fight.peak, 100);

  // The success panel with the fish, its sound and the level-up.
  Play("expect-active FishingPlace/oSuccessPanel\n"
       "expect-active FishingPlace/oSuccessPanel/btnTakeFish\n"
       "expect-active FishingPlace/oSuccessPanel/btnOutFish\n"
       "expect-hidden FishingPlace/oSuccessPanel/btnDoNazivka\n");
  EXPECT_EQ(e.Find("FishingPlace/oSuccessPanel/imgFish")->GetComponent<engine::Image>()->sprite,
            GameManager::GetFishSprite(fish));
  EXPECT_TRUE(Played("FishSplash@1.000000"));
  EXPECT_TRUE(Played("LevelUp@1.000000"));
  EXPECT_TRUE(e.Find("FishingPlace/psLevelUp")->GetComponent<engine::ParticleEffect>()->IsPlaying());
  EXPECT_EQ(user.UserLevel, 3);
  const bool trophy = length >= FD::FishArray.ById(fish).GrossLength;
  EXPECT_EQ(e.Find("FishingPlace/oSuccessPanel/imgIsGross")->ActiveSelf(), trophy);
  const int exp = fm->iLastAddedExp;
  EXPECT_GT(exp, 0);

  Play("tap FishingPlace/oSuccessPanel/btnTakeFish\n"
       "expect-hidden FishingPlace/oSuccessPanel\n");
  ASSERT_EQ(user.UserSadok->aItems.size(), 1u);
  const SadokItem& kept = user.UserSadok->aItems[0];
  EXPECT_EQ(kept.Id, 1);
  EXPECT_EQ(kept.FishId, fish);
  EXPECT_FLOAT_EQ(kept.FishLenght, length);
  EXPECT_EQ(kept.IsGross, trophy);
  EXPECT_EQ(kept.Exp, exp);
  EXPECT_EQ(Badge("btnSadok"), std::to_string(StaticUtils::GetSadokFullness()) + "%");
  EXPECT_GT(StaticUtils::GetSadokFullness(), 0);
  const ConfigData disk = OnDisk();
  ASSERT_TRUE(disk.UserSadok);
  ASSERT_EQ(disk.UserSadok->aItems.size(), 1u);
  EXPECT_EQ(disk.UserSadok->aItems[0].FishId, fish);
  EXPECT_FLOAT_EQ(disk.UserSadok->aItems[0].FishLenght, length);
  EXPECT_EQ(disk.UserSadok->aItems[0].IsGross, trophy);
  EXPECT_EQ(disk.UserSadok->aItems[0].Exp, exp);
  EXPECT_EQ(disk.UserLevel, 3);

  // Rod away, to the base and back.
  Play("expect-active FishingPlace/btnRodOff\n"
       "tap FishingPlace/btnRodOff\n"
       "expect-hidden FishingPlace/oRodFeeder\n");
  EXPECT_EQ(FishingManager::fishingState, State::NoRod);
  GameManager::CreateMessage("a message from before");
  Play("tap PlayerPanel/oTopBar/btnToBase\n"
       "wait 2\n"
       "expect-active FishingBase/panelLeft/btnToFishingPlace\n"
       "tap FishingBase/panelLeft/btnToFishingPlace\n"
       "wait 2\n"
       "expect-active FishingPlace/ImgBg\n");
  EXPECT_EQ(FishingManager::fishingState, State::NoRod);
  EXPECT_TRUE(GameManager::glMessage.empty());
  FishingPlaceController* place = FishingPlaceController::Instance.Get();
  ASSERT_NE(place, nullptr);
  for (const char* timer : {"UpdateDarkness", "UpdateSoups", "UpdateTripTime", "UpdateTourTime", "UpdateTutorial"}) {
    EXPECT_TRUE(place->IsInvoking(timer)) << timer;
  }
  EXPECT_EQ(e.Find("FishingPlace/ImgBg")->GetComponent<engine::Image>()->sprite, "aBg3");
  EXPECT_TRUE(Shown("aBg3"));
  EXPECT_TRUE(Shown(GameManager::GetFishSprite(fish)));
  ExpectOnlyCatalogueArt();
}

// A new player's first visit: the hints come one by one as the player
// scrolls, opens the rods tab, takes the rod, casts, reels, keeps the fish
// and puts the rod away.
class FirstVisit : public Walk {
 protected:
  FirstVisit() : Walk(false) {}
};

TEST_F(FirstVisit, TheTutorialHintsComeInOrder) {
  ASSERT_TRUE(User().UserTutorial);
  const std::string hint = GameManager::GetTranslate("MSG_TUTORIAL_MOVE_SCREEN");
  const char* hands[] = {"oTutHandOpenRod", "oTutHandTakeRod", "oTutHandRodCast", "oTutHandPull",
                         "oTutHandTakeFish", "oTutRodOff", "oTutHandTakeOut"};
  // Which hands are up, by the scene's objects.
  const auto up = [&] {
    std::vector<std::string> shown;
    for (const char* hand : hands) {
      const engine::GameObject* o = e.Find(std::string("FishingPlace/") + hand);
      if (o->ActiveInHierarchy() && o->GetComponent<engine::Image>()->Enabled()) shown.push_back(hand);
    }
    return shown;
  };
  using Hands = std::vector<std::string>;

  Play(std::string("expect-active PlayerPanel/panelBigMessage\n") +
       "expect-text PlayerPanel/panelBigMessage/txtBigMessage \"" + hint + "\"\n"
       "tap PlayerPanel/panelBigMessage/btnCloseBigMessage\n"
       "wait 1.1\n"
       // Once a visit: closed, it stays closed.
       "expect-hidden PlayerPanel/panelBigMessage\n");
  EXPECT_EQ(up(), Hands{});
  Play("tap FishingPlace/btnMoveScreenRight\n"
       "wait 1.1\n");
  EXPECT_EQ(up(), Hands{"oTutHandOpenRod"});
  Play("tap PlayerPanel/panelBottomIcons/btnRods\n"
       "wait 1.1\n");
  EXPECT_EQ(up(), Hands{"oTutHandTakeRod"});
  Play("tap PlayerPanel/panelsArea/panelRods/oPanelRodFeeder/btnTakeRodFeeder\n"
       "wait 1.1\n");
  EXPECT_EQ(up(), Hands{"oTutHandRodCast"});
  EXPECT_TRUE(Queued("MSG_TUTORIAL_DO_CAST"));
  // The line reaches the water up to half a second after the tap.
  Play("seed 11\n"
       "tap-at 540 670\n"
       "wait 1.6\n");
  ASSERT_EQ(FishingManager::fishingState, State::WaitingForBite);
  EXPECT_EQ(up(), Hands{});
  PlayUntil([] { return FishingManager::fishingState == State::Bite; }, 30 * 120);
  Play("wait 1.1\n");
  EXPECT_EQ(up(), Hands{"oTutHandPull"});
  // The hand points at the reel button from below it, on the rod's side.
  EXPECT_EQ(e.Find("FishingPlace/oTutHandPull")->geometry.position, (engine::Vec2{410, -576}));
  Play(std::string("down ") + kReel + "\n");
  PlayUntil([] { return FishingManager::fishingState == State::RodTaked; }, 30 * 120);
  // The reel button goes with the landing, and the finger with it.
  Play("expect-hidden " + std::string(kReel) + "\n"
       "wait 1.1\n"
       "expect-active FishingPlace/oSuccessPanel\n");
  EXPECT_EQ(up(), Hands{"oTutHandTakeFish"});
  Play("tap FishingPlace/oSuccessPanel/btnTakeFish\n"
       "wait 1.1\n");
  EXPECT_EQ(User().UserSadok->FishCount, 1);
  EXPECT_EQ(up(), Hands{"oTutRodOff"});
  Play("tap FishingPlace/btnRodOff\n"
       "wait 1.1\n");
  EXPECT_EQ(FishingManager::fishingState, State::NoRod);
  EXPECT_EQ(up(), Hands{"oTutHandTakeOut"});
  // The first catch of a day pays no bonus in the tutorial.
  EXPECT_FALSE(e.Find("FishingPlace/oDailyBonus")->ActiveSelf());
  EXPECT_TRUE(Shown("sTutHand"));
  ExpectOnlyCatalogueArt();
}

}  // namespace
}  // namespace fishtest
