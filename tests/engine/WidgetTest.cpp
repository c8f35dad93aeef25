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
