#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

#include "shell/ui/Placement.h"

// A route of point objects placed in a scene. The index of the point followers
// head for belongs to the path, not to a cursor: every cursor of one path reads
// and advances the same movingTo and movementDirection.
class MovementPath {
 public:
  enum class PathTypes { linear = 0, loop = 1 };

  // Walks the points of one path. A cursor has no point until its first
  // successful advance; it can not be reset.
  class PointCursor {
   public:
    explicit PointCursor(MovementPath& path) : path_(&path) {}

    // Whether a current point exists afterwards.
    bool MoveNext();
    // nullptr before the first successful advance.
    const Placement* Current() const { return current_; }
    [[noreturn]] void Reset();

   private:
    MovementPath* path_;
    const Placement* current_ = nullptr;
    bool started_ = false;
    bool finished_ = false;
  };

  PathTypes PathType = PathTypes::linear;
  int movementDirection = 1;
  int movingTo = 0;
  // Each point's current world position is read whenever it is needed.
  std::vector<const Placement*> PathSequence;

  PointCursor GetNextPathPoint() { return PointCursor(*this); }

 private:
  void AdvanceIndex();
  const Placement* PointAt(int index) const;
};
