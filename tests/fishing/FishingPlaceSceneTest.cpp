/*
 * Drives the fishing scene from outside and checks what the player would see: its objects, text
 * colours, scrolling, a caught and a lost fish, a refused cast, and the rod and catch panel on
 * several screen shapes. Input goes in as taps on canvas points, as text scripts or as direct
 * writes to the FishingManager statics; frames are then run, and the results are read back from
 * scene objects, those statics and the message queue. A tap or a changed setting must be followed
 * by a frame before its effect is checked. The statics outlive a single test, so the base fixture
 * resets them before and after.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "FishingPlaceFixture.h"
#include "catalogs/FD.h"
#include "rules/UnitLabels.h"
#include "shell/ui/ScreenLayout.h"
#include "shell/ui/WorldUnits.h"

namespace fishtest {
namespace {

class Scene : public FishingPlace {
 protected:
  // Each call builds a new driver over the same engine and backend, so game state and time carry
  // on from one script to the next. The script's output is dropped; a failed step shows only in
  // the result's ok and message.
  engine::ScriptResult Run(std::string_view script) {
    engine::ScriptDriver driver(e, h.Backend());
    std::ostringstream out;
    return driver.Run(script, out);
  }
};

TEST_F(Scene, HoldsEveryElementTheControllersUse) {
  for (const char* name :
       {"ImgBg", "Water", "oRodFeeder", "oRodPoplavok", "oRodSpining", "fishingPlacePoint", "imgCastPoint",
        "animatorPop", "oScale", "oScaleArrow", "oDepthmeter", "txtDepth", "oSuccessPanel", "imgFish", "txtFish",
        "txtFishComment", "btnDoNazivka", "btnTakeFish", "btnOutFish", "btnShareFish", "oRepair", "oSleepPanel",
        "oQuest", "oAskRating", "oDailyBonus", "btnKatuha", "btnRodOff", "btnSpinSpeed", "txtSpinText",
        "btnMoveScreenLeft", "btnMoveScreenRight", "btnRepair", "btnCloseRepair", "btnSleepInCar", "btnStopRest",
        "btnMoveFishToCar", "psRest"}) {
    // Obj throws when a name is not found, and EXPECT lets the loop go on, so one run names every
    // missing element.
    EXPECT_NO_THROW(Obj(name)) << name;
  }
  for (const char* rod : {"oRodFeeder", "oRodPoplavok", "oRodSpining"}) {
    const engine::GameObject& o = Obj(rod);
    ASSERT_NE(o.GetComponent<RodObject>(), nullptr);
    // The handler must be the rod's own ReelHandle child, not that of another rod.
    EXPECT_EQ(o.GetComponent<RodObject>()->handler, o.Find("ReelHandle"));
    EXPECT_NE(o.GetComponent<engine::Animator>(), nullptr);
    EXPECT_NE(o.GetComponent<engine::AudioSource>(), nullptr);
  }
  EXPECT_EQ(Text("txtSpinText"), "1");
  EXPECT_EQ(Obj("btnTakeFish").Find("Text")->GetComponent<engine::Label>()->text,
            GameManager::GetTranslate("FISH_IN_THE_BUSKET"));
  EXPECT_EQ(Obj("oSleepPanel").Find("Header/Text")->GetComponent<engine::Label>()->text,
            GameManager::GetTranslate("LBL_YOU_ARE_REST"));
  // 16:9 is the normal aspect class; the rod-off button sits at -600 above 1.5,
  // raised with the reel button by the banner's strip.
  EXPECT_EQ(Obj("btnMoveScreenRight").geometry.position.x, 400);
  EXPECT_EQ(Obj("btnMoveScreenLeft").geometry.position.x, -400);
  EXPECT_EQ(ui::BottomStrip(e), 132);
  EXPECT_EQ(Obj("btnRodOff").geometry.position, (engine::Vec2{-400, -600 + 132}));
  EXPECT_EQ(Obj("btnKatuha").geometry.position.y, -440 + 132);
}

// The dialogs are light panels: their own texts are dark to be read; the
// captions of the buttons on them lie on the buttons' pictures.
TEST_F(Scene, TextsOnTheLightDialogsAreDark) {
  int checked = 0;
  // A std::function, because a lambda needs a name it can call to walk the children. Returning at
  // a button skips its whole subtree, and so its caption.
  const std::function<void(const engine::GameObject&)> walk = [&](const engine::GameObject& o) {
    if (o.GetComponent<engine::Button>() != nullptr) return;
    if (const auto* label = o.GetComponent<engine::Label>()) {
      const engine::Color c = label->color;
      // The weighted sum is the colour's brightness: white gives 1, black 0, and mid grey (0.5
      // each) gives 0.5 and fails.
      EXPECT_LT(0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b, 0.4f) << o.Path();
      ++checked;
    }
    for (std::size_t i = 0; i < o.ChildCount(); ++i) walk(o.Child(i));
  };
  for (const char* dialog : {"oSuccessPanel", "oQuest", "oDailyBonus", "oAskRating", "oRepair", "oSleepPanel"}) {
    ASSERT_EQ(Obj(dialog).GetComponent<engine::Image>()->sprite, "Panel") << dialog;
    walk(Obj(dialog));
  }
  // Keeps the test from passing on nothing, should the walk stop finding labels.
  EXPECT_GE(checked, 12);
}

TEST_F(Scene, TheArrowsScrollTheBackgroundWithinItsLimits) {
  FishingPlaceController& place = *FishingPlaceController::Instance.Get();
  EXPECT_EQ(Obj("ImgBg").GetComponent<engine::Image>()->sprite, "aBg1");
  EXPECT_EQ(place.GetScreenOffset(), 0);
  // The right arrow moves the background left, 30 units a second of the frame.
  h.Tap(Obj("btnMoveScreenRight"));
  e.RunFrame();
  // One frame lasts a thirtieth of a second here: 30 units a second moves the background by 1.
  EXPECT_NEAR(place.GetScreenOffset(), -1.0f, 1e-5f);
  for (int i = 0; i < 5; ++i) {
    h.Tap(Obj("btnMoveScreenRight"));
    e.RunFrame();
  }
  // Six taps of 1 would reach -6, but the offset stops at -3.5. The limit is met exactly, so this
  // comparison needs no tolerance.
  EXPECT_EQ(place.GetScreenOffset(), -3.5f);
  // The offset is in world units and the object's position in canvas units, hence the factor and
  // the wider tolerance.
  EXPECT_NEAR(Obj("ImgBg").geometry.position.x, -3.5f * kWorldUnit, 1e-2f);
  // Scrolled, the same screen column is another map column.
  EXPECT_EQ(fm->GetRawMapIndicesAtScreenPos({540, 670}).first, 15);
  h.Tap(Obj("btnMoveScreenLeft"));
  e.RunFrame();
  EXPECT_NEAR(place.GetScreenOffset(), -2.5f, 1e-5f);
  for (int i = 0; i < 8; ++i) {
    h.Tap(Obj("btnMoveScreenLeft"));
    e.RunFrame();
  }
  // From -2.5, eight taps would reach 5.5; the other limit holds it at 3.5.
  EXPECT_EQ(place.GetScreenOffset(), 3.5f);
  // Without a background there is no offset.
  FishingPlaceController bare;
  EXPECT_EQ(bare.GetScreenOffset(), 0);
}

// The point 540, 670 is the centre of column 3 in water row 2. The script waits for the bite, then
// holds the reel button without letting go until the fish is landed. The fixed seed keeps the
// draws, and so the bite time and the fish, the same on each run.
TEST_F(Scene, ScriptedNewPlayerCatchesTheFirstFish) {
  const auto result = Run(
      "seed 11\n"
      "tap PlayerPanel/panelBottomIcons/btnRods\n"
      "tap PlayerPanel/panelsArea/panelRods/oPanelRodFeeder/btnTakeRodFeeder\n"
      "expect-active FishingPlace/oRodFeeder\n"
      "tap-at 540 670\n"
      "wait 0.6\n"
      "expect-active FishingPlace/WaterPanel/fishingPlacePoint\n"
      "expect-active FishingPlace/btnKatuha\n"
      "wait 7\n"
      "down FishingPlace/btnKatuha\n"
      "wait 20\n");
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_TRUE(Queued("MSG_TUTORIAL_DO_CAST"));
  EXPECT_TRUE(Played("sndBell@1.000000"));
  EXPECT_TRUE(Played("sndReel@0.500000"));
  EXPECT_EQ(FishingManager::fishingState, State::RodTaked);
  EXPECT_EQ(FishingManager::ppFishType, FD::KRASNOPERKA);
  EXPECT_EQ(Obj("imgFish").GetComponent<engine::Image>()->sprite, GameManager::GetFishSprite(FD::KRASNOPERKA));
  const std::string name = GameManager::GetTranslate(FD::FishArray[FD::KRASNOPERKA - 1].Name);
  const float L = FishingManager::ppFishLenght;
  EXPECT_GE(L, 13.1f);
  EXPECT_LE(L, 14.9f);
  EXPECT_EQ(Text("txtFish"),
            name + " " + StaticUtils::PrintLength(L) + " / " + StaticUtils::PrintWeight(FD::KRASNOPERKA, L));
  EXPECT_TRUE(Obj("btnDoNazivka").ActiveSelf());  // a small fish can become bait
  EXPECT_TRUE(RodPose("Taked"));
  // The reel sound has to stop by itself, as the script never releases the button.
  EXPECT_FALSE(fm->oRod->GetComponent<engine::AudioSource>()->IsPlaying());
}

TEST_F(Scene, ScriptedBigFishBreaksTheLineAndTheEmptyLineComesIn) {
  // A known count, compared at the end to show that a lost fish is not recorded.
  User().UserStatistics->iTotalFishCount = 12;
  TakeRod(Type::Feeder);
  auto result = Run(
      "seed 3\n"
      "tap-at 540 670\n"
      "wait 0.6\n");
  ASSERT_TRUE(result.ok) << result.message;
  // Up to 1800 frames, a minute of game time, since the default 600 give a bite only 20 seconds to
  // come.
  RunUntil([] { return FishingManager::fishingState == State::Bite; }, 30 * 60);
  // The bite is a big one that pulls away.
  FishingManager::ppFishLenght = 150;
  // Written once the bite has begun, so the pull is fought with these values: a fish far stronger
  // than the fisherman.
  FishingManager::ppFishPower = 2.0f;
  FishingManager::fFishmanPower = 0.3f;
  // Full tension within a second, then more than 3.3 s in the red.
  result = Run(
      "down FishingPlace/btnKatuha\n"
      "wait 3.5\n");
  ASSERT_TRUE(result.ok) << result.message;
  // After 3.5 s of reeling, about one of them spent filling the scale, the line has been in the
  // red for some 2.5 s and still holds. The next second takes it past 3.3 s and it breaks.
  EXPECT_EQ(FishingManager::fishingState, State::Bite);
  EXPECT_EQ(fm->fScaleValue, 100);
  result = Run("wait 1\n");
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_TRUE(Queued("MSG_FISHING_FAIL"));
  EXPECT_TRUE(Played("WaterSplash@1.000000"));
  EXPECT_EQ(FishingManager::fishingState, State::PullEmpty);
  EXPECT_TRUE(RodPose("PullEmpty"));
  result = Run("wait 20\n");
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(FishingManager::fishingState, State::RodTaked);
  EXPECT_EQ(User().UserStatistics->iTotalFishCount, 12);
}

TEST_F(Scene, ScriptedRefusalEndsWithItsMessage) {
  User().UserTiredness = 100;
  TakeRod(Type::Feeder);
  // Taking the rod may queue messages of its own; clearing them here leaves only the answer to the
  // cast to be counted.
  GameManager::glMessage.clear();
  const auto result = Run("tap-at 540 670\nwait 1\n");
  // A refused cast is no script error: ok only tells that the steps ran.
  ASSERT_TRUE(result.ok) << result.message;
  ASSERT_EQ(GameManager::glMessage.size(), 1u);
  EXPECT_EQ(GameManager::glMessage.front().Text, GameManager::GetTranslate("MSG_FULL_TIREDNESS"));
  EXPECT_EQ(FishingManager::fishingState, State::RodTaked);
}

// The rod in hand at every aspect, with and without the banner's strip: its
// picture, whose lower edge holds the butt and reel, lies wholly above the
// panel's bottom row and below the top bar, on either side of the screen; it
// rises from its drawing start only as far as that needs.
struct RodRow {
  // Becomes the last part of the test's name.
  const char* name;
  int width, height;
  bool ads;
};

class RodByAspect : public FishingPlace, public testing::WithParamInterface<RodRow> {
 protected:
  // The parameter is already set when the fixture is constructed, so the screen can be sized
  // before the game starts. The rectangle covers the full screen.
  RodByAspect()
      : FishingPlace({GetParam().width, GetParam().height,
                      {0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)}}) {}
  // Takes two opposite corners through the object's transform and sorts them, so a mirrored object
  // still gives a positive width and height. For an object turned by an angle other than a quarter
  // turn the box would not be its true bounds.
  engine::Rect CanvasBox(const engine::GameObject& o) const {
    const engine::Rect r = o.LocalRect();
    const auto t = o.CanvasTransform();
    const engine::Vec2 a = t.Apply({r.x, r.y}), b = t.Apply({r.x + r.width, r.y + r.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  }
  void ExpectRodClear(const char* when) {
    SCOPED_TRACE(when);
    ASSERT_NE(fm->oRod, nullptr);
    ASSERT_TRUE(fm->oRod->ActiveInHierarchy());
    const engine::Rect rod = CanvasBox(*fm->oRod);
    const engine::Rect row = CanvasBox(*e.Find("PlayerPanel/panelBottomIcons"));
    const engine::Rect bar = CanvasBox(*e.Find("PlayerPanel/oTopBar"));
    // Canvas y grows upwards: y is a box's lower edge and y plus height its upper one.
    EXPECT_GE(rod.y, row.y + row.height) << "the butt lies under the bottom row";
    EXPECT_LE(rod.y + rod.height, bar.y);
    EXPECT_GE(rod.x, 0);
    EXPECT_LE(rod.x + rod.width, e.CanvasSize().x);
    // A rod still at its drawing start has not been raised, and may stand any distance above the
    // row. One that was moved must end within 12 units of it.
    if (fm->oRod->geometry.position.y != FishingManager::GetRodDrawingStart()) {
      EXPECT_LE(rod.y - (row.y + row.height), 12) << "the rod rose further than its butt needs";
    }
  }
};

TEST_P(RodByAspect, TheButtAndReelStayAboveTheBottomRow) {
  User().UserAds = GetParam().ads;
  // The advert setting changes after the scene is up, so a frame has to pass for the layout to
  // follow.
  e.RunFrame();
  ASSERT_EQ(ui::BottomStrip(e) > 0, GetParam().ads);

  TakeRod(Type::Feeder);
  ExpectRodClear("rod taken");
  // One cast on each side of the middle at 540, the first with the feeder, the second with the
  // spinning rod. Only x is fixed; y comes from RowPoint, which scales with the canvas height.
  for (const float x : {280.0f, 800.0f}) {
    TapAt({x, RowPoint(2).y});
    RunUntil([] { return FishingManager::fishingState != State::RodTaked; }, 60);
    ExpectRodClear(x < 540 ? "cast left, rod on the right" : "cast right, rod on the left");
    // Puts the state back by hand instead of waiting for the line to come in, so the next rod can
    // be taken at once.
    FishingManager::fishingState = State::RodTaked;
    fm->HideRod();
    TakeRod(Type::Spinning);
  }
}

// The catch panel stands between the bars; the rod-off button, which cannot
// be used while it shows, is not drawn peeking out from under it, and is
// drawn again once the fish is kept.
TEST_P(RodByAspect, TheCatchPanelLiesBetweenTheBarsWithNothingPeekingFromUnderIt) {
  TakeRod(Type::Feeder);
  TapAt(RowPoint(2));
  RunUntil([] { return FishingManager::fishingState == State::WaitingForBite; }, 60);
  // An ASSERT inside BiteNow only leaves BiteNow; this wrapper makes its failure end the test as
  // well.
  ASSERT_NO_FATAL_FAILURE(BiteNow(10));
  // No resistance against a strong fisherman lands the fish well within the 300 frames.
  FishingManager::ppFishPower = 0;
  FishingManager::fFishmanPower = 3;
  // Sets the held flag directly, without a pointer on the button, and clears it once the panel
  // shows so that reeling does not go on.
  ButtonKatuhaManager::_pressed = true;
  RunUntil([this] { return Active("oSuccessPanel"); }, 300);
  ButtonKatuhaManager::_pressed = false;
  e.RunFrame();

  const engine::Rect panel = CanvasBox(Obj("oSuccessPanel"));
  const engine::Rect row = CanvasBox(*e.Find("PlayerPanel/panelBottomIcons"));
  EXPECT_LE(panel.y + panel.height, CanvasBox(*e.Find("PlayerPanel/oTopBar")).y) << "the top bar covers the panel";
  EXPECT_GE(panel.y, row.y + row.height) << "the panel reaches under the bottom row";
  const engine::GameObject& rodOff = Obj("btnRodOff");
  ASSERT_TRUE(rodOff.ActiveInHierarchy());
  const engine::Rect off = CanvasBox(rodOff);
  // Two boxes overlap when, on both axes, the smaller far edge lies beyond the larger near edge.
  // Spans 0 to 100 and 100 to 200 only touch: 100 is not greater than 100.
  const bool under = std::min(off.x + off.width, panel.x + panel.width) > std::max(off.x, panel.x) &&
                     std::min(off.y + off.height, panel.y + panel.height) > std::max(off.y, panel.y);
  // The button's object stays active throughout; only its picture is switched off, so overlap is
  // allowed as long as the image is disabled.
  EXPECT_FALSE(under && rodOff.GetComponent<engine::Image>()->Enabled()) << "the rod-off button peeks from under the panel";

  Obj("btnTakeFish").GetComponent<engine::Button>()->Click();
  e.RunFrame();
  ASSERT_FALSE(Active("oSuccessPanel"));
  EXPECT_TRUE(rodOff.GetComponent<engine::Image>()->Enabled());
}

// The names must be unique and may hold only letters, digits and underscores, so 19.5:9 is written
// ratio19_5_9.
INSTANTIATE_TEST_SUITE_P(
    Aspects, RodByAspect,
    testing::Values(RodRow{"ratio4_3", 1080, 1440, true}, RodRow{"ratio4_3NoAdverts", 1080, 1440, false},
                    RodRow{"ratio16_9", 1080, 1920, true}, RodRow{"ratio19_5_9", 1080, 2340, true},
                    RodRow{"ratio21_9", 1080, 2520, true}),
    [](const testing::TestParamInfo<RodRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fishtest
