/*
 * Turns pointer events into moves of its object. A press records the tap point, the start of a
 * drag records where pointer and object stood, and each drag event derives a target from those two
 * records, applied only if the one-way flags accept it. isComplete stops the drag handlers but not
 * the tap test on release.
 */
#include "shell/ui/FreeDragBehaviours.h"

#include "shell/ui/WorldUnits.h"
#include "shell/ui/UiSound.h"

namespace {
constexpr float kTapRadius = 0.05f * kWorldUnit;
}  // namespace

engine::Vec2 FreeDragBehaviours::Position() const {
  return isLocalMove ? Object().geometry.position : Object().WorldPosition();
}

void FreeDragBehaviours::SetPosition(engine::Vec2 position) {
  if (isLocalMove) {
    Object().geometry.position = position;
  } else {
    Object().SetWorldPosition(position);
  }
}

void FreeDragBehaviours::OnPointerDown(const engine::PointerEvent& e) { tapPosition = e.canvas; }

void FreeDragBehaviours::OnBeginDrag(const engine::PointerEvent& e) {
  if (isComplete) return;
  onBeginDrag.Execute();
  touchPosition = e.canvas;
  initialPosition = Position();
  UiSound::Play("MenuClick", 1);
}

void FreeDragBehaviours::OnDrag(const engine::PointerEvent& e) {
  if (isComplete) return;
  // Measured from the drag's start, not from the last event, so refused moves add up to no drift
  // between pointer and object.
  const engine::Vec2 moved = e.canvas - touchPosition;
  engine::Vec2 target = initialPosition;
  if (holdX) {
    target.y += moved.y;
  } else if (holdY) {
    target.x += moved.x;
  } else {
    target = target + moved;
  }
  targetPosition = target;

  const engine::Vec2 current = Position();
  bool accepted = true;
  if (holdTop) {
    accepted = target.y < current.y;
  } else if (holdBottom) {
    accepted = target.y > current.y;
  } else if (holdRight) {
    accepted = target.x < current.x;
  } else if (holdLeft) {
    accepted = target.x > current.x;
  }
  if (accepted) SetPosition(target);
  // Also for a refused move.
  onDrag.Execute();
}

void FreeDragBehaviours::OnEndDrag(const engine::PointerEvent& /*e*/) {
  if (!isComplete) onEndDrag.Execute();
}

void FreeDragBehaviours::OnPointerUp(const engine::PointerEvent& e) {
  // Only the press and release points are compared; the way between them does not count.
  if (SquaredLength(e.canvas - tapPosition) < kTapRadius * kTapRadius) onClick.Execute();
}
