// What the fishing place shows, frame by frame, played headless: the cast
// flying from the rod tip to the water, the splash, the line from the rod
// tip to the float in each state, the float going under and the rod tips
// quivering on a bite. The pictures are read as the window would draw them,
// through the animations of the asset catalogue.

#include <gtest/gtest.h>

#include <cmath>

#include "FishingPlaceFixture.h"
#include "assets/AssetCatalog.h"
#include "engine/Media.h"
#include "fishing/FishingPlaceScene.h"
#include "fishing/FishingPlaceView.h"
#include "shell/ui/WorldUnits.h"

namespace fishtest {
namespace {

float Distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// How far `p` stands off the straight line through `a` and `b`.
float OffLine(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b) {
  const engine::Vec2 d = b - a;
  return std::fabs(d.x * (p.y - a.y) - d.y * (p.x - a.x)) / std::hypot(d.x, d.y);
}

class FishingPlaceViewTest : public FishingPlace {
 protected:
  FishingPlaceViewTest() {
    for (const assets::Animation& a : assets::Animations()) {
      e.Resources().RegisterAnimation(a.sprite, a.state, engine::AnimationInfo{a.frames, a.fps, a.loop});
    }
    view = e.Find("FishingPlace")->GetComponent<FishingPlaceView>();
  }

  // The line's points on the canvas.
  std::vector<engine::Vec2> Line() const {
    const engine::GameObject& o = Obj("oFishingLine");
    std::vector<engine::Vec2> points;
    for (engine::Vec2 p : o.GetComponent<engine::LineStrip>()->points) points.push_back(o.CanvasTransform().Apply(p));
    return points;
  }
  engine::Vec2 Marker() const { return Obj("fishingPlacePoint").WorldPosition(); }
  engine::Vec2 Flight() const { return Obj("oCastFlight").WorldPosition(); }
  std::string Shown(const char* name) const {
    return *engine::CurrentFrame(e, *Obj(name).GetComponent<engine::Image>()).sprite;
  }
  // Runs until the cast leaves the rod (the tap's check has run).
  void TapAndWaitForTheCast(int row, Type type) {
    TakeRod(type);
    const double before = fm->castStartedAt;
    TapAt(RowPoint(row));
    RunUntil([this, before] { return fm->castStartedAt > before; }, 30);
    e.RunFrame();  // the frame that shows it leaving the rod
  }
  // The ends of the line lie on the rod tip and the marker.
  void ExpectLineFromTipToMarker(const char* when) {
    SCOPED_TRACE(when);
    ASSERT_TRUE(Active("oFishingLine"));
    const std::vector<engine::Vec2> line = Line();
    ASSERT_GE(line.size(), 2u);
    EXPECT_LT(Distance(line.front(), view->RodTip()), 0.5f);
    EXPECT_LT(Distance(line.back(), Marker()), 0.5f);
  }
  float Sag() const {
    const std::vector<engine::Vec2> line = Line();
    return OffLine(line[line.size() / 2], line.front(), line.back());
  }

  FishingPlaceView* view = nullptr;
};

TEST_F(FishingPlaceViewTest, TheCastFliesFromTheRodTipAlongAnArcAndSplashesAtTheCastPoint) {
  struct Case {
    Type type;
    const char* flying;
  };
  for (const Case& c : {Case{Type::Feeder, "FlyFeeder"}, Case{Type::Poplavok, "FlyPoplavok"},
                        Case{Type::Spinning, "FlyLure"}}) {
    SCOPED_TRACE(c.flying);
    TapAndWaitForTheCast(0, c.type);  // the far row: half a second in the air
    ASSERT_EQ(FishingManager::fishingState, State::RodTaked);
    EXPECT_DOUBLE_EQ(fm->castFlightSeconds, 0.5);
    // At the start it leaves the tip of the swinging rod; the line follows it.
    ASSERT_TRUE(Active("oCastFlight"));
    EXPECT_EQ(Obj("oCastFlight").GetComponent<engine::Image>()->sprite, c.flying);
    EXPECT_LT(Distance(Flight(), view->RodTip()), 80.0f);
    EXPECT_TRUE(RodPose("DoCast"));
    const engine::Vec2 tipAtStart = view->RodTip();
    ASSERT_TRUE(Active("oFishingLine"));
    EXPECT_LT(Distance(Line().back(), Flight()), 0.5f);
    EXPECT_FALSE(Active("fishingPlacePoint"));

    // In the middle it is high above both ends, between them.
    RunUntil([this] { return view->FlightShare() >= 0.5f; }, 30);
    const engine::Vec2 tip = view->RodTip(), to = Marker(), mid = Flight();
    EXPECT_GT(Distance(tip, tipAtStart), 40.0f) << "the rod swings through the cast";
    EXPECT_GT(OffLine(mid, tip, to), 60.0f);
    EXPECT_GT(mid.y, std::max(tip.y, to.y) + 100);
    EXPECT_GT(mid.x, std::min(tip.x, to.x));
    EXPECT_LT(mid.x, std::max(tip.x, to.x));

    // At the landing: the splash at the cast point, with its sound, the flight over.
    RunUntil([] { return FishingManager::fishingState != State::RodTaked; }, 30);
    e.RunFrame();
    EXPECT_FALSE(Active("oCastFlight"));
    EXPECT_TRUE(Active("oSplash"));
    EXPECT_LT(Distance(Obj("oSplash").WorldPosition(), Marker()), 0.5f);
    EXPECT_EQ(Shown("oSplash").rfind("Splash_Play", 0), 0u);
    EXPECT_TRUE(Played("sndSplash@1.000000"));
    ExpectLineFromTipToMarker("landed");
    Seconds(FishingPlaceView::kSplashSeconds);
    EXPECT_FALSE(Active("oSplash"));

    fm->HideRod();
    e.RunFrame();
    EXPECT_FALSE(Active("oFishingLine"));
  }
}

TEST_F(FishingPlaceViewTest, TheLineHangsWhileWaitingIsStraightWhileReeledAndReddensInTheRedZone) {
  CastOn(1, Type::Poplavok);
  e.RunFrame();
  ExpectLineFromTipToMarker("waiting");
  EXPECT_GT(Sag(), 15.0f);
  const engine::Color easy = Obj("oFishingLine").GetComponent<engine::LineStrip>()->color;

  // Reeling the float closer: taut and straight, following the marker.
  ButtonKatuhaManager::_pressed = true;
  e.RunFrames(5);
  EXPECT_EQ(FishingManager::fishingState, State::PullBait);
  ExpectLineFromTipToMarker("reeling the bait");
  EXPECT_LT(Sag(), 0.5f);
  ButtonKatuhaManager::_pressed = false;
  e.RunFrame();

  // A fish on, reeled to the red zone: straight, and red.
  FishingManager::fishingState = State::Bite;
  FishingManager::ppFishLenght = 90;
  FishingManager::ppFishPower = 0.6f;
  FishingManager::fFishmanPower = 0.1f;
  ButtonKatuhaManager::_pressed = true;
  RunUntil([this] { return fm->fScaleValue > 96; }, 300);
  e.RunFrame();
  ExpectLineFromTipToMarker("reeling in the red zone");
  EXPECT_LT(Sag(), 0.5f);
  const engine::Color red = Obj("oFishingLine").GetComponent<engine::LineStrip>()->color;
  EXPECT_GT(red.r, 0.9f);
  EXPECT_LT(red.g, 0.3f);
  EXPECT_GT(easy.g - red.g, 0.6f);

  // Let go: the tension falls and the line slackens as it does.
  ButtonKatuhaManager::_pressed = false;
  e.RunFrame();
  const float tight = Sag();
  RunUntil([this] { return fm->fScaleValue < 30; }, 300);
  EXPECT_GT(Sag(), tight + 5);
  ExpectLineFromTipToMarker("the button up in a fight");
}

TEST_F(FishingPlaceViewTest, TheLineFollowsASwayingFish) {
  CastOn(1, Type::Feeder);
  FishingManager::fishingState = State::Bite;
  FishingManager::ppFishLenght = 90;
  FishingManager::fBigFishStartX = fm->MarkerAnchored().x;
  FishingManager::fBigFishAmplitude = 60;
  const engine::Vec2 before = Marker();
  e.RunFrames(40);  // the button up: the big fish sways sideways
  EXPECT_GT(std::fabs(Marker().x - before.x), 5.0f);
  ExpectLineFromTipToMarker("swaying");
}

TEST_F(FishingPlaceViewTest, ABiteIsSeenOnEveryRod) {
  // The float: a small fish dips it again and again, a big one pulls it under.
  struct FloatCase {
    float length;
    const char* state;
  };
  for (const FloatCase& c : {FloatCase{20, "MultiDown"}, FloatCase{60, "SimpleDown"}}) {
    SCOPED_TRACE(c.state);
    CastOn(1, Type::Poplavok);
    EXPECT_EQ(Shown("animatorPop").rfind("Poplavok_Idle", 0), 0u);
    ASSERT_NO_FATAL_FAILURE(BiteNow(c.length));
    const auto* pop = Obj("animatorPop").GetComponent<engine::Animator>();
    EXPECT_TRUE(pop->GetBool(c.state));
    EXPECT_EQ(Shown("animatorPop"), std::string("Poplavok_") + c.state + "1");
    e.RunFrames(6);
    EXPECT_NE(Shown("animatorPop"), std::string("Poplavok_") + c.state + "1") << "the float moves";
    FishingManager::fishingState = State::RodTaked;
    fm->HideRod();
    e.RunFrame();
  }

  // The feeder's tip quivers and the spinning rod bows: their tips move
  // between the frames of the bite.
  for (Type type : {Type::Feeder, Type::Spinning}) {
    SCOPED_TRACE(static_cast<int>(type));
    CastOn(1, type);
    e.RunFrames(15);
    const engine::Vec2 waiting = view->RodTip();
    ASSERT_NO_FATAL_FAILURE(BiteNow(20));
    EXPECT_TRUE(RodPose("Bite1"));
    float moved = 0;
    for (int i = 0; i < 8; ++i) {
      e.RunFrame();
      moved = std::max(moved, Distance(view->RodTip(), waiting));
    }
    EXPECT_GT(moved, 20.0f);
    ExpectLineFromTipToMarker("bite");
    FishingManager::fishingState = State::RodTaked;
    fm->HideRod();
    e.RunFrame();
  }
}

TEST_F(FishingPlaceViewTest, TheCastHintGoesWithTheCastAndAHandHidesUnderAPanel) {
  User().UserTutorial = true;
  ASSERT_EQ(User().UserExp, 0);
  TakeRod(Type::Feeder);
  e.RunFrames(30);
  const engine::GameObject& toast = *e.Find("PlayerPanel/messageBg");
  const std::string hint = GameManager::GetTranslate("MSG_TUTORIAL_DO_CAST");
  ASSERT_TRUE(toast.ActiveInHierarchy());
  EXPECT_EQ(e.Find("PlayerPanel/messageBg/message")->GetComponent<engine::Label>()->text, hint);
  const double before = fm->castStartedAt;
  TapAt(RowPoint(2));
  RunUntil([this, before] { return fm->castStartedAt > before; }, 30);
  EXPECT_FALSE(toast.ActiveInHierarchy()) << "the cast's hint stays after the cast";
  RunUntil([] { return FishingManager::fishingState == State::WaitingForBite; }, 30);

  // Another message is not withdrawn by the cast.
  TapAt(RowPoint(2));  // ignored: the line is in the water
  GameManager::CreateMessage("A message of its own");
  e.RunFrames(30);
  fm->HideRod();
  FishingManager::fishingState = State::NoRod;
  e.RunFrame();
  EXPECT_TRUE(toast.ActiveInHierarchy());

  // A bite: the hand above the reel button, drawn while nothing covers the button.
  CastOn(2);
  FishingManager::ppNextBiteTime = static_cast<float>(e.Time().GameTime());
  Seconds(1.1);
  ASSERT_EQ(FishingManager::fishingState, State::Bite);
  ASSERT_TRUE(Active("oTutHandPull"));
  const auto* picture = Obj("oTutHandPull").GetComponent<engine::Image>();
  EXPECT_TRUE(picture->Enabled());
  // The rods tab opened over the reel button hides it, and closed brings it back.
  PlayerPanelController& panel = *PlayerPanelController::Instance.Get();
  panel.TogglePanel(PlayerPanelController::PlayerPanel::Rods);
  e.RunFrame();
  const engine::GameObject& reel = Obj("btnKatuha");
  ASSERT_NE(e.HitTest(reel.WorldPosition()), &reel) << "the tab does not cover the reel button here";
  EXPECT_FALSE(picture->Enabled());
  panel.TogglePanel(PlayerPanelController::PlayerPanel::Rods);
  e.RunFrame();
  EXPECT_TRUE(picture->Enabled());
}

// The tutorial's cast step: its hand and its hint go on the very frame the
// line leaves the rod, and a tick of the tutorial while the cast is in the
// air brings neither back, whether the hand had shown yet or not.
TEST_F(FishingPlaceViewTest, TheCastHandAndHintGoOnTheFrameOfTheCast) {
  User().UserTutorial = true;
  FishingPlaceController& place = *FishingPlaceController::Instance.Get();
  PlayerPanelController& panel = *PlayerPanelController::Instance.Get();
  const engine::GameObject& toast = *e.Find("PlayerPanel/messageBg");
  const engine::GameObject& hand = Obj("oTutHandRodCast");
  // The tutorial's ticks come only where the test calls them.
  place.CancelInvoke("UpdateTutorial");
  for (const bool handShown : {true, false}) {
    SCOPED_TRACE(handShown ? "cast after the hand showed" : "cast before the tutorial's tick");
    if (handShown) {
      // The steps before: the view moved, the rods tab opened, a rod taken.
      place.MoveScreenRight();
      place.UpdateTutorial();
      panel.TogglePanel(PlayerPanelController::PlayerPanel::Rods);
      place.UpdateTutorial();
      panel.GetRod(Type::Feeder);
      place.UpdateTutorial();
      e.RunFrames(10);  // the hint's toast comes up
      ASSERT_TRUE(hand.ActiveInHierarchy());
      ASSERT_TRUE(hand.GetComponent<engine::Image>()->Enabled());
    } else {
      fm->HideRod();
      FishingManager::fishingState = State::NoRod;
      place.bTutDoCast = false;
      GameManager::glMessage.clear();  // the same hint twice running is told once
      TakeRod(Type::Feeder);
      e.RunFrames(10);
    }
    ASSERT_TRUE(toast.ActiveInHierarchy());
    ASSERT_EQ(e.Find("PlayerPanel/messageBg/message")->GetComponent<engine::Label>()->text,
              GameManager::GetTranslate("MSG_TUTORIAL_DO_CAST"));

    const double before = fm->castStartedAt;
    TapAt(RowPoint(0));  // the far row: half a second in the air
    for (int frame = 0; fm->castStartedAt == before; ++frame) {
      ASSERT_EQ(hand.ActiveInHierarchy(), handShown) << "the hand went before the cast";
      ASSERT_TRUE(toast.ActiveInHierarchy()) << "the hint went before the cast";
      ASSERT_LT(frame, 30) << "no cast";
      e.RunFrame();
    }
    EXPECT_FALSE(hand.ActiveInHierarchy()) << "the hand stays after the cast";
    EXPECT_FALSE(toast.ActiveInHierarchy()) << "the hint stays after the cast";
    ASSERT_TRUE(view->InFlight());
    place.UpdateTutorial();
    e.RunFrame();
    EXPECT_FALSE(hand.ActiveInHierarchy()) << "a tick in the cast's flight brings the hand back";
    EXPECT_FALSE(toast.ActiveInHierarchy());
    RunUntil([] { return FishingManager::fishingState == State::WaitingForBite; }, 30);
  }
}

// The water at every screen shape: on short ones it is drawn lifted so its
// near shore clears the player panel's bottom row, while the scene's places,
// and so a fight's length, stay the same; a touch on the drawing casts where
// it was drawn.
struct WaterShape {
  const char* name;
  int width, height;
};

void PrintTo(const WaterShape& shape, std::ostream* out) { *out << shape.name; }

class WaterByAspect : public FishingPlace, public testing::WithParamInterface<WaterShape> {
 protected:
  WaterByAspect()
      : FishingPlace({GetParam().width, GetParam().height,
                      {0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)}}) {}

  float BottomRowTop() const {
    const engine::GameObject& row = *e.Find("PlayerPanel/panelBottomIcons");
    const engine::Rect r = row.LocalRect();
    return row.CanvasTransform().Apply({0, r.y + r.height}).y;
  }
  // The canvas point where the background draws the middle of water row
  // `row` (0 far, 4 near), at the middle of the screen; `share` of a row
  // lower (negative) or higher.
  engine::Vec2 DrawnRow(int row, float share = 0) const {
    const engine::GameObject& bg = Obj("ImgBg");
    const float height = bg.geometry.size.y;
    const float fromFoot = FishingPlaceView::kWaterRowCentres[row] + share * 125.0f;
    const float local = (fromFoot / 1920.0f - 0.5f) * height;
    return {e.CanvasSize().x / 2, bg.CanvasTransform().Apply({0, local}).y};
  }
};

TEST_P(WaterByAspect, TheNearestRowAndALandedFishAreDrawnAboveTheBottomRow) {
  const float rowTop = BottomRowTop();
  EXPECT_GT(DrawnRow(4, -0.5f).y, rowTop) << "the nearest row's lower edge lies under the bottom row";

  // The screen's foot is never left bare under a lifted background.
  const bool lifted = Obj("ImgBg").WorldPosition().y > e.CanvasSize().y / 2;
  ASSERT_EQ(Obj("ImgBgBankBelow").ActiveSelf(), lifted);
  if (lifted) {
    const engine::GameObject& below = Obj("ImgBgBankBelow");
    EXPECT_LE(below.CanvasTransform().Apply({0, below.LocalRect().y}).y, 0.0f);
    EXPECT_EQ(below.GetComponent<engine::Image>()->sprite, Obj("ImgBg").GetComponent<engine::Image>()->sprite);
  }

  // A float cast on the nearest row, hooked and reeled in to the shore.
  TakeRod(Type::Poplavok);
  TapAt(DrawnRow(4));
  RunUntil([] { return FishingManager::fishingState == State::WaitingForBite; }, 60);
  EXPECT_GT(Obj("fishingPlacePoint").WorldPosition().y, rowTop) << "the float lies under the bottom row";
  ASSERT_NO_FATAL_FAILURE(BiteNow(10));
  FishingManager::ppFishPower = 0;
  FishingManager::fFishmanPower = 1;
  ButtonKatuhaManager::_pressed = true;
  engine::Vec2 drawn, scene;
  int frames = 0;
  while (FishingManager::fishingState == State::Bite && frames++ < 900) {
    drawn = Obj("fishingPlacePoint").WorldPosition();
    scene = fm->MarkerScenePosition();
    e.RunFrame();
  }
  ButtonKatuhaManager::_pressed = false;
  ASSERT_TRUE(Active("oSuccessPanel")) << "the fish was not landed";
  // Its last place drawn: past the scene's shore line, as the rules reel it,
  // and on screen above the bottom row.
  EXPECT_LT(scene.y, FishingManager::kBeregLimitBottom);
  EXPECT_GT(scene.y, FishingManager::kBeregLimitBottom - 0.05f);
  EXPECT_GT(drawn.y, rowTop) << "the fish's last stretch lies under the bottom row";
  EXPECT_NEAR(drawn.y - scene.y * kWorldUnit - e.CanvasSize().y / 2, FishingPlaceViewLift(e), 0.01f);
}

TEST_P(WaterByAspect, ATapOnTheDrawnWaterCastsToTheRowUnderIt) {
  for (int row = 0; row < 5; ++row) {
    SCOPED_TRACE(row);
    TakeRod(Type::Feeder);
    // Anywhere within the row as drawn, not only at its middle.
    for (const float share : {-0.4f, 0.0f, 0.4f}) {
      if (share != 0 && row == (share < 0 ? 4 : 0)) continue;  // beyond the outer rows lies land
      SCOPED_TRACE(share);
      const double before = fm->castStartedAt;
      TapAt(DrawnRow(row, share));
      RunUntil([this, before] { return fm->castStartedAt > before; }, 30);
      EXPECT_EQ(fm->MarkerAnchored().y, LocationsData::GetScreenY(row)) << "cast to another row than the one tapped";
      RunUntil([] { return FishingManager::fishingState == State::WaitingForBite; }, 60);
      FishingManager::fishingState = State::RodTaked;
      fm->HideRod();
      e.RunFrame();
      TakeRod(Type::Feeder);
    }
    fm->HideRod();
    e.RunFrame();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, WaterByAspect,
    testing::Values(WaterShape{"ratio4_3", 1080, 1440}, WaterShape{"ratio16_9", 1080, 1920},
                    WaterShape{"ratio19_5_9", 1080, 2340}, WaterShape{"ratio21_9", 1080, 2520},
                    WaterShape{"tallerThan21_9", 1080, 2900}),
    [](const testing::TestParamInfo<WaterShape>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fishtest
