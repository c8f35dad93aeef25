#include "shell/ui/MovementPath.h"

#include <cstddef>
#include <stdexcept>

bool MovementPath::PointCursor::MoveNext() {
  MovementPath* path = path_.Get();
  if (finished_ || path == nullptr) return false;
  if (!started_) {
    started_ = true;
    if (path->PathSequence.empty()) {
      finished_ = true;
      return false;
    }
  } else {
    path->AdvanceIndex();
  }
  current_ = path->PointAt(path->movingTo);
  // An index that left the list (a negative loop step, a list shortened by
  // hand) or a point destroyed ends the walk instead of reading past the list.
  if (!current_) finished_ = true;
  return static_cast<bool>(current_);
}

void MovementPath::PointCursor::Reset() {
  throw std::logic_error("MovementPath::PointCursor: reset is not supported");
}

void MovementPath::AdvanceIndex() {
  const int count = static_cast<int>(PathSequence.size());
  if (movingTo == count - 1) return;
  if (PathType == PathTypes::loop) {
    movingTo += movementDirection;
    if (movingTo >= count) movingTo = 0;
    return;
  }
  if (movingTo <= 0) movementDirection = 1;
  movingTo += movementDirection;
}

engine::GameObject* MovementPath::PointAt(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= PathSequence.size()) return nullptr;
  return PathSequence[static_cast<std::size_t>(index)].Get();
}
