/*
 * Checks how a swipe widget turns a press and a release into one of four direction events or a
 * click. The fixture hooks a letter-appending action to each event, so a test compares one string
 * to see what fired, how often and in what order. Some tests pass an angle straight to MoveItem,
 * others send a pointer down and up through Swipe, and SwipeAngles checks the angle calculation by
 * itself. The last test sends queued pointer input through the engine instead of calling the
 * widget's handlers.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/ui/SlideBehaviours.h"
#include "shell/ui/WorldUnits.h"
#include "WidgetTestSupport.h"

namespace {

using widgettest::At;

class Slide : public testing::Test, public widgettest::WidgetScene {
 protected:
  Slide() : widget(object.AddComponent<SlideBehaviours>()) {
    widget.onLeftSlide.actions.push_back([this] { fired += "L"; });
    widget.onTopSlide.actions.push_back([this] { fired += "T"; });
    widget.onRightSlide.actions.push_back([this] { fired += "R"; });
    widget.onDownSlide.actions.push_back([this] { fired += "D"; });
    widget.onClick.actions.push_back([this] { fired += "C"; });
  }
  std::string Swipe(float dx, float dy) {
    // Cleared first, so the result holds the events of this swipe alone.
    fired.clear();
    widget.OnPointerDown(At(500, 500));
    widget.OnPointerUp(At(500 + dx, 500 + dy));
    return fired;
  }

  SlideBehaviours& widget;
  std::string fired;
};

TEST_F(Slide, DirectionSectorsAndTheirBoundaries) {
  struct Case {
    float angle;
    std::string fired;
  };
  // Each sector includes its lower bound and excludes its upper one: 45 is already top, 134.99
  // still top, 135 left. The right sector wraps through zero, from 315 up to 360 and from 0 to
  // just under 45.
  const Case cases[] = {
      {0, "R"},      {44.99f, "R"}, {45, "T"},  {90, "T"},  {134.99f, "T"}, {135, "L"},
      {224.99f, "L"}, {225, "D"},   {270, "D"}, {314.99f, "D"}, {315, "R"},  {359.99f, "R"},
  };
  for (const Case& c : cases) {
    fired.clear();
    sounds.clear();
    widget.MoveItem(c.angle);
    EXPECT_EQ(fired, c.fired) << c.angle;
    EXPECT_EQ(sounds, std::vector<std::string>{"MenuClick@1"});
  }
}

TEST_F(Slide, BlockedDirectionsClickButFireNothing) {
  widget.isTopSlideBlock = widget.isLeftSlideBlock = true;
  widget.isDownSlideBlock = widget.isRightSlideBlock = true;
  for (float angle : {0.0f, 90.0f, 180.0f, 270.0f}) {
    fired.clear();
    sounds.clear();
    widget.MoveItem(angle);
    EXPECT_EQ(fired, "");
    EXPECT_EQ(sounds, std::vector<std::string>{"MenuClick@1"});
  }
  // The last blocked pass left the string empty, so "T" can only come from this call.
  widget.isTopSlideBlock = false;
  widget.MoveItem(90);
  EXPECT_EQ(fired, "T");
}

TEST_F(Slide, SwipesByDirectionAndTapsWithinTheDistance) {
  struct Case {
    float dx, dy;
    std::string fired;
  };
  // The swipe distance is 0.2 world units (about 52 canvas units); up to it is a tap.
  constexpr float d = 0.2f * kWorldUnit;
  // The distance is measured along the straight line, not per axis: (0.6d, 0.8d) has length d and
  // is a tap, while (d, d) is about 1.41d long and is a swipe. (100, 99) lies at about 44.7
  // degrees, just inside right; (99, 100) at about 45.3, just inside top.
  const Case cases[] = {
      {100, 0, "R"}, {0, 100, "T"}, {-100, 0, "L"}, {0, -100, "D"},
      {100, 99, "R"}, {99, 100, "T"}, {-100, 99, "L"}, {-99, 100, "T"},
      {-100, -99, "L"}, {-99, -100, "D"}, {99, -100, "D"}, {100, -99, "R"},
      {d - 0.1f, 0, "C"}, {0, 0.1f - d, "C"}, {0.6f * d, 0.8f * d, "C"}, {0, 0, "C"}, {d + 1, 0, "R"}, {0, -d - 1, "D"},
      // Exact diagonals land on the boundaries 45, 135, 225 and 315 degrees.
      {100, 100, "T"}, {-100, 100, "L"}, {-100, -100, "D"}, {100, -100, "R"},
      {d, d, "T"}, {-d, d, "L"}, {-d, -d, "D"}, {d, -d, "R"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Swipe(c.dx, c.dy), c.fired) << c.dx << ", " << c.dy;
  }
}

TEST_F(Slide, SwipeAngles) {
  struct Case {
    float dx, dy, degrees;
  };
  // Angles run counter-clockwise from 0 up to 360, so straight down is 270, not -90; a zero vector
  // gives 0.
  const Case cases[] = {{1, 0, 0},     {0, 1, 90},    {-1, 0, 180}, {0, -1, 270},
                        {1, 1, 45},    {-1, 1, 135},  {-1, -1, 225}, {1, -1, 315},
                        {0, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_NEAR(SwipeAngle({c.dx, c.dy}), c.degrees, 1e-3f) << c.dx << ", " << c.dy;
  }
}

TEST_F(Slide, PressAndReleaseEventsRunEveryTime) {
  int downs = 0, ups = 0;
  widget.onPointerDown.actions.push_back([&] { ++downs; });
  widget.onPointerUp.actions.push_back([&] { ++ups; });
  Swipe(100, 0);
  // A tap, so both events are shown to run whether or not the pointer moved.
  Swipe(0, 0);
  EXPECT_EQ(downs, 2);
  EXPECT_EQ(ups, 2);
}

}  // namespace

namespace {

TEST(WidgetsThroughTheEngine, SwipeEndingOffTheObject) {
  // The release goes to the object pressed, wherever the pointer ends.
  widgettest::WidgetScene scene;
  auto& slide = scene.object.AddComponent<SlideBehaviours>();
  std::string fired;
  slide.onLeftSlide.actions.push_back([&] { fired += "L"; });
  slide.onClick.actions.push_back([&] { fired += "C"; });
  scene.Engine().RunFrame();
  const engine::Vec2 centre = scene.Engine().CanvasToScreen(scene.object.WorldPosition());
  auto& backend = scene.headless.Backend();
  using Kind = engine::PointerInput::Kind;
  backend.QueuePointer({Kind::Down, centre});
  backend.QueuePointer({Kind::Move, centre + engine::Vec2{-300, 10}});
  backend.QueuePointer({Kind::Up, centre + engine::Vec2{-300, 10}});
  backend.QueuePointer({Kind::Down, centre});
  backend.QueuePointer({Kind::Up, centre + engine::Vec2{3, 3}});
  // One frame handles all five queued inputs in order, so the swipe's "L" comes before the tap's
  // "C".
  scene.Engine().RunFrame();
  EXPECT_EQ(fired, "LC");
}

}  // namespace
