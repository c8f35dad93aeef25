#pragma once

#include <optional>

#include "engine/Geometry.h"
#include "shell/ui/MovementPath.h"
#include "shell/ui/Placement.h"

// Carries a panel along its path, point after point, once its owner sets
// bStart; it comes to rest at the last point.
class FollowPath {
 public:
  enum class MovementType { MoveTowards = 0, LerpTowards = 1 };

  bool bStart = false;
  MovementType Type = MovementType::MoveTowards;
  MovementPath* MyPath = nullptr;
  // MoveTowards: world units per second. LerpTowards: times the frame time,
  // the fraction of the remaining distance covered in that frame.
  float Speed = 1 * kWorldUnit;
  float MaxDistanceToGoal = 0.1f * kWorldUnit;
  std::optional<MovementPath::PointCursor> pointInPath;

  // Once, when the follower is created: takes the cursor and puts the panel on
  // the first point, whether or not bStart is set.
  void Start(Placement& self);
  void Update(Placement& self, float deltaTime);
};

// A straight step of at most maxDelta toward target that never passes it.
engine::Vec2 MoveTowards(engine::Vec2 current, engine::Vec2 target, float maxDelta);
// current + (target - current) * t, with t clamped to 0..1.
engine::Vec2 LerpTowards(engine::Vec2 current, engine::Vec2 target, float t);
