/*
 * Holds one process-wide state behind a mutex that each Log call locks, so threads can write and
 * read together.
 */
#include "engine/Log.h"

#include <cstdio>
#include <mutex>

#include "engine/KeptHistory.h"

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  KeptHistory lines{Log::kKeptLines};
  bool echo = true;
};

// Built on first use, so logging works even from another file's static initialisation.
LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void Log::Write(std::string_view line) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.lines.Add(std::string(line));
  if (s.echo) {
    // The length bounds the print, since a string_view need not end in a zero byte; echoing under
    // the lock keeps console and memory in one order.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
}

std::vector<std::string> Log::Lines() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  return s.lines.Entries();
}

bool Log::Contains(std::string_view text) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  for (const auto& line : s.lines.Entries()) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

void Log::Clear() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.lines.Clear();
}

void Log::SetEcho(bool echo) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.echo = echo;
}

}  // namespace engine
