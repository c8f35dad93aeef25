// The launch sequence's timeline, with the announcement ready in time and
// timing out, and the first scene-loaded stamp.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "shell/GameManager.h"
#include "shell/ShellFixture.h"
#include "support/CaseNames.h"

namespace {

using qmtest::LogCount;
using qmtest::ShellTest;

constexpr double kFrame = 1.0 / 30.0;
const char* const kTimeoutLine = "[Announcement] Timeout. Using cached announcement.";

// The frame (counted from 1) in which each launch step was first seen.
struct Timeline {
  std::optional<long> musicStarted;
  std::optional<long> clockTicked;
  std::optional<long> announcementRequested;
  std::optional<long> announcementReady;
  std::optional<long> timeoutLogged;
};

class LaunchSequence : public ShellTest {
 protected:
  Timeline RunLaunch(long frames) {
    Timeline t;
    for (long frame = 1; frame <= frames; ++frame) {
      Engine().RunFrame();
      auto note = [frame](std::optional<long>& slot, bool now) {
        if (now && !slot) slot = frame;
      };
      note(t.musicStarted, Engine().Sound().Played().size() > 0);
      note(t.clockTicked, GameManager::iGameDayOfWeek != 0);
      note(t.announcementRequested, AnnouncementRequests() > 0);
      note(t.announcementReady, AnnouncementManager::IsReady);
      note(t.timeoutLogged, engine::Log::Contains(kTimeoutLine));
    }
    return t;
  }

  // The first frame whose clock has reached `seconds`, with a frame's slack
  // for the rounding of summed frame times.
  static void ExpectNear(const std::optional<long>& frame, double seconds, const char* what) {
    ASSERT_TRUE(frame.has_value()) << what << " never happened";
    const double expected = std::ceil(seconds / kFrame - 1e-6);
    EXPECT_NEAR(static_cast<double>(*frame), expected, 1.0) << what;
  }
};

// Frame 1 ends the one-frame wait; 0.5 s later the music starts, one frame and
// 1 s after that the timers start (the clock ticks in the next frame), and
// 2.5 s after that the announcement is asked for.
TEST_F(LaunchSequence, StepsFollowTheirWaitsAndTheAnnouncementTimesOutAfterTenSeconds) {
  CreateManager();
  const Timeline t = RunLaunch(static_cast<long>(16.0 / kFrame));

  const double music = kFrame + 0.5;
  ExpectNear(t.musicStarted, music, "music");
  const double timers = music + kFrame + 1.0;
  ExpectNear(t.clockTicked, timers + kFrame, "first clock tick");
  const double request = timers + 2.5;
  ExpectNear(t.announcementRequested, request, "announcement request");
  EXPECT_LT(*t.musicStarted, *t.clockTicked);
  EXPECT_LT(*t.clockTicked, *t.announcementRequested);

  ExpectNear(t.timeoutLogged, request + 10.0, "timeout");
  EXPECT_EQ(t.announcementReady, t.timeoutLogged);
  EXPECT_EQ(LogCount(kTimeoutLine), 1);
  EXPECT_EQ(AnnouncementRequests(), 1);
}

TEST_F(LaunchSequence, AnAnnouncementReadyInTimeEndsTheWaitWithoutALogLine) {
  online_.cloud->SetFallback(services::BackendOp::LoginWithCustomId, services::FakeReply::Succeed(3));
  online_.cloud->titleData = services::DataMap{
      {"AnnouncementV2", R"({"googleplay":{"id":7,"mode":"dismissible","textKey":"TEXT","buttonKey":"OK","url":""}})"}};
  CreateManager();
  const Timeline t = RunLaunch(static_cast<long>(16.0 / kFrame));

  ASSERT_TRUE(t.announcementRequested);
  // The login answers after 3 s; the title data comes one frame after it.
  ExpectNear(t.announcementReady, static_cast<double>(*t.announcementRequested) * kFrame + 3.0 + 2 * kFrame, "ready");
  EXPECT_FALSE(t.timeoutLogged);
  ASSERT_TRUE(AnnouncementManager::Current);
  EXPECT_EQ(AnnouncementManager::Current->id, 7);
}

TEST_F(LaunchSequence, AFailedRequestAlsoEndsTheWaitWithoutTheTimeout) {
  online_.cloud->SetFallback(services::BackendOp::LoginWithCustomId,
                             services::FakeReply::Fail(services::BackendErrorKind::Network, 9.5));
  CreateManager();
  const Timeline t = RunLaunch(static_cast<long>(16.0 / kFrame));
  EXPECT_TRUE(t.announcementReady);
  EXPECT_FALSE(t.timeoutLogged);
  EXPECT_FALSE(AnnouncementManager::Current);
}

// The ten seconds are real time: a paused game does not stretch them.
TEST_F(LaunchSequence, TheAnnouncementWaitRunsInRealTime) {
  CreateManager();
  RunLaunch(static_cast<long>(4.5 / kFrame));
  ASSERT_EQ(AnnouncementRequests(), 1);
  Engine().Time().SetTimeScale(0);
  RunLaunch(static_cast<long>(9.0 / kFrame));
  EXPECT_FALSE(engine::Log::Contains(kTimeoutLine));
  RunLaunch(static_cast<long>(1.0 / kFrame));
  EXPECT_TRUE(engine::Log::Contains(kTimeoutLine));
}

// The name-label check every 2 s, the clock every 5 s, the quest offers first
// 3 s after the timers start and then every 900 s.
TEST_F(LaunchSequence, TheRepeatingTimersKeepTheirFirstCallsAndPeriods) {
  CreateManager();
  std::vector<double> clockTicks;
  std::vector<double> labelRefreshes;
  std::vector<double> questOffers;
  GameManager::bNeedToUpdateLabels = true;
  while (RealTime() < 1000) {
    Engine().RunFrame();
    if (GameManager::iGameDayOfWeek != 0) {
      clockTicks.push_back(RealTime());
      GameManager::iGameDayOfWeek = 0;
    }
    if (!GameManager::bNeedToUpdateLabels) {
      labelRefreshes.push_back(RealTime());
      GameManager::bNeedToUpdateLabels = true;
    }
    if (!GameManager::QuestList.empty()) {
      questOffers.push_back(RealTime());
      GameManager::QuestList.clear();
    }
  }
  ASSERT_GE(clockTicks.size(), 3u);
  const double start = clockTicks[0];  // the first call of the timers due at once
  EXPECT_NEAR(clockTicks[1], start + 5, 1.5 * kFrame);
  EXPECT_NEAR(clockTicks[2], start + 10, 1.5 * kFrame);
  EXPECT_EQ(clockTicks.size(), static_cast<std::size_t>((RealTime() - start) / 5) + 1);

  // The flag set before the first check is cleared 1 s after it; set again at
  // once, it waits for the check after next.
  ASSERT_GE(labelRefreshes.size(), 3u);
  EXPECT_NEAR(labelRefreshes[0], start + 1, 1.5 * kFrame);
  EXPECT_NEAR(labelRefreshes[1], start + 3, 1.5 * kFrame);
  EXPECT_NEAR(labelRefreshes[2], start + 5, 1.5 * kFrame);

  ASSERT_EQ(questOffers.size(), 2u);
  EXPECT_NEAR(questOffers[0], start + 3, 1.5 * kFrame);
  EXPECT_NEAR(questOffers[1], start + 903, 1.5 * kFrame);
}

TEST_F(LaunchSequence, CreationLogsTheAspectAndStampsTheFirstSceneTwoFramesOn) {
  GameManager& manager = CreateManager();
  EXPECT_TRUE(engine::Log::Contains("ScreenAspect = Normal"));  // the backend's 1080 x 1920
  EXPECT_FLOAT_EQ(GameManager::fScreenRatio, 1920.0f / 1080.0f);
  EXPECT_EQ(manager.nextSceneName, "1_Menu");
  EXPECT_TRUE(Engine().KeepScreenOn());
  EXPECT_EQ(Engine().TargetFrameRate(), 30);
  EXPECT_TRUE(Engine().VSync());
  EXPECT_EQ(Engine().MaxQueuedFrames(), 1);

  // Start runs in frame 1; its sequence waits two frames.
  Engine().RunFrames(2);
  EXPECT_EQ(LogCount("✅ Scene fully loaded. SceneLoadedTime = "), 0);
  Engine().RunFrame();
  ASSERT_EQ(LogCount("✅ Scene fully loaded. SceneLoadedTime = "), 1);
  EXPECT_TRUE(engine::Log::Contains("✅ Scene fully loaded. SceneLoadedTime = 0.1"));
  EXPECT_NEAR(GameManager::SceneLoadedTime, 3 * kFrame, 1e-6);
  Engine().RunFrames(60);
  EXPECT_EQ(LogCount("✅ Scene fully loaded. SceneLoadedTime = "), 1);
}

TEST_F(LaunchSequence, ALaterCopyDestroysItselfAndChangesNothing) {
  GameManager& first = StartInMenu();
  GameManager::SwitchScene("2_FishingBase");
  auto& copyObject = Engine().CreateObject("GameManager copy");
  copyObject.AddComponent<GameManager>();
  EXPECT_EQ(GameManager::Instance.Get(), &first);
  EXPECT_EQ(first.nextSceneName, "2_FishingBase");
  Engine().RunFrame();
  EXPECT_EQ(Engine().Find("GameManager copy"), nullptr);
  EXPECT_EQ(GameManager::Instance.Get(), &first);
}

struct LanguageCase {
  const char* saved;  // nullptr: none stored
  const char* inUse;
};

class SavedLanguage : public ShellTest, public testing::WithParamInterface<LanguageCase> {};

TEST_P(SavedLanguage, IsPutRightBeforeAnyTextIsLookedUp) {
  GameManager::gUserData = ConfigManager::CreateDefaultConfig();
  GameManager::gUserData.UserLanguage =
      GetParam().saved ? std::optional<std::string>(GetParam().saved) : std::nullopt;
  ConfigManager::SaveConfig();
  CreateManager();
  EXPECT_EQ(GameManager::gUserData.UserLanguage, std::optional<std::string>(GetParam().inUse));
}

INSTANTIATE_TEST_SUITE_P(Codes, SavedLanguage,
                         testing::Values(LanguageCase{"SP", "ES"}, LanguageCase{"ES", "ES"},
                                         LanguageCase{"DE", "DE"}, LanguageCase{" ru", "RU"},
                                         LanguageCase{"XX", "EN"}, LanguageCase{nullptr, "EN"}),
                         [](const auto& info) { return qmtest::CaseName("saved", info.param.saved); });

}  // namespace
