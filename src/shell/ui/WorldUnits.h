#pragma once

#include "engine/Geometry.h"

// Scene positions are canvas positions; the canvas has no camera of its own.
// Distances the game gives in world units (the movers' speed and arrival
// radius, the widgets' tap and swipe distances, the fishing place's scroll,
// shore lines and reel speeds) are taken at 1800 / 6.92 canvas units each:
// at that scale the background's scroll of 6.92 units covers exactly the
// twelve water-map column shifts of 150 canvas units. Rates that are plain
// numbers (a lerp's fraction per second) and goals the scene gives in its own
// coordinates are not scaled.
inline constexpr float kWorldUnit = 1800.0f / 6.92f;

inline float SquaredLength(engine::Vec2 v) { return v.x * v.x + v.y * v.y; }
