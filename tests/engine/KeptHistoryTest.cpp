/*
 * Feeds numbered entries into a bounded history and into the shared log, then checks that the
 * newest ones survive while older ones drop out. The history is inspected after each addition, the
 * log once at the end of a long run.
 */
#include "engine/KeptHistory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Log.h"

namespace {

TEST(KeptHistory, KeepsTheNewestEntriesAndNeverMoreThanTwiceTheLimit) {
  engine::KeptHistory history(3);
  for (int i = 1; i <= 20; ++i) {
    history.Add(std::to_string(i));
    const auto& kept = history.Entries();
    // With the limit of 3, two additions must leave at least 2 entries, and from the third on at
    // least 3.
    ASSERT_GE(kept.size(), std::min<std::size_t>(i, 3)) << "after " << i;
    ASSERT_LE(kept.size(), 6u) << "after " << i;
    EXPECT_EQ(kept.back(), std::to_string(i));
    // What is kept is the newest run, in order, with no gap.
    const int first = std::stoi(kept.front());
    for (std::size_t k = 0; k < kept.size(); ++k) EXPECT_EQ(kept[k], std::to_string(first + static_cast<int>(k)));
  }
}

TEST(KeptHistory, TheLogDropsItsOldestLinesOnALongRun) {
  engine::Log::SetEcho(false);
  engine::Log::Clear();
  // Seven lines past the upper bound, so the size check below fails if nothing was dropped.
  const std::size_t written = 2 * engine::Log::kKeptLines + 7;
  for (std::size_t i = 0; i < written; ++i) engine::Log::Write("line " + std::to_string(i));
  const auto lines = engine::Log::Lines();
  EXPECT_GE(lines.size(), engine::Log::kKeptLines);
  EXPECT_LE(lines.size(), 2 * engine::Log::kKeptLines);
  EXPECT_EQ(lines.back(), "line " + std::to_string(written - 1));
  EXPECT_NE(lines.front(), "line 0");
  // The log is static and outlives the test, so its lines would otherwise stay for whatever runs
  // next.
  engine::Log::Clear();
}

}  // namespace
