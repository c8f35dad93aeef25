#pragma once

// The program's start: command line, engine set-up and the run until the game
// quits or the script ends.
//
//   quillmere [--headless] [--script FILE] [--frames N] [--data-dir DIR]
//
// --headless runs without a window (the only backend so far, so a run without
// it is headless too and says so). With --script the steps of FILE drive the
// game and the run ends after the last one; without it the run ends after
// --frames frames (default 90, three seconds of play) and prints the tree.
// Exit codes: 0 done, 1 a script step failed, 2 a bad command line, 3 the
// game failed with an error.

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/DeviceInfo.h"

namespace engine {

class Engine;

struct LaunchOptions {
  bool headless = false;
  bool help = false;
  std::optional<std::string> script;
  std::optional<int> frames;
  std::optional<std::string> dataDir;
};

// Throws std::invalid_argument naming the fault.
LaunchOptions ParseCommandLine(int argc, const char* const* argv);
std::string_view Usage();

inline constexpr int kDefaultHeadlessFrames = 90;

// `setUp` registers the scenes and asks for the first one.
int RunApplication(const LaunchOptions& options, DeviceInfo device, const std::function<void(Engine&)>& setUp,
                   std::ostream& out, std::ostream& err);

}  // namespace engine
