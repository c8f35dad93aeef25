#include <gtest/gtest.h>

#include "support/HeadlessEngine.h"

namespace {

using engine::PointerInput;
using engine::Vec2;

class Widgets : public ::testing::Test {
 protected:
  engine::GameObject& Element(const char* name, Vec2 size) {
    auto& o = e.CreateObject(name);
    o.geometry.size = size;
    o.AddComponent<engine::Image>();
    return o;
  }
  qmtest::HeadlessEngine h;
  engine::Engine& e = h.Engine();
};

TEST_F(Widgets, ToggleFlipsOnTapAndNotifiesChangesOnly) {
  auto& o = Element("sound", {100, 100});
  auto& toggle = o.AddComponent<engine::Toggle>();
  std::vector<bool> seen;
  toggle.onValueChanged.Add([&](bool on) { seen.push_back(on); });
  h.Tap(o);
  h.Frames(1);
  toggle.SetIsOn(true);  // no change, no call
  toggle.SetIsOn(false, false);
  h.Tap(o);
  h.Frames(1);
  EXPECT_EQ(seen, (std::vector<bool>{true, true}));
  EXPECT_TRUE(toggle.IsOn());
}

TEST_F(Widgets, SliderFollowsThePointerAndClamps) {
  auto& o = Element("volume", {400, 50});  // x from 340 to 740
  auto& slider = o.AddComponent<engine::Slider>();
  slider.minValue = 0;
  slider.maxValue = 10;
  slider.wholeNumbers = true;
  h.PointerAt(PointerInput::Kind::Down, {440, 960});
  h.Frames(1);
  EXPECT_FLOAT_EQ(slider.Value(), 3);  // 2.5, rounded away from zero
  h.PointerAt(PointerInput::Kind::Move, {1000, 960});
  h.Frames(1);
  EXPECT_FLOAT_EQ(slider.Value(), 10);
  slider.SetValue(-4);
  EXPECT_FLOAT_EQ(slider.Value(), 0);
}

// A slider 1000 units wide from x = 40 to 1040, value 0 to 100, so one unit
// of movement is a tenth; its handle is 50 wide (its height).
struct SliderCase {
  const char* name;
  float start;    // the value before the press
  float pressX;   // canvas x of the press
  float dragX;    // movement after it, 0 for none
  float reached;  // the value at the end
};

class SliderHand : public ::testing::TestWithParam<SliderCase> {
 protected:
  qmtest::HeadlessEngine h;
  engine::Engine& e = h.Engine();
};

TEST_P(SliderHand, FollowsFromTheFirstUnitAndGrabsTheHandleAtEitherEnd) {
  const SliderCase& c = GetParam();
  auto& o = e.CreateObject("depth");
  o.geometry.size = {1000, 50};
  o.AddComponent<engine::Image>();
  auto& slider = o.AddComponent<engine::Slider>();
  slider.maxValue = 100;
  slider.SetValue(c.start, false);
  e.RunFrame();
  h.PointerAt(PointerInput::Kind::Down, {c.pressX, 960});
  if (c.dragX != 0) h.PointerAt(PointerInput::Kind::Move, {c.pressX + c.dragX, 960});
  h.PointerAt(PointerInput::Kind::Up, {c.pressX + c.dragX, 960});
  h.Frames(1);
  EXPECT_NEAR(slider.Value(), c.reached, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SliderHand,
    ::testing::Values(
        // On the handle, at its centre or off it: taken where it lies, no jump.
        SliderCase{"minPressOnly", 0, 40, 0, 0}, SliderCase{"minDrag1", 0, 40, 1, 0.1f},
        SliderCase{"minDrag5", 0, 40, 5, 0.5f}, SliderCase{"minDrag50", 0, 40, 50, 5},
        SliderCase{"minOffCentre", 0, 60, 1, 0.1f}, SliderCase{"minLeftOfTrack", 0, 20, 5, 0.5f},
        SliderCase{"middleDrag1", 50, 540, 1, 50.1f}, SliderCase{"middleBack5", 50, 540, -5, 49.5f},
        SliderCase{"middleDrag50", 50, 550, 50, 55},
        SliderCase{"maxAtRightEdge", 100, 1040, -1, 99.9f}, SliderCase{"maxPastRightEdge", 100, 1060, -5, 99.5f},
        SliderCase{"maxDrag50", 100, 1040, -50, 95}, SliderCase{"maxPushedFurther", 100, 1040, 30, 100},
        // On the track off the handle: the handle goes there, then follows.
        SliderCase{"trackPress", 0, 290, 0, 25}, SliderCase{"trackThenDrag5", 0, 290, 5, 25.5f},
        SliderCase{"trackLeftOfMax", 100, 990, 0, 95},
        // Past half a handle beyond an end: not the slider's.
        SliderCase{"pastTheHandle", 100, 1070, -50, 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Widgets, AShortMoveIsStillATapForAButton) {
  auto& o = Element("play", {300, 100});
  o.AddComponent<engine::ScrollView>();  // a drag here scrolls, a tap clicks
  auto& button = o.AddComponent<engine::Button>();
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  h.PointerAt(PointerInput::Kind::Down, {540, 960});
  h.PointerAt(PointerInput::Kind::Move, {545, 960});
  h.PointerAt(PointerInput::Kind::Up, {545, 960});
  h.Frames(1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, TextInputKeepsItsLimitInCodePoints) {
  auto& o = Element("nick", {300, 80});
  auto& input = o.AddComponent<engine::TextInput>();
  input.characterLimit = 3;
  std::string ended;
  input.onEndEdit.Add([&](const std::string& t) { ended = t; });
  input.SetText("Łódź");
  EXPECT_EQ(input.Text(), "Łód");
  h.Tap(o);
  h.Frames(1);
  EXPECT_TRUE(input.Focused());
  input.EndEdit();
  EXPECT_EQ(ended, "Łód");
  EXPECT_FALSE(input.Focused());
}

TEST_F(Widgets, TypingReachesOnlyTheFocusedField) {
  auto& nick = Element("nick", {300, 80});
  auto& field = nick.AddComponent<engine::TextInput>();
  auto& other = Element("other", {10, 10}).AddComponent<engine::TextInput>();
  other.Object().geometry.position = {-400, 0};
  std::vector<std::string> ended;
  field.onEndEdit.Add([&](const std::string& t) { ended.push_back(t); });
  h.Backend().QueueTyping("ignored");
  h.Frames(1);
  EXPECT_EQ(field.Text(), "");
  h.Tap(nick);
  h.Frames(1);
  h.Backend().QueueTyping("Jürgen\b\bn");
  h.Frames(1);
  EXPECT_EQ(field.Text(), "Jürgn");
  h.Backend().QueueTyping("\n");
  h.Frames(1);
  EXPECT_EQ(ended, std::vector<std::string>{"Jürgn"});
  EXPECT_FALSE(field.Focused());
  EXPECT_EQ(other.Text(), "");
  h.Tap(nick);
  h.Backend().QueueTyping("\b\b\b\b");  // the ü is two bytes, one character
  h.Frames(1);
  EXPECT_EQ(field.Text(), "J");
}

TEST_F(Widgets, ScrollListBuildsRowsFromItsTemplateAndScrollsWithinRange) {
  auto& o = Element("list", {600, 500});
  auto& list = o.AddComponent<engine::ScrollList>();
  list.rowHeight = 100;
  list.SetRowTemplate([](engine::GameObject& row, int i) {
    row.CreateChild("Name").AddComponent<engine::Label>("fish " + std::to_string(i));
  });
  list.SetRowCount(8);
  ASSERT_NE(e.Find("list/Content/Row7/Name"), nullptr);
  EXPECT_EQ(e.Find("list/Content/Row7/Name")->GetComponent<engine::Label>()->text, "fish 7");
  EXPECT_FLOAT_EQ(list.MaxScrollOffset(), 300);
  list.SetScrollOffset(1000);
  EXPECT_FLOAT_EQ(list.ScrollOffset(), 300);
  list.SetRowCount(2);
  h.Frames(1);
  EXPECT_EQ(e.Find("list/Content/Row7"), nullptr);
  EXPECT_FLOAT_EQ(list.ScrollOffset(), 0);
}

// Rows of their own heights in a 500-high view: the help pages' case.
class StackedRows : public Widgets {
 protected:
  StackedRows() {
    view.geometry.anchor = {0.5f, 0.5f};
    scroll = &view.AddComponent<engine::ScrollView>();
    content.geometry.size = {600, 0};
    layout = &content.AddComponent<engine::VerticalLayout>();
    layout->spacing = 10;
    scroll->SetContent(content);
  }
  engine::GameObject& Row(const char* name, float height) {
    auto& row = content.CreateChild(name);
    row.geometry.size = {600, height};
    row.AddComponent<engine::Image>();
    return row;
  }
  // Top edge of a row below the content's top edge.
  static float Top(const engine::GameObject& row) { return -row.geometry.position.y; }

  engine::GameObject& view = Element("view", {600, 500});
  engine::GameObject& content = view.CreateChild("content");
  engine::ScrollView* scroll = nullptr;
  engine::VerticalLayout* layout = nullptr;
};

TEST_F(StackedRows, RowsStackInChildOrderByTheirOwnHeightsAndRestackOnEveryChange) {
  auto& header = Row("header", 120);
  auto& fish = Row("fish", 300);
  auto& bait = Row("bait", 80);
  h.Frames(1);
  EXPECT_FLOAT_EQ(Top(header), 0);
  EXPECT_FLOAT_EQ(Top(fish), 130);
  EXPECT_FLOAT_EQ(Top(bait), 440);
  EXPECT_FLOAT_EQ(content.geometry.size.y, 520);
  // The header's top edge (its pivot now) sits on the view's top edge.
  EXPECT_FLOAT_EQ(header.CanvasTransform().Apply({0, 0}).y, view.CanvasTransform().Apply({0, 250}).y);

  fish.geometry.size.y = 100;  // resized
  h.Frames(1);
  EXPECT_FLOAT_EQ(Top(bait), 240);
  e.Destroy(header);  // destroyed: gone from the stack in the same frame's update
  h.Frames(1);
  EXPECT_FLOAT_EQ(Top(fish), 0);
  EXPECT_FLOAT_EQ(Top(bait), 110);
  bait.SetActive(false);  // hidden rows take no room
  auto& late = Row("late", 50);  // added
  h.Frames(1);
  EXPECT_FLOAT_EQ(Top(late), 110);
  EXPECT_FLOAT_EQ(content.geometry.size.y, 160);
}

TEST_F(StackedRows, TheViewScrollsWithinItsContentKeepsItsOffsetOrGoesBackToTheTop) {
  for (int i = 0; i < 10; ++i) Row(("row" + std::to_string(i)).c_str(), 100);
  layout->Restack();  // at once, without waiting for a frame
  EXPECT_FLOAT_EQ(content.geometry.size.y, 1090);
  EXPECT_FLOAT_EQ(scroll->MaxScrollOffset(), 590);
  scroll->SetScrollOffset(400);
  EXPECT_FLOAT_EQ(content.geometry.position.y, 400);
  // Rebuilt with fewer rows, the kept offset is clamped to the new range.
  for (std::size_t i = 0; i < content.ChildCount(); ++i) e.Destroy(content.Child(i));
  for (int i = 0; i < 7; ++i) Row(("again" + std::to_string(i)).c_str(), 100);
  h.Frames(2);
  EXPECT_FLOAT_EQ(scroll->ScrollOffset(), 260);
  scroll->ScrollToTop();
  EXPECT_FLOAT_EQ(content.geometry.position.y, 0);
  scroll->SetScrollOffset(-50);
  EXPECT_FLOAT_EQ(scroll->ScrollOffset(), 0);
}

TEST_F(StackedRows, ADragScrollsAndARowScrolledOutOfTheViewTakesNoTap) {
  int taps = 0;
  for (int i = 0; i < 10; ++i) {
    Row(("row" + std::to_string(i)).c_str(), 100).AddComponent<engine::Button>().onClick.Add([&] { ++taps; });
  }
  h.Frames(1);
  // A point just under the view's bottom edge lies over row 5 of the content.
  const Vec2 under = view.CanvasTransform().Apply({0, -260});
  h.PointerAt(PointerInput::Kind::Down, under);
  h.PointerAt(PointerInput::Kind::Up, under);
  h.Frames(1);
  EXPECT_EQ(taps, 0);
  const Vec2 inside = view.CanvasTransform().Apply({0, -200});
  h.PointerAt(PointerInput::Kind::Down, inside);
  h.PointerAt(PointerInput::Kind::Move, inside + Vec2{0, 60});
  h.PointerAt(PointerInput::Kind::Move, inside + Vec2{0, 150});
  h.PointerAt(PointerInput::Kind::Up, inside + Vec2{0, 150});
  h.Frames(1);
  EXPECT_FLOAT_EQ(scroll->ScrollOffset(), 150);
  EXPECT_EQ(taps, 0);  // a drag is no tap
}

TEST(EventList, CallbackAddedDuringARunAlsoRuns) {
  engine::Event<> event;
  int calls = 0;
  event.Add([&] {
    ++calls;
    if (calls == 1) event.Add([&] { ++calls; });
  });
  event.Invoke();
  EXPECT_EQ(calls, 2);
  engine::Event<> empty;
  empty.Invoke();
  EXPECT_EQ(empty.Count(), 0u);
}

}  // namespace
