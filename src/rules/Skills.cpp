/*
 * Turns the pearls invested in a skill into its level or the price of the next one; both step
 * lists share the same two scans.
 */
#include "rules/Skills.h"

#include <span>

namespace StaticUtils {
namespace {

int LevelOn(std::span<const int> steps, int pearls) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i] == pearls) return static_cast<int>(i);
  }
  return -1;
}

// Relies on ascending steps: 300 on simpleSkill finds 600 and returns 300.
int RemainingOn(std::span<const int> steps, int pearls) {
  for (const int step : steps) {
    if (step > pearls) return step - pearls;
  }
  return 0;
}

}  // namespace

int GetSimpleSkillLevel(int pearls) { return LevelOn(simpleSkill, pearls); }
int GetPearlSkillLevel(int pearls) { return LevelOn(stepLuck, pearls); }
int GetSimpleSkillRemaining(int pearls) { return RemainingOn(simpleSkill, pearls); }
int GetPearlSkillRemaining(int pearls) { return RemainingOn(stepLuck, pearls); }

}  // namespace StaticUtils
