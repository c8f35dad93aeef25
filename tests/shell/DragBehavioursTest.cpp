/*
 * Drives the drag widget by calling its pointer handlers directly and, in the last test, through
 * pointer events queued in the backend. The fixture sets a goal and a limit, runs one frame so
 * that the rest position is recorded, and then hooks counters to the widget's events. Handlers
 * move the object at once, while the spring and the shake are tweens that advance only as the
 * tests run engine time, so most checks come in pairs, before and after that time has passed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "shell/ui/DragBehaviours.h"
#include "shell/ui/WorldUnits.h"
#include "WidgetTestSupport.h"

namespace {

using widgettest::At;

// A vertical drag from rest at y 0 toward a goal at y 500, snapping within 50.
class Drag : public testing::Test, public widgettest::WidgetScene {
 protected:
  Drag() : widget(object.AddComponent<DragBehaviours>()) {
    widget.dragAxis = DragAxis::Y;
    widget.dragTo = 500;
    widget.limit = 50;
    Engine().RunFrame();  // Start: records the rest position
    // Added after the widget is enabled, because enabling replaces the event lists and would drop
    // these counters.
    widget.onDrag.actions.push_back([this] { ++drags; });
    widget.onComplete.actions.push_back([this] { ++completions; });
    widget.onCLick.actions.push_back([this] { ++clicks; });
  }
  // Press at y 0, begin, and move the pointer through each y in turn.
  void DragThrough(std::initializer_list<float> ys) {
    widget.OnPointerDown(At(0, 0));
    widget.OnBeginDrag(At(0, 0));
    for (float y : ys) widget.OnDrag(At(0, y));
  }
  float Y() const { return object.geometry.position.y; }

  DragBehaviours& widget;
  int drags = 0;
  int completions = 0;
  int clicks = 0;
};

// 300 still leaves 200 to the goal, but 460 leaves 40, inside the limit of 50. The object stays
// under the pointer at 460 until the spring carries it the last 40.
TEST_F(Drag, ADragThatCompletesSpringsOntoTheGoal) {
  DragThrough({200, 300});
  EXPECT_EQ(Y(), 300);
  EXPECT_EQ(drags, 2);
  EXPECT_FALSE(widget.isComplete);
  widget.OnDrag(At(0, 460));  // within the limit of the goal
  EXPECT_TRUE(widget.isComplete);
  EXPECT_EQ(Y(), 460);
  EXPECT_EQ(drags, 3);  // run once more on completion
  EXPECT_EQ(completions, 0);  // only when the spring ends
  RunSeconds(0.6);
  EXPECT_FLOAT_EQ(Y(), 500);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(widget.Enabled());
}

// Frames of 0.01 s sample the spring finely enough to catch its peak. The travel is 40 units, so
// passing 505 means an overshoot of more than an eighth of it. The 45 frames end at 0.45 s, and
// 0.1 s more passes the half second.
TEST_F(Drag, TheSpringLastsHalfASecondAndOvershootsTheGoal) {
  headless.Backend().SetFrameSeconds(0.01);
  DragThrough({460});
  ASSERT_TRUE(widget.isComplete);
  float highest = Y();
  for (int frame = 0; frame < 45; ++frame) {
    RunSeconds(0.01);
    highest = std::max(highest, Y());
  }
  EXPECT_EQ(completions, 0);  // 0.45 s: still springing
  EXPECT_GT(highest, 505.0f);  // elastic: past the goal before it settles
  RunSeconds(0.1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Y(), 500);
}

TEST_F(Drag, TheRestShakeIsShortSmallAndFadesOut) {
  // 0.2 s, strength 0.1 of the scale, shakes shrinking toward the end.
  headless.Backend().SetFrameSeconds(0.005);
  widget.OnPointerDown(At(0, 0));
  // Released 300 away, too far for a click, but no drag moved the object, so it still counts as at
  // rest and shakes.
  widget.OnPointerUp(At(300, 0));
  float largest = 0;
  float largestLate = 0;
  for (int frame = 1; frame <= 38; ++frame) {
    RunSeconds(0.005);
    // The length of the scale's offset from (1, 1), so a shake in either direction counts.
    const float off = std::sqrt(SquaredLength(object.geometry.scale - engine::Vec2{1, 1}));
    largest = std::max(largest, off);
    if (frame > 34) largestLate = std::max(largestLate, off);  // the last 0.02 s
  }
  EXPECT_GT(largest, 0.08f);
  EXPECT_LE(largest, 0.1f + 1e-4f);
  EXPECT_LT(largestLate, 0.03f);
  EXPECT_GT(Engine().Tweening().ActiveCount(), 0);  // 0.19 s
  RunSeconds(0.015);
  EXPECT_EQ(Engine().Tweening().ActiveCount(), 0);
  EXPECT_EQ(object.geometry.scale, (engine::Vec2{1, 1}));
}

// 800 lies 300 beyond the goal, far outside the limit, so passing the goal completes the drag as
// well. The move itself is not clamped.
TEST_F(Drag, OneMovementPastTheGoalIsBroughtBack) {
  DragThrough({800});
  EXPECT_EQ(Y(), 800);
  EXPECT_TRUE(widget.isComplete);
  RunSeconds(0.6);
  EXPECT_FLOAT_EQ(Y(), 500);
}

// A move counts only if it brings the object nearer the goal than it is now, so 100 is refused
// after 200 although it lies nearer the goal than the rest position.
TEST_F(Drag, MovesAwayFromTheGoalAreIgnored) {
  DragThrough({-100});
  EXPECT_EQ(Y(), 0);
  EXPECT_EQ(drags, 0);
  widget.OnDrag(At(0, 200));
  widget.OnDrag(At(0, 100));  // back toward rest
  EXPECT_EQ(Y(), 200);
  EXPECT_EQ(drags, 1);
  EXPECT_EQ(widget.targetPosition.y, 100);  // computed, not applied
}

TEST_F(Drag, LimitZeroCompletesOnlyOnReachingTheGoal) {
  widget.limit = 0;
  DragThrough({499.5f});
  EXPECT_FALSE(widget.isComplete);
  widget.OnDrag(At(0, 500));
  EXPECT_TRUE(widget.isComplete);
}

// With the goal at -300 the accepted direction turns round: 100 is refused, -100 is taken, and
// -285 leaves 15, inside the limit of 20.
TEST_F(Drag, AGoalBelowTheRestPositionAndTheXAxis) {
  widget.dragTo = -300;
  widget.limit = 20;
  DragThrough({100, -100});  // up is away from this goal
  EXPECT_EQ(Y(), -100);
  EXPECT_EQ(drags, 1);
  widget.OnDrag(At(0, -285));
  EXPECT_TRUE(widget.isComplete);

  auto& sideways = Engine().CreateObject("Side").AddComponent<DragBehaviours>();
  sideways.dragTo = 300;
  // Records the rest position of the new widget before the first press.
  Engine().RunFrame();
  sideways.OnPointerDown(At(10, 10));
  sideways.OnBeginDrag(At(10, 10));
  sideways.OnDrag(At(110, 90));  // only x follows
  EXPECT_EQ(sideways.Object().geometry.position, (engine::Vec2{100, 0}));
}

TEST_F(Drag, AfterCompletionNothingMovesOrSounds) {
  DragThrough({600});
  RunSeconds(0.6);
  // The first drag played its begin sound. Clearing it leaves only what the second attempt might
  // play.
  sounds.clear();
  DragThrough({100});
  EXPECT_FLOAT_EQ(Y(), 500);
  EXPECT_TRUE(sounds.empty());
}

TEST_F(Drag, DisableOnCompleteSwitchesOffColliderAndWidget) {
  widget.isDisableOnComplete = true;
  DragThrough({480});
  EXPECT_TRUE(widget.Enabled());
  RunSeconds(0.6);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(widget.Enabled());
  EXPECT_FALSE(object.GetComponent<engine::Collider2D>()->Enabled());
}

TEST_F(Drag, ReleaseAtRestShakesAndATapClicks) {
  struct Case {
    float releaseX;
    bool click;
  };
  // The click distance is 0.05 world units (about 13 canvas units), strictly.
  constexpr float kTap = 0.05f * kWorldUnit;
  for (const Case& c : {Case{0, true}, Case{kTap - 0.1f, true}, Case{kTap, false}, Case{300, false}}) {
    SCOPED_TRACE(c.releaseX);
    clicks = 0;
    widget.OnPointerDown(At(0, 0));
    widget.OnPointerUp(At(c.releaseX, 0));
    EXPECT_EQ(clicks, c.click ? 1 : 0);
    EXPECT_GT(Engine().Tweening().ActiveCount(), 0);  // the shake, object still at rest
    // Outlasts the 0.2 s shake, so the tween count of the next case starts from none.
    RunSeconds(0.3);
  }
  // Away from rest: no shake.
  DragThrough({200});
  RunSeconds(0.3);
  widget.OnPointerUp(At(0, 200));
  EXPECT_EQ(Engine().Tweening().ActiveCount(), 0);
}

TEST_F(Drag, SoundOfADragBegin) {
  struct Case {
    bool enabled;
    std::string name;
    std::vector<std::string> heard;
  };
  const Case cases[] = {
      {true, "", {"DragWood@1"}}, {true, "Creak", {"Creak@1"}}, {false, "Creak", {}}};
  for (const Case& c : cases) {
    sounds.clear();
    widget.isSoundEnabled = c.enabled;
    widget.soundName = c.name;
    widget.OnBeginDrag(At(0, 0));
    EXPECT_EQ(sounds, c.heard);
  }
}

// Switching the widget off and on drops the callback the fixture added, so listeners must be added
// again after each enabling.
TEST_F(Drag, EnablingGivesFreshEvents) {
  ASSERT_EQ(widget.onDrag.GetCount(), 1);
  widget.SetEnabled(false);
  widget.SetEnabled(true);
  EXPECT_EQ(widget.onDrag.GetCount(), 0);
  EXPECT_EQ(widget.onCLick.GetCount(), 0);
}

}  // namespace

namespace {

// The same widgets fed by the engine's own pointer routing, from screen input.
TEST(WidgetsThroughTheEngine, PressDragAndRelease) {
  widgettest::WidgetScene scene;
  auto& drag = scene.object.AddComponent<DragBehaviours>();
  drag.dragAxis = DragAxis::Y;
  drag.dragTo = 300;
  drag.limit = 10;
  scene.Engine().RunFrame();
  // Queued pointer events are in screen coordinates, so the press has to be placed by converting
  // the object's world position.
  const engine::Vec2 centre = scene.Engine().CanvasToScreen(scene.object.WorldPosition());
  auto& backend = scene.headless.Backend();
  using Kind = engine::PointerInput::Kind;
  backend.QueuePointer({Kind::Down, centre});
  backend.QueuePointer({Kind::Move, centre + engine::Vec2{0, 100}});
  backend.QueuePointer({Kind::Move, centre + engine::Vec2{0, 150}});
  // One frame handles the press and both moves, and the begin sound plays once, not once for each
  // move.
  scene.Engine().RunFrame();
  EXPECT_NEAR(scene.object.geometry.position.y, 150, 1e-3);
  EXPECT_EQ(scene.sounds, std::vector<std::string>{"DragWood@1"});
  // 400 passes the goal at 300, so the drag completes before the release, and the spring brings
  // the object back 100.
  backend.QueuePointer({Kind::Move, centre + engine::Vec2{0, 400}});
  backend.QueuePointer({Kind::Up, centre + engine::Vec2{0, 400}});
  scene.Engine().RunForSeconds(0.6);
  EXPECT_TRUE(drag.isComplete);
  EXPECT_NEAR(scene.object.geometry.position.y, 300, 1e-3);
}

}  // namespace
