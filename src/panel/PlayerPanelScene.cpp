#include "panel/PlayerPanelScene.h"

#include <algorithm>

#include "engine/Engine.h"
#include "inventory/InventoryManager.h"
#include "panel/PlayerPanelController.h"
#include "panel/PlayerPanelLayout.h"
#include "shell/ui/LabelBacking.h"
#include "shell/ui/ScreenLayout.h"

namespace PlayerPanelScene {

engine::GameObject& Build(engine::Engine& engine) {
  using namespace PlayerPanelLayout;
  engine::GameObject& root = ui::CreateScreenRoot(engine, kRoot);
  ui::Build(root, Rows());
  for (const std::string& path : HiddenAtStart()) ui::RequireObject(root, path).SetActive(false);
  // The toast shows over the screen for a few seconds; touches go through it.
  for (const char* path : {"messageBg", "messageBg/Image"}) ui::Require<engine::Image>(root, path).raycastTarget = false;
  // The bottom row's counts sit in a bubble at their icon's corner.
  for (const char* badge : {"panelBottomIcons/btnRods/Text", "panelBottomIcons/btnSadok/Text",
                            "panelBottomIcons/btnQuest/Text", "panelBottomIcons/btnMessages/Text"}) {
    engine::GameObject& o = ui::RequireObject(root, badge);
    auto& bubble = o.AddComponent<engine::Image>("sBadge");
    bubble.raycastTarget = false;
    bubble.SetEnabled(false);
    o.AddComponent<ui::LabelBacking>();
  }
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
  const float room = root.geometry.size.y - kTopBarHeight - kBottomRowHeight - 2 * kPanelGap;
  const float scale = std::clamp(room / kPanelHeight, 0.1f, 1.0f);
  panels->geometry.scale = {scale, scale};

  // The big message, over everything, would otherwise reach under the bars
  // (and the banner's strip below them) on short screens.
  engine::GameObject* big = root.Find("panelBigMessage");
  if (big == nullptr) return;
  const float bigScale = std::clamp(room / kBigMessageHeight, 0.1f, 1.0f);
  big->geometry.scale = {bigScale, bigScale};
  const float half = root.geometry.size.y / 2;
  const float lowest = -half + kBottomRowHeight + kPanelGap + kBigMessageHeight * bigScale / 2;
  const float highest = half - kTopBarHeight - kPanelGap - kBigMessageHeight * bigScale / 2;
  big->geometry.position = {bigMessagePlace.x, std::clamp(bigMessagePlace.y, lowest, std::max(lowest, highest))};
}

}  // namespace PlayerPanelScene
