#pragma once

// A window test of the game's own screens: the game set up in a desktop
// window as at launch (the menu first, the game manager and the run-long
// objects), the shell's statics put back afterwards, and the walk every
// screen's window test makes: the shared text check at the four aspects in
// every registered language.
//
//   TEST_F(MyScreenWindow, TextsFitEverywhere) {
//     GoTo("3_Home");
//     EXPECT_THAT(CheckEverywhere([&] { OpenKitchen(); }), testing::IsEmpty());
//   }

#include <functional>
#include <string>
#include <vector>

#include "GameSetup.h"
#include "WindowFixture.h"
#include "persistence/ConfigManager.h"
#include "shell/GameManager.h"
#include "shell/ShellFixture.h"
#include "support/FreshUserData.h"
#include "text/tables/TextTables.h"

namespace qmtest {

class GameWindowFixture : public WindowFixture {
 protected:
  void SetUp() override {
    ResetShellStatics();
    ConfigManager::SetDurableWrites(false);
    WindowFixture::SetUp();
    if (HasFatalFailure()) return;
    // Only the checked drawings are drawn; the frames between them need not be.
    Backend().SetPresenting(false);
    Backend().SetFixedStep(true);
    quillmere::SetUpGame(App());
    RunUntilResting("1_Menu");
  }
  void TearDown() override {
    WindowFixture::TearDown();
    ResetShellStatics();
    ConfigManager::SetDurableWrites(true);
  }

  // Switches scene as a screen's button does and runs until it is up.
  void GoTo(const std::string& scene) {
    GameManager::SwitchScene(scene);
    RunUntilResting(scene);
  }

  // Builds the current scene again from scratch (its set-up reads the record anew).
  void Reload() {
    auto loading = App().LoadSceneAsync(App().ActiveSceneName());
    for (int i = 0; i < 20 && !loading.Done(); ++i) App().RunFrame();
    ASSERT_TRUE(loading.Done());
    App().RunFrames(3);
  }

  // The label audit at each of the four aspects in every language that has
  // a table: the scene is built again for each, then `open` (if given)
  // brings up the view to check. Each problem line starts with the screen,
  // the aspect and the language code.
  std::vector<std::string> CheckEverywhere(const std::function<void()>& open = {}) {
    std::vector<std::string> problems;
    const auto kept = GameManager::gUserData.UserLanguage;
    for (const WindowAspect& aspect : kWindowAspects) {
      UseAspect(aspect);
      for (std::string_view code : TextTableCodes()) {
        GameManager::gUserData.UserLanguage = std::string(code);
        Reload();
        if (open) open();
        App().RunFrame();
        const std::string where = App().ActiveSceneName() + " " + aspect.name + " " + std::string(code) + ": ";
        for (const std::string& p : TextProblems(App(), Draw())) problems.push_back(where + p);
      }
    }
    GameManager::gUserData.UserLanguage = kept;
    return problems;
  }

  void RunUntilResting(const std::string& scene) {
    for (int i = 0; i < 200; ++i) {
      GameManager* manager = GameManager::Instance.Get();
      if (manager != nullptr && manager->currentSceneName == scene &&
          manager->sceneState == GameManager::SceneState::Run && manager->nextSceneName == scene) {
        App().RunFrame();
        return;
      }
      App().RunFrame();
    }
    FAIL() << "scene " << scene << " did not come to rest";
  }

 private:
  KeptUserData kept_;
};

}  // namespace qmtest
