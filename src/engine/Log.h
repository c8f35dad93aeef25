#pragma once

// The engine's console: plain text lines, echoed to standard error and kept in
// memory so tests and the scripted driver can read what was logged.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
 public:
  static void Write(std::string_view line);

  // The newest lines kept in memory; older ones are dropped, so a long run
  // does not grow without end.
  static constexpr std::size_t kKeptLines = 10000;

  // The lines written since start (or the last Clear), oldest first: at
  // least the newest kKeptLines of them.
  static std::vector<std::string> Lines();
  // Whether any kept line contains `text`.
  static bool Contains(std::string_view text);
  static void Clear();

  // Echo to standard error (on by default); tests usually turn it off.
  static void SetEcho(bool echo);
};

}  // namespace engine
