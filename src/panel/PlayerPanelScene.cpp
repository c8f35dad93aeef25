#include "panel/PlayerPanelScene.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "inventory/InventoryManager.h"
#include "panel/PlayerPanelController.h"
#include "panel/PlayerPanelLayout.h"
#include "shell/ui/Badge.h"
#include "shell/ui/HideWhileShown.h"
#include "shell/ui/LabelPair.h"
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
  // The recent messages, newest first, show as many whole messages as their box holds.
  const LabelPair recent = FindLabelPair(root, "txtLastMessages");
  for (engine::Label* label : {recent.text, recent.rtlText}) label->truncate = true;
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

void Fit(engine::GameObject& root, const BigMessagePlace& bigMessage) {
  using namespace PlayerPanelLayout;
  ui::FitScreenRoot(root);
  // The pull-up panels keep their design size, so their texts stay as large
  // as they were laid out: between the bars where they fit there; on a
  // shorter screen reaching over the bottom row, then over both bars (the
  // panels are drawn over them); scaled down only where even the whole
  // screen is too short.
  engine::GameObject* panels = root.Find("panelsArea");
  if (panels == nullptr) return;
  const float screenH = root.geometry.size.y;
  const float between = screenH - kTopBarHeight - kBottomRowHeight - 2 * kPanelGap;
  float scale = 1;
  float bottom = kBottomRowHeight + kPanelGap;
  if (between < kPanelHeight) {
    if (screenH - kTopBarHeight - 2 * kPanelGap >= kPanelHeight) {
      bottom = kPanelGap;
    } else {
      scale = std::clamp((screenH - 2 * kPanelGap) / kPanelHeight, 0.1f, 1.0f);
      bottom = (screenH - kPanelHeight * scale) / 2;
    }
  }
  panels->geometry.scale = {scale, scale};
  panels->geometry.position.y = bottom;

  // The big message, over everything, would otherwise reach under the bars
  // (and the banner's strip below them) on short screens.
  engine::GameObject* big = root.Find("panelBigMessage");
  if (big == nullptr) return;
  const float half = root.geometry.size.y / 2;
  const float floor = -half + kBottomRowHeight + kPanelGap;
  float top = half - kTopBarHeight - kPanelGap;
  if (bigMessage.ceiling) {
    // The root lies over the screen area from its lower left corner.
    const float rootCentre = root.geometry.position.y + half;
    top = std::min(top, root.App().CanvasSize().y / 2 + *bigMessage.ceiling - rootCentre);
  }
  const float height = big->geometry.size.y;
  const float bigScale = std::clamp((top - floor) / height, 0.1f, 1.0f);
  big->geometry.scale = {bigScale, bigScale};
  const float lowest = floor + height * bigScale / 2;
  const float highest = top - height * bigScale / 2;
  const float y = bigMessage.ceiling ? highest : bigMessage.centre.y;
  big->geometry.position = {bigMessage.centre.x, std::clamp(y, lowest, std::max(lowest, highest))};
}

void ShapeBigMessage(engine::GameObject& root, const PlayerPanelLayout::BigMessageForm& form) {
  engine::GameObject* big = root.Find("panelBigMessage");
  if (big == nullptr) return;
  big->geometry.size.y = form.height;
  if (engine::GameObject* image = big->Find("imgBigMessage")) image->geometry.position = {form.imageX, form.imageY};
  for (const char* name : {"txtBigMessage", "txtBigMessagePro"}) {
    if (engine::GameObject* text = big->Find(name)) {
      text->geometry.position = {form.textX, form.textY};
      text->geometry.size = {form.textWidth, form.textHeight};
    }
  }
}

}  // namespace PlayerPanelScene
