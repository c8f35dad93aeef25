// The game entry: the first scene brings the run-long objects, the state
// machine loads the menu once more, and the copies that brings remove
// themselves. Driven by the scripted driver as a player's run would be.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "GameSetup.h"
#include "base/FishingBaseController.h"
#include "base/MarketController.h"
#include "base/ShopController.h"
#include "engine/ScriptDriver.h"
#include "inventory/InventoryManager.h"
#include "panel/PlayerPanelController.h"
#include "persistence/RecordCaches.h"
#include "rules/TourStandingsBoard.h"
#include "services/CASManager.h"
#include "services/CloudSaveScreen.h"
#include "shell/AudioManager.h"
#include "shell/GameManager.h"
#include "shell/GearInUse.h"
#include "shell/PlayerNotices.h"
#include "shell/ScreenChangeWatcher.h"
#include "shell/ShellFixture.h"

namespace {

using qmtest::LogCount;

// Plays the game from its own set-up: the constructor swaps in the game's scenes, and each test
// then mixes scripted steps through Run with direct calls on the same engine. State carries on
// from one Run to the next within a test, so the order of steps matters.
class GameEntry : public qmtest::ShellTest {
 protected:
  GameEntry() : driver_(Engine(), Backend()) {
    // The fixture's empty scenes are replaced by the game's own.
    quillmere::SetUpGame(Engine());
  }

  // What the script prints is dropped; a failed step is known only by the returned result, so
  // callers check ok and show message. Calls add up: "wait 13.9" followed by "wait 0.4" ends 14.3
  // s into the game.
  engine::ScriptResult Run(const std::string& script) {
    std::ostringstream out;
    return driver_.Run(script, out);
  }

  // Counts the live roots with this name. A root already marked destroyed can still be in the
  // engine's list, so it is skipped; otherwise a copy that has removed itself would be counted.
  int RootsNamed(const std::string& name) {
    int count = 0;
    for (std::size_t i = 0; i < Engine().RootCount(); ++i) {
      const auto& root = Engine().Root(i);
      // The condition groups as (not destroyed and same name) ? 1 : 0.
      count += !root.IsDestroyed() && root.Name() == name ? 1 : 0;
    }
    return count;
  }

  engine::ScriptDriver driver_;
};

TEST_F(GameEntry, StartsInTheMenuWithOneOfEachRunLongObject) {
  // Thirty frames leave room for the menu's second load, the removal of the copies and the
  // scene-loaded stamp, which waits a few frames.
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
  // Comparing addresses shows that both managers sit on one object, so keeping or destroying that
  // object keeps or destroys both.
  EXPECT_EQ(&AudioManager::Instance->Object(), &GameManager::Instance->Object());
  EXPECT_TRUE(CASManager::Instance);
  EXPECT_EQ(LogCount("ScreenAspect = "), 1);  // the copies log nothing
}

TEST_F(GameEntry, AScriptedRunToTheBaseAndBack) {
  // The music starts only after the launch's first waits, a little over half a second in, so five
  // seconds leaves the menu's clip, index 0, in place.
  auto result = Run("wait 5\n");
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(GameManager::Instance->MusicSource().clip, GameManager::Instance->aBackgroundsMusics[0]);

  GameManager::SwitchScene("2_FishingBase");
  // The switch needs frames to take effect, so the scene and its clip are read only after these
  // ten.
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

// A pull-up panel over the home or its kitchen: the panel's close button is
// the only one shown, and the home's own comes back when the panel closes.
TEST_F(GameEntry, APanelOverTheHomeOrTheKitchenLeavesOnlyItsOwnCloseButtonShown) {
  ASSERT_TRUE(Run("wait 5\n").ok);
  GameManager::gUserData.UserTutorial = false;
  // Both passes run in one engine, so the second enters the home again from the state the first
  // one left.
  for (const bool kitchen : {false, true}) {
    SCOPED_TRACE(kitchen);
    GameManager::SwitchScene("3_Home");
    // The std::string around the conditional is needed: its two literals decay to pointers, and a
    // literal cannot be added to a pointer. The home's own button is checked before the tap that
    // opens the kitchen.
    auto result = Run("frames 20\nexpect-active Home/btnClose\n" +
                      std::string(kitchen ? "tap Home/oBtnBG/Buttons/btnToKitchen\n" : ""));
    ASSERT_TRUE(result.ok) << result.message;
    // In the kitchen pass own is btnBackFromKitchen and other is Home/btnClose; in the home pass
    // they trade places.
    const std::string own = kitchen ? "Home/panelKitchen/btnBackFromKitchen" : "Home/btnClose";
    const std::string other = kitchen ? "Home/btnClose" : "Home/panelKitchen/btnBackFromKitchen";
    // With the panel open both buttons must be hidden. After it closes only own may return, which
    // catches a close that simply shows every button again.
    result = Run("expect-active " + own +
                 "\ntap PlayerPanel/panelBottomIcons/btnPersona\n"
                 "expect-active PlayerPanel/panelsArea/panelPersona/btnClosePerson\n"
                 "expect-hidden " + own + "\nexpect-hidden " + other +
                 "\ntap PlayerPanel/panelsArea/panelPersona/btnClosePerson\n"
                 "expect-active " + own + "\nexpect-hidden " + other + "\n");
    EXPECT_TRUE(result.ok) << result.message;
  }
}

TEST_F(GameEntry, TheAnnouncementWaitEndsWithTheTimeoutWhenNoAnswerComes) {
  // The launch asks for the announcement about 4.07 s in and waits ten seconds, so the timeout
  // falls near 14.07 s: 13.9 s is just before it and the further 0.4 s just after.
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
  // The address of heard is the key that Unsubscribe takes later.
  ScreenChangeWatcher::Subscribe(&heard, [&heard] { ++heard; });
  // Frames without a change must stay silent, the first one included.
  Engine().RunFrames(2);
  EXPECT_EQ(heard, 0);

  engine::ScreenInfo rotated = Backend().Screen();
  // Swapping the sides turns a 1080 x 1920 screen into 1920 x 1080.
  std::swap(rotated.width, rotated.height);
  Backend().SetScreen(rotated);
  // The second frame sees the same rotated screen again and must not report it twice.
  Engine().RunFrames(2);
  EXPECT_EQ(heard, 1);
  // The callback refers to a local variable, so it has to be removed before the test returns.
  ScreenChangeWatcher::Unsubscribe(&heard);
}

// The layers below the screens reach them only through the links the game's
// set-up installs (here alone: the fixture's own links are taken away first).
class ScreenLinks : public qmtest::ShellTest {
 protected:
  // The links are cleared before SetUpGame; clearing them afterwards would wipe out the ones under
  // test. Emptying the two reward entries also resets recordAlone, so finding it set later shows
  // that the set-up filled it.
  ScreenLinks() : driver_(Engine(), Backend()) {
    PlayerNotices::Screen.Install(nullptr);
    TourStandingsBoard::Screen.Install(nullptr);
    GearInUse::Screen.Install(nullptr);
    RecordCaches::Screen.Install(nullptr);
    CloudSaveScreen::Screen.Install(nullptr);
    CASManager::shopReward = {};
    CASManager::marketReward = {};
    quillmere::SetUpGame(Engine());
  }

  // The ASSERT macros need a void function, and a failure here returns from this helper only, not
  // from the calling test.
  void Enter(const std::string& scene) {
    GameManager::SwitchScene(scene);
    std::ostringstream out;
    const auto result = driver_.Run("frames 10\n", out);
    ASSERT_TRUE(result.ok) << result.message;
    ASSERT_EQ(Engine().ActiveSceneName(), scene);
  }

  engine::ScriptDriver driver_;
};

// Each link is asked anew after every scene change, because it must give the screen alive at that
// moment and null once that screen has gone.
TEST_F(ScreenLinks, EachFindsTheLiveScreenOfTheSceneShownAndNoneOfAGoneOne) {
  Enter("1_Menu");
  EXPECT_EQ(PlayerNotices::Screen.Get(), nullptr);
  EXPECT_EQ(GearInUse::Screen.Get(), nullptr);
  EXPECT_EQ(CloudSaveScreen::Screen.Get(), nullptr);

  Enter("2_FishingBase");
  ASSERT_TRUE(FishingBaseController::Instance);
  EXPECT_EQ(CloudSaveScreen::Screen.Get(), FishingBaseController::Instance.Get());
  EXPECT_EQ(PlayerNotices::Screen.Get(), nullptr);  // the base has no player panel

  Enter("3_Shop");
  // The instances are required first: if both sides were null, the comparisons below would pass
  // without proving anything.
  ASSERT_TRUE(PlayerPanelController::Instance);
  ASSERT_TRUE(InventoryManager::Instance);
  ASSERT_TRUE(ShopController::Instance);
  // One object can serve several links: the player panel answers two and the inventory two more.
  EXPECT_EQ(PlayerNotices::Screen.Get(), PlayerPanelController::Instance.Get());
  EXPECT_EQ(TourStandingsBoard::Screen.Get(), PlayerPanelController::Instance.Get());
  EXPECT_EQ(GearInUse::Screen.Get(), InventoryManager::Instance.Get());
  EXPECT_EQ(RecordCaches::Screen.Get(), InventoryManager::Instance.Get());
  EXPECT_EQ(CASManager::shopReward.screen.Get(), ShopController::Instance.Get());
  EXPECT_EQ(CASManager::marketReward.screen.Get(), nullptr);
  EXPECT_EQ(CloudSaveScreen::Screen.Get(), nullptr);

  Enter("3_Market");
  ASSERT_TRUE(MarketController::Instance);
  // Coming straight from the shop, the market's link must now be filled and the shop's empty
  // again.
  EXPECT_EQ(CASManager::marketReward.screen.Get(), MarketController::Instance.Get());
  EXPECT_EQ(CASManager::shopReward.screen.Get(), nullptr);
  // A video that ends after its screen has gone is still paid, on the record.
  EXPECT_NE(CASManager::shopReward.recordAlone, nullptr);
  EXPECT_NE(CASManager::marketReward.recordAlone, nullptr);
}

}  // namespace
