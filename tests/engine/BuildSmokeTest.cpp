/*
 * Checks that the version text has exactly two dots, as in 1.2.3.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "GameVersion.h"

TEST(GameVersion, IsSemanticVersion) {
  const auto v = quillmere::GameVersion();
  EXPECT_EQ(std::count(v.begin(), v.end(), '.'), 2);
}
