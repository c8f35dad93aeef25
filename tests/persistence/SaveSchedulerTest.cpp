#include "persistence/SaveScheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "SampleRecords.h"
#include "SaveFileFixture.h"
#include "engine/Log.h"
#include "persistence/ConfigManager.h"
#include "shell/GameManager.h"
#include "support/LogLines.h"

namespace {

// The scheduler on a running engine whose frames last 1/30 s of real time.
class SaveSchedulerTest : public persistence::fixtures::SaveFileTest {
 protected:
  void SetUp() override {
    SaveFileTest::SetUp();
    SaveScheduler::Reset();
    GameManager::gUserData = persistence::samples::MidGame();
  }
  void TearDown() override {
    SaveScheduler::Reset();
    SaveFileTest::TearDown();
  }

  static int Writes() { return qmtest::LogLineCount("Saved config"); }
  double Now() const { return engine_->Time().RealTime(); }
  void RunUntil(double realTime) {
    while (Now() < realTime - 1e-9) engine_->RunFrame();
  }
  // The real time of the next write, or -1 when none comes before `limit`.
  double NextWriteBefore(double limit) {
    const int before = Writes();
    while (Now() < limit) {
      engine_->RunFrame();
      if (Writes() > before) return Now();
    }
    return -1;
  }

  static constexpr double kFrame = 1.0 / 30.0;
};

TEST_F(SaveSchedulerTest, BootstrapMakesOneObjectThatOutlivesScenes) {
  SaveScheduler::Bootstrap();
  ASSERT_NE(SaveScheduler::Instance(), nullptr);
  EXPECT_EQ(SaveScheduler::Instance()->Object().Name(), "SaveScheduler");
  engine_->RegisterScene("Next", [](engine::Engine&) {});
  engine_->LoadSceneAsync("Next");
  engine_->RunFrames(5);
  ASSERT_EQ(engine_->ActiveSceneName(), "Next");
  EXPECT_NE(SaveScheduler::Instance(), nullptr);
}

TEST_F(SaveSchedulerTest, RequestsCloseTogetherGiveOneWriteAfterTheLast) {
  SaveScheduler::Bootstrap();
  RunUntil(20);
  SaveScheduler::Request(false);
  RunUntil(21);
  SaveScheduler::Request(false);
  EXPECT_NEAR(NextWriteBefore(40), 24.0, 2 * kFrame);
  EXPECT_EQ(Writes(), 1);
  EXPECT_FALSE(SaveScheduler::IsPending());
  EXPECT_NEAR(GameManager::lastSaveTime, 24.0, 2 * kFrame);
  EXPECT_EQ(ConfigManager::ReadFromFile().UserLevel, 23);
  RunUntil(60);
  EXPECT_EQ(Writes(), 1);
}

TEST_F(SaveSchedulerTest, ForcedRequestIsWrittenAfterATenthOfASecond) {
  SaveScheduler::Bootstrap();
  RunUntil(5);
  SaveScheduler::Request(true);
  EXPECT_NEAR(NextWriteBefore(10), 5.1, 2 * kFrame);
}

TEST_F(SaveSchedulerTest, RequestInsideTheTenSecondWindowIsWrittenWhenTheWindowEnds) {
  SaveScheduler::Bootstrap();
  RunUntil(5);
  SaveScheduler::Request(true);
  const double first = NextWriteBefore(10);
  ASSERT_GT(first, 0);
  RunUntil(8);
  SaveScheduler::Request(true);
  RunUntil(first + 9.9);
  EXPECT_EQ(Writes(), 1);
  EXPECT_TRUE(SaveScheduler::IsPending());
  EXPECT_NEAR(NextWriteBefore(40), first + 10, 2 * kFrame);
  EXPECT_EQ(Writes(), 2);
}

TEST_F(SaveSchedulerTest, RequestTenSecondsAfterAWriteIsWrittenAtOnce) {
  SaveScheduler::Bootstrap();
  RunUntil(5);
  SaveScheduler::Request(true);
  const double first = NextWriteBefore(10);
  RunUntil(first + 10);
  SaveScheduler::Request(true);
  EXPECT_NEAR(NextWriteBefore(40), first + 10.1, 2 * kFrame);
}

TEST_F(SaveSchedulerTest, WaitsRunOnRealTimeWhileTheGameIsPaused) {
  SaveScheduler::Bootstrap();
  engine_->Time().SetTimeScale(0);
  SaveScheduler::Request(false);
  EXPECT_NEAR(NextWriteBefore(10), 3.0, 2 * kFrame);
}

TEST_F(SaveSchedulerTest, RequestBeforeBootstrapOnlyMarksTheSave) {
  SaveScheduler::Request(true);
  EXPECT_TRUE(SaveScheduler::IsPending());
  RunUntil(2);
  SaveScheduler::Bootstrap();
  RunUntil(30);
  EXPECT_EQ(Writes(), 0);
  EXPECT_FALSE(std::filesystem::exists(ConfigManager::GetConfigPath()));
  EXPECT_TRUE(SaveScheduler::IsPending());
  SaveScheduler::Request(false);
  EXPECT_NEAR(NextWriteBefore(40), 33.0, 2 * kFrame);
}

// A failed write is logged once for its cause, stays pending and is tried
// again at each end of the 10 s window until one succeeds; the old file
// stays as it was meanwhile.
TEST_F(SaveSchedulerTest, FailedWriteIsLoggedOnceAndTriedAgainUntilItSucceeds) {
  GameManager::gUserData.UserLevel = 7;
  ConfigManager::SaveConfig();
  const std::string before = OnDisk("config.ini");
  GameManager::gUserData.UserLevel = 23;
  SaveScheduler::Bootstrap();
  // A folder where the temporary file would go makes the write fail.
  std::filesystem::create_directory(File("config.ini.tmp"));
  SaveScheduler::Request(true);
  RunUntil(1);
  const auto lines = engine::Log::Lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& line) { return line.rfind("SaveScheduler error: ", 0) == 0; }));
  EXPECT_EQ(Writes(), 0);
  EXPECT_TRUE(SaveScheduler::IsPending());
  EXPECT_EQ(GameManager::gUserData.UserLevel, 23);
  RunUntil(25);  // tried again at 10.1 and 20.1
  EXPECT_EQ(Writes(), 0);
  EXPECT_EQ(qmtest::LogCount("SaveScheduler error: "), 1);
  EXPECT_TRUE(SaveScheduler::IsPending());
  EXPECT_EQ(OnDisk("config.ini"), before);

  std::filesystem::remove(File("config.ini.tmp"));
  EXPECT_NEAR(NextWriteBefore(40), 30.1, 2 * kFrame);
  EXPECT_FALSE(SaveScheduler::IsPending());
  EXPECT_EQ(ConfigManager::ReadFromFile().UserLevel, 23);
  RunUntil(60);
  EXPECT_EQ(Writes(), 1);
}

}  // namespace
