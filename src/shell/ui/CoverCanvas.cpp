#include "shell/ui/CoverCanvas.h"

#include <algorithm>

#include "engine/Engine.h"

namespace ui {

void CoverCanvas::Start() {
  laidOutPosition_ = Object().geometry.position;
  laidOutScale_ = Object().geometry.scale;
  Update();
}

void CoverCanvas::Update() {
  engine::GameObject& picture = Object();
  picture.geometry.position = laidOutPosition_;
  picture.geometry.scale = laidOutScale_;
  // A picture as tall as the canvas is laid out to be seen as it is (its
  // screen may leave the banner's strip below it bare on purpose).
  const float canvasHeight = App().CanvasSize().y;
  if (picture.geometry.size.y * laidOutScale_.y >= canvasHeight) return;
  const engine::Rect r = picture.LocalRect();
  const engine::Affine toCanvas = picture.CanvasTransform();
  const float y0 = toCanvas.Apply({r.x, r.y}).y, y1 = toCanvas.Apply({r.x, r.y + r.height}).y;
  const float low = std::min(y0, y1), high = std::max(y0, y1);
  if (low <= 0 && high >= canvasHeight) return;

  // Grown about its pivot, then moved up or down onto the canvas.
  const float k = std::max(1.0f, canvasHeight / (high - low));
  const float pivot = toCanvas.Apply({0, 0}).y;
  const float grownLow = pivot - (pivot - low) * k, grownHigh = pivot + (high - pivot) * k;
  float shift = 0;
  if (grownLow > 0) shift = -grownLow;
  if (grownHigh < canvasHeight) shift = canvasHeight - grownHigh;
  picture.geometry.scale = laidOutScale_ * k;
  const engine::GameObject* parent = picture.Parent();
  const float parentScale = parent != nullptr ? parent->CanvasTransform().d : 1.0f;
  picture.geometry.position.y += parentScale != 0 ? shift / parentScale : shift;
}

}  // namespace ui
