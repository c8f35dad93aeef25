// Desktop start to the first drawn menu frame: the game's own program is
// started under a private X server (as a player starts it, on a data folder
// that already holds a save) and timed from the moment it is spawned to the
// moment its first frame that shows the menu has been presented. Its floor,
// measured in the same run, is a bare SDL window started the same way and
// timed to its first presented frame. Goals: 300 ms, and within 1.5 times
// the bare window.
//
// A probe loaded into both programs (startup/FirstFrameProbe.cpp) reports the
// frame's moment and ends the process there, so nothing after it counts.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "desktop/VirtualDisplay.h"
#include "support/TempFolder.h"

extern char** environ;

namespace {

constexpr int kAnswerTimeoutMs = 20000;

double MonotonicMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The variables the children run with: this process's own, the display's,
// and the probe's.
std::vector<std::string> ChildEnvironment(const std::string& display, int probeFd, const char* frame) {
  std::vector<std::string> variables;
  const char* replaced[] = {"DISPLAY=", "SDL_VIDEODRIVER=", "SDL_AUDIODRIVER=", "LD_PRELOAD=", "QM_PROBE_"};
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string v = *e;
    if (std::none_of(std::begin(replaced), std::end(replaced), [&](const char* n) { return v.rfind(n, 0) == 0; })) {
      variables.push_back(v);
    }
  }
  variables.push_back("DISPLAY=" + display);
  variables.push_back("SDL_VIDEODRIVER=x11");
  variables.push_back("SDL_AUDIODRIVER=dummy");
  variables.push_back(std::string("LD_PRELOAD=") + QM_FIRST_FRAME_PROBE);
  variables.push_back("QM_PROBE_FD=" + std::to_string(probeFd));
  variables.push_back(std::string("QM_PROBE_FRAME=") + frame);
  return variables;
}

// Milliseconds from spawning `argv` to the frame the probe waits for, or
// nothing when the program ended or stayed silent before it.
std::optional<double> StartToFrame(const std::vector<std::string>& argv, const std::string& display,
                                   const char* frame) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
  // The write end stays open in the child, at a number of its own.
  const int childEnd = fcntl(ends[1], F_DUPFD, 10);
  close(ends[1]);
  std::vector<std::string> environment = ChildEnvironment(display, childEnd, frame);
  std::vector<char*> envp;
  for (std::string& v : environment) envp.push_back(v.data());
  envp.push_back(nullptr);
  std::vector<std::string> args = argv;
  std::vector<char*> argp;
  for (std::string& a : args) argp.push_back(a.data());
  argp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = -1;
  const double spawned = MonotonicMs();
  const int failed = posix_spawn(&child, argp[0], &actions, nullptr, argp.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(childEnd);
  std::optional<double> result;
  if (failed == 0) {
    std::string answer;
    pollfd p{ends[0], POLLIN, 0};
    while (answer.find('\n') == std::string::npos && poll(&p, 1, kAnswerTimeoutMs) > 0) {
      char buffer[32];
      const ssize_t n = read(ends[0], buffer, sizeof buffer);
      if (n <= 0) break;
      answer.append(buffer, static_cast<std::size_t>(n));
    }
    if (answer.find('\n') != std::string::npos) result = std::strtod(answer.c_str(), nullptr) / 1e6 - spawned;
    if (!result) kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
  }
  close(ends[0]);
  return result;
}

// A private X server whose name goes to the children alone: this process's
// own variables stay as they were, so the window benchmarks after this one
// keep drawing offscreen.
std::string StartDisplay(std::optional<qmtest::VirtualDisplay>& display) {
  std::vector<std::pair<const char*, std::optional<std::string>>> kept;
  for (const char* name : {"DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER"}) {
    const char* value = std::getenv(name);
    kept.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
  }
  display.emplace();
  for (const auto& [name, value] : kept) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  return display->Ok() ? display->Name() : std::string();
}

void BM_StartToFirstMenuFrame_goal_300ms(benchmark::State& state) {
  std::optional<qmtest::VirtualDisplay> display;
  const std::string name = StartDisplay(display);
  if (name.empty()) {
    state.SkipWithError(display->Error().c_str());
    return;
  }
  qmtest::TempFolder data;
  const std::vector<std::string> game = {QM_GAME_PROGRAM, "--window", "540x960", "--data-dir", data.Path().string()};
  const std::vector<std::string> bare = {QM_BARE_WINDOW};
  // Untimed: the first start writes the new player's save; both programs'
  // files come into the page cache.
  if (!StartToFrame(game, name, "drawn") || !StartToFrame(bare, name, "first")) {
    state.SkipWithError("a program ended before its frame");
    return;
  }
  double bareSum = 0;
  double ratioSum = 0;
  int runs = 0;
  for (auto _ : state) {
    const std::optional<double> floor = StartToFrame(bare, name, "first");
    const std::optional<double> menu = StartToFrame(game, name, "drawn");

    if (!floor || !menu) {
      state.SkipWithError("a program ended before its frame");
      return;
    }
    state.SetIterationTime(*menu / 1e3);
    bareSum += *floor;
    ratioSum += *menu / *floor;
    ++runs;
  }
  state.counters["bare_window_ms"] = bareSum / runs;
  state.counters["ratio_to_bare_goal_1.5"] = ratioSum / runs;
}
BENCHMARK(BM_StartToFirstMenuFrame_goal_300ms)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
