#pragma once

#include "engine/Geometry.h"

// Scene positions are canvas positions. The main camera shows 100 canvas units
// per world unit (19.2 world units over the 1920-unit reference height), so a
// distance given in world units is that many times kWorldUnit on the canvas.
inline constexpr float kWorldUnit = 100;

inline float SquaredLength(engine::Vec2 v) { return v.x * v.x + v.y * v.y; }
