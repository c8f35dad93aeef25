/*
 * Tells a swipe from a tap by how far the release lies from the press point kept in startPos, then
 * turns the swipe's angle into one of four direction events. The press has to be handled first,
 * because the release measures from whatever startPos holds.
 */
#include "shell/ui/SlideBehaviours.h"

#include <algorithm>
#include <cmath>

#include "shell/ui/WorldUnits.h"
#include "shell/ui/UiSound.h"

namespace {
// About 52 canvas units: 0.2 * 1800 / 6.92.
constexpr float kSwipeDistance = 0.2f * kWorldUnit;
}  // namespace

float SwipeAngle(engine::Vec2 d) {
  // The unsigned angle to (1, 0), as the engine's vector angle computes it in
  // single precision, then folded to 180..360 for a downward swipe.
  const float denominator = std::sqrt(SquaredLength(d));
  float angle = 0;
  // A zero-length vector would divide by zero; it keeps angle 0 instead.
  if (denominator * denominator >= 1e-30f) {
    angle = std::acos(std::clamp(d.x / denominator, -1.0f, 1.0f)) * 57.29578f;
  }
  // acos gives only 0 to 180, so a straight downward swipe comes out as 90 and is folded to 270.
  return d.y < 0 ? 360 - angle : angle;
}

void SlideBehaviours::MoveItem(float angle) {
  // The sound comes before the block checks, so a blocked direction is still heard.
  UiSound::Play("MenuClick", 1);
  if (angle >= 45 && angle < 135) {
    if (!isTopSlideBlock) onTopSlide.Execute();
  } else if (angle >= 135 && angle < 225) {
    if (!isLeftSlideBlock) onLeftSlide.Execute();
  } else if (angle >= 225 && angle < 315) {
    if (!isDownSlideBlock) onDownSlide.Execute();
  } else if (angle >= 315 || (angle >= 0 && angle < 45)) {
    if (!isRightSlideBlock) onRightSlide.Execute();
  }
}

void SlideBehaviours::OnPointerDown(const engine::PointerEvent& e) {
  if (onPointerDown.GetCount() > 0) onPointerDown.Execute();
  startPos = e.canvas;
}

void SlideBehaviours::OnPointerUp(const engine::PointerEvent& e) {
  if (onPointerUp.GetCount() > 0) onPointerUp.Execute();
  const engine::Vec2 d = e.canvas - startPos;
  if (SquaredLength(d) > kSwipeDistance * kSwipeDistance) {
    MoveItem(SwipeAngle(d));
  } else {
    onClick.Execute();
  }
}
