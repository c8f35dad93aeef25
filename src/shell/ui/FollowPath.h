#pragma once

#include <optional>

#include "engine/Geometry.h"
#include "engine/Object.h"
#include "shell/ui/MovementPath.h"
#include "shell/ui/WorldUnits.h"

// Carries its object (a panel) along a path, point after point, once its
// owner sets bStart; the panel comes to rest at the last point.
class FollowPath : public engine::Behaviour {
 public:
  enum class MovementType { MoveTowards = 0, LerpTowards = 1 };

  bool bStart = false;
  MovementType Type = MovementType::MoveTowards;
  engine::Handle<MovementPath> MyPath;
  // MoveTowards: world units per second. LerpTowards: times the frame time,
  // the fraction of the remaining distance covered in that frame, a plain
  // number that no unit scales.
  float Speed = 1;
  float MaxDistanceToGoal = 0.1f;  // world units
  std::optional<MovementPath::PointCursor> pointInPath;

 protected:
  // Before the first frame: takes the cursor and puts the panel on the first
  // point, whether or not bStart is set.
  void Start() override;
  void Update() override;
};

// A straight step of at most maxDelta toward target that never passes it.
engine::Vec2 MoveTowards(engine::Vec2 current, engine::Vec2 target, float maxDelta);
// current + (target - current) * t, with t clamped to 0..1.
engine::Vec2 LerpTowards(engine::Vec2 current, engine::Vec2 target, float t);
