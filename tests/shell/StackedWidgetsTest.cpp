// The small widgets laid over an icon or a window: the badge bubble in an
// icon's corner, the one close button shown where two windows stack, and
// the one panel shown of those a screen raises over one another.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Ui.h"
#include "shell/ui/Badge.h"
#include "shell/ui/HideWhileShown.h"
#include "shell/ui/PanelStack.h"
#include "support/HeadlessEngine.h"

namespace {

// An object's box on the canvas (no rotation here).
engine::Rect CanvasBox(const engine::GameObject& o) {
  const engine::Rect r = o.LocalRect();
  const auto t = o.CanvasTransform();
  const engine::Vec2 a = t.Apply({r.x, r.y}), b = t.Apply({r.x + r.width, r.y + r.height});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

class StackedWidgets : public testing::Test {
 protected:
  engine::GameObject& Icon(const char* name, engine::Vec2 at) {
    engine::GameObject& icon = h.Engine().CreateObject(name);
    icon.geometry.anchor = {0, 0};
    icon.geometry.position = at;
    icon.geometry.size = {160, 160};
    icon.AddComponent<engine::Image>("sIconQuest");
    return icon;
  }
  qmtest::HeadlessEngine h;
};

TEST_F(StackedWidgets, ABadgeSitsInItsIconsTopRightCornerHiddenUntilItHasACountAndWidensForLongOnes) {
  engine::GameObject& icon = Icon("btnQuest", {540, 960});
  int taps = 0;
  icon.AddComponent<engine::Button>().onClick.Add([&] { ++taps; });
  engine::GameObject& badge = ui::AddBadge(icon, "Text");
  EXPECT_EQ(icon.Find("Text"), &badge);
  EXPECT_FALSE(badge.ActiveSelf());
  EXPECT_EQ(badge.GetComponent<engine::Image>()->sprite, "sBadge");

  ui::SetBadge(badge, "7");
  EXPECT_TRUE(badge.ActiveInHierarchy());
  EXPECT_EQ(badge.GetComponent<engine::Label>()->text, "7");
  const engine::Rect iconBox = CanvasBox(icon), badgeBox = CanvasBox(badge);
  const float round = badgeBox.width;
  EXPECT_FLOAT_EQ(round, ui::kBadgeHeight);
  // Its centre lies inside the icon, near the top-right corner.
  const float cx = badgeBox.x + badgeBox.width / 2, cy = badgeBox.y + badgeBox.height / 2;
  EXPECT_GT(cx, iconBox.x + iconBox.width * 0.75f);
  EXPECT_LT(cx, iconBox.x + iconBox.width);
  EXPECT_GT(cy, iconBox.y + iconBox.height * 0.75f);
  EXPECT_LT(cy, iconBox.y + iconBox.height);

  ui::SetBadge(badge, "40%");
  EXPECT_GT(badge.geometry.size.x, round);
  ui::SetBadge(badge, "12");
  EXPECT_FLOAT_EQ(badge.geometry.size.x, round);

  // A tap on the bubble is a tap on its icon.
  h.Tap(badge);
  h.Frames(1);
  EXPECT_EQ(taps, 1);

  ui::SetBadge(badge, "");
  EXPECT_FALSE(badge.ActiveSelf());
}

TEST_F(StackedWidgets, TheCoveredCloseButtonHidesWhileTheWindowOverItShowsAndOnlyTheOnesItHidComeBack) {
  engine::GameObject& panel = Icon("panelPersona", {540, 960});
  engine::GameObject& close = panel.CreateChild("btnClosePerson");
  engine::GameObject& otherPanel = Icon("panelSadok", {540, 960});
  engine::GameObject& hiddenClose = otherPanel.CreateChild("btnCloseSadok");
  hiddenClose.SetActive(false);  // hidden by its screen before the message came
  engine::GameObject& message = Icon("panelBigMessage", {540, 960});
  message.SetActive(false);
  message.AddComponent<ui::HideWhileShown>(std::vector<engine::GameObject*>{&close, &hiddenClose});
  EXPECT_TRUE(close.ActiveSelf());

  message.SetActive(true);
  EXPECT_FALSE(close.ActiveSelf());
  EXPECT_FALSE(hiddenClose.ActiveSelf());
  message.SetActive(false);
  EXPECT_TRUE(close.ActiveSelf());
  EXPECT_FALSE(hiddenClose.ActiveSelf());  // not the message's to show

  // A covered button destroyed meanwhile is passed over.
  message.SetActive(true);
  h.Engine().Destroy(close);
  h.Frames(1);
  message.SetActive(false);
  EXPECT_FALSE(hiddenClose.ActiveSelf());
}

// Which of the stack's panels show, by name.
std::string ShownOf(const std::vector<engine::GameObject*>& panels) {
  std::string shown;
  for (const engine::GameObject* p : panels) {
    if (p->ActiveInHierarchy()) shown += (shown.empty() ? "" : " ") + p->Name();
  }
  return shown;
}

TEST_F(StackedWidgets, OfTheStackedPanelsOnlyTheLastRaisedShowsAndClosingItBringsBackTheOneItHid) {
  engine::GameObject& screen = h.Engine().CreateObject("Screen");
  std::vector<engine::GameObject*> panels;
  for (const char* name : {"A", "B", "C"}) {
    panels.push_back(&screen.CreateChild(name));
    panels.back()->SetActive(false);
  }
  engine::GameObject& a = *panels[0];
  engine::GameObject& b = *panels[1];
  engine::GameObject& c = *panels[2];
  ui::StackPanels(panels);

  a.SetActive(true);
  b.SetActive(true);
  c.SetActive(true);
  EXPECT_EQ(ShownOf(panels), "C");
  c.SetActive(false);
  EXPECT_EQ(ShownOf(panels), "B");
  // Raised again from under the stack, it goes on top; the one it covers waits.
  a.SetActive(true);
  EXPECT_EQ(ShownOf(panels), "A");
  a.SetActive(false);
  EXPECT_EQ(ShownOf(panels), "B");
  b.SetActive(false);
  EXPECT_EQ(ShownOf(panels), "");  // closed ones stay closed

  // The whole screen hidden and shown again keeps the stack as it was.
  a.SetActive(true);
  b.SetActive(true);
  screen.SetActive(false);
  screen.SetActive(true);
  EXPECT_EQ(ShownOf(panels), "B");
  b.SetActive(false);
  EXPECT_EQ(ShownOf(panels), "A");

  // One closed by the game while it waits hidden stays closed when the one
  // over it goes; the plain SetActive(false) on a hidden panel could not say so.
  b.SetActive(true);
  ui::ClosePanel(a);
  EXPECT_EQ(ShownOf(panels), "B");
  b.SetActive(false);
  EXPECT_EQ(ShownOf(panels), "");

  // A panel destroyed while it waits is passed over.
  a.SetActive(true);
  b.SetActive(true);
  c.SetActive(true);
  h.Engine().Destroy(b);
  h.Frames(1);
  panels.erase(panels.begin() + 1);
  c.SetActive(false);
  EXPECT_EQ(ShownOf(panels), "A");
}

}  // namespace
