#include "panel/PlayerPanelScene.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "inventory/InventoryManager.h"
#include "panel/PlayerPanelController.h"
#include "panel/PlayerPanelLayout.h"
#include "shell/ui/Badge.h"
#include "shell/ui/HideWhileShown.h"
#include "shell/ui/ScreenLayout.h"

namespace PlayerPanelScene {

engine::GameObject& Build(engine::Engine& engine) {
  using namespace PlayerPanelLayout;
  engine::GameObject& root = ui::CreateScreenRoot(engine, kRoot);
  ui::Build(root, Rows());
  for (const std::string& path : HiddenAtStart()) ui::RequireObject(root, path).SetActive(false);
  for (const char* icon : {"btnRods", "btnSadok", "btnQuest", "btnMessages"}) {
    ui::AddBadge(ui::RequireObject(root, std::string("panelBottomIcons/") + icon), "Text");
  }
  // The toast shows over the screen for a few seconds; touches go through it.
  for (const char* path : {"messageBg", "messageBg/Image"}) ui::Require<engine::Image>(root, path).raycastTarget = false;
  // The big message lies over the pull-up panels: its close button is the one shown.
  std::vector<engine::GameObject*> closes;
  for (const char* close : {"panelsArea/panelPersona/btnClosePerson", "panelsArea/panelSadok/btnCloseSadok",
                            "panelsArea/panelRods/btnCloseInventoryRods", "panelsArea/panelInventory/btnCloseInventory",
                            "panelsArea/panelMessages/btnCloseMessages"}) {
    closes.push_back(&ui::RequireObject(root, close));
  }
  ui::RequireObject(root, "panelBigMessage").AddComponent<ui::HideWhileShown>(closes);
  Fit(root);
  root.AddComponent<InventoryManager>();
  root.AddComponent<PlayerPanelController>();
  return root;
}

void Fit(engine::GameObject& root, engine::Vec2 bigMessagePlace) {
  using namespace PlayerPanelLayout;
  ui::FitScreenRoot(root);
  // The pull-up panels fill the room between the bars, scaled down on short screens.
  engine::GameObject* panels = root.Find("panelsArea");
  if (panels == nullptr) return;
  const float between = root.geometry.size.y - kTopBarHeight - kBottomRowHeight - 2 * kPanelGap;
  float room = between;
  float bottom = kBottomRowHeight + kPanelGap;
  if (room < kPanelHeight) {
    // On a short screen an open panel reaches over the bottom row rather
    // than shrink its texts below what can be read.
    room = root.geometry.size.y - kTopBarHeight - 2 * kPanelGap;
    bottom = kPanelGap;
  }
  const float scale = std::clamp(room / kPanelHeight, 0.1f, 1.0f);
  panels->geometry.scale = {scale, scale};
  panels->geometry.position.y = bottom;

  // The big message, over everything, would otherwise reach under the bars
  // (and the banner's strip below them) on short screens.
  engine::GameObject* big = root.Find("panelBigMessage");
  if (big == nullptr) return;
  const float bigScale = std::clamp(between / kBigMessageHeight, 0.1f, 1.0f);
  big->geometry.scale = {bigScale, bigScale};
  const float half = root.geometry.size.y / 2;
  const float lowest = -half + kBottomRowHeight + kPanelGap + kBigMessageHeight * bigScale / 2;
  const float highest = half - kTopBarHeight - kPanelGap - kBigMessageHeight * bigScale / 2;
  big->geometry.position = {bigMessagePlace.x, std::clamp(bigMessagePlace.y, lowest, std::max(lowest, highest))};
}

}  // namespace PlayerPanelScene
