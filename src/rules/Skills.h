#pragma once

// Skill levels. A skill field of the save record holds the pearls invested so
// far, always one step of its list; the position of that step is the level
// (0 to 10), and the next step minus the amount is the price of the next
// level. SkillEkonomy and SkillSadok use simpleSkill, SkillPearls stepLuck.

#include <array>

namespace StaticUtils {

inline constexpr std::array<int, 11> simpleSkill{0, 100, 300, 600, 1000, 1500, 2100, 2800, 3600, 4500, 5500};
inline constexpr std::array<int, 11> stepLuck{0, 500, 1500, 3000, 5000, 7500, 10500, 14000, 18000, 22500, 27500};

// Position of the first step equal to pearls; -1 when pearls is no step.
int GetSimpleSkillLevel(int pearls);
int GetPearlSkillLevel(int pearls);

// The first step above pearls minus pearls; 0 at the top.
int GetSimpleSkillRemaining(int pearls);
int GetPearlSkillRemaining(int pearls);

}  // namespace StaticUtils
