#include <gtest/gtest.h>

#include "shell/ui/FreeDragBehaviours.h"
#include "shell/ui/WorldUnits.h"
#include "WidgetTestSupport.h"

namespace {

using engine::Vec2;
using widgettest::At;

class FreeDrag : public testing::Test, public widgettest::WidgetScene {
 protected:
  FreeDrag() : widget(object.AddComponent<FreeDragBehaviours>()) {
    widget.isLocalMove = true;
    object.geometry.position = {100, 100};
    widget.onDrag.actions.push_back([this] { ++drags; });
    widget.onEndDrag.actions.push_back([this] { ++ends; });
    widget.onClick.actions.push_back([this] { ++clicks; });
  }
  // Begins at (0, 0) and moves the pointer by `by`; gives the local position.
  Vec2 DragBy(Vec2 by) {
    widget.OnPointerDown(At(0, 0));
    widget.OnBeginDrag(At(0, 0));
    widget.OnDrag(At(by.x, by.y));
    return object.geometry.position;
  }

  FreeDragBehaviours& widget;
  int drags = 0;
  int ends = 0;
  int clicks = 0;
};

TEST_F(FreeDrag, HoldsAndOneWayFlags) {
  struct Case {
    bool holdX, holdY, holdTop, holdBottom, holdLeft, holdRight;
    Vec2 by;
    Vec2 expected;
  };
  const Case cases[] = {
      {false, false, false, false, false, false, {30, -40}, {130, 60}},  // free
      {true, false, false, false, false, false, {30, -40}, {100, 60}},   // x held
      {false, true, false, false, false, false, {30, -40}, {130, 100}},  // y held
      {true, true, false, false, false, false, {30, -40}, {100, 60}},    // both: x held wins
      {false, false, true, false, false, false, {0, -40}, {100, 60}},    // top: lowering y accepted
      {false, false, true, false, false, false, {0, 40}, {100, 100}},    // top: raising y refused
      {false, false, false, true, false, false, {0, 40}, {100, 140}},    // bottom
      {false, false, false, true, false, false, {0, -40}, {100, 100}},
      {false, false, false, false, true, false, {30, 0}, {130, 100}},    // left: increasing x
      {false, false, false, false, true, false, {-30, 0}, {100, 100}},
      {false, false, false, false, false, true, {-30, 0}, {70, 100}},    // right: decreasing x
      {false, false, false, false, false, true, {30, 0}, {100, 100}},
      // With top and left set only top counts: an x increase with a y rise is refused...
      {false, false, true, false, true, false, {30, 40}, {100, 100}},
      // ...and an x decrease with a y drop is accepted.
      {false, false, true, false, true, false, {-30, -40}, {70, 60}},
      // Bottom comes before right.
      {false, false, false, true, false, true, {30, 40}, {130, 140}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    object.geometry.position = {100, 100};
    widget.holdX = c.holdX;
    widget.holdY = c.holdY;
    widget.holdTop = c.holdTop;
    widget.holdBottom = c.holdBottom;
    widget.holdLeft = c.holdLeft;
    widget.holdRight = c.holdRight;
    drags = 0;
    EXPECT_EQ(DragBy(c.by), c.expected);
    EXPECT_EQ(drags, 1);  // also for a refused move
  }
}

TEST_F(FreeDrag, WorldMovesFollowThePointerUnderAnOffsetParent) {
  engine::GameObject& parent = Engine().CreateObject("Parent");
  parent.geometry.position = {-200, 300};
  parent.geometry.size = {400, 400};
  engine::GameObject& child = parent.CreateChild("Child");
  auto& world = child.AddComponent<FreeDragBehaviours>();
  const Vec2 before = child.WorldPosition();
  world.OnPointerDown(At(500, 500));
  world.OnBeginDrag(At(500, 500));
  world.OnDrag(At(520, 470));
  EXPECT_EQ(child.WorldPosition(), (before + Vec2{20, -30}));
  EXPECT_EQ(world.initialPosition, before);
}

TEST_F(FreeDrag, CompleteIgnoresDragsAndEndRunsOtherwise) {
  DragBy({10, 10});
  widget.OnEndDrag(At(10, 10));
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(sounds, std::vector<std::string>{"MenuClick@1"});
  widget.isComplete = true;
  sounds.clear();
  const Vec2 at = object.geometry.position;
  EXPECT_EQ(DragBy({50, 50}), at);
  widget.OnEndDrag(At(50, 50));
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(sounds.empty());
}

TEST_F(FreeDrag, ClickOnlyNearThePress) {
  // 0.05 world units, strictly.
  constexpr float kTap = 0.05f * kWorldUnit;
  for (auto [x, click] : {std::pair{0.0f, true}, {kTap - 0.1f, true}, {kTap, false}, {80.0f, false}}) {
    clicks = 0;
    widget.OnPointerDown(At(0, 0));
    widget.OnPointerUp(At(x, 0));
    EXPECT_EQ(clicks, click ? 1 : 0) << x;
  }
}

}  // namespace
