#include "persistence/SaveScheduler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "SampleRecords.h"
#include "SaveFileFixture.h"
#include "engine/Log.h"
#include "persistence/ConfigManager.h"

namespace {

// A scheduler on a hand-moved clock that counts its writes.
class SaveSchedulerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    SaveScheduler::Shutdown();
  }
  void TearDown() override { SaveScheduler::Shutdown(); }

  void Start() {
    SaveScheduler::Bootstrap([this] { return now_; },
                             [this] {
                               if (failing_) throw std::runtime_error("disk full");
                               ++writes_;
                             });
  }
  // Moves the clock to `until` in frames of 1/30 s, ticking every frame.
  void RunUntil(double until) {
    while (now_ + 1e-9 < until) {
      now_ = std::min(until, now_ + 1.0 / 30.0);
      SaveScheduler::Tick();
    }
  }
  // The first time a write happens, or -1.
  double TimeOfNextWrite(double limit) {
    const int before = writes_;
    while (now_ < limit) {
      RunUntil(now_ + 0.01);
      if (writes_ > before) return now_;
    }
    return -1;
  }

  double now_ = 100;
  int writes_ = 0;
  bool failing_ = false;
};

TEST_F(SaveSchedulerTest, RequestsCloseTogetherGiveOneWriteAfterTheLast) {
  Start();
  SaveScheduler::Request(false);
  RunUntil(101);
  SaveScheduler::Request(false);
  EXPECT_NEAR(TimeOfNextWrite(120), 104.0, 0.02);
  EXPECT_EQ(writes_, 1);
  EXPECT_FALSE(SaveScheduler::IsPending());
  RunUntil(130);
  EXPECT_EQ(writes_, 1);
  EXPECT_TRUE(engine::Log::Contains("Saved config"));
}

TEST_F(SaveSchedulerTest, ForcedRequestIsWrittenAfterATenthOfASecond) {
  Start();
  SaveScheduler::Request(true);
  EXPECT_NEAR(TimeOfNextWrite(110), 100.1, 0.02);
}

TEST_F(SaveSchedulerTest, RequestInsideTheTenSecondWindowIsWrittenWhenTheWindowEnds) {
  Start();
  SaveScheduler::Request(true);
  ASSERT_NEAR(TimeOfNextWrite(110), 100.1, 0.02);
  RunUntil(103);
  SaveScheduler::Request(true);
  RunUntil(109.9);
  EXPECT_EQ(writes_, 1);
  EXPECT_TRUE(SaveScheduler::IsPending());
  EXPECT_NEAR(TimeOfNextWrite(130), 110.1, 0.02);
  EXPECT_EQ(writes_, 2);
}

TEST_F(SaveSchedulerTest, RequestTenSecondsAfterAWriteIsWrittenAtOnce) {
  Start();
  SaveScheduler::Request(true);
  ASSERT_NEAR(TimeOfNextWrite(110), 100.1, 0.02);
  RunUntil(110.1);
  SaveScheduler::Request(true);
  EXPECT_NEAR(TimeOfNextWrite(130), 110.2, 0.02);
}

TEST_F(SaveSchedulerTest, RequestBeforeBootstrapOnlyMarksTheSave) {
  SaveScheduler::Request(true);
  EXPECT_TRUE(SaveScheduler::IsPending());
  Start();
  RunUntil(120);
  EXPECT_EQ(writes_, 0);
  EXPECT_TRUE(SaveScheduler::IsPending());
  SaveScheduler::Request(false);
  EXPECT_NEAR(TimeOfNextWrite(130), 123.0, 0.02);
}

TEST_F(SaveSchedulerTest, FailedWriteIsLoggedAndStaysPending) {
  Start();
  failing_ = true;
  SaveScheduler::Request(true);
  RunUntil(101);
  EXPECT_TRUE(engine::Log::Contains("SaveScheduler error: disk full"));
  EXPECT_FALSE(engine::Log::Contains("Saved config"));
  EXPECT_TRUE(SaveScheduler::IsPending());
  RunUntil(130);
  EXPECT_EQ(writes_, 0);  // not retried by itself
  failing_ = false;
  SaveScheduler::Request(true);
  EXPECT_NEAR(TimeOfNextWrite(140), 130.1, 0.02);
  EXPECT_FALSE(SaveScheduler::IsPending());
}

using SaveSchedulerOnTheEngine = persistence::fixtures::SaveFileTest;

TEST_F(SaveSchedulerOnTheEngine, WritesTheLiveRecordOnTheEnginesRealTime) {
  SaveScheduler::Shutdown();
  SaveScheduler::Bootstrap();
  GameManager::gUserData = persistence::samples::MidGame();
  engine_->Time().SetPaused(true);  // real time runs on during a pause
  SaveScheduler::Request(false);
  for (int frame = 0; frame < 80; ++frame) {
    engine_->Time().BeginFrame(1.0 / 30.0);
    SaveScheduler::Tick();
  }
  EXPECT_FALSE(std::filesystem::exists(ConfigManager::GetConfigPath()));
  for (int frame = 0; frame < 20; ++frame) {
    engine_->Time().BeginFrame(1.0 / 30.0);
    SaveScheduler::Tick();
  }
  EXPECT_EQ(ConfigManager::ReadFromFile().UserLevel, 23);
  EXPECT_NEAR(GameManager::lastSaveTime, 3.0, 0.05);
  SaveScheduler::Shutdown();
}

}  // namespace
