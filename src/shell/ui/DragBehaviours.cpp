#include "shell/ui/DragBehaviours.h"

#include "engine/Engine.h"
#include "engine/Tween.h"
#include "shell/ui/WorldUnits.h"
#include "shell/ui/UiSound.h"

namespace {

// Distances on the release, in world units.
constexpr float kRestRadius = 0.05f * kWorldUnit;
constexpr float kTapRadius = 0.05f * kWorldUnit;

bool StrictlyWithin(engine::Vec2 a, engine::Vec2 b, float radius) {
  return SquaredLength(a - b) < radius * radius;
}

// The coordinate along the drag axis, and the one across it.
float Along(engine::Vec2 v, DragAxis axis) { return axis == DragAxis::Y ? v.y : v.x; }

}  // namespace

void DragBehaviours::OnEnable() {
  // Fresh events at every enabling: callbacks added to the old ones are dropped.
  onComplete = {};
  onDrag = {};
  onBeginDrag = {};
  onCLick = {};
}

void DragBehaviours::Start() {
  startPos = Object().geometry.position;
  targetPosition = {};
}

void DragBehaviours::OnPointerDown(const engine::PointerEvent& e) { touchPosition = e.canvas; }

void DragBehaviours::OnBeginDrag(const engine::PointerEvent& /*e*/) {
  if (isComplete) return;
  onBeginDrag.Execute();
  initialPosition = Object().geometry.position;
  if (isSoundEnabled) UiSound::Play(soundName.empty() ? "DragWood" : soundName, 1);
}

void DragBehaviours::OnDrag(const engine::PointerEvent& e) {
  if (isComplete) return;
  // Only the coordinate along the axis follows the pointer.
  engine::Vec2 target = initialPosition;
  if (dragAxis == DragAxis::Y) {
    target.y += e.canvas.y - touchPosition.y;
  } else {
    target.x += e.canvas.x - touchPosition.x;
  }
  targetPosition = target;

  engine::Vec2& local = Object().geometry.position;
  const float p = Along(local, dragAxis);
  const float s = Along(startPos, dragAxis);
  const float g = dragTo;
  const float t = Along(target, dragAxis);
  if (p < g && p >= s && t > p) {
    local = target;
    if (Along(local, dragAxis) >= g - limit) {
      Complete();
    } else {
      onDrag.Execute();
    }
  } else if (p > g && p <= s && t < p) {
    local = target;
    if (Along(local, dragAxis) <= g + limit) {
      Complete();
    } else {
      onDrag.Execute();
    }
  }
  // Anything else (back toward the rest position, or outside the range between
  // rest and goal) is ignored and the object stays where it is.
}

void DragBehaviours::Complete() {
  isComplete = true;
  const engine::Axis axis = dragAxis == DragAxis::Y ? engine::Axis::Y : engine::Axis::X;
  // The spring overshoots and settles; its end may come after this widget is gone.
  App().Tweening()
      .MoveLocal(Object(), axis, dragTo, 0.5, engine::Ease::OutElastic)
      .OnComplete([self = engine::Handle<DragBehaviours>(this)] {
        if (DragBehaviours* widget = self.Get()) widget->OnComplete();
      });
  onDrag.Execute();
}

void DragBehaviours::OnComplete() {
  if (isDisableOnComplete) {
    if (auto* collider = Object().GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    onComplete.Execute();
    SetEnabled(false);
  } else {
    onComplete.Execute();
  }
}

void DragBehaviours::OnPointerUp(const engine::PointerEvent& e) {
  // Handled after completion too.
  if (StrictlyWithin(Object().geometry.position, startPos, kRestRadius)) {
    App().Tweening().KillAll(Object(), true);
    App().Tweening().ShakeScale(Object(), 0.2, 0.1f, 10, 90, true);
  }
  if (StrictlyWithin(e.canvas, touchPosition, kTapRadius)) onCLick.Execute();
}
