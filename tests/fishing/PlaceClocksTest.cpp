// The fishing place's slow clocks: the stay, the soup boosts, the darkness
// and the first-run tutorial's hint hands.

#include <gtest/gtest.h>

#include "shell/ui/ScreenLayout.h"
#include "CatchFixture.h"
#include "panel/PlayerPanelLayout.h"
#include "rules/Trips.h"

#include <algorithm>
#include <cmath>

namespace fishtest {
namespace {

class Clocks : public CatchPlace {
 protected:
  FishingPlaceController& Place() { return *FishingPlaceController::Instance.Get(); }
  std::int64_t& Stay() { return User().UserTripEndTimeList[static_cast<std::size_t>(User().UserCurrentBase - 1)]; }
  std::int64_t Now() const { return e.Time().LocalNow().ticks; }
  static constexpr std::int64_t kSecond = engine::DateTime::kTicksPerSecond;
};

TEST_F(Clocks, FiveRepeatingTimersFromCreation) {
  for (const char* name : {"UpdateDarkness", "UpdateSoups", "UpdateTripTime", "UpdateTourTime", "UpdateTutorial"}) {
    EXPECT_TRUE(Place().IsInvoking(name)) << name;
  }
}

// The five clocks start with the controller and first tick in the first
// frame after the place's set-up: a visit shows its stay and darkness at once.
TEST_F(Clocks, TheFirstTicksComeInTheFirstFrameAfterSetUp) {
  User().UserCurrentBase = 3;
  LocationsData::LoadCurrentLocation();
  Stay() = 1000;
  GameManager::SetGameDateTimeAt(23 * GameManager::CLOCK_SECONDS_GAME_HOUR + 10);  // 23:00, dark
  ASSERT_GT(GameManager::GetDarkness(), 0);
  GameManager::SwitchScene("2_FishingBase");
  RunUntil([] { return Manager()->currentSceneName == "2_FishingBase" &&
                       Manager()->sceneState == GameManager::SceneState::Run; });
  GameManager::SwitchScene("3_FishingPlace");
  RunUntil([] { return FishingPlaceController::Instance.Get() != nullptr; });
  int frames = 0;
  while (frames < 5 && !Active("oTimeLeft")) {
    e.RunFrame();
    ++frames;
  }
  EXPECT_LE(frames, 1);
  EXPECT_EQ(PairText("oTimeLeft/txtTripTimeLeft"), StaticUtils::GetTimeLeftMessage(3, false));
  EXPECT_FLOAT_EQ(Obj("oDarkness").GetComponent<engine::Image>()->color.a, GameManager::GetDarkness());
}

TEST_F(Clocks, AStayCountsDownWithARodOutAndAnEndedStayStaysEnded) {
  // A base without a house of the player's (home has one).
  User().UserCurrentBase = 3;
  // No rod out: nothing counts.
  Stay() = 100;
  Seconds(10.2);
  EXPECT_EQ(Stay(), 100);
  EXPECT_TRUE(Active("oTimeLeft"));
  EXPECT_EQ(PairText("oTimeLeft/txtTripTimeLeft"), StaticUtils::GetTimeLeftMessage(3, false));

  // With a rod out the timer takes 5 s a tick.
  TakeRod(Type::Feeder);
  Seconds(5.1);
  EXPECT_EQ(Stay(), 95);

  // The last seconds run out: marked ended and saved at once.
  Stay() = 3;
  const int saves = Saves();
  Place().UpdateTripTime();
  EXPECT_EQ(Stay(), -1);
  EXPECT_EQ(Saves(), saves + 1);
  EXPECT_EQ(PairText("oTimeLeft/txtTripTimeLeft"), "Your stay is over");
  // An ended stay neither counts nor hides.
  Place().UpdateTripTime();
  EXPECT_EQ(Stay(), -1);
  EXPECT_TRUE(Active("oTimeLeft"));
  EXPECT_EQ(Saves(), saves + 1);
  // The next cast asks for another day.
  fm->FishingCast(540, 670);
  EXPECT_TRUE(Queued("MSG_CONTINUE_TRIP"));
  EXPECT_EQ(FishingManager::fishingState, State::RodTaked);

  // No stay at all: the label goes.
  Stay() = 0;
  Place().UpdateTripTime();
  EXPECT_FALSE(Active("oTimeLeft"));
}

TEST_F(Clocks, BoostIconsShowGameHoursLeftAndEndedBoostsAreCleared) {
  User().UserSPowerEndTime = Now() + 1800 * kSecond;     // 1800 / 257.142853 is 7.0
  User().UserSLuckEndTime = Now() - 60 * kSecond;        // ended while the game was closed
  User().UserSAccuracyEndTime = Now() + 10000 * kSecond;  // 38.9
  const int saves = Saves();
  Place().UpdateSoups();
  EXPECT_TRUE(Active("oSoupPower"));
  EXPECT_EQ(Obj("oSoupPower").Find("Text")->GetComponent<engine::Label>()->text, "7");
  EXPECT_EQ(Obj("oSoupAccuracy").Find("Text")->GetComponent<engine::Label>()->text, "39");
  EXPECT_EQ(User().UserSLuckEndTime, 0);
  EXPECT_FALSE(Active("oSoupLuck"));
  EXPECT_FALSE(Active("oSoupExp"));
  EXPECT_FALSE(Active("oSoupBodrost"));
  EXPECT_EQ(Saves(), saves + 1);
  // Nothing else ends: no further save.
  Place().UpdateSoups();
  EXPECT_EQ(Saves(), saves + 1);
}

TEST_F(Clocks, DarknessFollowsTheGameClock) {
  for (int secondsOfDay : {0, 6 * 3600, 12 * 3600, 22 * 3600}) {
    GameManager::SetGameDateTimeAt(secondsOfDay);
    Place().UpdateDarkness();
    EXPECT_FLOAT_EQ(Obj("oDarkness").GetComponent<engine::Image>()->color.a, GameManager::GetDarkness());
  }
}

TEST_F(Clocks, TheTutorialHandsFollowThePlayer) {
  FishingPlaceController& place = Place();
  PlayerPanelController& panel = *PlayerPanelController::Instance.Get();
  User().UserTutorial = true;
  const auto hand = [this](const char* name) { return Active(name); };
  // The hand stands just above (or below) the button, clear of it, over its middle.
  const auto pointsAt = [](const engine::GameObject& hand, const engine::GameObject& button, bool fromAbove) {
    const auto box = [](const engine::GameObject& o) {
      const engine::Rect r = o.LocalRect();
      const engine::Vec2 a = o.CanvasTransform().Apply({r.x, r.y});
      const engine::Vec2 b = o.CanvasTransform().Apply({r.x + r.width, r.y + r.height});
      return engine::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    };
    const engine::Rect h = box(hand), t = box(button);
    SCOPED_TRACE(hand.Name());
    const float gap = fromAbove ? h.y - (t.y + t.height) : t.y - (h.y + h.height);
    EXPECT_GE(gap, 0.0f) << "the hand covers the button";
    EXPECT_LE(gap, 12.0f) << "the hand stands off the button";
    EXPECT_GT(h.x + h.width / 2, t.x);
    EXPECT_LT(h.x + h.width / 2, t.x + t.width);
  };

  // 1. Once per visit at offset 0.
  place.bTutMoveScreen = false;
  place.UpdateTutorial();
  EXPECT_TRUE(BigMessageShown());
  EXPECT_EQ(BigMessage(), GameManager::GetTranslate("MSG_TUTORIAL_MOVE_SCREEN"));
  PlayerPanelController::Instance->HideBigMessage();
  place.UpdateTutorial();
  EXPECT_FALSE(BigMessageShown());

  // 2. The background moved: the hand on the rods button, by the ratio (1.78 here).
  place.bTutMoveScreen = false;
  place.UpdateTutorial();
  Obj("btnMoveScreenRight").GetComponent<engine::Button>()->Click();
  ASSERT_NE(place.GetScreenOffset(), 0);
  place.UpdateTutorial();
  EXPECT_TRUE(hand("oTutHandOpenRod"));
  pointsAt(Obj("oTutHandOpenRod"), *panel.btnRods, true);
  EXPECT_FALSE(BigMessageShown());

  // 3. The rods tab opened.
  panel.TogglePanel(PlayerPanelController::PlayerPanel::Rods);
  place.UpdateTutorial();
  EXPECT_FALSE(hand("oTutHandOpenRod"));
  EXPECT_TRUE(hand("oTutHandTakeRod"));

  // 4. The rod taken.
  panel.GetRod(Type::Feeder);
  place.UpdateTutorial();
  EXPECT_FALSE(hand("oTutHandTakeRod"));
  EXPECT_TRUE(hand("oTutHandRodCast"));

  // 5. Cast.
  FishingManager::fishingState = State::WaitingForBite;
  place.UpdateTutorial();
  EXPECT_FALSE(hand("oTutHandRodCast"));

  // 6. A bite: the hand on the reel, by the rod's side.
  FishingManager::fishingState = State::Bite;
  place.UpdateTutorial();
  EXPECT_TRUE(hand("oTutHandPull"));
  pointsAt(Obj("oTutHandPull"), Obj("btnKatuha"), true);

  // 7. Landed.
  FishingManager::fishingState = State::RodTaked;
  Obj("oSuccessPanel").SetActive(true);
  place.UpdateTutorial();
  EXPECT_FALSE(hand("oTutHandPull"));
  EXPECT_TRUE(hand("oTutHandTakeFish"));
  // Below the keep button, pointing up at its lower edge, clear of it.
  pointsAt(Obj("oTutHandTakeFish"), Obj("btnTakeFish"), false);

  // 8. Kept, rod in hand: put it away.
  Obj("oSuccessPanel").SetActive(false);
  User().UserSadok->FishCount = 1;
  place.UpdateTutorial();
  EXPECT_FALSE(hand("oTutHandTakeFish"));
  EXPECT_TRUE(hand("oTutRodOff"));
  Obj("btnRodOff").SetActive(true);
  pointsAt(Obj("oTutRodOff"), Obj("btnRodOff"), true);

  // 9. Rod away: to the keepnet.
  fm->HideRod();
  panel.ShowBigMessage("x", PlayerPanelController::MESSAGE_TYPE_DEFAULT);
  place.UpdateTutorial();
  EXPECT_FALSE(hand("oTutRodOff"));
  EXPECT_TRUE(hand("oTutHandTakeOut"));
  EXPECT_EQ(Obj("oTutHandTakeOut").geometry.position, (engine::Vec2{-450, 750}));
  EXPECT_FALSE(BigMessageShown());

  // Nothing at all once the tutorial is over.
  User().UserTutorial = false;
  place.bTutMoveScreen = false;
  place.UpdateTutorial();
  EXPECT_FALSE(BigMessageShown());
}

// The stay label's left edge by the screen's aspect class: moved off the
// notch on tall screens, left where the layout puts it on the others.
struct AspectRow {
  const char* name;
  int width, height;
  GameManager::ScreenAspect aspect;
  float timeLeftX;
};

class StayLabelByAspect : public CatchPlace, public testing::WithParamInterface<AspectRow> {
 protected:
  StayLabelByAspect()
      : CatchPlace({GetParam().width, GetParam().height, {0, 0, static_cast<float>(GetParam().width),
                                                           static_cast<float>(GetParam().height)}}) {}
};

TEST_P(StayLabelByAspect, TheStayLabelMovesOffTheNotch) {
  ASSERT_EQ(GameManager::screenAspect, GetParam().aspect);
  EXPECT_EQ(Obj("oTimeLeft").geometry.position.x, GetParam().timeLeftX);
}

INSTANTIATE_TEST_SUITE_P(
    Aspects, StayLabelByAspect,
    testing::Values(AspectRow{"wide4_3", 1080, 1440, GameManager::ScreenAspect::Wide, 0},
                    AspectRow{"normal16_9", 1080, 1920, GameManager::ScreenAspect::Normal, 0},
                    AspectRow{"tall20_9", 1080, 2400, GameManager::ScreenAspect::Tall, -25},
                    AspectRow{"extraTall22_9", 1080, 2640, GameManager::ScreenAspect::ExtraTall, -40}),
    [](const testing::TestParamInfo<AspectRow>& info) { return std::string(info.param.name); });

// The hands at one screen of each band: the open-rod hand just above the
// rods button, wherever the bottom row stands, and the take-out hand at its
// band's place; both lie wholly on the canvas (on the shortest screens the
// given place would hang off the edge, and the hand moves in just enough).
struct RatioRow {
  const char* name;
  int width, height;
  // Where the take-out hand ends up: the band's place, or moved onto the screen.
  engine::Vec2 takeOutShown;
};

class TutorialByRatio : public CatchPlace, public testing::WithParamInterface<RatioRow> {
 protected:
  TutorialByRatio()
      : CatchPlace({GetParam().width, GetParam().height, {0, 0, static_cast<float>(GetParam().width),
                                                           static_cast<float>(GetParam().height)}}) {}
  // The hand's box on the canvas, origin bottom-left.
  engine::Rect CanvasBox(const char* name) const {
    const engine::GameObject& hand = Obj(name);
    const engine::Rect r = hand.LocalRect();
    const auto t = hand.CanvasTransform();
    const engine::Vec2 a = t.Apply({r.x, r.y}), b = t.Apply({r.x + r.width, r.y + r.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  }
  // Where the hand's finger points: the picture's fingertip, turned and
  // mirrored with the hand.
  engine::Vec2 Tip(const char* name) const {
    const engine::GameObject& hand = Obj(name);
    const engine::Rect r = hand.LocalRect();
    return hand.CanvasTransform().Apply({r.x + 0.46f * r.width, r.y + 0.96f * r.height});
  }
  // Canvas units from a point to an element's rectangle (0 inside it).
  float Distance(engine::Vec2 p, const engine::GameObject& target) const {
    const engine::Rect r = target.LocalRect();
    const auto t = target.CanvasTransform();
    const engine::Vec2 a = t.Apply({r.x, r.y}), b = t.Apply({r.x + r.width, r.y + r.height});
    const float dx = std::max({std::min(a.x, b.x) - p.x, 0.0f, p.x - std::max(a.x, b.x)});
    const float dy = std::max({std::min(a.y, b.y) - p.y, 0.0f, p.y - std::max(a.y, b.y)});
    return std::hypot(dx, dy);
  }
  void ExpectOnCanvas(const char* name) const {
    const engine::Rect box = CanvasBox(name);
    const engine::Vec2 canvas = e.CanvasSize();
    EXPECT_GE(box.x, 0) << name;
    EXPECT_GE(box.y, 0) << name;
    EXPECT_LE(box.x + box.width, canvas.x) << name;
    EXPECT_LE(box.y + box.height, canvas.y) << name;
  }
};

TEST_P(TutorialByRatio, TheHandsTakeTheirBandsPlaces) {
  const RatioRow& row = GetParam();
  FishingPlaceController& place = *FishingPlaceController::Instance.Get();
  User().UserTutorial = true;
  Obj("btnMoveScreenRight").GetComponent<engine::Button>()->Click();
  place.UpdateTutorial();
  ASSERT_TRUE(Active("oTutHandOpenRod"));
  ExpectOnCanvas("oTutHandOpenRod");
  // Over the rods button, whatever the height.
  const engine::GameObject& rods = *e.Find("PlayerPanel/panelBottomIcons/btnRods");
  const engine::Rect r = rods.LocalRect();
  const engine::Vec2 rodsCentre = rods.CanvasTransform().Apply({r.x + r.width / 2, r.y + r.height / 2});
  const engine::Rect hand = CanvasBox("oTutHandOpenRod");
  EXPECT_NEAR(hand.x + hand.width / 2, rodsCentre.x, 8);  // the fingertip, a little left of the middle, over it
  // Just above the button, never over it.
  const float gap = hand.y - (r.height / 2 + rodsCentre.y);
  EXPECT_GE(gap, 0);
  EXPECT_LE(gap, 12);
  // Its finger, turned down, points at the button: on it, or above it on the
  // tallest screens, whose places lie higher up.
  const engine::Vec2 tip = Tip("oTutHandOpenRod");
  EXPECT_LT(tip.y, hand.y + hand.height / 2) << "the finger points up";
  EXPECT_LE(Distance(tip, rods), 200);

  // The rods tab open: the finger at the take-rod button.
  PlayerPanelController& panel = *PlayerPanelController::Instance.Get();
  panel.TogglePanel(PlayerPanelController::PlayerPanel::Rods);
  place.UpdateTutorial();
  ASSERT_TRUE(Active("oTutHandTakeRod"));
  ExpectOnCanvas("oTutHandTakeRod");
  EXPECT_LE(Distance(Tip("oTutHandTakeRod"), *panel.btnTakeRodFeeder), 10);
  panel.TogglePanel(PlayerPanelController::PlayerPanel::Rods);

  User().UserSadok->FishCount = 1;
  place.UpdateTutorial();
  ASSERT_TRUE(Active("oTutHandTakeOut"));
  EXPECT_EQ(Obj("oTutHandTakeOut").geometry.position, row.takeOutShown);
  ExpectOnCanvas("oTutHandTakeOut");
  // Pointing up at the way to the base, from a little below it.
  const engine::GameObject& toBase = *e.Find("PlayerPanel/oTopBar/btnToBase");
  const engine::Rect out = CanvasBox("oTutHandTakeOut");
  EXPECT_GT(Tip("oTutHandTakeOut").y, out.y + out.height / 2) << "the finger points down";
  EXPECT_LE(Distance(Tip("oTutHandTakeOut"), toBase), 200);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, TutorialByRatio,
    testing::Values(RatioRow{"ratio2_33", 1080, 2520, {-400, 850}},
                    RatioRow{"ratio2_22", 1080, 2400, {-400, 850}},
                    RatioRow{"ratio2_0", 1080, 2160, {-400, 820}},
                    RatioRow{"ratio1_78", 1080, 1920, {-450, 750}},
                    RatioRow{"ratio1_6", 1080, 1728, {-450, 750}},
                    // 720 each way from the centre: -660 and 650 leave 60 and 70 to the edge beside a
                    // 160 hand's centre, and -500 leaves 40 to the left.
                    RatioRow{"ratio1_33", 1080, 1440, {-460, 640}}),
    [](const testing::TestParamInfo<RatioRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fishtest

namespace fishtest {
namespace {

// A new player's first message at the water asks for the arrows: at every
// aspect it lies clear of both arrows, at its own size, between the bars, and
// a tap on either arrow while it shows scrolls the shore and moves the
// tutorial on. A message after it takes the full form again.
struct FirstMessageRow {
  const char* name;
  int width, height;
  const char* arrow;
};

class FirstMessageByAspect : public FishingPlace, public testing::WithParamInterface<FirstMessageRow> {
 protected:
  FirstMessageByAspect()
      : FishingPlace({GetParam().width, GetParam().height,
                      {0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)}},
                     false) {}
  static engine::Rect CanvasBox(const engine::GameObject& o) {
    const engine::Rect r = o.LocalRect();
    const auto t = o.CanvasTransform();
    const engine::Vec2 a = t.Apply({r.x, r.y}), b = t.Apply({r.x + r.width, r.y + r.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  }
  static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return std::min(a.x + a.width, b.x + b.width) > std::max(a.x, b.x) &&
           std::min(a.y + a.height, b.y + b.height) > std::max(a.y, b.y);
  }
  static engine::Vec2 Centre(const engine::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
};

TEST_P(FirstMessageByAspect, TheFirstMessageLeavesTheArrowsFreeAndATapOnOneMovesTheTutorialOn) {
  PlayerPanelController& panel = *PlayerPanelController::Instance.Get();
  ASSERT_TRUE(User().UserTutorial);
  ASSERT_TRUE(panel.panelBigMessage->ActiveSelf());
  ASSERT_EQ(panel.txtBigMessage->text, GameManager::GetTranslate("MSG_TUTORIAL_MOVE_SCREEN"));

  const engine::Rect message = CanvasBox(*panel.panelBigMessage);
  for (const char* arrow : {"btnMoveScreenLeft", "btnMoveScreenRight"}) {
    SCOPED_TRACE(arrow);
    const engine::Rect box = CanvasBox(Obj(arrow));
    EXPECT_FALSE(Overlap(message, box)) << "the message covers the arrow";
    EXPECT_EQ(e.HitTest(Centre(box)), &Obj(arrow)) << "something else takes a tap on the arrow";
  }
  // Between the bars, and at its design size: its text is not shrunk to fit.
  const engine::Rect row = CanvasBox(*panel.panelBottomIcons);
  EXPECT_GE(message.y, row.y + row.height);
  EXPECT_LE(message.y + message.height, CanvasBox(*e.Find("PlayerPanel/oTopBar")).y);
  EXPECT_FLOAT_EQ(panel.panelBigMessage->geometry.scale.y, 1.0f);

  // The arrow asked for, tapped as a finger taps it while the message shows.
  TapAt(Centre(CanvasBox(Obj(GetParam().arrow))));
  EXPECT_NE(FishingPlaceController::Instance->GetScreenOffset(), 0);
  Seconds(FishingPlaceController::kTutorialPeriod + 0.1);
  EXPECT_FALSE(panel.panelBigMessage->ActiveSelf());
  EXPECT_TRUE(Active("oTutHandOpenRod"));

  // Any later message is the full one, in the middle of the room between
  // the bars again (whose heights differ by 20), not hung below the arrows.
  panel.ShowBigMessage("A prize", PlayerPanelController::MESSAGE_TYPE_DEFAULT);
  EXPECT_FLOAT_EQ(panel.panelBigMessage->geometry.size.y, PlayerPanelLayout::kBigMessageFull.height);
  const engine::Rect full = CanvasBox(*panel.panelBigMessage);
  EXPECT_NEAR(Centre(full).y, Centre(CanvasBox(panel.Object())).y, 12);
}

INSTANTIATE_TEST_SUITE_P(
    Aspects, FirstMessageByAspect,
    testing::Values(FirstMessageRow{"ratio4_3Left", 1080, 1440, "btnMoveScreenLeft"},
                    FirstMessageRow{"ratio4_3Right", 1080, 1440, "btnMoveScreenRight"},
                    FirstMessageRow{"ratio16_9Left", 1080, 1920, "btnMoveScreenLeft"},
                    FirstMessageRow{"ratio16_9Right", 1080, 1920, "btnMoveScreenRight"},
                    FirstMessageRow{"ratio19_5_9Left", 1080, 2340, "btnMoveScreenLeft"},
                    FirstMessageRow{"ratio19_5_9Right", 1080, 2340, "btnMoveScreenRight"},
                    FirstMessageRow{"ratio21_9Left", 1080, 2520, "btnMoveScreenLeft"},
                    FirstMessageRow{"ratio21_9Right", 1080, 2520, "btnMoveScreenRight"}),
    [](const testing::TestParamInfo<FirstMessageRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fishtest
