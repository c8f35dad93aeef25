#pragma once

#include "engine/Geometry.h"

// Scene positions are canvas positions; the canvas has no camera of its own.
// Distances the game gives in world units (the movers' speed and arrival
// radius, the widgets' tap and swipe distances) are taken at 100 canvas units
// each, as a main camera 19.2 world units high would show the 1920-unit
// reference canvas. Rates that are plain numbers (a lerp's fraction per
// second) and goals the scene gives in its own coordinates are not scaled.
inline constexpr float kWorldUnit = 100;

inline float SquaredLength(engine::Vec2 v) { return v.x * v.x + v.y * v.y; }
