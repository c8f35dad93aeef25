#include "shell/ui/MovementPath.h"

bool MovementPath::PointCursor::MoveNext() {
  if (finished_) return false;
  if (!started_) {
    started_ = true;
    if (path_->PathSequence.empty()) {
      finished_ = true;
      return false;
    }
  } else {
    path_->AdvanceIndex();
  }
  current_ = path_->PointAt(path_->movingTo);
  // An index that left the list (a negative loop step, a list shortened by
  // hand) ends the walk instead of reading past the points.
  if (current_ == nullptr) finished_ = true;
  return current_ != nullptr;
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

const Placement* MovementPath::PointAt(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= PathSequence.size()) return nullptr;
  return PathSequence[static_cast<std::size_t>(index)];
}
