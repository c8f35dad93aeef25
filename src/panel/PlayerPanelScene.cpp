#include "panel/PlayerPanelScene.h"

#include <algorithm>

#include "engine/Engine.h"
#include "inventory/InventoryManager.h"
#include "shell/ui/ScreenLayout.h"
#include "panel/PlayerPanelController.h"
#include "panel/PlayerPanelLayout.h"

namespace PlayerPanelScene {

engine::GameObject& Build(engine::Engine& engine) {
  using namespace PlayerPanelLayout;
  engine::GameObject& root = engine.CreateObject(kRoot);
  const engine::Vec2 canvas = engine.CanvasSize();
  root.geometry.size = canvas;
  ui::Build(root, Rows());
  for (const std::string& path : HiddenAtStart()) ui::RequireObject(root, path).SetActive(false);
  // The toast shows over the screen for a few seconds; touches go through it.
  for (const char* path : {"messageBg", "messageBg/Image"}) ui::Require<engine::Image>(root, path).raycastTarget = false;

  // The safe area, in canvas units, keeps the bars clear of notches and the home bar.
  const engine::ScreenInfo screen = engine.Screen();
  const float toCanvas = screen.width > 0 ? canvas.x / static_cast<float>(screen.width) : 1;
  const float insetBottom = std::max(0.0f, screen.safeArea.y * toCanvas);
  const float insetTop = std::max(0.0f, (static_cast<float>(screen.height) - screen.safeArea.y - screen.safeArea.height) * toCanvas);
  ui::RequireObject(root, "oTopBar").geometry.position.y = -insetTop;
  ui::RequireObject(root, "panelBottomIcons").geometry.position.y = insetBottom;
  ui::RequireObject(root, "txtLastMessages").geometry.position.y += insetBottom;
  ui::RequireObject(root, "txtLastMessagesPro").geometry.position.y += insetBottom;

  // The pull-up panels fill the room between the bars, scaled down on short screens.
  engine::GameObject& panels = ui::RequireObject(root, "panelsArea");
  const float room = canvas.y - insetTop - insetBottom - kTopBarHeight - kBottomRowHeight - 2 * kPanelGap;
  const float scale = std::min(1.0f, room / kPanelHeight);
  panels.geometry.scale = {scale, scale};
  panels.geometry.position.y = insetBottom + kBottomRowHeight + kPanelGap;

  root.AddComponent<InventoryManager>();
  root.AddComponent<PlayerPanelController>();
  return root;
}

}  // namespace PlayerPanelScene
