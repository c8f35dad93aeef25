#pragma once

// Counting what the engine's log kept, for tests that check a line was
// written once, never, or as often as the events behind it.

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/Log.h"

namespace qmtest {

// Kept lines that contain `text`.
inline int LogCount(std::string_view text) {
  const auto lines = engine::Log::Lines();
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [text](const std::string& line) {
    return line.find(text) != std::string::npos;
  }));
}

// Kept lines that are exactly `line`.
inline int LogLineCount(std::string_view line) {
  const auto lines = engine::Log::Lines();
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

}  // namespace qmtest
