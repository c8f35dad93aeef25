#pragma once

// Panels that a screen may raise over one another, each with its own close
// button: only the one raised last shows. Raising a panel while another of
// the stack is up hides that one; closing the panel on top brings back the
// one it hid, so each is seen whole and closed by its own button, one after
// the other, newest first. A waiting panel shown again goes back on top.

#include <memory>
#include <vector>

#include "engine/Object.h"

namespace ui {

// Makes the panels one stack; those already up are raised in the order given.
void StackPanels(const std::vector<engine::GameObject*>& panels);

// Closes a panel by the game's own hand. One the stack holds hidden under
// another is already inactive, so hiding it again would tell the stack
// nothing and it would come back when the one over it closes: this takes it
// out of its stack as well. Any other object is just hidden.
void ClosePanel(engine::GameObject& panel);

struct PanelStackState;

// The stack's watcher on one of its panels (made by StackPanels).
class StackedPanel : public engine::Component {
 public:
  explicit StackedPanel(std::shared_ptr<PanelStackState> stack) : stack_(std::move(stack)) {}
  void OnEnable() override;
  void OnDisable() override;
  void Leave();

 private:
  std::shared_ptr<PanelStackState> stack_;
};

}  // namespace ui
