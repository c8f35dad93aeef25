/*
 * Casts a rod on the simulated fishing place and checks what the cast leaves behind: state,
 * buttons, sounds, messages and stock. A cast starts in one of two ways: TapAt first waits out the
 * tap window of GestureManager, while fm->FishingCast starts it at once. A splash delay that
 * depends on the row follows, and then the state turns from RodTaked to WaitingForBite. Where
 * another cast follows one that reached the water, the test first reels in until RodTaked.
 */
#include <gtest/gtest.h>

#include "FishingPlaceFixture.h"
#include "catalogs/FD.h"

namespace fishtest {
namespace {

class Casting : public FishingPlace {};

TEST_F(Casting, NewPlayerCastsAndTheFirstFishBitesSevenSecondsLater) {
  TakeRod(Type::Feeder);
  EXPECT_TRUE(Queued("MSG_TUTORIAL_DO_CAST"));
  EXPECT_EQ(FishingManager::fishingState, State::RodTaked);
  EXPECT_TRUE(RodPose("Taked"));
  EXPECT_FALSE(Active("btnMoveScreenLeft"));

  TapAt(RowPoint(2));  // row 2 splashes 0.25 s after the 0.3 s tap window
  const double castAt = e.Time().GameTime();
  RunUntil([] { return FishingManager::fishingState == State::WaitingForBite; });
  // The clock was read right after the tap, so the span holds the window and the splash delay: 0.3
  // + 0.25 = 0.55 s.
  EXPECT_NEAR(e.Time().GameTime() - castAt, 0.55, 0.05);
  EXPECT_TRUE(Played("sndSplash@1.000000"));
  EXPECT_TRUE(Active("fishingPlacePoint"));
  EXPECT_TRUE(Active("btnKatuha"));
  EXPECT_FALSE(Active("btnRodOff"));
  EXPECT_EQ(FishingManager::ppPrikormId, 1);  // one portion of the universal groundbait
  EXPECT_EQ(User().UserInventory->aPrikorm[0].Count, 49);
  EXPECT_EQ(FishingManager::ppFishType, FD::KRASNOPERKA);
  // The bite is timed from the moment the window closes, not from the splash: 0.3 + 7 = 7.3 s
  // after the tap. Counting from the splash would give 7.55 and miss the tolerance.
  EXPECT_NEAR(FishingManager::ppNextBiteTime - castAt, 7.3, 0.05);

  RunUntil([] { return FishingManager::fishingState == State::Bite; });
  EXPECT_TRUE(Played("sndBell@1.000000"));
  EXPECT_EQ(User().UserInventory->aNazhivka[0].Count, 49);  // the bite takes the worm
  EXPECT_EQ(FishingManager::ppNextAfterBiteTime, 0);        // level 1: no strike window
}

// The cases run on one player and build on each other: a setter lifts the fault of the case before
// it and brings in the next, so their order matters. Reaching the next message also proves the
// lifted value is within its limit, such as tiredness of 99.9.
TEST_F(Casting, RefusalsInOrderWithTheirSoundsAndMessages) {
  struct Case {
    const char* what;
    void (*set)(ConfigData&);
    const char* key;
    bool tap;
  };
  const Case cases[] = {
      {"rod worn out before the reel is looked at",
       [](ConfigData& u) { u.UserInventory->aRods[0].Iznos = 99.91f; u.UserInventory->aReels[0].Iznos = 100; },
       "MSG_IZNOS_ROD", true},
      {"reel worn out",
       [](ConfigData& u) {
         u.UserInventory->aRods[0].Iznos = 99.9f;
         u.UserInventory->aReels[0].Iznos = 100;
       },
       "MSG_IZNOS_REEL", true},
      {"stay run out below zero, no house, no trailer",
       [](ConfigData& u) {
         u.UserInventory->aReels[0].Iznos = 0;
         u.UserProperty->HouseLocationIds.clear();
         u.UserTripEndTimeList[0] = -5;
       },
       "MSG_CONTINUE_TRIP", false},
      {"keepnet full",
       [](ConfigData& u) {
         u.UserProperty->HouseLocationIds = {1};
         u.UserSadok->FishLenghtSum = 2000;
       },
       "MSG_SADOK_IS_FULL", true},
      {"too tired",
       [](ConfigData& u) {
         u.UserSadok->FishLenghtSum = 0;
         u.UserTiredness = 100;
       },
       "MSG_FULL_TIREDNESS", true},
      {"bait used up",
       [](ConfigData& u) {
         u.UserTiredness = 99.9f;
         u.UserInventory->aNazhivka[0].Count = 0;
       },
       "MSG_NO_ACTIVE_BAIT", true},
  };
  TakeRod(Type::Feeder);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.set(User());
    GameManager::glMessage.clear();
    const std::size_t playedBefore = e.Sound().Played().size();
    // Taken after set has run, because a setter may itself change the bait count; the comparison
    // below then sees just what the cast did.
    const Inventory before = *User().UserInventory;
    fm->FishingCast(540, 670);
    ASSERT_EQ(GameManager::glMessage.size(), 1u);
    EXPECT_EQ(GameManager::glMessage.front().Text, GameManager::GetTranslate(c.key));
    const auto& played = e.Sound().Played();
    EXPECT_EQ(played.size() - playedBefore, c.tap ? 1u : 0u);
    if (c.tap) {
      EXPECT_EQ(played.back(), "Tap@1.000000");
    }
    // Nothing used.
    EXPECT_EQ(User().UserInventory->aNazhivka, before.aNazhivka);
    EXPECT_EQ(User().UserInventory->aPrikorm, before.aPrikorm);
    Seconds(1);
    EXPECT_EQ(FishingManager::fishingState, State::RodTaked);
    EXPECT_FALSE(Active("fishingPlacePoint"));
  }
  // A stay of exactly zero does not refuse.
  User().UserInventory->aNazhivka[0].Count = 5;
  // The house must go again, or it would hide the stay check. A trip time of 0 then passes where
  // -5 was refused.
  User().UserProperty->HouseLocationIds.clear();
  User().UserTripEndTimeList[0] = 0;
  fm->FishingCast(540, 670);
  Seconds(1);
  EXPECT_EQ(FishingManager::fishingState, State::WaitingForBite);
}

TEST_F(Casting, TapsOnTheWater) {
  // No rod: ignored.
  TapAt(RowPoint(3));
  Seconds(1);
  EXPECT_EQ(FishingManager::fishingState, State::NoRod);
  EXPECT_EQ(GestureManager::Instance->iTapCount, 0);

  // Two taps 0.2 s apart cancel; a third moves the point but casts nothing.
  TakeRod(Type::Feeder);
  TapAt(RowPoint(3));
  Seconds(0.2);
  TapAt(RowPoint(3, 1));
  EXPECT_EQ(GestureManager::Instance->iTapCount, 2);
  TapAt(RowPoint(3, 5));
  // coord follows the newest tap even when the count already rules out a cast. It holds screen
  // pixels, so the canvas point is converted before comparing.
  EXPECT_NEAR(GestureManager::Instance->coord.x, e.CanvasToScreen(RowPoint(3, 5)).x, 0.5f);
  Seconds(1);
  EXPECT_EQ(FishingManager::fishingState, State::RodTaked);
  EXPECT_EQ(GestureManager::Instance->iTapCount, 0);

  // The buttons lie above the water: a tap on the rod-off button never casts.
  h.Tap(Obj("btnRodOff"));
  e.RunFrame();
  Seconds(1);
  EXPECT_EQ(FishingManager::fishingState, State::NoRod);
  EXPECT_TRUE(Active("btnMoveScreenLeft"));
}

TEST_F(Casting, SideOfTheRodFollowsTheTapAndTheLayoutMovesWithIt) {
  struct Case {
    float x;  // screen pixels
    bool fromLeft;
    bool centreButton;
  };
  // 540 and 539 lie on either side of the boundary: from 540 up the rod stands on the left. The
  // third case turns on the centred reel button, which puts it at x 0 instead of 360.
  for (const Case c : {Case{540, true, false}, Case{539, false, false}, Case{900, true, true}}) {
    SCOPED_TRACE(c.x);
    User().UserPullBtnCenter = c.centreButton;
    TakeRod(Type::Feeder);
    fm->FishingCast(c.x, 670);
    EXPECT_EQ(fm->bRodFromLeftSide, c.fromLeft);
    EXPECT_EQ(Obj("oScale").geometry.position, (engine::Vec2{c.fromLeft ? 320.0f : -320.0f, 300}));
    EXPECT_EQ(Obj("btnRodOff").geometry.position.x, c.fromLeft ? -400 : 400);
    EXPECT_EQ(Obj("btnKatuha").geometry.position.x, c.centreButton ? 0 : c.fromLeft ? 360 : -360);
    EXPECT_EQ(fm->oRod->geometry.scale.x, c.fromLeft ? 1 : -1);
    EXPECT_TRUE(RodPose("DoCast"));
    Seconds(1);
    // Reel straight in.
    ButtonKatuhaManager::_pressed = true;
    RunUntil([] { return FishingManager::fishingState == State::RodTaked; });
  }
}

TEST_F(Casting, WearLimitsAndTheRepairButton) {
  struct Case {
    float rodWear;
    int shopId;
    bool repairShown;
    bool casts;
  };
  // The repair button hangs on ShopId as well as on wear: at 95 it shows for 3 and not for 0. The
  // cast itself is refused above 99.9, so 99.9 still casts and 99.91 does not.
  for (const Case c : {Case{95, 3, true, true}, Case{95, 0, false, true}, Case{99.9f, 0, false, true},
                       Case{99.91f, 0, false, false}}) {
    SCOPED_TRACE(c.rodWear);
    // Hidden by hand so that the check below sees what this cast shows, not what the case before
    // left on.
    Obj("btnRepair").SetActive(false);
    Rod& rod = User().UserInventory->aRods[0];
    rod.Iznos = c.rodWear;
    rod.ShopId = c.shopId;
    TakeRod(Type::Feeder);
    fm->FishingCast(540, 670);
    EXPECT_EQ(Active("btnRepair"), c.repairShown);
    Seconds(1);
    EXPECT_EQ(FishingManager::fishingState, c.casts ? State::WaitingForBite : State::RodTaked);
    if (c.casts) {
      ButtonKatuhaManager::_pressed = true;
      RunUntil([] { return FishingManager::fishingState == State::RodTaked; });
    }
  }
  // The repair notice opens from its button and closes again.
  Obj("btnRepair").SetActive(true);
  h.Tap(Obj("btnRepair"));
  e.RunFrame();
  EXPECT_TRUE(Active("oRepair"));
  EXPECT_EQ(Text("txtRepair"), GameManager::GetTranslate("LBL_REPAIR_NEED"));
  h.Tap(Obj("btnCloseRepair"));
  e.RunFrame();
  EXPECT_FALSE(Active("oRepair"));
  EXPECT_TRUE(Active("btnRepair"));
}

// FishingCast itself updates these buttons from the player's data. A full keepnet (2000) and full
// tiredness (100) each block the cast and offer their own way out, which goes once the cause is
// gone.
TEST_F(Casting, TrailerButtonsShowWhileTheyHelpAndHideAfterwards) {
  User().UserProperty->TransportId = 3;
  TakeRod(Type::Feeder);
  User().UserSadok->FishLenghtSum = 2000;
  User().UserCarTrunk->FishCount = 1;
  fm->FishingCast(540, 670);
  EXPECT_FALSE(Active("btnMoveFishToCar"));  // the trunk is taken
  User().UserCarTrunk->FishCount = 0;
  fm->FishingCast(540, 670);
  EXPECT_TRUE(Active("btnMoveFishToCar"));
  User().UserSadok->FishLenghtSum = 0;
  User().UserTiredness = 100;
  fm->FishingCast(540, 670);
  EXPECT_FALSE(Active("btnMoveFishToCar"));
  EXPECT_TRUE(Active("btnSleepInCar"));
  User().UserTiredness = 10;
  fm->FishingCast(540, 670);
  EXPECT_FALSE(Active("btnSleepInCar"));
}

TEST_F(Casting, GroundbaitIsUsedAtTheCastAndItsLackOnlyWarns) {
  Prikorm& universal = User().UserInventory->aPrikorm[0];
  universal.Count = 1;
  FishingManager::ppPrikormId = 4;
  CastOn(3);
  EXPECT_EQ(universal.Count, 0);
  EXPECT_EQ(FishingManager::ppPrikormId, 1);
  ButtonKatuhaManager::_pressed = true;
  RunUntil([] { return FishingManager::fishingState == State::RodTaked; });
  GameManager::glMessage.clear();
  CastOn(3);
  EXPECT_EQ(universal.Count, 0);
  EXPECT_EQ(FishingManager::ppPrikormId, 0);
  EXPECT_EQ(GameManager::glMessage.front().Text,
            GameManager::GetTranslate("MSG_NO_ONE_LURE") + " " + GameManager::GetTranslate("PRIKORM_ABSENT"));
  EXPECT_EQ(FishingManager::fishingState, State::WaitingForBite);
  // A float cast leaves the groundbait alone.
  ButtonKatuhaManager::_pressed = true;
  RunUntil([] { return FishingManager::fishingState == State::RodTaked; });
  ButtonKatuhaManager::_pressed = false;
  // Groundbait is now both selected and in stock, so an unchanged count of 10 shows that the rod
  // type, not a lack, keeps it from being used.
  User().UserInventory->aPrikorm[1].Selected = true;
  CastOn(3, Type::Poplavok);
  EXPECT_EQ(User().UserInventory->aPrikorm[1].Count, 10);
  EXPECT_EQ(FishingManager::ppPrikormId, 0);
}

TEST_F(Casting, SplashDelayByRowAndTheFastRodSkill) {
  struct Case {
    int row;
    double delay;
  };
  for (const Case c : {Case{0, 0.5}, Case{1, 0.5}, Case{2, 0.25}, Case{3, 0}, Case{4, 0}}) {
    SCOPED_TRACE(c.row);
    TakeRod(Type::Feeder);
    TapAt(RowPoint(c.row));
    // The count drops to 0 when the window closes, so the clock is read at the cast and not at the
    // tap.
    RunUntil([] { return GestureManager::Instance->iTapCount == 0; });
    const double castAt = e.Time().GameTime();
    RunUntil([] { return FishingManager::fishingState == State::WaitingForBite; });
    // The middle and the tolerance together accept from the delay itself to 2/30 s more: for row
    // 2, 0.25 to about 0.317 s.
    EXPECT_NEAR(e.Time().GameTime() - castAt, c.delay + 1.0 / 30, 1.0 / 30 + 1e-6);
    ButtonKatuhaManager::_pressed = true;
    RunUntil([] { return FishingManager::fishingState == State::RodTaked; }, 2000);
  }
  User().SkillFastRod = 100;
  CastOn(3);
  EXPECT_TRUE(Active("btnRodOff"));
  h.Tap(Obj("btnRodOff"));
  e.RunFrame();
  EXPECT_EQ(FishingManager::fishingState, State::NoRod);
  Seconds(10);  // the pending bite never comes
  EXPECT_EQ(FishingManager::fishingState, State::NoRod);
}

TEST_F(Casting, AStaleCastLeavesNothingInTheWater) {
  // Put away between the cast and the splash.
  User().SkillFastRod = 100;
  TakeRod(Type::Feeder);
  // FishingCast skips the tap window, which leaves 0.5 s in which the rod can go away before the
  // splash.
  fm->FishingCast(540, 1920 - 920);  // row 0: 0.5 s to the splash
  fm->HideRod();
  Seconds(1);
  EXPECT_EQ(FishingManager::fishingState, State::NoRod);
  EXPECT_FALSE(Active("fishingPlacePoint"));
  EXPECT_FALSE(Played("sndSplash@1.000000"));

  // Swapped for another rod.
  TakeRod(Type::Feeder);
  fm->FishingCast(540, 1920 - 920);
  // The state is RodTaked again for the new rod, so a splash that looked at the state alone would
  // take the spinning rod for the one that was cast.
  TakeRod(Type::Spinning);
  Seconds(1);
  EXPECT_EQ(FishingManager::fishingState, State::RodTaked);
  EXPECT_EQ(FishingManager::fishingType, Type::Spinning);

  // The scene left.
  TakeRod(Type::Feeder);
  fm->FishingCast(540, 1920 - 920);
  GameManager::SwitchScene("2_FishingBase");
  Seconds(0.1);
  EXPECT_EQ(FishingManager::fishingState, State::RodTaked);
  EXPECT_FALSE(Played("sndSplash@1.000000"));

  // The tap window closing after the rod went away casts nothing.
}

TEST_F(Casting, TheTapWindowCastsOnlyWithTheRodStillInHand) {
  TakeRod(Type::Feeder);
  TapAt(RowPoint(3));
  // The rod goes away while the window is still open, so the check has to come when the window
  // closes, not at the tap.
  fm->HideRod();
  Seconds(1);
  EXPECT_EQ(FishingManager::fishingState, State::NoRod);
  EXPECT_FALSE(Active("fishingPlacePoint"));
}

TEST_F(Casting, DepthLabelAndBaitBadge) {
  User().UserInventory->HasDepthmeter = true;
  CastOn(3);
  EXPECT_TRUE(Active("oDepthmeter"));
  EXPECT_EQ(Text("txtDepth"), "2.2 " + GameManager::GetTranslate("LENGHT_M"));  // column 9 of row 3: 220 cm
  User().UserMetricSystem = false;
  // With the metric setting off, centimetres become feet at 30.48 to the foot, shown to one
  // decimal: 270 / 30.48 = 8.86 gives 8.9, and 5 / 30.48 = 0.16 gives 0.2.
  EXPECT_EQ(fm->GetDepth(270), "8.9 " + GameManager::GetTranslate("LENGHT_FT"));
  EXPECT_EQ(fm->GetDepth(5), "0.2 " + GameManager::GetTranslate("LENGHT_FT"));
}

TEST_F(Casting, BaitUseNeverGoesBelowNone) {
  User().UserInventory->aNazhivka[0].Count = 0;
  User().UserInventory->aNazhivka[1].Count = 3;
  User().UserInventory->aNazhivka[1].SelectedPop = true;
  FishingManager::fishingType = Type::Feeder;
  // The feeder draws on entry 0, which is empty: the count stays at 0 and entry 1 is not used in
  // its place.
  fm->BaitConsumption();
  EXPECT_EQ(User().UserInventory->aNazhivka[0].Count, 0);
  EXPECT_EQ(User().UserInventory->aNazhivka[1].Count, 3);
  // The float rod uses the bait marked SelectedPop, so entry 1 goes from 3 to 2.
  FishingManager::fishingType = Type::Poplavok;
  fm->BaitConsumption();
  EXPECT_EQ(User().UserInventory->aNazhivka[1].Count, 2);
}

}  // namespace
}  // namespace fishtest
