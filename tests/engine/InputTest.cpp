/*
 * Drives the engine's pointer, back key and screen input through a headless backend and checks the
 * outcome after whole frames. The Pointer fixture builds panels on the default canvas, whose
 * centre is (540, 960), and queues events in canvas coordinates; they are delivered when a frame
 * runs, and one frame works through several in order. Probe writes the events it gets to the
 * fixture's log, so order and receiver are compared together. TransformedHits makes one hit test
 * per case on an engine of its own.
 */
#include <gtest/gtest.h>

#include "support/HeadlessEngine.h"

namespace {

using engine::PointerInput;
using engine::Vec2;
using Strings = std::vector<std::string>;

// Records every pointer and drag event it receives.
class Probe : public engine::Component, public engine::PointerHandler, public engine::DragHandler {
 public:
  Probe(Strings& log, std::string name) : log_(log), name_(std::move(name)) {}
  void OnPointerDown(const engine::PointerEvent&) override { log_.push_back(name_ + ".down"); }
  void OnPointerUp(const engine::PointerEvent&) override { log_.push_back(name_ + ".up"); }
  void OnPointerClick(const engine::PointerEvent&) override { log_.push_back(name_ + ".click"); }
  void OnBeginDrag(const engine::PointerEvent&) override { log_.push_back(name_ + ".begin"); }
  void OnDrag(const engine::PointerEvent& e) override {
    log_.push_back(name_ + ".drag");
    lastDelta = e.deltaCanvas;
  }
  void OnEndDrag(const engine::PointerEvent&) override { log_.push_back(name_ + ".end"); }
  Vec2 lastDelta;

 private:
  Strings& log_;
  std::string name_;
};

class Pointer : public ::testing::Test {
 protected:
  engine::GameObject& Panel(const char* name, Vec2 position, Vec2 size, engine::GameObject* parent = nullptr) {
    auto& o = parent ? parent->CreateChild(name) : e.CreateObject(name);
    // A root panel hangs on the canvas origin, so its position is a canvas point; a child hangs on
    // its parent's centre, so {0, 0} puts it in the middle.
    o.geometry.anchor = parent ? Vec2{0.5f, 0.5f} : Vec2{0, 0};
    o.geometry.position = position;
    o.geometry.size = size;
    o.AddComponent<engine::Image>();
    return o;
  }
  void Queue(PointerInput::Kind kind, Vec2 canvas) { h.PointerAt(kind, canvas); }

  // Declared before h so that it outlives the engine, whose probes hold a reference to it.
  Strings log;
  qmtest::HeadlessEngine h;
  engine::Engine& e = h.Engine();
};

TEST_F(Pointer, DownAndUpInOneFrameClickWithinThatFrame) {
  auto& b = Panel("button", {540, 960}, {200, 100});
  auto& button = b.AddComponent<engine::Button>();
  int clicks = 0;
  std::int64_t clickFrame = -1;
  button.onClick.Add([&] {
    ++clicks;
    clickFrame = e.Time().FrameCount();
  });
  h.Tap(b);
  h.Frames(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(clickFrame, 1);
  // Held tells the state after the last event, while the two calls below tell what happened during
  // the frame, so a quick tap is not lost.
  EXPECT_FALSE(e.GetInput().PointerHeld());
  EXPECT_TRUE(e.GetInput().PointerWentDown());
  EXPECT_TRUE(e.GetInput().PointerWentUp());
}

TEST_F(Pointer, TopmostActiveTargetWins) {
  auto& under = Panel("under", {540, 960}, {400, 400});
  auto& over = Panel("over", {540, 960}, {100, 100});
  under.AddComponent<Probe>(log, "under");
  over.AddComponent<Probe>(log, "over");
  EXPECT_EQ(e.HitTest({540, 960}), &over);
  // The lower panel covers x from 340 to 740 and the upper only 490 to 590, so 700 falls beside
  // the upper one.
  EXPECT_EQ(e.HitTest({700, 960}), &under);
  over.SetActive(false);
  EXPECT_EQ(e.HitTest({540, 960}), &under);
  over.SetActive(true);
  over.GetComponent<engine::Image>()->raycastTarget = false;
  EXPECT_EQ(e.HitTest({540, 960}), &under);
  EXPECT_EQ(e.HitTest({10, 10}), nullptr);
}

TEST_F(Pointer, ChildDrawnOverParentAndEventsBubbleToTheHandler) {
  auto& card = Panel("card", {540, 960}, {400, 400});
  card.AddComponent<Probe>(log, "card");
  auto& icon = Panel("icon", {0, 0}, {50, 50}, &card);  // no handler of its own
  EXPECT_EQ(e.HitTest({540, 960}), &icon);
  h.Tap(icon);
  h.Frames(1);
  EXPECT_EQ(log, (Strings{"card.down", "card.up", "card.click"}));
}

TEST_F(Pointer, UpOverAnotherElementIsNoClick) {
  auto& a = Panel("a", {200, 200}, {100, 100});
  auto& b = Panel("b", {800, 200}, {100, 100});
  a.AddComponent<Probe>(log, "a");
  b.AddComponent<Probe>(log, "b");
  h.Down(a);
  // The release is reported to the element that was pressed, not to the one under the pointer.
  h.Up(b);
  h.Frames(1);
  EXPECT_EQ(log, (Strings{"a.down", "a.up"}));
}

TEST_F(Pointer, DragBeginsPastTheThresholdAndEnds) {
  auto& a = Panel("a", {540, 960}, {600, 600});
  auto& probe = a.AddComponent<Probe>(log, "a");
  Queue(PointerInput::Kind::Down, {540, 960});
  Queue(PointerInput::Kind::Move, {545, 960});  // under the threshold
  // 20 away from the press point, so this one move yields both the begin and the first drag.
  Queue(PointerInput::Kind::Move, {560, 960});
  Queue(PointerInput::Kind::Move, {580, 990});
  Queue(PointerInput::Kind::Up, {580, 990});
  h.Frames(1);
  // The same element takes the press and the drag here, so its click still follows.
  EXPECT_EQ(log, (Strings{"a.down", "a.begin", "a.drag", "a.drag", "a.up", "a.end", "a.click"}));
  // From (560, 960) to (580, 990): the delta counts from the previous move, not from the press.
  EXPECT_EQ(probe.lastDelta, (Vec2{20, 30}));
}

TEST_F(Pointer, DragHandledByAListCancelsTheButtonsClick) {
  auto& list = Panel("list", {540, 960}, {800, 800});
  list.AddComponent<engine::ScrollList>();
  auto& row = Panel("row", {0, 0}, {400, 100}, &list);
  auto& button = row.AddComponent<engine::Button>();
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  Queue(PointerInput::Kind::Down, {540, 960});
  Queue(PointerInput::Kind::Move, {540, 990});
  // Back to the start, so the release is over the button again and only the drag taken by the list
  // can have cancelled the click.
  Queue(PointerInput::Kind::Move, {540, 960});
  Queue(PointerInput::Kind::Up, {540, 960});
  h.Frames(1);
  EXPECT_EQ(clicks, 0);
}

TEST_F(Pointer, AButtonIsHeldWhileThePressStaysOnItAndNotOnceItIsADragOrLetGo) {
  auto& b = Panel("button", {540, 960}, {300, 200});
  b.AddComponent<engine::Button>();
  auto& card = Panel("card", {200, 300}, {200, 200});
  card.AddComponent<Probe>(log, "card");  // takes presses, but is no button
  EXPECT_EQ(e.HeldButton(), nullptr);
  Queue(PointerInput::Kind::Down, {540, 960});
  h.Frames(1);
  EXPECT_EQ(e.HeldButton(), &b);
  Queue(PointerInput::Kind::Move, {545, 962});  // a tremble under the drag threshold
  h.Frames(1);
  EXPECT_EQ(e.HeldButton(), &b);
  Queue(PointerInput::Kind::Up, {545, 962});
  h.Frames(1);
  EXPECT_EQ(e.HeldButton(), nullptr);
  Queue(PointerInput::Kind::Down, {540, 960});
  // The button covers y from 860 to 1060, so this ends off it; the pointer is still down, yet no
  // button counts as held.
  Queue(PointerInput::Kind::Move, {540, 1100});  // a drag away
  h.Frames(1);
  EXPECT_EQ(e.HeldButton(), nullptr);
  Queue(PointerInput::Kind::Up, {540, 1100});
  Queue(PointerInput::Kind::Down, {200, 300});
  h.Frames(1);
  EXPECT_EQ(e.HeldButton(), nullptr);
  Queue(PointerInput::Kind::Up, {200, 300});
  h.Frames(1);
}

TEST_F(Pointer, NonInteractableButtonIgnoresTaps) {
  auto& b = Panel("b", {540, 960}, {200, 100});
  auto& button = b.AddComponent<engine::Button>();
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  button.interactable = false;
  h.Tap(b);
  h.Frames(1);
  // Restored so that the second tap is stopped by the disabled component alone.
  button.interactable = true;
  button.SetEnabled(false);
  h.Tap(b);
  h.Frames(1);
  EXPECT_EQ(clicks, 0);
}

TEST_F(Pointer, DisabledColliderTakesAnObjectOutOfHitTests) {
  auto& piece = e.CreateObject("piece");
  piece.geometry.anchor = {0, 0};
  piece.geometry.position = {300, 300};
  piece.geometry.size = {100, 100};
  // A collider is enough to make an object a hit target; this one has no Image.
  auto& collider = piece.AddComponent<engine::Collider2D>();
  EXPECT_EQ(e.HitTest({300, 300}), &piece);
  collider.SetEnabled(false);
  EXPECT_EQ(e.HitTest({300, 300}), nullptr);
}

struct HitCase {
  const char* name;
  Vec2 scale;
  // In degrees; a positive angle turns the x axis towards the y axis.
  float rotation;
  Vec2 point;
  bool hit;
};

class TransformedHits : public ::testing::TestWithParam<HitCase> {};

// A 200 x 100 element at (540, 960) with its pivot at the left edge.
TEST_P(TransformedHits, RotationAndMirroringMoveTheHitArea) {
  const auto& c = GetParam();
  qmtest::HeadlessEngine h;
  auto& o = h.Engine().CreateObject("o");
  o.geometry.anchor = {0, 0};
  o.geometry.pivot = {0, 0.5f};
  o.geometry.position = {540, 960};
  o.geometry.size = {200, 100};
  o.geometry.scale = c.scale;
  o.geometry.rotation = c.rotation;
  o.AddComponent<engine::Image>();
  EXPECT_EQ(h.Engine().HitTest(c.point) == &o, c.hit);
}

// Untransformed, the area runs from x 540 to 740. Mirroring gives 340 to 540, doubling gives 540
// to 940, and a turn by 90 gives y 960 to 1160. The zero scale case asks at the pivot itself,
// which must still miss because the area has no width.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransformedHits,
    ::testing::Values(HitCase{"PlainRight", {1, 1}, 0, {700, 960}, true},
                      HitCase{"PlainLeftMisses", {1, 1}, 0, {500, 960}, false},
                      HitCase{"MirroredLeft", {-1, 1}, 0, {400, 960}, true},
                      HitCase{"MirroredRightMisses", {-1, 1}, 0, {700, 960}, false},
                      HitCase{"RotatedUp", {1, 1}, 90, {540, 1100}, true},
                      HitCase{"RotatedRightMisses", {1, 1}, 90, {700, 960}, false},
                      HitCase{"ScaledTwice", {2, 2}, 0, {900, 960}, true},
                      HitCase{"ZeroScaleNeverHits", {0, 1}, 0, {540, 960}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Pointer, BackKeyCountsInItsFrameOnly) {
  h.Backend().QueueBack();
  h.Frames(1);
  EXPECT_TRUE(e.GetInput().BackPressed());
  h.Frames(1);
  EXPECT_FALSE(e.GetInput().BackPressed());
}

TEST_F(Pointer, ScreenPixelsMapToTheCanvasByWidth) {
  engine::ScreenInfo screen;
  screen.width = 540;
  screen.height = 1170;
  screen.safeArea = {0, 30, 540, 1100};
  h.Backend().SetScreen(screen);
  EXPECT_FLOAT_EQ(e.ScreenRatio(), 1170.0f / 540.0f);
  // The canvas stays 1080 wide, so 540 pixels scale by 2: the height of 1170 becomes 2340, and
  // (270, 585) becomes (540, 1170).
  EXPECT_EQ(e.CanvasSize(), (Vec2{1080, 2340}));
  EXPECT_EQ(e.ScreenToCanvas({270, 585}), (Vec2{540, 1170}));
  Queue(PointerInput::Kind::Down, {100, 200});
  h.Frames(1);
  EXPECT_EQ(e.GetInput().PointerPosition(), (Vec2{100, 200}));
  EXPECT_TRUE(e.GetInput().PointerHeld());
  // The safe area stays in screen pixels; it is not scaled to the canvas.
  EXPECT_EQ(e.Screen().safeArea, (engine::Rect{0, 30, 540, 1100}));
}

TEST_F(Pointer, AnchorsPlaceChildrenInTheirParentsRectangle) {
  auto& parent = e.CreateObject("p");
  parent.geometry.anchor = {0.5f, 0.5f};
  parent.geometry.size = {400, 200};
  auto& corner = parent.CreateChild("corner");
  corner.geometry.anchor = {1, 1};
  corner.geometry.position = {-10, -20};
  EXPECT_EQ(parent.WorldPosition(), (Vec2{540, 960}));
  // The anchor {1, 1} lies half the parent's size from its centre, at (740, 1060), and the
  // position adds (-10, -20).
  EXPECT_EQ(corner.WorldPosition(), (Vec2{730, 1040}));
  corner.SetWorldPosition({540, 960});
  // Worked back from the same anchor point: 540 - 740 = -200 and 960 - 1060 = -100.
  EXPECT_EQ(corner.geometry.position, (Vec2{-200, -100}));
  parent.geometry.scale = {-1, 1};  // mirrored: the corner swings to the left
  // The corner sits exactly on the parent's centre at this point, so mirroring has no offset to
  // flip.
  EXPECT_EQ(corner.WorldPosition(), (Vec2{540, 960}));
  corner.geometry.position = {-10, -20};
  // Unmirrored, the offset from the parent's centre is (190, 80); flipped in x it is (-190, 80),
  // and 540 - 190 = 350.
  EXPECT_EQ(corner.WorldPosition(), (Vec2{350, 1040}));
}

}  // namespace
