#include "panel/PlayerPanelScene.h"

#include <algorithm>

#include "engine/Engine.h"
#include "inventory/InventoryManager.h"
#include "panel/LayoutTable.h"
#include "panel/PlayerPanelController.h"
#include "panel/PlayerPanelLayout.h"

namespace PlayerPanelScene {

engine::GameObject& Build(engine::Engine& engine) {
  using namespace PlayerPanelLayout;
  engine::GameObject& root = engine.CreateObject(kRoot);
  const engine::Vec2 canvas = engine.CanvasSize();
  root.geometry.size = canvas;
  layout::Build(root, Rows());

  // The safe area, in canvas units, keeps the bars clear of notches and the home bar.
  const engine::ScreenInfo screen = engine.Screen();
  const float toCanvas = screen.width > 0 ? canvas.x / static_cast<float>(screen.width) : 1;
  const float insetBottom = std::max(0.0f, screen.safeArea.y * toCanvas);
  const float insetTop = std::max(0.0f, (static_cast<float>(screen.height) - screen.safeArea.y - screen.safeArea.height) * toCanvas);
  layout::Require(root, "oTopBar").geometry.position.y = -insetTop;
  layout::Require(root, "panelBottomIcons").geometry.position.y = insetBottom;
  layout::Require(root, "txtLastMessages").geometry.position.y += insetBottom;
  layout::Require(root, "txtLastMessagesPro").geometry.position.y += insetBottom;

  // The pull-up panels fill the room between the bars, scaled down on short screens.
  engine::GameObject& panels = layout::Require(root, "panelsArea");
  const float room = canvas.y - insetTop - insetBottom - kTopBarHeight - kBottomRowHeight - 2 * kPanelGap;
  const float scale = std::min(1.0f, room / kPanelHeight);
  panels.geometry.scale = {scale, scale};
  panels.geometry.position.y = insetBottom + kBottomRowHeight + kPanelGap;

  root.AddComponent<InventoryManager>();
  root.AddComponent<PlayerPanelController>();
  return root;
}

}  // namespace PlayerPanelScene
