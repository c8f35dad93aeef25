#pragma once

// Keeps one close button on show where two windows stack: while the object
// carrying this component is shown, the listed objects under it (the close
// buttons of the panels it covers, or those panels whole) are hidden, and
// those it hid come back when it goes away.

#include <vector>

#include "engine/Object.h"

namespace ui {

class HideWhileShown : public engine::Component {
 public:
  explicit HideWhileShown(const std::vector<engine::GameObject*>& covered) : covered_(covered.begin(), covered.end()) {}
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<engine::Handle<engine::GameObject>> covered_;
  std::vector<engine::Handle<engine::GameObject>> hidden_;
};

}  // namespace ui
