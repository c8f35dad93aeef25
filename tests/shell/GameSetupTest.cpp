// The game entry: the first scene brings the run-long objects, the state
// machine loads the menu once more, and the copies that brings remove
// themselves. Driven by the scripted driver as a player's run would be.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "GameSetup.h"
#include "engine/ScriptDriver.h"
#include "services/CASManager.h"
#include "shell/AudioManager.h"
#include "shell/GameManager.h"
#include "shell/ScreenChangeWatcher.h"
#include "shell/ShellFixture.h"

namespace {

using qmtest::LogCount;

class GameEntry : public qmtest::ShellTest {
 protected:
  GameEntry() : driver_(Engine(), Backend()) {
    // The fixture's empty scenes are replaced by the game's own.
    quillmere::SetUpGame(Engine());
  }

  engine::ScriptResult Run(const std::string& script) {
    std::ostringstream out;
    return driver_.Run(script, out);
  }

  int RootsNamed(const std::string& name) {
    int count = 0;
    for (std::size_t i = 0; i < Engine().RootCount(); ++i) {
      const auto& root = Engine().Root(i);
      count += !root.IsDestroyed() && root.Name() == name ? 1 : 0;
    }
    return count;
  }

  engine::ScriptDriver driver_;
};

TEST_F(GameEntry, StartsInTheMenuWithOneOfEachRunLongObject) {
  const auto result = Run(R"(
    frames 30
    expect-active GameManager
    expect-active CASManager
    expect-active SaveManager
    expect-log "ScreenAspect = Normal"
    expect-log "✅ Scene fully loaded. SceneLoadedTime = "
  )");
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(Engine().ActiveSceneName(), "1_Menu");
  EXPECT_EQ(RootsNamed("GameManager"), 1);
  EXPECT_EQ(RootsNamed("CASManager"), 1);
  EXPECT_EQ(RootsNamed("SaveManager"), 1);
  ASSERT_TRUE(GameManager::Instance);
  EXPECT_EQ(GameManager::Instance->currentSceneName, "1_Menu");
  EXPECT_EQ(GameManager::Instance->sceneState, GameManager::SceneState::Run);
  ASSERT_TRUE(AudioManager::Instance);
  EXPECT_EQ(&AudioManager::Instance->Object(), &GameManager::Instance->Object());
  EXPECT_TRUE(CASManager::Instance);
  EXPECT_EQ(LogCount("ScreenAspect = "), 1);  // the copies log nothing
}

TEST_F(GameEntry, AScriptedRunToTheBaseAndBack) {
  auto result = Run("wait 5\n");
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(GameManager::Instance->MusicSource().clip, GameManager::Instance->aBackgroundsMusics[0]);

  GameManager::SwitchScene("2_FishingBase");
  result = Run("frames 10\n");
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(Engine().ActiveSceneName(), "2_FishingBase");
  EXPECT_EQ(GameManager::Instance->MusicSource().clip, GameManager::Instance->aBackgroundsMusics[1]);

  result = Run("back\nframes 10\n");
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(Engine().ActiveSceneName(), "1_Menu");
  result = Run("back\nframes 10\n");
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(Engine().ActiveSceneName(), "1_Menu");  // the menu's back key never leaves the game
  EXPECT_FALSE(Engine().QuitRequested());
  EXPECT_EQ(RootsNamed("GameManager"), 1);
}

TEST_F(GameEntry, TheAnnouncementWaitEndsWithTheTimeoutWhenNoAnswerComes) {
  auto result = Run("wait 13.9\n");
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_FALSE(AnnouncementManager::IsReady);
  result = Run(R"(
    wait 0.4
    expect-log "[Announcement] Timeout. Using cached announcement."
  )");
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_TRUE(AnnouncementManager::IsReady);
}

TEST_F(GameEntry, AChangedScreenReachesTheWatcherOnce) {
  int heard = 0;
  ScreenChangeWatcher::Subscribe(&heard, [&heard] { ++heard; });
  Engine().RunFrames(2);
  EXPECT_EQ(heard, 0);

  engine::ScreenInfo rotated = Backend().Screen();
  std::swap(rotated.width, rotated.height);
  Backend().SetScreen(rotated);
  Engine().RunFrames(2);
  EXPECT_EQ(heard, 1);
  ScreenChangeWatcher::Unsubscribe(&heard);
}

}  // namespace
