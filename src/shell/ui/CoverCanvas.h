#pragma once

// Keeps a screen's background picture over the whole canvas of a window
// taller than the picture (the canvas fills any window however tall): the
// picture grows evenly, its sides running past the canvas's edges, and moves
// as little as makes it reach from the canvas's bottom to its top. On a
// canvas no taller than the picture it stays as the layout put it.

#include "engine/Geometry.h"
#include "engine/Object.h"

namespace ui {

class CoverCanvas : public engine::Component {
 public:
  void Start() override;
  void Update() override;

 private:
  engine::Vec2 laidOutPosition_;
  engine::Vec2 laidOutScale_{1, 1};
};

}  // namespace ui
