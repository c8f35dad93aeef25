#pragma once

#include <vector>

#include "engine/Object.h"

// A route of point objects placed in a scene. The index of the point followers
// head for belongs to the path, not to a cursor: every cursor of one path reads
// and advances the same movingTo and movementDirection.
class MovementPath : public engine::Behaviour {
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
    engine::GameObject* Current() const { return current_.Get(); }
    [[noreturn]] void Reset();

   private:
    engine::Handle<MovementPath> path_;
    engine::Handle<engine::GameObject> current_;
    bool started_ = false;
    bool finished_ = false;
  };

  PathTypes PathType = PathTypes::linear;
  int movementDirection = 1;
  int movingTo = 0;
  // Each point's current world position is read whenever it is needed.
  std::vector<engine::Handle<engine::GameObject>> PathSequence;

  PointCursor GetNextPathPoint() { return PointCursor(*this); }

 private:
  void AdvanceIndex();
  engine::GameObject* PointAt(int index) const;
};
