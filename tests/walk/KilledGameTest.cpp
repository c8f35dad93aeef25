// The game killed at a random moment of play and started again on the same
// data folder resumes from the last save: the file the kill left is one the
// start-up check takes as it is, and the next start brings back that record.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include <fcntl.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include "persistence/ConfigManager.h"
#include "support/Files.h"
#include "support/TempFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

pid_t Spawn(const std::vector<std::string>& args, const fs::path& out) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&files, 1, 2);
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  return failed == 0 ? pid : -1;
}

int Wait(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

std::string SavedRecord(const fs::path& data) {
  return ConfigManager::ZipData(ConfigManager::UnZipData(ConfigManager::DecryptString(qmtest::ReadAll(data / "config.ini"))));
}

TEST(KilledGame, ResumesFromTheLastSaveAfterAKillAtARandomStep) {
  const std::string program = std::string(QM_BINARY_DIR) + "/src/quillmere";
  qmtest::TempFolder folder;
  const fs::path script = fs::path(QM_SOURCE_DIR) / "tests" / "walk" / "FirstCatchThenCasts.txt";

  // How long a whole run takes, to draw the kills inside it.
  const fs::path full = folder.Path() / "full";
  const auto begin = std::chrono::steady_clock::now();
  const pid_t whole = Spawn({program, "--headless", "--data-dir", full.string(), "--script", script.string()},
                            folder.Path() / "whole.log");
  ASSERT_GT(whole, 0);
  Wait(whole);
  const auto span = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin);
  ASSERT_GT(span.count(), 50) << qmtest::ReadAll(folder.Path() / "whole.log");

  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("kill times drawn from seed " + std::to_string(seed));
  std::mt19937 draw(seed);
  long latest = span.count() * 9 / 10;
  int checked = 0;
  for (int kill = 0; kill < 12 && checked < 3; ++kill) {
    // Each kill cuts a new player's run short in a folder of its own.
    const fs::path data = folder.Path() / ("data-" + std::to_string(kill));
    const pid_t pid = Spawn({program, "--headless", "--data-dir", data.string(), "--script", script.string()},
                            folder.Path() / "killed.log");
    ASSERT_GT(pid, 0);
    // Once the run has its save file, a moment drawn from the rest of the run.
    for (int i = 0; i < 1000 && !fs::exists(data / "config.ini"); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const long ms = std::uniform_int_distribution<long>(0, std::max(1L, latest))(draw);
    SCOPED_TRACE("killed " + std::to_string(ms) + " ms after its first save, kill " + std::to_string(kill + 1));
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    ::kill(pid, SIGKILL);
    const int status = Wait(pid);
    if (!WIFSIGNALED(status)) {
      latest /= 2;  // it was done already: nothing was cut short, so draw earlier
      continue;
    }
    const std::string left = SavedRecord(data);
    EXPECT_EQ(persistence::CheckOutsideRecord(ConfigManager::UnZipData(left)), "");

    // Started again for a moment: the record it comes back with is the one the kill left.
    const pid_t again = Spawn({program, "--headless", "--data-dir", data.string(), "--frames", "20"},
                              folder.Path() / "again.log");
    ASSERT_GT(again, 0);
    const int code = Wait(again);
    ASSERT_TRUE(WIFEXITED(code) && WEXITSTATUS(code) == 0) << qmtest::ReadAll(folder.Path() / "again.log");
    const std::string log = qmtest::ReadAll(folder.Path() / "again.log");
    EXPECT_EQ(log.find("moved it aside"), std::string::npos) << log;
    EXPECT_EQ(SavedRecord(data), left);
    ++checked;
  }
  EXPECT_GT(checked, 0) << "no kill cut a run short after its first save";
}

}  // namespace
