#pragma once

// The chapters of the whole-game walk, each a member that plays on from
// where the one before it left the game, through the screens' own buttons.
// Shared by the walk's chapter tests and the long play.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "GameRun.h"
#include "catalogs/PrikormData.h"
#include "engine/Log.h"
#include "inventory/InventoryManager.h"
#include "locations/LocationsData.h"
#include "model/Quest.h"
#include "persistence/ConfigManager.h"
#include "rules/Counters.h"
#include "rules/Keepnet.h"
#include "rules/Quests.h"
#include "services/CASManager.h"
#include "text/FillPlaceholders.h"

namespace walk {

inline const std::string P = "PlayerPanel/";
inline const std::string Rods = P + "panelsArea/panelRods/";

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
    CloseDialogs();
    Play("tap FishingPlace/oSuccessPanel/btnTakeFish\n"
         "expect-hidden FishingPlace/oSuccessPanel\n");
    EXPECT_EQ(User().UserSadok->FishCount, before + 1);
  }
  // The daily bonus, the task panel and the rating dialog, each closed by its own button.
  void CloseDialogs() {
    if (Active("FishingPlace/oDailyBonus")) Play("tap FishingPlace/oDailyBonus/Button");
    if (Active("FishingPlace/oQuest")) Play("tap FishingPlace/oQuest/btnOk\nexpect-hidden FishingPlace/oQuest");
    if (Active("FishingPlace/oAskRating")) Play("tap FishingPlace/oAskRating/btnNo");
    CloseAdverts();
  }
  void CloseAdverts() {
    if (Active("AdStandIn/FullScreen/Close")) Play("tap AdStandIn/FullScreen/Close\nwait 0.2");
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
  }

  // Float fishing at the water until `enough` holds or the keepnet is full.
  void FishUntil(const std::function<bool()>& enough, int most = 60) {
    TakeFloat();
    for (int i = 0; i < most && !enough() && StaticUtils::GetSadokFullness() < 100; ++i) {
      if (User().UserTiredness >= 100) break;
      if (CastAndLand(540, 700)) Keep();
    }
    Play("tap FishingPlace/btnRodOff");
  }
  void ToBase() {
    Play("tap PlayerPanel/oTopBar/btnToBase\n"
         "wait 2\n");
    ASSERT_EQ(Scene(), "2_FishingBase");
  }

  // ---- chapter 4: the market, selling all plainly and through a rewarded video
  // From the base: the whole keepnet sold, plainly or after a video watched to
  // its end, and back at the base with the money.
  void SellAll(bool throughAVideo) {
    ASSERT_GT(User().UserSadok->FishCount, 0);
    const float money = User().UserMoney;
    Play("tap FishingBase/panelRight/btnToMarket\n"
         "wait 2\n");
    if (throughAVideo) {
      Play("tap Market/btnSaleAllAds\n"
           "wait 0.5\n"
           "expect-active AdStandIn/FullScreen/WatchedToTheEnd\n"
           "tap AdStandIn/FullScreen/WatchedToTheEnd\n"
           "wait 2\n");
    } else {
      Play("tap Market/btnSaleAll\n"
           "wait 2\n");
    }
    EXPECT_EQ(Scene(), "2_FishingBase");
    EXPECT_GT(User().UserMoney, money);
    EXPECT_EQ(User().UserSadok->FishCount, 0);
  }
  void Market() {
    ToBase();
    SellAll(true);
    // Back to the water for the next catch, then a plain sale.
    Play("tap FishingBase/panelLeft/btnToFishingPlace\n"
         "wait 2\n");
    FishUntil([] { return StaticUtils::GetSadokFullness() >= 60; });
    ToBase();
    SellAll(false);
  }

  // ---- the fishing loop: a session at the water until the keepnet is
  // full or the angler too tired, the catch sold, a rest at home when tired.
  bool Cast() {
    Play("tap-at 540 700\nwait 1");
    return FishingManager::fishingState == State::WaitingForBite ||
           FishingManager::fishingState == State::WaitingForStrike;
  }
  // The messages queued, for a failure's note.
  static std::string Said() {
    std::string said;
    for (const GameMessage& m : GameManager::glMessage) said += "\n  told: " + m.Text;
    return said;
  }
  // The task of this base, when one is running.
  static std::optional<Quest> TaskHere() {
    const Quest* task = StaticUtils::GetQuest(User().UserCurrentBase);
    return task != nullptr ? std::optional<Quest>(*task) : std::nullopt;
  }
  // Whether the fish takes here what a row of the help page names.
  template <class Row>
  static bool TakenHere(int fish, Row&& matches) {
    const Location* here = LocationsData::GetLocationById(User().UserCurrentBase, false);
    for (const auto* side : {&here->LocLeftFishArray, &here->LocCenterFishArray, &here->LocRightFishArray}) {
      for (const LocFishRow& row : *side) {
        if (row.FishId == fish && matches(row)) return true;
      }
    }
    return false;
  }
  // A task finished by the catch just landed: its panel names the prize,
  // the coins are paid, the task is gone and counted, and the file has it all.
  void ExpectTaskCompleted(const Quest& task, int tasksBefore, float moneyBefore) {
    ASSERT_TRUE(Active("FishingPlace/oQuest"));
    EXPECT_EQ(Text("FishingPlace/oQuest/Title"), T("LBL_QUEST_COMPLETE"));
    EXPECT_NE(Text("FishingPlace/oQuest/PrizeText").find(std::to_string(task.PrizeMoney)), std::string::npos)
        << Text("FishingPlace/oQuest/PrizeText");
    // Level and count prizes of the same catch may come on top.
    EXPECT_GE(User().UserMoney, moneyBefore + static_cast<float>(task.PrizeMoney));
    EXPECT_EQ(User().UserQuestCount, tasksBefore + 1);
    EXPECT_FALSE(TaskHere().has_value());
    const ConfigData disk = OnDisk();
    EXPECT_EQ(disk.UserQuestCount, tasksBefore + 1);
    EXPECT_TRUE(!disk.UserQuest || std::none_of(disk.UserQuest->begin(), disk.UserQuest->end(), [&](const Quest& q) {
      return q.BaseId == task.BaseId;
    }));
    ++tasksDone_;
  }

  void Session() {
    Play("tap FishingBase/panelLeft/btnToFishingPlace\n"
         "wait 2\n");
    CloseBigMessages();
    TakeSpinning();
    for (int i = 0; i < 80; ++i) {
      GameManager::glMessage.clear();
      const int level = User().UserLevel;
      const std::optional<Quest> task = TaskHere();
      const int tasksBefore = User().UserQuestCount;
      const float moneyBefore = User().UserMoney;
      const Outcome outcome = Fish(540, 700);
      if (task && Active("FishingPlace/oQuest")) ExpectTaskCompleted(*task, tasksBefore, moneyBefore);
      if (outcome == Outcome::Refused) {
        // A refusal says why, and the rod stays in hand.
        EXPECT_EQ(FishingManager::fishingState, State::RodTaked);
        if ((Told("MSG_IZNOS_REEL") || Told("MSG_IZNOS_ROD")) && tackleBought_ < 4) {
          NewTackle(Told("MSG_IZNOS_ROD"));
          continue;
        }
        if (StaticUtils::GetSadokFullness() >= 100) {
          EXPECT_TRUE(Told("MSG_SADOK_IS_FULL"));
          ++fullRefusals_;
        } else {
          EXPECT_GE(User().UserTiredness, 100) << Said();
          EXPECT_TRUE(Told("MSG_FULL_TIREDNESS"));
          ++tiredRefusals_;
        }
        break;
      }
      if (outcome == Outcome::Landed) {
        // The levels that open something new say so in the big message.
        static const std::map<int, const char*> kBigLevels = {
            {5, "MSG_LEVELUP_5"}, {6, "MSG_LEVELUP_6"}, {8, "MSG_LEVELUP_8"}, {15, "MSG_LEVELUP_15"}};
        const auto big = kBigLevels.find(User().UserLevel);
        if (User().UserLevel == level + 1 && big != kBigLevels.end()) {
          EXPECT_TRUE(Active(P + "panelBigMessage"));
          EXPECT_EQ(Text(P + "panelBigMessage/txtBigMessage"), T(big->second)) << "at level " << big->first;
          bigLevelsSeen_.insert(big->first);
        }
        Keep();
      }
    }
    Play("tap FishingPlace/btnRodOff");
    ReleaseTowardsThePrize();
    ToBase();
    if (User().UserSadok->FishCount > 0) {
      SellAll(sellThroughVideos_);
      ASSERT_EQ(Scene(), "2_FishingBase");
    }
    if (User().UserTiredness >= 100) RestAtHome();
    TakeATask();
  }
  bool sellThroughVideos_ = false;
  int tackleBought_ = 0;

  // A reel or a spinning rod worn out: the next one from the shop, put on
  // the spinning rod's card in place of the worn one.
  void NewTackle(bool rod) {
    Play("tap FishingPlace/btnRodOff");
    ToBase();
    CloseBaseMessages();
    const std::string row = std::string("Shop/oPanelBuy/BuyList/buyWrap/item_") + (rod ? "18" : "2");
    Play(std::string("tap FishingBase/panelLeft/btnToShop\n"
                     "wait 2\n"
                     "tap Shop/oPanelShopPart/") + (rod ? "btnBuyRods" : "btnBuyReels"));
    ScrollTo(*E().Find(row));
    const std::size_t owned = rod ? User().UserInventory->aRods.size() : User().UserInventory->aReels.size();
    Play("tap " + row + "\n"
         "tap Shop/oConfirmWin/bg_panel/btnConfirmYes\n"
         "tap Shop/btnCloseShop\n"
         "wait 2\n");
    ASSERT_EQ(rod ? User().UserInventory->aRods.size() : User().UserInventory->aReels.size(), owned + 1);
    ++tackleBought_;
    Play("tap FishingBase/panelLeft/btnToFishingPlace\n"
         "wait 2\n");
    CloseBigMessages();
    Play("tap " + P + "panelBottomIcons/btnRods\n"
         "tap " + Rods + "btnRodSpinning\n");
    InventoryManager& gear = *InventoryManager::Instance.Get();
    const auto worn = [&] { return rod ? gear.GetActiveRodSpin()->Iznos : gear.GetActiveReelSpin()->Iznos; };
    for (int i = 0; i < 12 && worn() > 99; ++i) {
      Play("tap " + Rods + (rod ? "oPanelRodSpinning/btnChangeSpinRod" : "oPanelRodSpinning/btnChangeSpinReel"));
    }
    EXPECT_LT(worn(), 99);
    Play("tap " + Rods + "oPanelRodSpinning/btnTakeRodSpinning\n"
         "expect-hidden " + P + "panelsArea/panelRods\n");
    ASSERT_EQ(FishingManager::fishingState, State::RodTaked);
  }

  // Kept fish let go from the keepnet panel until the tenth release pays its prize.
  void ReleaseTowardsThePrize() {
    const std::string net = P + "panelsArea/panelSadok/";
    Play("tap " + P + "panelBottomIcons/btnSadok");
    while (User().UserStatistics->iTotalFishReleased < 10 && User().UserSadok->FishCount > 0) {
      const int released = User().UserStatistics->iTotalFishReleased;
      const float money = User().UserMoney;
      Play("tap " + net + "sadokWrap/Content/Row0\n"
           "tap " + net + "ConfirmWindow/bg_layer/bg_panel/btnConfirmYes\n");
      ASSERT_EQ(User().UserStatistics->iTotalFishReleased, released + 1);
      if (released + 1 == 10) {
        EXPECT_TRUE(Active(P + "panelBigMessage"));
        EXPECT_FLOAT_EQ(User().UserMoney, money + 1);
        EXPECT_EQ(User().UserPrizeRelease, 10);
        EXPECT_EQ(OnDisk().UserPrizeRelease, 10);
        releasePrize_ = true;
        CloseBigMessages();
      }
    }
    if (Active(P + "panelsArea/panelSadok")) Play("tap " + P + "panelBottomIcons/btnSadok");
  }
  bool releasePrize_ = false;

  void RestAtHome() {
    Play("tap FishingBase/panelLeft/btnToHome\n"
         "wait 2\n");
    Play("tap Home/oBtnBG/Buttons/btnRest\n"
         "expect-hidden Home/btnClose\n");
    PlayUntil([] { return User().UserTiredness <= 0; }, 300, "a rest at home");
    ++rests_;
    EXPECT_EQ(OnDisk().UserTiredness, 0);
    // Rested, the angler walks back to the base.
    Play("wait 2\n");
    ASSERT_EQ(Scene(), "2_FishingBase");
    EXPECT_TRUE(Told("MSG_TIREDNESS_ABSENT"));
  }
  // A task on offer at the base is taken when its fish takes the lure on the
  // spinning rod here; another is left.
  void TakeATask() {
    if (!Active("FishingBase/panelLeft/btnQuest") || (User().UserQuest && !User().UserQuest->empty())) return;
    Play("tap FishingBase/panelLeft/btnQuest\nwait 0.5");
    CloseAdverts();
    if (!Active("FishingBase/panelQuest/btnQuestAccept")) {
      if (Active("FishingBase/panelQuest")) Play("tap FishingBase/panelQuest/btnQuestClose\nexpect-hidden FishingBase/panelQuest");
      return;
    }
    const auto offer = std::find_if(GameManager::QuestList.begin(), GameManager::QuestList.end(),
                                    [](const Quest& q) { return q.BaseId == User().UserCurrentBase; });
    ASSERT_NE(offer, GameManager::QuestList.end());
    // The lure on the rod, as its card shows it: the one chosen, else the first.
    const auto& lures = User().UserInventory->aLure;
    const auto chosen = std::find_if(lures.begin(), lures.end(), [](const Lure& l) { return l.Selected; });
    const int lure = chosen != lures.end() ? chosen->Id : lures.empty() ? 0 : lures.begin()->Id;
    if (!TakenHere(offer->TargetFish, [lure](const LocFishRow& row) { return row.LureId == lure; })) {
      Play("tap FishingBase/panelQuest/btnQuestClose\nexpect-hidden FishingBase/panelQuest");
      return;
    }
    Play("tap FishingBase/panelQuest/btnQuestAccept\nwait 0.5");
    ASSERT_TRUE(User().UserQuest && !User().UserQuest->empty());
    ++tasksTaken_;
  }
  int tasksTaken_ = 0, tasksDone_ = 0, rests_ = 0, fullRefusals_ = 0, tiredRefusals_ = 0;
  std::set<int> bigLevelsSeen_;

  // ---- chapter 6: the fishing loop until level 5
  // The chapters from an empty data folder to the end of this one.
  void ToLevelFiveFromTheStart() {
    Menu();
    Tutorial();
    Fishing();
    Market();
    Shop();
    ToLevelFive();
  }
  void ToLevelFive() {
    // On to level 5, and on until a task taken has been completed.
    for (int round = 0; round < 60 && (User().UserLevel < 5 || tasksDone_ == 0); ++round) Session();
    ASSERT_GE(User().UserLevel, 5);
    EXPECT_TRUE(bigLevelsSeen_.count(5));
    // On the way: a full keepnet and a tired angler each refused a cast, and a rest at home.
    EXPECT_GT(fullRefusals_, 0);
    EXPECT_GT(tiredRefusals_, 0);
    EXPECT_EQ(rests_, tiredRefusals_);
    EXPECT_GT(tasksTaken_, 0);
    EXPECT_GT(tasksDone_, 0);
    EXPECT_TRUE(releasePrize_);
  }

  // ---- chapter 7: the map, a bike, a stay that runs out, a walk home
  void Travel() {
    ASSERT_EQ(Scene(), "2_FishingBase");
    ASSERT_GE(User().UserMoney, 70);
    // A bike, the second keepnet and the fourth chair from the shop's other goods.
    const std::string other = "Shop/oPanelBuy/BuyList/buyWrap/";
    Play("tap FishingBase/panelLeft/btnToShop\n"
         "wait 2\n"
         "tap Shop/oPanelShopPart/btnBuyOther\n"
         "tap " + other + "SHID_CAR1\n"
         "tap Shop/oConfirmWin/bg_panel/btnConfirmYes\n"
         "tap " + other + "SHID_SADOK2\n"
         "tap Shop/oConfirmWin/bg_panel/btnConfirmYes\n"
         "wait 0.5\n");
    ScrollTo(*E().Find(other + "SHID_CHAIR4"));
    Play("tap " + other + "SHID_CHAIR4\n"
         "tap Shop/oConfirmWin/bg_panel/btnConfirmYes\n"
         "tap Shop/btnCloseShop\n"
         "wait 2\n");
    ASSERT_EQ(User().UserProperty->TransportId, 1);
    EXPECT_EQ(User().UserInventory->oBusket->Id, 2);
    EXPECT_EQ(User().UserInventory->oChair->Id, 4);
    EXPECT_EQ(OnDisk().UserInventory->oChair->Id, 4);
    // Less left than a taxi and a day's stay cost.
    ASSERT_LT(User().UserMoney, 60);
    const float money = User().UserMoney;
    const std::string board = "Map/oInfoBoard/";
    // A base above the angler's level is refused for the level; a taxi to
    // the lake of level 5 for the fare; then the bike, paying the stay.
    Play("tap FishingBase/panelRight/btnToMap\n"
         "wait 2\n"
         "tap Map/MapField/btnLocation3\n"
         "tap " + board + "btnStartGo\n"
         "expect-text " + board + "textComment " + Quoted(T("LBL_NO_ENOUGH_LEVEL")) + "\n"
         "tap Map/MapField/btnLocation2\n"
         "tap " + board + "btnGoCar\n"
         "tap " + board + "btnStartGo\n"
         "expect-text " + board + "textComment " + Quoted(T("LBL_NO_MONEY_FOR_TRIP")) + "\n");
    EXPECT_FLOAT_EQ(User().UserMoney, money);
    EXPECT_EQ(User().UserCurrentBase, 1);
    Play("tap " + board + "btnGoBike\n"
         "tap " + board + "btnStartGo\n");
    PlayUntil([this] { return Scene() == "2_FishingBase"; }, 600, "the ride's end");
    Play("wait 1");
    ASSERT_EQ(User().UserCurrentBase, 2);
    EXPECT_FLOAT_EQ(User().UserMoney, money - 10);
    EXPECT_EQ(User().UserTripEndTimeList[1], GameManager::SECONDS_ONE_GAME_DAY);
    EXPECT_EQ(OnDisk().UserTripEndTimeList[1], GameManager::SECONDS_ONE_GAME_DAY);
    // The house here is dearer than the purse: refused with a word, nothing paid.
    CloseBaseMessages();
    const float purse = User().UserMoney;
    GameManager::glMessage.clear();
    Play("tap FishingBase/panelLeft/btnToHome\n"
         "wait 2\n"
         "expect-text Home/oBtnBG/Buttons/btnBuyThisHouse/txtHousePrice \"3000\"\n"
         "tap Home/oBtnBG/Buttons/btnBuyThisHouse\n"
         "expect-active Home/oConfirmWin\n"
         "tap Home/oConfirmWin/btnYes\n"
         "wait 2\n");
    EXPECT_EQ(Scene(), "2_FishingBase");
    EXPECT_TRUE(Told("LBL_NO_MONEY_FOR_PURCHASE"));
    EXPECT_FLOAT_EQ(User().UserMoney, purse);
    EXPECT_FALSE(LocationsData::HasHouse(2));
    CloseBaseMessages();
    // The predators' lake: the reel held through the fight with the needle
    // in the red, until a line parts.
    Play("tap FishingBase/panelLeft/btnToFishingPlace\n"
         "wait 2\n");
    CloseBigMessages();
    TakeSpinning();
    bool broke = false;
    for (int i = 0; i < 30 && !broke && StaticUtils::GetSadokFullness() < 100; ++i) {
      const int caught = User().UserStatistics->iTotalFishCount;
      GameManager::glMessage.clear();
      Play("tap-at 540 700\nwait 1\n"
           "down FishingPlace/btnKatuha");
      PlayUntil([] { return FishingManager::fishingState == State::Bite || FishingManager::fishingState == State::RodTaked; },
                600, "a strike on the lure");
      if (FishingManager::fishingState == State::RodTaked) {
        if (Active("FishingPlace/btnKatuha")) Play("up FishingPlace/btnKatuha");
        continue;
      }
      broke = HoldUntilTheLineBreaks();
      if (broke) {
        EXPECT_TRUE(Told("MSG_FISHING_FAIL"));
        EXPECT_EQ(User().UserStatistics->iTotalFishCount, caught);
      } else {
        Keep();
      }
    }
    EXPECT_TRUE(broke) << "no line parted";
    // The stay runs while a rod is out; the angler waits it out with the rod in hand.
    PlayUntil([] { return GameManager::gUserData.UserTripEndTimeList[1] < 0; }, GameManager::SECONDS_ONE_GAME_DAY + 60,
              "the stay's end");
    EXPECT_EQ(OnDisk().UserTripEndTimeList[1], -1);
    Play("wait 5.1\n"
         "expect-active FishingPlace/oTimeLeft\n"
         "expect-text FishingPlace/oTimeLeft/txtTripTimeLeft " + Quoted(T("MSG_TRIP_FINISHED")) + "\n");
    GameManager::glMessage.clear();
    EXPECT_EQ(Fish(540, 700), Outcome::Refused);
    EXPECT_TRUE(Told("MSG_CONTINUE_TRIP"));
    // Quit here and start again: the ended stay comes back as it was saved.
    Restart();
    EXPECT_EQ(User().UserTripEndTimeList[1], -1);
    EXPECT_EQ(User().UserCurrentBase, 2);
    Play("tap Menu/oPanelButtons/btnPlay\n"
         "wait 2\n"
         "tap FishingBase/panelLeft/btnToFishingPlace\n"
         "wait 2\n");
    CloseBigMessages();
    TakeSpinning();
    GameManager::glMessage.clear();
    EXPECT_EQ(Fish(540, 700), Outcome::Refused);
    EXPECT_TRUE(Told("MSG_CONTINUE_TRIP"));
    Play("tap FishingPlace/btnRodOff");
    ToBase();
    // A walk home, free of charge; leaving turns the ended stay back to none.
    const float before = User().UserMoney;
    Play("tap FishingBase/panelRight/btnToMap\n"
         "wait 2\n"
         "tap Map/MapField/btnLocation1\n"
         "tap " + board + "btnGoWalk\n"
         "tap " + board + "btnStartGo\n");
    PlayUntil([this] { return Scene() == "2_FishingBase"; }, 900, "the walk's end");
    Play("wait 1");
    EXPECT_EQ(User().UserCurrentBase, 1);
    EXPECT_FLOAT_EQ(User().UserMoney, before);
    EXPECT_EQ(User().UserTripEndTimeList[1], 0);
  }

  // ---- chapter 9: a house bought and a rest at home in it
  void AHouse() {
    ASSERT_EQ(Scene(), "2_FishingBase");
    ASSERT_EQ(User().UserCurrentBase, 1);
    const Location& lake = *LocationsData::GetLocationById(LocationsData::LOC_HELLOWINE, false);
    // The catch sold through a video each time, until the purse holds the
    // house of the cheapest lake and the day's stay that the ride there costs.
    sellThroughVideos_ = true;
    for (int round = 0; round < 300 && User().UserMoney < lake.HousePrice + lake.DayPrice; ++round) Session();
    sellThroughVideos_ = false;
    ASSERT_GE(User().UserMoney, lake.HousePrice + lake.DayPrice);
    // On the way the levels of the next lakes were told in the big message.
    EXPECT_TRUE(bigLevelsSeen_.count(6));
    EXPECT_TRUE(bigLevelsSeen_.count(8));
    ASSERT_GE(User().UserLevel, lake.MinLevel);
    CloseBaseMessages();
    Play("tap FishingBase/panelRight/btnToMap\n"
         "wait 2\n"
         "tap Map/MapField/btnLocation" + std::to_string(lake.Num) + "\n"
         "tap Map/oInfoBoard/btnGoBike\n"
         "tap Map/oInfoBoard/btnStartGo\n");
    PlayUntil([this] { return Scene() == "2_FishingBase"; }, 900, "the ride's end");
    Play("wait 1");
    ASSERT_EQ(User().UserCurrentBase, lake.Id);
    CloseBaseMessages();
    // Fished a while, so that there is fatigue to rest off.
    if (User().UserTiredness <= 0) {
      Play("tap FishingBase/panelLeft/btnToFishingPlace\n"
           "wait 2\n");
      CloseBigMessages();
      TakeSpinning();
      for (int i = 0; i < 3; ++i) {
        const Outcome outcome = Fish(540, 700);
        ASSERT_NE(outcome, Outcome::Refused) << Said();
        if (outcome == Outcome::Landed) Keep();
      }
      Play("tap FishingPlace/btnRodOff");
      ToBase();
      CloseBaseMessages();
    }
    ASSERT_GT(User().UserTiredness, 0);
    const float money = User().UserMoney;
    Play("tap FishingBase/panelLeft/btnToHome\n"
         "wait 2\n"
         "expect-text Home/oBtnBG/Buttons/btnBuyThisHouse/txtHousePrice \"1000\"\n"
         "tap Home/oBtnBG/Buttons/btnBuyThisHouse\n"
         "expect-active Home/oConfirmWin\n"
         "tap Home/oConfirmWin/btnYes\n"
         "expect-hidden Home/oConfirmWin\n"
         "expect-hidden Home/oBtnBG/Buttons/btnBuyThisHouse\n"
         "expect-hidden Home/oBtnBG/Buttons/btnContinueTrip\n");
    EXPECT_FLOAT_EQ(User().UserMoney, money - lake.HousePrice);
    EXPECT_TRUE(LocationsData::HasHouse(lake.Id));
    {
      const ConfigData disk = OnDisk();
      const std::vector<int>& houses = disk.UserProperty->HouseLocationIds;
      EXPECT_NE(std::find(houses.begin(), houses.end(), lake.Id), houses.end());
      EXPECT_NEAR(disk.UserMoney, money - lake.HousePrice, 0.01);
      // The stay paid for the ride goes with the purchase.
      EXPECT_EQ(disk.UserTripEndTimeList[static_cast<std::size_t>(lake.Id - 1)], 0);
    }
    // A rest at home in it, back to the base when rested.
    Play("wait 2");
    ASSERT_EQ(Scene(), "3_Home");
    Play("expect-active Home/oBtnBG/Buttons/btnRest\n"
         "tap Home/oBtnBG/Buttons/btnRest\n"
         "expect-hidden Home/btnClose\n");
    PlayUntil([] { return User().UserTiredness <= 0; }, 300, "a rest at home");
    EXPECT_EQ(OnDisk().UserTiredness, 0);
    Play("wait 2\n");
    ASSERT_EQ(Scene(), "2_FishingBase");
    EXPECT_TRUE(Told("MSG_TIREDNESS_ABSENT"));
    // The house is there after a start, and not offered again.
    Restart();
    EXPECT_TRUE(LocationsData::HasHouse(lake.Id));
    EXPECT_EQ(User().UserCurrentBase, lake.Id);
    Play("tap Menu/oPanelButtons/btnPlay\n"
         "wait 2\n");
    CloseBaseMessages();
    Play("tap FishingBase/panelLeft/btnToHome\n"
         "wait 2\n"
         "expect-hidden Home/oBtnBG/Buttons/btnBuyThisHouse\n"
         "expect-hidden Home/oBtnBG/Buttons/btnContinueTrip\n"
         "tap Home/btnClose\n"
         "wait 2\n");
    EXPECT_EQ(Scene(), "2_FishingBase");
  }

  // ---- chapter 8: the cloud copy, the announcement, the back key, a tournament
  // The base's messages closed; a task it offers on arrival is put off for later.
  void CloseBaseMessages() {
    if (Active("FishingBase/panelQuest/btnQuestCancel")) {
      Play("tap FishingBase/panelQuest/btnQuestCancel\nexpect-hidden FishingBase/panelQuest");
    }
    for (int i = 0; i < 20 && Active("FishingBase/panelMessage"); ++i) {
      Play("tap FishingBase/panelMessage/btnCloseMessage\nwait 0.2");
    }
  }
  void Services() {
    ASSERT_EQ(Scene(), "2_FishingBase");
    CloseBaseMessages();
    // The cloud copy: saved, then a purchase, then the copy loaded back over it.
    Play("tap FishingBase/panelRight/btnSave\n"
         "wait 3\n");
    EXPECT_TRUE(Told("MSG_GAME_SAVE_SUCCESS"));
    const ConfigData saved = User();
    Play("tap FishingBase/panelLeft/btnToShop\n"
         "wait 2\n"
         "tap Shop/oPanelShopPart/btnBuyNazhivka\n"
         "tap Shop/oPanelBuy/BuyList/buyWrap/item_1\n"
         "tap Shop/oConfirmWin/bg_panel/btnConfirmYes\n"
         "tap Shop/btnCloseShop\n"
         "wait 2\n");
    ASSERT_LT(User().UserMoney, saved.UserMoney);
    CloseBaseMessages();
    GameManager::glMessage.clear();
    Play("tap FishingBase/panelRight/btnLoad\n"
         "expect-active FishingBase/oConfirmLoad\n"
         "tap FishingBase/oConfirmLoad/btnLoadYes\n"
         "wait 3\n");
    EXPECT_TRUE(Told("MSG_GAME_LOAD_SUCCESS"));
    EXPECT_NEAR(User().UserMoney, saved.UserMoney, 0.01);
    EXPECT_EQ(StaticUtils::GetNazhivkaCount(1), [&] {
      int n = 0;
      for (const Nazhivka& b : saved.UserInventory->aNazhivka) n += b.Id == 1 ? b.Count : 0;
      return n;
    }());
    EXPECT_NEAR(OnDisk().UserMoney, saved.UserMoney, 0.01);
    CloseBaseMessages();

    // The back key: each screen of the base back to it, the base to the menu.
    for (const char* button : {"panelLeft/btnToShop", "panelLeft/btnToHome", "panelRight/btnToMarket",
                               "panelRight/btnToMap", "panelLeft/btnToFishingPlace"}) {
      Play(std::string("tap FishingBase/") + button + "\nwait 2");
      ASSERT_NE(Scene(), "2_FishingBase") << button;
      CloseBigMessages();
      Play("back\nwait 2");
      EXPECT_EQ(Scene(), "2_FishingBase") << "the back key from the screen of " << button;
      CloseBaseMessages();
    }
    // With a rod out the fishing place keeps the angler and says why.
    Play("tap FishingBase/panelLeft/btnToFishingPlace\nwait 2");
    TakeSpinning();
    GameManager::glMessage.clear();
    Play("back\nwait 1");
    EXPECT_EQ(Scene(), "3_FishingPlace");
    EXPECT_TRUE(Told("MSG_DO_HIDE_ROD_BEFORE"));
    Play("tap FishingPlace/btnRodOff\nback\nwait 2");
    EXPECT_EQ(Scene(), "2_FishingBase");
    CloseBaseMessages();
    Play("back\nwait 2");
    EXPECT_EQ(Scene(), "1_Menu");

    // The announcement the operator publishes, shown at the next start and dismissed for good.
    std::filesystem::create_directories(DataFolder() / "cloud" / "5E1F3");
    {
      std::ofstream out(DataFolder() / "cloud" / "5E1F3" / "title-data.json");
      out << R"({"AnnouncementV2": "{\"googleplay\":{\"id\":3,\"mode\":\"dismissible\",\"textKey\":\"ANNOUNCEMENT_3D_SOON\",\"buttonKey\":\"ANNOUNCEMENT_OK\",\"url\":\"\"}}"})";
    }
    const auto startAndPlay = [this] {
      Restart();
      Play("wait 4\n"
           "tap Menu/oPanelButtons/btnPlay\n"
           "wait 2\n");
      CloseBaseMessages();
    };
    startAndPlay();
    Play("wait 1.5\n"
         "expect-active FishingBase/panelOffer\n"
         "tap FishingBase/panelOffer/btnOfferClose\n"
         "expect-hidden FishingBase/panelOffer\n");
    startAndPlay();
    Play("wait 1.5\n"
         "expect-hidden FishingBase/panelOffer\n");
  }

  void Tournament() {
    const std::string tour = P + "panelsArea/panelPersona/oPersonToutnament/";
    Play("tap FishingBase/panelLeft/btnToFishingPlace\n"
         "wait 2\n");
    CloseBigMessages();
    const float money = User().UserMoney;
    const int fee = 2 * User().UserLevel;
    ASSERT_GE(money, fee);
    Play("tap " + P + "panelBottomIcons/btnPersona\n"
         "tap " + P + "panelsArea/panelPersona/btnPersonaTournament\n"
         "expect-active " + tour + "oTourAvailListPanel\n"
         "tap " + tour + "oTourAvailListPanel/btnTourJoin3\n"
         "tap " + tour + "oTourMessage/btnTourConfirmMessage\n"
         "expect-active " + tour + "oTourCurrentPanel\n"
         "tap " + P + "panelsArea/panelPersona/btnClosePerson\n");
    ASSERT_TRUE(User().currentTour.has_value());
    EXPECT_FLOAT_EQ(User().UserMoney, money - fee);
    EXPECT_TRUE(OnDisk().currentTour.has_value());
    const int total = User().TourTotal, wins = User().TourWin, ties = User().TourTie;
    // Fishing on until the clock, which runs while a rod is out, ends it;
    // its last stretch is waited out with the rod in hand, so that the
    // coins of the last wait are the payout alone.
    constexpr std::int64_t kLastStretch = 3000;
    TakeSpinning();
    float beforeTheEnd = 0;
    bool endedWaiting = false;
    for (int i = 0; i < 600 && User().currentTour; ++i) {
      if (User().currentTour->EndTime < kLastStretch || StaticUtils::GetSadokFullness() >= 100 ||
          User().UserTiredness >= 100) {
        beforeTheEnd = User().UserMoney;
        GameManager::glMessage.clear();
        Play("wait 5");
        endedWaiting = !User().currentTour;
      } else if (Fish(540, 700) == Outcome::Refused) {
        Play("wait 5");
      } else if (Active("FishingPlace/oSuccessPanel")) {
        Keep();
      }
    }
    ASSERT_FALSE(User().currentTour.has_value()) << "the tournament never ended";
    ASSERT_TRUE(endedWaiting) << "the tournament ended during a cast";
    EXPECT_EQ(User().TourTotal, total + 1);
    // Paid by the result, and told: twice the fee for a win, the fee back for a tie, nothing else.
    const float paid = User().UserMoney - beforeTheEnd;
    if (User().TourWin > wins) {
      EXPECT_FLOAT_EQ(paid, 2.0f * fee);
      EXPECT_TRUE(std::any_of(GameManager::glMessage.begin(), GameManager::glMessage.end(), [&](const GameMessage& m) {
        return m.Text.find(std::to_string(2 * fee)) != std::string::npos;
      })) << Said();
    } else if (User().TourTie > ties) {
      EXPECT_FLOAT_EQ(paid, static_cast<float>(fee));
      EXPECT_TRUE(Told("TOURNAMENTS_TIE"));
    } else {
      EXPECT_FLOAT_EQ(paid, 0);
      EXPECT_FALSE(GameManager::glMessage.empty());
    }
    EXPECT_EQ(OnDisk().TourTotal, total + 1);
    Play("tap FishingPlace/btnRodOff");
    ToBase();
  }

  // The shop's list swiped up until the row stands clear of the bottom;
  // each swipe starts on the lowest row still above the middle of the list.
  void ScrollTo(const engine::GameObject& row) {
    const engine::GameObject& rows = *row.Parent();
    for (int i = 0; i < 40 && row.WorldPosition().y < 700; ++i) {
      const engine::GameObject* start = &rows.Child(0);
      for (std::size_t r = 0; r < rows.ChildCount(); ++r) {
        if (rows.Child(r).WorldPosition().y > 800) start = &rows.Child(r);
      }
      Swipe(*start, 500);
    }
  }

  // ---- chapter 5: the shop
  void Shop() {
    const std::string wrap = "Shop/oPanelBuy/BuyList/buyWrap";
    // Coins enough for a groundbait and a spinner first.
    for (int i = 0; i < 10 && User().UserMoney < 5; ++i) Session();
    ASSERT_GE(User().UserMoney, 5);
    Play("tap FishingBase/panelLeft/btnToShop\n"
         "wait 2\n"
         // A reward row while the videos watched are short of its count: a
         // tap buys nothing and the row says how many are left.
         "tap Shop/oPanelShopPart/btnBuyPremium\n"
         "expect-active " + wrap + "/item_4\n");
    const ConfigData before = User();
    const int left = ConfigManager::iCountAdsViewForOneDollar - User().UserVideoAdsCnt;
    ASSERT_GT(left, 0);
    EXPECT_EQ(Text(wrap + "/item_4/AdsCount"), FillPlaceholders(T("ADS_VIEW_LEFT"), {{"{1}", std::to_string(left)}}));
    Play("tap " + wrap + "/item_4\n"
         "expect-hidden Shop/oConfirmWin\n");
    EXPECT_EQ(User().UserRepairKitCount, before.UserRepairKitCount);
    EXPECT_FLOAT_EQ(User().UserMoney, before.UserMoney);

    // A groundbait: the rows after the baits, scrolled to.
    Play("tap Shop/oPanelBuy/btnBack\n"
         "tap Shop/oPanelShopPart/btnBuyNazhivka\n");
    engine::GameObject& rows = *E().Find(wrap);
    const std::size_t first = rows.ChildCount() - PrikormData::Table::Count;
    engine::GameObject& universal = rows.Child(first);
    ScrollTo(universal);
    const int groundbait = StaticUtils::GetPrikormCount(1);
    const float money = User().UserMoney;
    TapOn(universal);
    Play("expect-active Shop/oConfirmWin\n"
         "tap Shop/oConfirmWin/bg_panel/btnConfirmYes\n");
    EXPECT_GT(StaticUtils::GetPrikormCount(1), groundbait);
    EXPECT_FLOAT_EQ(User().UserMoney, money - PrikormData::PrikormArray.ById(1).BasePrice);
    const ConfigData disk = OnDisk();
    int onDisk = 0;
    for (const Prikorm& p : disk.UserInventory->aPrikorm) onDisk += p.Id == 1 ? p.Count : 0;
    EXPECT_EQ(StaticUtils::GetPrikormCount(1), onDisk);

    // A lure: the first on the list of those not owned.
    Play("tap Shop/oPanelBuy/btnBack\n"
         "tap Shop/oPanelShopPart/btnBuyLure\n");
    const std::size_t lures = User().UserInventory->aLure.size();
    const std::string lure = E().Find(wrap)->Child(0).Path();
    Play("tap " + lure + "\n"
         "expect-active Shop/oConfirmWin\n"
         "tap Shop/oConfirmWin/bg_panel/btnConfirmYes\n");
    EXPECT_EQ(User().UserInventory->aLure.size(), lures + 1);
    Play("tap Shop/btnCloseShop\n"
         "wait 2\n");
    EXPECT_EQ(Scene(), "2_FishingBase");
  }
};

}  // namespace walk
