// The scene state machine step by step, quick switches, the back key from
// every scene, the advert request after a load and the asset releases.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "fishing/FishingManager.h"
#include "services/CASManager.h"
#include "support/CaseNames.h"
#include "support/FakeAdverts.h"
#include "support/LogLines.h"
#include "shell/GameManager.h"
#include "shell/ShellFixture.h"

namespace {

using qmtest::LogCount;
using qmtest::ShellTest;
using State = GameManager::SceneState;
using Fishing = FishingManager::FishingState;

class SceneStateMachine : public ShellTest {
 protected:
  // The state each frame leaves for the next, for `frames` frames.
  std::vector<State> StatesOver(GameManager& manager, int frames) {
    std::vector<State> states;
    for (int i = 0; i < frames; ++i) {
      Engine().RunFrame();
      states.push_back(manager.sceneState);
    }
    return states;
  }
};

TEST_F(SceneStateMachine, OneSwitchWalksEveryStateInOrder) {
  GameManager& manager = StartInMenu();
  ASSERT_EQ(Engine().ActiveSceneName(), "1_Menu");

  GameManager::SwitchScene("2_FishingBase");
  EXPECT_EQ(GameManager::GetCurrentSceneName(), "2_FishingBase");  // at once
  EXPECT_EQ(manager.currentSceneName, "1_Menu");

  std::vector<std::string> current;
  std::vector<State> states;
  for (int i = 0; i < 9; ++i) {
    Engine().RunFrame();
    states.push_back(manager.sceneState);
    current.push_back(manager.currentSceneName);
  }
  // The engine builds a scene at the end of the frame after the one that asked.
  const std::vector<State> expected = {State::Reset, State::Preload,  State::Load,  State::Load, State::Unload,
                                       State::Postload, State::Ready, State::Run,   State::Run};
  EXPECT_EQ(states, expected);
  EXPECT_EQ(current[5], "1_Menu");  // the old scene until Postload
  EXPECT_EQ(current[6], "2_FishingBase");
  EXPECT_EQ(Engine().ActiveSceneName(), "2_FishingBase");
}

TEST_F(SceneStateMachine, TheFirstFramesLoadTheMenuWhateverSceneStarted) {
  Engine().LoadSceneAsync("3_Map");
  GameManager& manager = CreateManager();
  RunUntilResting(manager, "1_Menu");
  EXPECT_EQ(Engine().ActiveSceneName(), "1_Menu");
}

TEST_F(SceneStateMachine, SwitchingToTheSceneInViewDoesNothing) {
  GameManager& manager = StartInMenu();
  GoTo(manager, "2_FishingBase");
  const auto played = Engine().Sound().Played().size();
  GameManager::SwitchScene("2_FishingBase");
  const std::vector<State> states = StatesOver(manager, 5);
  EXPECT_EQ(states, std::vector<State>(5, State::Run));
  EXPECT_EQ(Engine().Sound().Played().size(), played);
}

TEST_F(SceneStateMachine, SwitchBeforeAnyManagerDoesNothing) {
  GameManager::SwitchScene("3_Map");
  EXPECT_EQ(GameManager::GetCurrentSceneName(), "");
}

// A second switch while the first load is under way: the scene that was
// loaded becomes current, Run sees the newer target and loads it next.
TEST_F(SceneStateMachine, TwoQuickSwitchesEndInTheSceneAskedForLast) {
  GameManager& manager = StartInMenu();
  GoTo(manager, "2_FishingBase");
  GameManager::SwitchScene("3_Market");
  Engine().RunFrames(3);  // Reset, Preload, Load: the market is loading
  ASSERT_EQ(manager.sceneState, State::Load);
  GameManager::SwitchScene("3_Shop");

  std::vector<std::string> current;
  for (int i = 0; i < 20; ++i) {
    Engine().RunFrame();
    if (current.empty() || current.back() != manager.currentSceneName) current.push_back(manager.currentSceneName);
  }
  EXPECT_EQ(current, (std::vector<std::string>{"2_FishingBase", "3_Market", "3_Shop"}));
  EXPECT_EQ(Engine().ActiveSceneName(), "3_Shop");
  EXPECT_EQ(manager.sceneState, State::Run);
}

// The same two switches frame by frame: the market's load runs to its end and
// becomes current, then Run sees the newer target and the shop is loaded.
TEST_F(SceneStateMachine, TwoQuickSwitchesStepByStep) {
  GameManager& manager = StartInMenu();
  GoTo(manager, "2_FishingBase");
  GameManager::SwitchScene("3_Market");
  Engine().RunFrames(3);
  ASSERT_EQ(manager.sceneState, State::Load);
  GameManager::SwitchScene("3_Shop");

  std::vector<State> states;
  std::vector<std::string> current;
  for (int i = 0; i < 14; ++i) {
    Engine().RunFrame();
    states.push_back(manager.sceneState);
    current.push_back(manager.currentSceneName);
  }
  const std::vector<State> expected = {State::Load,    State::Unload, State::Postload, State::Ready, State::Run,
                                       State::Reset,   State::Preload, State::Load,   State::Load,  State::Unload,
                                       State::Postload, State::Ready, State::Run,     State::Run};
  EXPECT_EQ(states, expected);
  std::vector<std::string> scenes(3, "2_FishingBase");
  scenes.resize(11, "3_Market");  // current from the market's Postload on
  scenes.resize(14, "3_Shop");
  EXPECT_EQ(current, scenes);
}

TEST_F(SceneStateMachine, SwitchingBackDuringALoadReturnsToTheSceneLeft) {
  GameManager& manager = StartInMenu();
  GoTo(manager, "2_FishingBase");
  GameManager::SwitchScene("3_Market");
  Engine().RunFrames(3);
  ASSERT_EQ(manager.sceneState, State::Load);
  GameManager::SwitchScene("2_FishingBase");
  EXPECT_EQ(GameManager::GetCurrentSceneName(), "2_FishingBase");
  Engine().RunFrames(20);
  EXPECT_EQ(manager.currentSceneName, "2_FishingBase");
  EXPECT_EQ(Engine().ActiveSceneName(), "2_FishingBase");
  EXPECT_EQ(manager.sceneState, State::Run);
}

struct BackKeyCase {
  const char* scene;
  Fishing fishing;
  const char* after;      // the target once the key has been handled
  bool queueKept;         // the message queued before the key is still there
  bool refusalQueued;     // "MSG_DO_HIDE_ROD_BEFORE" is now the newest message
};

class BackKey : public SceneStateMachine, public testing::WithParamInterface<BackKeyCase> {};

TEST_P(BackKey, LeadsWhereTheSceneSays) {
  const BackKeyCase& c = GetParam();
  GameManager& manager = StartInMenu();
  GoTo(manager, c.scene);
  GameManager::CreateMessage("earlier news");
  FishingManager::fishingState = c.fishing;

  Backend().QueueBack();
  Engine().RunFrame();

  EXPECT_EQ(GameManager::GetCurrentSceneName(), c.after);
  const bool kept = !GameManager::glMessage.empty() && GameManager::glMessage.back().Text == "earlier news";
  EXPECT_EQ(kept, c.queueKept);
  const bool refused = !GameManager::glMessage.empty() &&
                       GameManager::glMessage.front().Text == GameManager::GetTranslate("MSG_DO_HIDE_ROD_BEFORE");
  EXPECT_EQ(refused, c.refusalQueued);
  RunUntilResting(manager, c.after);
}

INSTANTIATE_TEST_SUITE_P(
    EveryScene, BackKey,
    testing::Values(BackKeyCase{"1_Menu", Fishing::NoRod, "1_Menu", true, false},
                    BackKeyCase{"2_FishingBase", Fishing::NoRod, "1_Menu", true, false},
                    BackKeyCase{"3_Map", Fishing::NoRod, "2_FishingBase", false, false},
                    BackKeyCase{"3_Home", Fishing::NoRod, "2_FishingBase", false, false},
                    BackKeyCase{"3_Market", Fishing::NoRod, "2_FishingBase", false, false},
                    BackKeyCase{"3_Shop", Fishing::NoRod, "2_FishingBase", false, false},
                    BackKeyCase{"3_FishingPlace", Fishing::NoRod, "2_FishingBase", false, false},
                    BackKeyCase{"3_FishingPlace", Fishing::RodTaked, "3_FishingPlace", true, true},
                    BackKeyCase{"3_FishingPlace", Fishing::WaitingForBite, "3_FishingPlace", true, true},
                    BackKeyCase{"3_FishingPlace", Fishing::PullFish, "3_FishingPlace", true, true}),
    [](const auto& info) { return qmtest::CaseName(info.param.scene, qmtest::StateName(info.param.fishing)); });

TEST_F(SceneStateMachine, BackKeyBeforeTheFirstLoadDoesNothing) {
  GameManager& manager = CreateManager();
  Backend().QueueBack();
  Engine().RunFrame();
  EXPECT_EQ(manager.currentSceneName, "");
  EXPECT_EQ(GameManager::GetCurrentSceneName(), "1_Menu");
  EXPECT_FALSE(Engine().QuitRequested());
}

// The back key acts by the scene in view, not by the target of a pending switch.
TEST_F(SceneStateMachine, BackKeyActsByTheSceneLoadedLast) {
  GameManager& manager = StartInMenu();
  GoTo(manager, "2_FishingBase");
  GameManager::SwitchScene("3_Shop");
  Backend().QueueBack();
  Engine().RunFrame();
  EXPECT_EQ(GameManager::GetCurrentSceneName(), "1_Menu");
}

// ---- adverts

// The real advert layer over the scripted ad service with its manager built:
// the times at which the banner view turns active show what the shell asked for.
class AdvertRequest : public SceneStateMachine {
 protected:
  CASManager& CreateAdverts() { return adverts_.CreateStartedLayer(Engine()); }
  std::vector<double> ShownAt() const { return adverts_.service->TimesOf("active", "on"); }
  // The menu's own request has made and shown the banner by then.
  GameManager& StartWithBanner() {
    GameManager& manager = StartInMenu();
    Engine().RunForSeconds(12);  // with the creation's own show request a second later
    EXPECT_EQ(ShownAt().size(), 1u);
    return manager;
  }
  qmtest::FakeAdverts adverts_;
};

TEST_F(AdvertRequest, EveryLoadAsksForTheBannerEightSecondsAfterIt) {
  CASManager& ads = CreateAdverts();
  GameManager& manager = StartWithBanner();
  std::vector<double> loads;
  for (const char* scene : {"3_Market", "2_FishingBase"}) {
    ads.HideBanner();
    GoTo(manager, scene);
    loads.push_back(GameManager::SceneLoadedTime);
    Engine().RunForSeconds(9);
  }
  const std::vector<double> shown = ShownAt();
  ASSERT_EQ(shown.size(), 1 + loads.size());
  for (std::size_t i = 0; i < loads.size(); ++i) {
    // Ready comes one frame after the load and asks 8 s less that frame plus 0.1 s later.
    EXPECT_NEAR(shown[i + 1] - loads[i], 8.1, 1.5 / 30.0) << i;
  }
}

TEST_F(AdvertRequest, AFrameOfEightSecondsOrMoreAsksAtOnceOrHides) {
  CASManager& ads = CreateAdverts();
  GameManager& manager = StartWithBanner();
  ads.HideBanner();
  GameManager::gUserData.UserLevel = 2;
  GameManager::SwitchScene("3_Market");
  while (manager.sceneState != State::Ready) Engine().RunFrame();
  Backend().SetFrameSeconds(9);  // the frame of Ready lasts 9 s
  Engine().RunFrame();
  Backend().SetFrameSeconds(1.0 / 30.0);
  const double ready = Engine().Time().RealTime();
  // The market's interstitial comes 9 s after the load: too early, dropped.
  EXPECT_EQ(qmtest::LogLineCount("CAS: слишком рано после загрузки сцены — реклама отменена"), 1);
  EXPECT_EQ(adverts_.service->Count("load", "interstitial") + adverts_.service->Count("show", "interstitial"), 0);
  Engine().RunForSeconds(3);
  ASSERT_EQ(ShownAt().size(), 2u);
  EXPECT_NEAR(ShownAt()[1] - ready, 2.5, 1.5 / 30.0);

  GameManager::gUserData.UserAds = false;
  GameManager::SwitchScene("2_FishingBase");
  while (manager.sceneState != State::Ready) Engine().RunFrame();
  Backend().SetFrameSeconds(9);
  Engine().RunFrame();
  EXPECT_FALSE(ads.isBannerVisible);
  EXPECT_EQ(adverts_.service->TimesOf("active", "off").size(), 2u);
}

TEST_F(AdvertRequest, WithoutTheAdvertLayerTheRequestIsSkipped) {
  GameManager& manager = StartInMenu();
  CreateAdverts();
  Engine().RunForSeconds(10);
  EXPECT_TRUE(ShownAt().empty());  // the menu's load was not asked again
  GoTo(manager, "2_FishingBase");
  Engine().RunForSeconds(10);
  EXPECT_EQ(ShownAt().size(), 1u);
}

// ---- asset releases

const char* const kReleaseStarted = "[GameManager] Delayed release of unused assets started.";
const char* const kReleaseFinished = "[GameManager] Delayed release of unused assets finished.";

TEST_F(SceneStateMachine, LoadsCloserThanThirtySecondsGiveOneReleaseAfterTheLast) {
  GameManager& manager = StartInMenu();
  GoTo(manager, "2_FishingBase");
  Engine().RunForSeconds(20);
  GoTo(manager, "3_Map");
  const double lastLoad = GameManager::SceneLoadedTime;
  while (!engine::Log::Contains(kReleaseStarted) && RealTime() < lastLoad + 60) Engine().RunFrame();
  EXPECT_EQ(LogCount(kReleaseStarted), 1);
  EXPECT_NEAR(RealTime(), lastLoad + 30, 0.1);
  Engine().RunFrames(3);
  EXPECT_EQ(LogCount(kReleaseFinished), 1);
  EXPECT_FALSE(manager.isCleaningMemory);
  Engine().RunForSeconds(40);
  EXPECT_EQ(LogCount(kReleaseStarted), 1);
}

// A scene load that comes while the delayed release is under way must not
// leave the flag set, or no release would run again in this run.
TEST_F(SceneStateMachine, ALoadDuringARunningReleaseKeepsLaterReleasesAlive) {
  GameManager& manager = StartInMenu();
  while (!engine::Log::Contains(kReleaseStarted)) Engine().RunFrame();
  ASSERT_TRUE(manager.isCleaningMemory);
  manager.sceneState = State::Unload;  // a load completes in the very next frame
  Engine().RunFrames(3);
  EXPECT_EQ(LogCount(kReleaseFinished), 1);
  EXPECT_FALSE(manager.isCleaningMemory);
  Engine().RunForSeconds(31);
  EXPECT_EQ(LogCount(kReleaseStarted), 2);
}

TEST_F(SceneStateMachine, ALowMemoryNoticeDuringAReleaseStartsNothing) {
  GameManager& manager = StartInMenu();
  const std::size_t sequences = Engine().Timers().RunningSequenceCount();
  Backend().QueueLowMemory();
  Engine().RunFrame();
  ASSERT_TRUE(manager.isCleaningMemory);
  ASSERT_EQ(Engine().Timers().RunningSequenceCount(), sequences + 1);
  // Handled in the input phase, before the release's own sequence can have
  // seen it done: only that release may still be running afterwards.
  Backend().QueueLowMemory();
  Engine().RunFrame();
  EXPECT_EQ(Engine().Timers().RunningSequenceCount(), sequences + (manager.isCleaningMemory ? 1 : 0));
  Engine().RunFrames(3);
  EXPECT_FALSE(manager.isCleaningMemory);
  EXPECT_EQ(LogCount(kReleaseStarted), 0);  // the low-memory release logs nothing

  // While a low-memory release runs, the delayed one skips its turn. It was
  // started by Unload, one frame before Postload stamped the load.
  const double frame = 1.0 / 30.0;
  const double delayedDue = GameManager::SceneLoadedTime - frame + 30;
  while (RealTime() + frame < delayedDue - 1e-6) Engine().RunFrame();
  Backend().QueueLowMemory();  // handled in the input phase of the frame the delayed release is due
  Engine().RunFrames(5);
  EXPECT_EQ(LogCount(kReleaseStarted), 0);
}

}  // namespace
