// The whole walk's headless run: the walk's last two chapters (which between
// them play every chapter before them) run by the walk's test program, timed
// from start to exit, with the process's peak memory. The program reports
// the game seconds it played. Goals: game time at least 1,000 times real
// time, peak memory under 60 MB. On a shared machine the real time holds the
// waits for other programs and for the disk (every save is made durable), so
// the game time over the program's own processor time is reported beside it.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "support/TempFolder.h"

extern char** environ;

namespace {

// The sum of the game seconds the run's chapters report.
double GameSecondsIn(const std::string& log) {
  const std::string mark = "[walk] game seconds played: ";
  double seconds = 0;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(mark, 0) == 0) seconds += std::stod(line.substr(mark.size()));
  }
  return seconds;
}

void BM_WholeWalkHeadless_goal_1000x_60MB(benchmark::State& state) {
  std::string program = std::string(QM_BINARY_DIR) + "/tests/tests_walk";
  if (!std::filesystem::exists(program)) {
    state.SkipWithError("the walk's test program is not built");
    return;
  }
  double realSeconds = 0, cpuSeconds = 0, gameSeconds = 0;
  long peakKb = 0;
  for (auto _ : state) {
    qmtest::TempFolder folder;
    const std::string log = (folder.Path() / "walk.log").string();
    std::vector<std::string> args{program, "--gtest_filter=Walk.C8*:Walk.C9*"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    const auto begin = std::chrono::steady_clock::now();
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failed != 0) {
      state.SkipWithError("the walk did not start");
      return;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    realSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    peakKb = std::max(peakKb, usage.ru_maxrss);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    cpuSeconds += seconds(usage.ru_utime) + seconds(usage.ru_stime);
    std::stringstream text;
    text << std::ifstream(log).rdbuf();
    gameSeconds += GameSecondsIn(text.str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the walk failed");
      return;
    }
  }
  state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
  state.counters["game_x_real"] = gameSeconds / realSeconds;
  state.counters["game_x_cpu"] = gameSeconds / cpuSeconds;
  state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024.0;
}
BENCHMARK(BM_WholeWalkHeadless_goal_1000x_60MB)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
