/*
 * Checks the mapping from a pearl total to a skill level and to the pearls missing for the next
 * one, on the simple list and on the dearer luck list. Fixed totals come first. Then a walk over
 * simpleSkill and stepLuck, which hold the cumulative totals at which each level is reached,
 * checks the functions against the tables.
 */
#include "rules/Skills.h"

#include <gtest/gtest.h>

namespace {

struct SkillCase {
  int pearls;
  int simpleLevel;
  int simpleRemaining;
  int pearlLevel;
  int pearlRemaining;
};

// A level comes back just for an exact threshold; other totals give -1, while the remaining amount
// still works. With 150 pearls, between 100 and 300, the simple level is -1 and 150 are missing.
// From the last threshold on (5500 or 27500) the remainder is 0.
TEST(Skills, LevelsAndRemainingPearlsOnBothLists) {
  const SkillCase cases[] = {
      {0, 0, 100, 0, 500},
      {100, 1, 200, -1, 400},
      {150, -1, 150, -1, 350},
      {300, 2, 300, -1, 200},
      {500, -1, 100, 1, 1000},
      {1500, 5, 600, 2, 1500},
      {4500, 9, 1000, -1, 500},
      {5500, 10, 0, -1, 2000},
      {5501, -1, 0, -1, 1999},
      {22500, -1, 0, 9, 5000},
      {27500, -1, 0, 10, 0},
      {30000, -1, 0, -1, 0},
      {-1, -1, 1, -1, 1},
  };
  for (const SkillCase& c : cases) {
    SCOPED_TRACE(c.pearls);
    EXPECT_EQ(StaticUtils::GetSimpleSkillLevel(c.pearls), c.simpleLevel);
    EXPECT_EQ(StaticUtils::GetSimpleSkillRemaining(c.pearls), c.simpleRemaining);
    EXPECT_EQ(StaticUtils::GetPearlSkillLevel(c.pearls), c.pearlLevel);
    EXPECT_EQ(StaticUtils::GetPearlSkillRemaining(c.pearls), c.pearlRemaining);
  }
}

// The steps add up the costs, so the simple list begins 0, 100, 300, 600: at 300 (index 2) the
// cost is 300, which leads to 600 and level 3. The last step has no successor and must cost 0.
TEST(Skills, EveryStepIsItsOwnLevelAndTheNextCostGrowsByOneUnit) {
  // Raising a skill by exactly the remaining amount always lands on the next
  // step, and the costs run 100, 200, ... (500, 1000, ... for luck).
  for (std::size_t i = 0; i < StaticUtils::simpleSkill.size(); ++i) {
    const int step = StaticUtils::simpleSkill[i];
    EXPECT_EQ(StaticUtils::GetSimpleSkillLevel(step), static_cast<int>(i));
    const int cost = StaticUtils::GetSimpleSkillRemaining(step);
    if (i + 1 < StaticUtils::simpleSkill.size()) {
      EXPECT_EQ(cost, 100 * static_cast<int>(i + 1));
      EXPECT_EQ(StaticUtils::GetSimpleSkillLevel(step + cost), static_cast<int>(i + 1));
    } else {
      EXPECT_EQ(cost, 0);
    }
  }
  for (std::size_t i = 0; i < StaticUtils::stepLuck.size(); ++i) {
    const int step = StaticUtils::stepLuck[i];
    EXPECT_EQ(StaticUtils::GetPearlSkillLevel(step), static_cast<int>(i));
    const int cost = StaticUtils::GetPearlSkillRemaining(step);
    if (i + 1 < StaticUtils::stepLuck.size()) {
      EXPECT_EQ(cost, 500 * static_cast<int>(i + 1));
      EXPECT_EQ(StaticUtils::GetPearlSkillLevel(step + cost), static_cast<int>(i + 1));
    } else {
      EXPECT_EQ(cost, 0);
    }
  }
}

}  // namespace
