#pragma once

// Whole numbers taken from computed floats (experience, keepnet fullness,
// tournament grams, level progress) round to the nearest integer with exact
// halves to the even neighbour: 6.5 gives 6, 7.5 gives 8, -2.5 gives -2.
// This does not depend on the floating-point environment's rounding mode.
// Values beyond the int range saturate at its ends and NaN gives 0, so a
// stray figure from a damaged record never reaches undefined behaviour.

#include <cmath>
#include <limits>

namespace StaticUtils {

template <typename Real>
Real RoundHalfToEvenReal(Real x) {
  const Real below = std::floor(x);
  const Real rest = x - below;  // exact: below is within one unit of x
  if (rest > Real(0.5)) return below + Real(1);
  if (rest < Real(0.5)) return below;
  return std::fmod(below, Real(2)) == Real(0) ? below : below + Real(1);
}

template <typename Real>
int RoundHalfToEven(Real x) {
  if (std::isnan(x)) return 0;
  const Real r = RoundHalfToEvenReal(x);
  if (r >= Real(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (r <= Real(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(r);
}

}  // namespace StaticUtils
