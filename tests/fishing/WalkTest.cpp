// Whole visits to the water, played through the scripted driver as a player
// plays them: taps on the panel and the scene, the reel button held and let
// go by the needle, the catch kept; the record checked in memory and on disk.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "shell/ui/ScreenLayout.h"
#include "CatchFixture.h"
#include "assets/AssetCatalog.h"
#include "base/FishingBaseController.h"
#include "catalogs/ExpData.h"
#include "catalogs/FD.h"
#include "engine/Log.h"
#include "rules/Keepnet.h"
#include "rules/Trips.h"
#include "rules/Tournament.h"
#include "text/FillPlaceholders.h"

namespace fishtest {
namespace {

constexpr const char* kReel = "FishingPlace/btnKatuha";

class Walk : protected OnlineFakes, public FishingPlace {
 protected:
  explicit Walk(bool closeFirstHint = true) : FishingPlace({}, closeFirstHint) {}

  // Runs script lines; the test stops at the first that fails.
  void Play(std::string_view script) {
    engine::ScriptDriver driver(e, h.Backend());
    std::ostringstream out;
    const engine::ScriptResult result = driver.Run(script, out);
    // The walk goes no further than its first failed step.
    if (!result.ok) throw std::runtime_error(result.message);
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

// A day's first catch that finishes a task and brings level 4: the daily
// bonus and the task panel over the success panel, each closed by its own
// button as a player taps them; then the keep brings the rating dialog,
// whose first answer asks the second question.
TEST_F(Walk, ADaysFirstCatchFinishesATaskAndLevelsUpThenTheRatingAsks) {
  ConfigData& user = User();
  user.UserTutorial = false;
  user.UserLevel = 3;
  user.UserExp = ExpData::ExpList[4] - 1;
  user.UserStatistics->iTotalFishCount = 20;
  user.BonusDay = 0;
  user.UserCurrentBase = 3;
  LocationsData::LoadCurrentLocation();
  ConfigManager::SetDurableWrites(true);
  Play("tap PlayerPanel/panelBottomIcons/btnRods\n"
       "tap PlayerPanel/panelsArea/panelRods/oPanelRodFeeder/btnTakeRodFeeder\n"
       "seed 277\n"
       "tap-at 540 700\n"
       "wait 1\n");
  ASSERT_EQ(FishingManager::fishingState, State::WaitingForBite);
  // The task this player took at the base: one fish of the species on the line.
  Quest task;
  task.BaseId = 3;
  task.TargetFish = FishingManager::ppFishType;
  task.TargetCount = 1;
  task.PrizeMoney = 100;
  user.UserQuest = std::vector<Quest>{task};
  const float money = user.UserMoney;
  PlayUntil([] { return FishingManager::fishingState == State::Bite; }, 30 * 120);
  Reel();
  ASSERT_EQ(FishingManager::fishingState, State::RodTaked) << "the fish was not landed";

  Play("expect-active FishingPlace/oSuccessPanel\n"
       // The bonus, raised last, shows alone; the task's dialog waits for its button.
       "expect-active FishingPlace/oDailyBonus\n"
       "expect-hidden FishingPlace/oQuest\n"
       "expect-hidden FishingPlace/oAskRating\n"
       "tap FishingPlace/oDailyBonus/Button\n"
       "expect-hidden FishingPlace/oDailyBonus\n"
       "expect-active FishingPlace/oQuest\n"
       "expect-text FishingPlace/oQuest/Title \"" + GameManager::GetTranslate("LBL_QUEST_COMPLETE") + "\"\n"
       "tap FishingPlace/oQuest/btnOk\n"
       "expect-hidden FishingPlace/oQuest\n"
       "expect-active FishingPlace/oSuccessPanel\n");
  EXPECT_EQ(user.UserLevel, 4);
  EXPECT_TRUE(user.UserQuest->empty());
  EXPECT_EQ(user.BonusAmount, 1);
  // The task's prize, the day's first coin and the new level's.
  EXPECT_FLOAT_EQ(user.UserMoney, money + 100 + 1 + 4);
  EXPECT_TRUE(Played("AddCoins@1.000000"));

  Play("tap FishingPlace/oSuccessPanel/btnTakeFish\n"
       "expect-active FishingPlace/oAskRating\n"
       "expect-text FishingPlace/oAskRating/Title \"" + GameManager::GetTranslate("LBL_RATE_1") + "\"\n"
       "tap FishingPlace/oAskRating/btnOk\n"
       "expect-active FishingPlace/oAskRating\n"
       "expect-text FishingPlace/oAskRating/Title \"" + GameManager::GetTranslate("LBL_RATE_2") + "\"\n"
       "expect-text FishingPlace/oAskRating/btnNo/Text \"" + GameManager::GetTranslate("LBL_RATE_LATER") + "\"\n"
       "tap FishingPlace/oAskRating/btnNo\n"
       "expect-hidden FishingPlace/oAskRating\n");
  EXPECT_TRUE(Played("Accept@1.000000"));
  EXPECT_FALSE(user.UserRatedUs);
  const ConfigData disk = OnDisk();
  EXPECT_EQ(disk.UserLevel, 4);
  EXPECT_TRUE(disk.UserQuest && disk.UserQuest->empty());
  EXPECT_EQ(disk.BonusDay, catch_rules::DayOfYear(e.Time().LocalNow()));
  ASSERT_TRUE(disk.UserSadok);
  EXPECT_EQ(disk.UserSadok->aItems.size(), 1u);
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
      const engine::GameObject* o = e.Find(std::string("FishingHints/") + hand);
      if (o->ActiveInHierarchy() && o->GetComponent<engine::Image>()->Enabled()) shown.push_back(hand);
    }
    return shown;
  };
  using Hands = std::vector<std::string>;
  // The hands lie above the player panel, whose rods tab and buttons they point at.
  const std::vector<engine::GameObject*> roots = e.RootsInDrawOrder();
  const auto at = [&](const char* name) {
    return std::find_if(roots.begin(), roots.end(), [&](engine::GameObject* r) { return r->Name() == name; });
  };
  ASSERT_NE(at("FishingHints"), roots.end());
  EXPECT_GT(at("FishingHints"), at("PlayerPanel"));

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
  // The hand points down at the reel button from just above it, on the rod's side, clear of it.
  {
    const engine::GameObject& hand = *e.Find("FishingHints/oTutHandPull");
    const engine::GameObject& reel = *e.Find(kReel);
    const float handBottom = hand.WorldPosition().y - hand.geometry.size.y / 2;
    const float reelTop = reel.WorldPosition().y + reel.geometry.size.y / 2;
    EXPECT_GE(handBottom, reelTop);
    EXPECT_LE(handBottom, reelTop + 12);
    EXPECT_NEAR(hand.WorldPosition().x, reel.WorldPosition().x, 8);
    EXPECT_GT(reel.WorldPosition().x, e.CanvasSize().x / 2) << "the rod on the left, the reel on the right";
  }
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

// With the trailer at a base without a house: a full fatigue refused and
// rested away in the car, a full keepnet refused and moved into the car's
// trunk; then, without the trailer, an ended stay refuses the cast.
TEST_F(Walk, TheTrailersRestAndTrunkAndAStayThatEnds) {
  ConfigData& user = User();
  user.UserTutorial = false;
  user.UserStatistics->iTotalFishCount = 20;
  user.BonusDay = catch_rules::DayOfYear(e.Time().LocalNow());
  user.UserCurrentBase = 3;
  LocationsData::LoadCurrentLocation();
  user.UserProperty->TransportId = 3;
  user.UserCarTrunk = Sadok{};
  ConfigManager::SetDurableWrites(true);
  const auto take = "tap PlayerPanel/panelBottomIcons/btnRods\n"
                    "tap PlayerPanel/panelsArea/panelRods/oPanelRodFeeder/btnTakeRodFeeder\n";

  // Too tired to cast: the car offers a bed.
  user.UserTiredness = 100;
  Play(std::string(take) +
       "expect-hidden FishingPlace/btnSleepInCar\n"
       // A tap is a cast once no second one follows within 0.3 s.
       "tap-at 540 700\n"
       "wait 0.5\n"
       "expect-active FishingPlace/btnSleepInCar\n");
  EXPECT_TRUE(Queued("MSG_FULL_TIREDNESS"));
  EXPECT_EQ(FishingManager::fishingState, State::RodTaked);
  Play("tap FishingPlace/btnSleepInCar\n"
       "expect-active FishingPlace/oSleepPanel\n"
       "expect-hidden FishingPlace/btnSleepInCar\n"
       "expect-hidden FishingPlace/oRodFeeder\n");
  EXPECT_EQ(FishingManager::fishingState, State::NoRod);
  const engine::ParticleEffect& rest = *e.Find("FishingPlace/oSleepPanel/psRest")->GetComponent<engine::ParticleEffect>();
  EXPECT_TRUE(rest.IsPlaying());
  // 4.9 a real second from 100, the first step at once: rested after 20 s.
  Play("wait 19.5\n"
       "expect-active FishingPlace/oSleepPanel\n"
       "wait 1\n"
       "expect-hidden FishingPlace/oSleepPanel\n");
  EXPECT_EQ(user.UserTiredness, 0);
  EXPECT_TRUE(Queued("MSG_TIREDNESS_ABSENT"));
  EXPECT_FALSE(rest.IsPlaying());
  EXPECT_EQ(OnDisk().UserTiredness, 0);

  // A full keepnet: the catch so far goes to the trunk, and fishing goes on.
  Sadok& keepnet = *user.UserSadok;
  while (StaticUtils::GetSadokFullness() < 100) {
    SadokItem item;
    item.Id = static_cast<int>(keepnet.aItems.size()) + 1;
    item.FishId = FD::SUDAK;
    item.FishLenght = 50;
    keepnet.aItems.push_back(item);
    keepnet.FishCount += 1;
    keepnet.FishLenghtSum += 50;
  }
  const std::size_t full = keepnet.aItems.size();
  GameManager::glMessage.clear();
  Play(std::string(take) +
       "tap-at 540 700\n"
       "wait 0.5\n"
       "expect-active FishingPlace/btnMoveFishToCar\n");
  EXPECT_TRUE(Queued("MSG_SADOK_IS_FULL"));
  EXPECT_EQ(FishingManager::fishingState, State::RodTaked);
  Play("tap FishingPlace/btnMoveFishToCar\n"
       "expect-hidden FishingPlace/btnMoveFishToCar\n");
  EXPECT_TRUE(Queued("MSG_FISH_MOVED_TO_CAR"));
  EXPECT_EQ(Badge("btnSadok"), "0%");
  EXPECT_EQ(user.UserSadok->FishCount, 0);
  EXPECT_EQ(user.UserCarTrunk->aItems.size(), full);
  const ConfigData disk = OnDisk();
  EXPECT_EQ(disk.UserCarTrunk->aItems.size(), full);
  EXPECT_TRUE(disk.UserSadok->aItems.empty());
  Play("tap-at 540 700\n"
       "wait 1\n");
  EXPECT_EQ(FishingManager::fishingState, State::WaitingForBite);
  // The bait reeled back in: the rod in hand again.
  Play(std::string("down ") + kReel + "\n");
  PlayUntil([] { return FishingManager::fishingState == State::RodTaked; }, 30 * 30);

  // Without the trailer, a paid stay that runs out while a rod is out ends
  // the fishing here until another day is paid.
  user.UserProperty->TransportId = 0;
  std::int64_t& stay = user.UserTripEndTimeList[2];
  stay = 3;
  Play("wait 5.1\n"
       "expect-active FishingPlace/oTimeLeft\n"
       "expect-text FishingPlace/oTimeLeft/txtTripTimeLeft \"" + GameManager::GetTranslate("MSG_TRIP_FINISHED") +
       "\"\n");
  EXPECT_EQ(stay, -1);
  EXPECT_EQ(OnDisk().UserTripEndTimeList[2], -1);
  Play("tap-at 540 700\n"
       "wait 1\n"
       "wait 5.1\n"
       "expect-active FishingPlace/oTimeLeft\n");
  EXPECT_TRUE(Queued("MSG_CONTINUE_TRIP"));
  EXPECT_EQ(FishingManager::fishingState, State::RodTaked);
  EXPECT_EQ(stay, -1);
  ExpectOnlyCatalogueArt();
}

// A tournament joined from the panel and played out with a rod in hand:
// the bots' catches come as messages and log lines, the finish tells the
// result, pays by it and saves.
TEST_F(Walk, ATournamentJoinedFromThePanelPlayedToItsEnd) {
  ConfigData& user = User();
  user.UserTutorial = false;
  user.UserLevel = 6;
  user.UserMoney = 500;
  user.UserStatistics->iTotalFishCount = 20;
  user.BonusDay = catch_rules::DayOfYear(e.Time().LocalNow());
  ConfigManager::SetDurableWrites(true);
  engine::Log::Clear();
  const std::string tour = "PlayerPanel/panelsArea/panelPersona/oPersonToutnament/";

  // The base draws the three offers; back at the water the player joins the count tournament.
  Play("tap PlayerPanel/oTopBar/btnToBase\n"
       "wait 2\n"
       "tap FishingBase/panelLeft/btnToFishingPlace\n"
       "wait 2\n"
       "tap PlayerPanel/panelBottomIcons/btnPersona\n"
       "tap PlayerPanel/panelsArea/panelPersona/btnPersonaTournament\n"
       "expect-active " + tour + "oTourAvailListPanel\n"
       "tap " + tour + "oTourAvailListPanel/btnTourJoin3\n"
       "expect-active " + tour + "oTourMessage\n"
       "seed 21\n"
       "tap " + tour + "oTourMessage/btnTourConfirmMessage\n"
       "expect-hidden " + tour + "oTourMessage\n"
       "expect-active " + tour + "oTourCurrentPanel\n");
  ASSERT_TRUE(StaticUtils::IsTournamentRunning());
  const CurrentTour joined = *user.currentTour;
  EXPECT_EQ(joined.TourType, 3);
  EXPECT_EQ(joined.Fee, 12);
  EXPECT_FLOAT_EQ(user.UserMoney, 500 - 12);
  EXPECT_EQ(joined.EndTime, FishingBaseController::TOUR_DURATION_GAME_SECONDS);
  ASSERT_TRUE(FishingBaseController::Bot1BiteTimes);
  EXPECT_TRUE(OnDisk().currentTour.has_value());

  // Without a rod out the clock stands still (two of its ticks; shorter
  // than the advert layer's start, whose banner lies over the bottom row).
  Play("tap PlayerPanel/panelsArea/panelPersona/btnClosePerson\n"
       "wait 10\n");
  EXPECT_EQ(user.currentTour->EndTime, joined.EndTime);

  // With the rod in hand: 70 game seconds every 5 s, 14400 in all.
  Play("tap PlayerPanel/panelBottomIcons/btnRods\n"
       "tap PlayerPanel/panelsArea/panelRods/oPanelRodFeeder/btnTakeRodFeeder\n"
       "wait 500\n");
  ASSERT_TRUE(StaticUtils::IsTournamentRunning());
  EXPECT_LT(user.currentTour->EndTime, joined.EndTime - 70 * 90);
  Play("wait 540\n");
  EXPECT_FALSE(StaticUtils::IsTournamentRunning());

  // The bots' catches, each told with the fish and the bot's name.
  const Fish& fish = FD::FishArray.ById(joined.FishId);
  const std::string fishName = GameManager::GetTranslate(fish.Name);
  int told = 0;
  for (const GameMessage& m : GameManager::glMessage) {
    if (m.Text.find(fishName) == std::string::npos) continue;
    for (const TourMember* bot : {&joined.Bot1, &joined.Bot2, &joined.Bot3, &joined.Bot4}) {
      if (m.Text.find(bot->Name) != std::string::npos) ++told;
    }
  }
  EXPECT_GT(told, 0);
  Play("expect-log \"[TOUR] Bot \"\n");

  // Each bot's count, by its last "caught one more fish (now N)" line.
  const TourMember* bots[] = {&joined.Bot1, &joined.Bot2, &joined.Bot3, &joined.Bot4};
  int counts[4] = {0, 0, 0, 0};
  for (const std::string& line : engine::Log::Lines()) {
    for (int i = 0; i < 4; ++i) {
      const std::string head = "[TOUR] Bot " + bots[i]->Name + " caught one more fish (now ";
      if (line.rfind(head, 0) == 0) counts[i] = std::stoi(line.substr(head.size()));
    }
  }
  // One message for every fish a bot caught.
  EXPECT_EQ(told, counts[0] + counts[1] + counts[2] + counts[3]);
  const int best = *std::max_element(std::begin(counts), std::end(counts));
  ASSERT_GT(best, 0) << "no bot caught anything";
  const int winner = static_cast<int>(std::find(std::begin(counts), std::end(counts), best) - std::begin(counts));

  // The player caught nothing: the first bot with the best count wins, and the fee stays paid.
  EXPECT_EQ(user.TourTotal, 1);
  EXPECT_EQ(user.TourWin, 0);
  EXPECT_EQ(user.TourTie, 0);
  EXPECT_EQ(GameManager::glMessage.front().Text,
            FillPlaceholders(GameManager::GetTranslate("TOURNAMENTS_WIN"), {{"{1}", bots[winner]->Name}}));
  EXPECT_FLOAT_EQ(user.UserMoney, 500 - 12);
  const ConfigData disk = OnDisk();
  EXPECT_FALSE(disk.currentTour && disk.currentTour->FishId != 0);
  EXPECT_EQ(disk.TourTotal, 1);
  EXPECT_FLOAT_EQ(disk.UserMoney, user.UserMoney);
  // New offers for the next one.
  EXPECT_NE(FishingBaseController::FishIdTourCount, 0);
}

}  // namespace
}  // namespace fishtest
