/*
 * Compares the label's text with the picture's state on every update and switches the picture only
 * when the two disagree.
 */
#include "shell/ui/LabelBacking.h"

#include "engine/Ui.h"

namespace ui {

void LabelBacking::Update() {
  const auto* label = Object().GetComponent<engine::Label>();
  auto* picture = Object().GetComponent<engine::Image>();
  if (label == nullptr || picture == nullptr) return;
  const bool shown = !label->text.empty();
  if (picture->Enabled() != shown) picture->SetEnabled(shown);
}

}  // namespace ui
