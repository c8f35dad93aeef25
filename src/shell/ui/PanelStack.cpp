#include "shell/ui/PanelStack.h"

#include <algorithm>

namespace ui {

struct PanelStackState {
  // The panels raised and not yet closed, the one shown last.
  std::vector<engine::Handle<engine::GameObject>> raised;
  // Set while the stack itself hides or shows a panel, so that change is not
  // taken for the game raising or closing it.
  bool moving = false;

  void Forget(const engine::GameObject* panel) {
    std::erase_if(raised, [panel](const engine::Handle<engine::GameObject>& h) {
      return h.Get() == nullptr || h.Get() == panel;
    });
  }
  void Switch(engine::GameObject* panel, bool shown) {
    moving = true;
    panel->SetActive(shown);
    moving = false;
  }
};

void StackPanels(const std::vector<engine::GameObject*>& panels) {
  auto stack = std::make_shared<PanelStackState>();
  for (engine::GameObject* panel : panels) panel->AddComponent<StackedPanel>(stack);
}

void ClosePanel(engine::GameObject& panel) {
  if (auto* stacked = panel.GetComponent<StackedPanel>(); stacked != nullptr && !panel.ActiveSelf()) stacked->Leave();
  panel.SetActive(false);
}

void StackedPanel::Leave() { stack_->Forget(&Object()); }

void StackedPanel::OnEnable() {
  PanelStackState& stack = *stack_;
  if (stack.moving) return;
  engine::GameObject* panel = &Object();
  stack.Forget(panel);
  if (!stack.raised.empty()) {
    // Hidden while this one is up; a panel shown again with its screen is
    // already hidden and stays so.
    if (engine::GameObject* under = stack.raised.back().Get(); under->ActiveSelf()) stack.Switch(under, false);
  }
  stack.raised.emplace_back(panel);
}

void StackedPanel::OnDisable() {
  PanelStackState& stack = *stack_;
  if (stack.moving) return;
  // The whole screen going away leaves the stack as it is for its return.
  const engine::GameObject* parent = Object().Parent();
  if (Object().ActiveSelf() && (parent == nullptr || !parent->ActiveInHierarchy())) return;
  const bool onTop = !stack.raised.empty() && stack.raised.back().Get() == &Object();
  stack.Forget(&Object());
  if (onTop && !stack.raised.empty()) stack.Switch(stack.raised.back().Get(), true);
}

}  // namespace ui
