#pragma once

// The keepnet's real capacity and how full it is. Both ask the gear controller
// of the scene for the active basket, so they are called only in scenes that
// have one; without one they throw std::logic_error.

namespace StaticUtils {

// Capacity in metres: the basket's Lenght, plus 10 % of it per level of the
// keepnet skill (twice the basket at level 10).
float GetSadokRealLen();

// Fullness in percent, rounded half to even; 100 when the kept lengths in
// centimetres add up to 200 times the capacity in metres. May exceed 100.
int GetSadokFullness();

}  // namespace StaticUtils
