// Long play: the walk's fishing loop for three game days on the fast
// headless clock. From one day to the next nothing grows (the engine's count
// of live objects, components, timers and sequences at the same point of the
// loop, and the process's memory), every save is one the start-up check
// takes unchanged, and the log holds no error.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <vector>

#include "WalkChapters.h"
#include "engine/Log.h"
#include "persistence/ConfigManager.h"
#include "support/SaveReadBack.h"

namespace walk {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// The process's resident memory, in kilobytes.
long ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * 4;
}

bool LooksLikeAnError(std::string line) {
  std::transform(line.begin(), line.end(), line.begin(), [](unsigned char c) { return std::tolower(c); });
  return line.find("error") != std::string::npos || line.find("exception") != std::string::npos ||
         line.find("failed") != std::string::npos;
}

class LongPlay : public Walk {};

TEST_F(LongPlay, ThreeGameDaysOfTheFishingLoopGrowNothing) {
  Menu();
  Tutorial();
  Fishing();
  Market();
  struct Mark {
    engine::Engine::LiveCounts counts;
    long residentKb;
  };
  std::vector<Mark> days;
  int day = GameManager::iGameDayOfWeek;
  for (int round = 0; round < 400 && days.size() < 4; ++round) {
    Session();
    ASSERT_EQ(Scene(), "2_FishingBase");
    // The file the loop left, as the start-up check would take it.
    ASSERT_TRUE(qmtest::SaveReadsBackUnchanged()) << "after round " << round;
    if (GameManager::iGameDayOfWeek != day) {
      day = GameManager::iGameDayOfWeek;
      days.push_back({E().Counts(), ResidentKb()});
    }
  }
  ASSERT_EQ(days.size(), 4u) << "three game days did not pass";
  // The first new day is the reference: by then every screen has been built once.
  for (std::size_t d = 2; d < days.size(); ++d) {
    EXPECT_EQ(days[d].counts.objects, days[1].counts.objects) << "day " << d;
    EXPECT_EQ(days[d].counts.components, days[1].counts.components) << "day " << d;
    EXPECT_EQ(days[d].counts.timers, days[1].counts.timers) << "day " << d;
    EXPECT_EQ(days[d].counts.sequences, days[1].counts.sequences) << "day " << d;
    // AddressSanitizer keeps freed memory in quarantine, so there resident
    // memory grows by design; its leak check at exit speaks for it instead.
    if (!kAddressSanitizer) {
      EXPECT_LE(days[d].residentKb, days[1].residentKb + 4096) << "day " << d;
    }
  }
  for (const std::string& line : engine::Log::Lines()) EXPECT_FALSE(LooksLikeAnError(line)) << line;
  // And the last of it comes back after a start.
  Restart();
}

}  // namespace
}  // namespace walk
