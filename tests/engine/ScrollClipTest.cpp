// What a scrolling view leaves undrawn, counted by the headless backend by
// the rules the window's drawer follows.

#include <gtest/gtest.h>

#include "engine/ScrollClip.h"
#include "support/HeadlessEngine.h"

namespace {

struct Case {
  const char* name;
  engine::Rect box;
  bool outside;
};

// Against a clip of 100 x 100 at (0, 0).
const Case kCases[] = {
    {"Inside", {10, 10, 20, 20}, false},
    {"OverTheTopEdge", {10, 90, 20, 20}, false},
    {"TouchingTheTop", {10, 100, 20, 20}, false},
    {"AboveTheTop", {10, 101, 20, 20}, true},
    {"BelowTheBottom", {10, -30, 20, 20}, true},
    {"LeftOfIt", {-50, 10, 20, 20}, true},
    {"RightOfIt", {120, 10, 20, 20}, true},
    {"AroundIt", {-10, -10, 200, 200}, false},
    {"APointInside", {50, 50, 0, 0}, false},
};

class WhollyOutside : public testing::TestWithParam<Case> {};

TEST_P(WhollyOutside, OnlyWhatCannotShowAnyPixelIsOutside) {
  EXPECT_EQ(engine::WhollyOutside(GetParam().box, engine::Rect{0, 0, 100, 100}), GetParam().outside);
}

INSTANTIATE_TEST_SUITE_P(Boxes, WhollyOutside, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A list of 600 rows draws what shows in its box: the visible rows and the
// one cut by its edge, at the top and scrolled down alike; the same list not
// cut by a view draws every row.
TEST(ScrollClip, AListOfSixHundredRowsDrawsOnlyTheRowsInItsBox) {
  qmtest::HeadlessEngine h;
  engine::Engine& e = h.Engine();
  h.Backend().SetCountingDrawn(true);
  auto& view = e.CreateObject("view");
  view.geometry.size = {1000, 1000};
  auto& list = view.AddComponent<engine::ScrollList>();
  list.rowHeight = 150;
  list.SetRowTemplate([](engine::GameObject& row, int) {
    row.AddComponent<engine::Image>();
    auto& text = row.CreateChild("Text");
    text.geometry.size = {1000, 150};
    text.AddComponent<engine::Label>("row");
  });
  list.SetRowCount(600);
  e.RunFrame();
  // The view, its content, and 7 rows (6 whole, 1 cut) of two objects each.
  EXPECT_EQ(h.Backend().DrawnCount(), 2 + 7 * 2);
  list.SetScrollOffset(150 * 300 + 75);  // rows 300 to 307 show, the first and last cut
  e.RunFrame();
  EXPECT_EQ(h.Backend().DrawnCount(), 2 + 8 * 2);

  e.Destroy(*view.GetComponent<engine::ScrollList>());
  e.RunFrame();
  EXPECT_EQ(h.Backend().DrawnCount(), 2 + 600 * 2);
}

// A view inside a view cuts to what both leave; a hidden row is not drawn.
TEST(ScrollClip, NestedViewsCutToTheirCommonBox) {
  qmtest::HeadlessEngine h;
  engine::Engine& e = h.Engine();
  h.Backend().SetCountingDrawn(true);
  auto& outer = e.CreateObject("outer");
  outer.geometry.size = {1000, 300};
  auto& outerList = outer.AddComponent<engine::ScrollList>();
  outerList.rowHeight = 1000;
  outerList.SetRowTemplate([](engine::GameObject& row, int) {
    auto& inner = row.CreateChild("inner");
    inner.geometry.anchor = {0.5f, 1.0f};
    inner.geometry.pivot = {0.5f, 1.0f};
    inner.geometry.size = {1000, 1000};
    auto& innerList = inner.AddComponent<engine::ScrollList>();
    innerList.rowHeight = 120;
    innerList.SetRowCount(10);
  });
  outerList.SetRowCount(2);
  e.RunFrame();
  // outer, its content, the first row, its inner view and content, and the
  // three inner rows inside the outer box's 300 units.
  EXPECT_EQ(h.Backend().DrawnCount(), 5 + 3);
  outerList.Row(0)->Find("inner/Content/Row1")->SetActive(false);
  e.RunFrame();
  EXPECT_EQ(h.Backend().DrawnCount(), 5 + 2);
}

}  // namespace
