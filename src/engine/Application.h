#pragma once

// The program's start: command line, engine set-up and the run until the game
// quits or the script ends.
//
//   quillmere [--headless] [--script FILE] [--frames N] [--screenshot FILE] [--data-dir DIR] [--seed N]
//             [--assets DIR]
//
// Without --headless the game runs in a window when the build has one (else
// headless, and says so). With --script the steps of FILE drive the game and
// the run ends after the last one; without it a headless run ends after
// --frames frames (default 90, three seconds of play) and prints the tree,
// and a window runs until the game quits (or for --frames frames, when
// given or when a screenshot is asked for). --screenshot writes a PNG of the
// window once the run is over. --seed N starts the game's random draws from
// N; a headless or scripted run without it starts from the engine's default
// seed, so it is the same every time.
// Pictures and clips come from --assets DIR, else from the folder "assets"
// beside the program, so the game runs from any working folder; without a
// readable manifest there the run goes on with placeholders and silence.
// Exit codes: 0 done, 1 a script step failed, 2 a bad command line, 3 the
// game failed with an error (no window could be opened, no screenshot written).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/DeviceInfo.h"

namespace engine {

class Backend;
class Engine;

struct LaunchOptions {
  bool headless = false;
  bool help = false;
  std::optional<std::string> script;
  std::optional<int> frames;
  std::optional<std::string> dataDir;
  std::optional<std::string> screenshot;
  std::optional<std::string> assets;
  std::optional<std::uint64_t> seed;
  // The desktop window's size in window points; 0 x 0 keeps the default.
  int windowWidth = 0;
  int windowHeight = 0;
};

// Throws std::invalid_argument naming the fault.
LaunchOptions ParseCommandLine(int argc, const char* const* argv);
std::string_view Usage();

inline constexpr int kDefaultHeadlessFrames = 90;
// The sides `--window` accepts, in window points.
inline constexpr int kSmallestWindow = 120;
inline constexpr int kLargestWindow = 8192;

// The asset folder: `given` when set, else AssetFolderFor the running
// program (or "assets" in the working folder when its path is unknown).
std::filesystem::path ResolveAssetFolder(const std::optional<std::string>& given);
// For a program at `program`: "assets" beside it when that holds a manifest
// (a build folder), else "../share/quillmere" when that does (an installed
// game), else "assets" beside it.
std::filesystem::path AssetFolderFor(const std::filesystem::path& program);

// Opens the window backend on the asset folder; throws std::runtime_error
// when it cannot.
using WindowOpener = std::function<std::unique_ptr<Backend>(const std::filesystem::path& assets)>;

// `setUp` registers the scenes and asks for the first one. Without
// `openWindow` (a build with no window) every run is headless.
int RunApplication(const LaunchOptions& options, DeviceInfo device, const std::function<void(Engine&)>& setUp,
                   std::ostream& out, std::ostream& err, const WindowOpener& openWindow = nullptr);

}  // namespace engine
