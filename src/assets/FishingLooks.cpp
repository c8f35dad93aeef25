#include "assets/FishingLooks.h"

#include <cmath>

namespace assets {

int RodStateNumber(std::string_view state) {
  for (int i = 0; i < static_cast<int>(std::size(kRodStates)); ++i) {
    if (state == kRodStates[i].state) return i + 1;
  }
  return 0;
}

RodBend RodPoseOf(int type, int state, int frame) {
  const double f = frame <= 0 ? 1 : frame;
  const double quarter = std::sin(f * M_PI / 2);  // 1, 0, -1, 0 over four frames
  const bool spinning = type == 2;
  switch (state) {
    case 2: {
      // The cast: the rod swings back, then over toward the water and settles.
      static constexpr double kLift[] = {-0.12, -0.2, -0.1, 0.08, 0.24, 0.26, 0.16, 0.08};
      static constexpr double kBend[] = {-0.05, -0.1, -0.04, 0.1, 0.16, 0.08, 0.03, 0.04};
      const int i = static_cast<int>(f) - 1;
      return {kLift[i % 8], kBend[i % 8], 0};
    }
    case 3: return {0.05, 0.06, 0};  // resting, the line out
    case 4:  // a bite: the tip quivers; a spinning rod bows to the strike
      return spinning ? RodBend{0.1, 0.22 + 0.05 * quarter, 0.08 * quarter} : RodBend{0.05, 0.08, 0.28 * quarter};
    case 5:  // a big fish: the blank bends hard and the tip jerks
      return {0.12, spinning ? 0.32 : 0.22, 0.2 * quarter};
    case 6: return {0.04, 0.05 + 0.03 * quarter, 0};  // reeling in an empty line
    default: return {};  // held ready
  }
}

PicturePoint RodPoint(int w, int h, int type, const RodBend& pose, double t) {
  const double bx = w * 0.453, by = h * 0.99;
  // Short enough that the tip stands below the far water, so the line and
  // the cast rise from it toward the float.
  const double len = h * (type == 1 ? 0.64 : type == 0 ? 0.6 : 0.54);
  const double a = -M_PI / 2 + pose.lift;  // 0 lift: straight up
  const double curve = pose.bend * t * t + pose.tipNod * std::pow(t, 6);
  const double ang = a + curve;
  return {bx + std::cos(a) * len * t + std::cos(ang + M_PI / 2) * curve * len * 0.25,
          by + std::sin(a) * len * t + std::sin(ang + M_PI / 2) * curve * len * 0.25};
}

}  // namespace assets
