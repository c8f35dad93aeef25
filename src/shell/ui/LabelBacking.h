#pragma once
// A picture behind a label on the label's own object (a badge's bubble):
// drawn only while the label has text, so an empty badge shows nothing.

#include "engine/Object.h"

namespace ui {

class LabelBacking : public engine::Behaviour {
 protected:
  void Update() override;
};

}  // namespace ui
