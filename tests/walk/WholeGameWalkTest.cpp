// A new player's first hours, from an empty data folder, through the screens'
// own buttons only. The walk is split into chapters; each test plays the
// chapters before its own (so it starts from the save they leave, reached by
// playing) and then its own, so the chapters run side by side.

#include <gtest/gtest.h>

#include <iostream>

#include "GameRun.h"
#include "persistence/ConfigManager.h"
#include "rules/Keepnet.h"

namespace walk {
namespace {

const std::string P = "PlayerPanel/";
const std::string Rods = P + "panelsArea/panelRods/";

class Walk : public GameRun {
 protected:
  // ---- chapter 1: the menu
  void Menu() {
    ASSERT_EQ(Scene(), "1_Menu");
    EXPECT_TRUE(User().UserSound);
    // Sound off and on again, each kept across a start.
    Play("tap Menu/oPanelButtons/btnSettings\n"
         "expect-active Menu/oSettings\n"
         "tap Menu/oSettings/btnSetSound\n"
         "tap Menu/oSettings/btnCloseSettings\n"
         "expect-hidden Menu/oSettings\n");
    EXPECT_FALSE(User().UserSound);
    EXPECT_FALSE(OnDisk().UserSound);
    Restart();
    EXPECT_FALSE(User().UserSound);
    Play("tap Menu/oPanelButtons/btnSettings\n"
         "tap Menu/oSettings/btnSetSound\n"
         "tap Menu/oSettings/btnCloseSettings\n");
    EXPECT_TRUE(User().UserSound);
    // The language ring, round to Arabic and on back to English.
    int taps = 0;
    while (User().UserLanguage != "AR" && taps < 40) {
      Play("tap Menu/oPanelButtons/btnLang");
      ++taps;
    }
    ASSERT_EQ(User().UserLanguage, "AR");
    EXPECT_EQ(taps, 21);
    EXPECT_EQ(OnDisk().UserLanguage, "AR");
    Play("expect-active Menu/oPanelButtons/btnLang/textBtnLangPro\n"
         "expect-text Menu/oPanelButtons/btnLang/textBtnLangPro " + Quoted(T("LANG_NAME")) + "\n");
    Restart();
    EXPECT_EQ(User().UserLanguage, "AR");
    while (User().UserLanguage != "EN" && taps < 80) {
      Play("tap Menu/oPanelButtons/btnLang");
      ++taps;
    }
    ASSERT_EQ(User().UserLanguage, "EN");
    EXPECT_EQ(taps, 37);
    Play("expect-text Menu/oPanelButtons/btnPlay/textBtnPlay \"Play\"\n"
         // The back key does nothing in the menu.
         "back\n"
         "frames 2\n");
    EXPECT_EQ(Scene(), "1_Menu");
    EXPECT_FALSE(E().QuitRequested());
    // Exit quits; the next start brings the same record back.
    Play("tap Menu/oPanelButtons/btnExit\n");
    EXPECT_TRUE(E().QuitRequested());
    Restart();
    Play("tap Menu/oPanelButtons/btnPlay\n"
         "wait 2\n");
    ASSERT_EQ(Scene(), "2_FishingBase");
  }

  // ---- chapter 2: the base's tutorial, from the first hint to the first sale
  void Tutorial() {
    ASSERT_TRUE(User().UserTutorial);
    Play("expect-active FishingBase/panelMessage\n"
         "expect-active FishingBase/panelLeft/oTutHandGoFish\n"
         "tap FishingBase/panelMessage/btnCloseMessage\n"
         "tap FishingBase/panelLeft/btnToFishingPlace\n"
         "wait 2\n"
         "expect-active PlayerPanel/panelBigMessage\n"
         "expect-text PlayerPanel/panelBigMessage/txtBigMessage " + Quoted(T("MSG_TUTORIAL_MOVE_SCREEN")) + "\n"
         "tap PlayerPanel/panelBigMessage/btnCloseBigMessage\n"
         "wait 1.1\n"
         "tap FishingPlace/btnMoveScreenRight\n"
         "wait 1.1\n"
         "expect-active FishingHints/oTutHandOpenRod\n"
         "tap PlayerPanel/panelBottomIcons/btnRods\n"
         "wait 1.1\n"
         "expect-active FishingHints/oTutHandTakeRod\n"
         "tap " + Rods + "oPanelRodFeeder/btnTakeRodFeeder\n"
         "wait 1.1\n"
         "expect-active FishingHints/oTutHandRodCast\n");
    ASSERT_TRUE(CastAndLand(540, 670)) << "the tutorial's fish got away";
    Play("wait 1.1\n"
         "expect-active FishingHints/oTutHandTakeFish\n"
         "tap FishingPlace/oSuccessPanel/btnTakeFish\n"
         "wait 1.1\n"
         "expect-active FishingHints/oTutRodOff\n"
         "tap FishingPlace/btnRodOff\n"
         "wait 1.1\n"
         "expect-active FishingHints/oTutHandTakeOut\n"
         "tap PlayerPanel/oTopBar/btnToBase\n"
         "wait 2\n"
         "expect-active FishingBase/panelRight/oTutHandGoMarket\n"
         "tap FishingBase/panelRight/btnToMarket\n"
         "wait 2\n"
         "expect-active Market/oTutHand\n");
    ASSERT_EQ(User().UserSadok->FishCount, 1);
    Play("tap Market/btnSaleAll\n"
         "wait 2\n");
    EXPECT_TRUE(Told("MSG_TUTORIAL_END"));
    EXPECT_FALSE(User().UserTutorial);
    EXPECT_GT(User().UserMoney, 0);
    EXPECT_EQ(User().UserSadok->FishCount, 0);
    ASSERT_EQ(Scene(), "2_FishingBase");
    EXPECT_FALSE(Active("FishingBase/panelRight/oTutHandGoMarket"));
    EXPECT_FALSE(Active("FishingBase/panelLeft/oTutHandGoFish"));
    // The tutorial stays over across a start.
    Restart();
    EXPECT_FALSE(User().UserTutorial);
    Play("tap Menu/oPanelButtons/btnPlay\n"
         "wait 2\n");
  }

  // Takes the rod of the panel's tab, as the rods button and the take button do.
  void TakeRod(const char* tab, const char* card, const char* take) {
    Play("tap " + P + "panelBottomIcons/btnRods\n"
         "tap " + Rods + tab + "\n"
         "tap " + Rods + card + "/" + take + "\n"
         "expect-hidden " + P + "panelsArea/panelRods\n");
    ASSERT_EQ(FishingManager::fishingState, State::RodTaked);
  }
  void TakeFeeder() { TakeRod("btnRodFeeder", "oPanelRodFeeder", "btnTakeRodFeeder"); }
  void TakeFloat() { TakeRod("btnRodBobber", "oPanelRodBobber", "btnTakeRodPoplavok"); }
  void TakeSpinning() { TakeRod("btnRodSpinning", "oPanelRodSpinning", "btnTakeRodSpinning"); }

  // Casts until a fish is landed, at most `tries` times.
  void LandOne(int tries = 6) {
    for (int i = 0; i < tries; ++i) {
      if (CastAndLand(540, 700)) return;
      Play("wait 1");
    }
    FAIL() << "no fish landed in " << tries << " casts";
  }
  void Keep() {
    const int before = User().UserSadok->FishCount;
    CloseBigMessages();
    Play("tap FishingPlace/oSuccessPanel/btnTakeFish\n"
         "expect-hidden FishingPlace/oSuccessPanel\n");
    EXPECT_EQ(User().UserSadok->FishCount, before + 1);
  }
  void CloseBigMessages() {
    for (int i = 0; i < 5 && Active(P + "panelBigMessage"); ++i) {
      Play("tap " + P + "panelBigMessage/btnCloseBigMessage\nwait 1.1");
    }
  }

  // ---- chapter 3: the fishing place with each rod
  void Fishing() {
    Play("tap FishingBase/panelLeft/btnToFishingPlace\n"
         "wait 2\n");
    CloseBigMessages();
    // The float rod: a catch kept.
    TakeFloat();
    EXPECT_EQ(FishingManager::fishingType, FishingManager::FishingType::Poplavok);
    LandOne();
    Keep();
    // The spinning rod.
    Play("tap FishingPlace/btnRodOff");
    TakeSpinning();
    EXPECT_EQ(FishingManager::fishingType, FishingManager::FishingType::Spinning);
    LandOne(10);
    Keep();
    // The feeder: a small one turned into bait.
    Play("tap FishingPlace/btnRodOff");
    TakeFeeder();
    int baits = 0;
    for (int i = 0; i < 12 && baits == 0; ++i) {
      LandOne();
      CloseBigMessages();
      if (Active("FishingPlace/oSuccessPanel/btnDoNazivka")) {
        const std::size_t kinds = User().UserInventory->aNazhivka.size();
        Play("tap FishingPlace/oSuccessPanel/btnDoNazivka\n"
             "expect-hidden FishingPlace/oSuccessPanel\n");
        EXPECT_GE(User().UserInventory->aNazhivka.size(), kinds);
        ++baits;
      } else {
        Keep();
      }
    }
    EXPECT_EQ(baits, 1);
    Play("tap FishingPlace/btnRodOff");
    std::cerr << "fish " << User().UserSadok->FishCount << " full " << StaticUtils::GetSadokFullness() << " money " << User().UserMoney << " lvl " << User().UserLevel << "\n";
  }
};

TEST_F(Walk, C1TheMenuSoundLanguagesAndExit) {
  Menu();
  EXPECT_GT(screenChecks_, 0);
}

TEST_F(Walk, C2TheBaseTutorialToTheFirstSale) {
  Menu();
  Tutorial();
}

TEST_F(Walk, C3TheFishingPlaceWithEachRod) {
  Menu();
  Tutorial();
  Fishing();
}

}  // namespace
}  // namespace walk
