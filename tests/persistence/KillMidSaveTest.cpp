#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "SampleRecords.h"
#include "SaveFileFixture.h"
#include "engine/HeadlessBackend.h"
#include "persistence/ConfigManager.h"
#include "shell/GameManager.h"

extern char** environ;

namespace {

using KillMidSave = persistence::fixtures::SaveFileTest;

constexpr const char* kSaverFolder = "QM_SAVE_UNTIL_KILLED";

// A fresh process of this test program that saves as fast as it can into
// `folder` (see SavesUntilKilled); its pid, and the read end of its output.
pid_t StartSaver(const std::filesystem::path& folder, int& output) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string filter = "--gtest_filter=KillMidSaveChild.SavesUntilKilled";
  const std::string variable = std::string(kSaverFolder) + "=" + folder.string();
  std::vector<char*> environment;
  for (char** e = environ; *e != nullptr; ++e) environment.push_back(*e);
  environment.push_back(const_cast<char*>(variable.c_str()));
  environment.push_back(nullptr);
  char* argv[] = {const_cast<char*>(self.c_str()), const_cast<char*>(filter.c_str()), nullptr};
  pid_t child = -1;
  const int failed = posix_spawn(&child, self.c_str(), &actions, nullptr, argv, environment.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  if (failed != 0) {
    ::close(pipeEnds[0]);
    return -1;
  }
  output = pipeEnds[0];
  return child;
}

// Waits for the saver's "saving" mark, past the gtest banner it prints first.
bool AwaitSaving(int output) {
  char c = 0;
  while (::read(output, &c, 1) == 1) {
    if (c == '@') return true;
  }
  return false;
}

// A saver process saves as fast as it can, through the writer thread, and is
// killed at a random moment; every time, the file left behind must be a whole
// save, never a new player: the record before or after the interrupted write.
TEST_F(KillMidSave, EveryKillLeavesAReadableSave) {
  GameManager::gUserData = persistence::samples::MidGame();
  ConfigManager::SaveConfig();
  ConfigManager::WaitForSave();
  std::mt19937 random(4242);
  std::uniform_int_distribution<int> delayMicros(0, 6000);
  const int firstExp = GameManager::gUserData.UserExp;
  int lastExp = firstExp;
  int killedMidWrite = 0;
  constexpr int kRounds = 40;
  for (int round = 0; round <= kRounds; ++round) {
    int output = -1;
    const pid_t child = StartSaver(folder_, output);
    ASSERT_GT(child, 0);
    const bool saving = AwaitSaving(output);
    if (saving && round < kRounds) {
      std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    } else if (saving) {
      // A loaded machine may let every random kill land before the first save
      // of its round ends; the last round waits for one, so the check below
      // holds whatever the load.
      const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
      while (ConfigManager::ReadFromFile().UserExp <= lastExp && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    }
    ::kill(child, SIGKILL);
    ::close(output);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(saving) << "the saver did not start in round " << round;
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saver ended by itself in round " << round;

    if (std::filesystem::exists(File("config.ini.tmp"))) ++killedMidWrite;
    const ConfigData read = ConfigManager::ReadFromFile();
    ASSERT_EQ(read.UserLevel, 23) << "round " << round;
    ASSERT_GE(read.UserExp, lastExp) << "round " << round;
    lastExp = read.UserExp;
    const ConfigData loaded = ConfigManager::LoadOrCreateConfig();
    ConfigManager::WaitForSave();
    ASSERT_EQ(loaded.UserExp, lastExp) << "round " << round;
  }
  // The savers did save between the kills.
  EXPECT_GT(lastExp, firstExp);
  RecordProperty("saves", lastExp - firstExp);
  RecordProperty("killsDuringAWrite", killedMidWrite);
}

// The saver of the test above; on its own it has nothing to do.
TEST(KillMidSaveChild, SavesUntilKilled) {
  const char* folder = std::getenv(kSaverFolder);
  if (folder == nullptr) GTEST_SKIP() << "runs only as the saver of KillMidSave.EveryKillLeavesAReadableSave";
  engine::DeviceInfo device;
  device.uniqueId = "00112233445566778899AABBCCDDEEFF";
  engine::Engine engine(engine::EngineOptions{folder, device}, std::make_unique<engine::HeadlessBackend>());
  GameManager::gUserData = ConfigManager::LoadOrCreateConfig();
  ConfigManager::WaitForSave();
  std::fputs("@", stdout);
  std::fflush(stdout);
  for (;;) {
    ++GameManager::gUserData.UserExp;
    ConfigManager::SaveConfig();
    // Outcomes pile up unless taken; a frame would take them.
    engine.Writer().DeliverFinished();
  }
}

}  // namespace
