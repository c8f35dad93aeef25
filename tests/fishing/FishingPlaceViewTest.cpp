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
#include "fishing/FishingPlaceView.h"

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
    FishingManager::ppFishLenght = c.length;
    FishingManager::ppNextBiteTime = static_cast<float>(e.Time().GameTime());
    e.RunFrame();
    ASSERT_EQ(FishingManager::fishingState, State::Bite);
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
    FishingManager::ppFishLenght = 20;
    FishingManager::ppNextBiteTime = static_cast<float>(e.Time().GameTime());
    FishingManager::ppSpinningStrikeAfterSec = 0;
    e.RunFrame();
    ASSERT_EQ(FishingManager::fishingState, State::Bite);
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
  TapAt(RowPoint(2));
  RunUntil([] { return FishingManager::fishingState == State::WaitingForBite; }, 30);
  e.RunFrame();
  EXPECT_FALSE(toast.ActiveInHierarchy()) << "the cast's hint stays after the cast";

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

}  // namespace
}  // namespace fishtest
