/*
 * Steps an object along a MovementPath once per frame. Start takes a cursor, advances it once and
 * puts the object on the first point; Update then moves toward the cursor's current point and
 * advances the cursor when the goal radius is reached. Without a path no cursor is made, and
 * Update returns at once.
 */
#include "shell/ui/FollowPath.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"

engine::Vec2 MoveTowards(engine::Vec2 current, engine::Vec2 target, float maxDelta) {
  const engine::Vec2 toTarget = target - current;
  const float squared = SquaredLength(toTarget);
  // The zero test also keeps the division below from a zero distance. With maxDelta 5 and the
  // target 3 away, 9 <= 25 returns the target itself.
  if (squared == 0 || (maxDelta >= 0 && squared <= maxDelta * maxDelta)) return target;
  const float distance = std::sqrt(squared);
  return current + toTarget * (maxDelta / distance);
}

engine::Vec2 LerpTowards(engine::Vec2 current, engine::Vec2 target, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return current + (target - current) * t;
}

void FollowPath::Start() {
  MovementPath* path = MyPath.Get();
  if (path == nullptr) {
    engine::Log::Write("Movement Path cannot be null, I must have a path to follow.");
    return;
  }
  pointInPath.emplace(path->GetNextPathPoint());
  pointInPath->MoveNext();
  if (const engine::GameObject* point = pointInPath->Current()) {
    Object().SetWorldPosition(point->WorldPosition());
  }
}

void FollowPath::Update() {
  if (!bStart || !pointInPath || pointInPath->Current() == nullptr) return;
  // Read afresh every frame: a point a screen moves carries the follower with it.
  const engine::Vec2 target = pointInPath->Current()->WorldPosition();
  const float deltaTime = static_cast<float>(App().Time().DeltaTime());
  engine::GameObject& self = Object();
  switch (Type) {
    case MovementType::MoveTowards:
      self.SetWorldPosition(MoveTowards(self.WorldPosition(), target, deltaTime * Speed * kWorldUnit));
      break;
    case MovementType::LerpTowards:
      self.SetWorldPosition(LerpTowards(self.WorldPosition(), target, deltaTime * Speed));
      break;
  }
  const float radius = MaxDistanceToGoal * kWorldUnit;
  if (SquaredLength(target - self.WorldPosition()) < radius * radius) {
    // At the last point the path keeps its index, so this yields the same point again and the
    // object settles there.
    pointInPath->MoveNext();
  }
}
