#pragma once

#include "engine/Geometry.h"

// What the path movers and the pointer widgets need of a scene object: where it
// stands, in its parent's space (local) and in the scene's (world). Positions
// are x-y; the panels these components move have no depth of their own.
class Placement {
 public:
  virtual ~Placement() = default;
  virtual engine::Vec2 WorldPosition() const = 0;
  virtual void SetWorldPosition(engine::Vec2 position) = 0;
  virtual engine::Vec2 LocalPosition() const = 0;
  virtual void SetLocalPosition(engine::Vec2 position) = 0;
};

// Scene positions are canvas positions. The main camera shows 100 canvas units
// per world unit (19.2 world units over the 1920-unit reference height), so a
// distance given in world units is that many times kWorldUnit on the canvas.
inline constexpr float kWorldUnit = 100;

inline float SquaredLength(engine::Vec2 v) { return v.x * v.x + v.y * v.y; }
