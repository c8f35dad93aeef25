#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "SampleRecords.h"
#include "SaveFileFixture.h"
#include "persistence/ConfigManager.h"
#include "shell/GameManager.h"

namespace {

using KillMidSave = persistence::fixtures::SaveFileTest;

// A child saves as fast as it can and is killed at a random moment; every
// time, the file left behind must be a whole save, never a new player.
TEST_F(KillMidSave, EveryKillLeavesAReadableSave) {
  GameManager::gUserData = persistence::samples::MidGame();
  ConfigManager::SaveConfig();
  std::mt19937 random(4242);
  std::uniform_int_distribution<int> delayMicros(0, 6000);
  const int firstExp = GameManager::gUserData.UserExp;
  int lastExp = firstExp;
  int killedMidWrite = 0;
  for (int round = 0; round < 60; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (;;) {
        ++GameManager::gUserData.UserExp;
        try {
          ConfigManager::SaveConfig();
        } catch (...) {
          _exit(3);
        }
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself in round " << round;

    if (std::filesystem::exists(File("config.ini.tmp"))) ++killedMidWrite;
    const ConfigData read = ConfigManager::ReadFromFile();
    ASSERT_EQ(read.UserLevel, 23) << "round " << round;
    ASSERT_GE(read.UserExp, lastExp) << "round " << round;
    lastExp = read.UserExp;
    GameManager::gUserData.UserExp = lastExp;
    const ConfigData loaded = ConfigManager::LoadOrCreateConfig();
    ASSERT_EQ(loaded.UserExp, lastExp) << "round " << round;
  }
  // The children did save between the kills.
  EXPECT_GT(lastExp, firstExp);
  RecordProperty("saves", lastExp - firstExp);
  RecordProperty("killsDuringAWrite", killedMidWrite);
}

}  // namespace
