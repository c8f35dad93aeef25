#pragma once

// A window test of the game's own screens: the game set up in a desktop
// window as at launch (the menu first, the game manager and the run-long
// objects) with the generated pictures, the shell's statics put back
// afterwards, and the walk every screen's window test makes: the shared text
// check and the contrast rule at the four aspects in every registered
// language, by day and, where the screen has a night shade, under it at its
// deepest.
//
//   TEST_F(MyScreenWindow, TextsFitEverywhere) {
//     GoTo("3_Home");
//     EXPECT_THAT(CheckEverywhere([&] { OpenKitchen(); }), testing::IsEmpty());
//   }

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string_view>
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
    // As the game at launch: the pictures' nine-slice borders come from the manifest.
    std::string why;
    ASSERT_TRUE(App().Resources().LoadManifest(AssetFolder(), &why)) << why;
    // Only the checked drawings are drawn; the frames between them need not be.
    Backend().SetPresenting(false);
    Backend().SetFixedStep(true);
    quillmere::SetUpGame(App());
    RunUntilResting("1_Menu");
  }
  // The pictures a player sees: contrast is judged against them.
  std::filesystem::path AssetFolder() const override { return QM_ASSET_DIR; }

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

  // The label audit of the window as it is now: the text check and the
  // contrast rule by day, and the contrast rule again under the screen's
  // night shade (its "oDarkness" layers) at the deepest the clock brings.
  // The shade changes no place, so the night is judged on the day's record
  // with the shade's opacity put in (it hides what lies under it) and only
  // the drawing without labels is made again.
  std::vector<std::string> ViewProblems() {
    engine::desktop::DrawnFrame frame = Draw();
    std::vector<std::string> problems = TextProblems(App(), frame);
    for (std::string& p : ContrastProblemsOf(frame)) problems.push_back(std::move(p));
    std::vector<engine::Image*> shades;
    for (std::size_t i = 0; i < App().RootCount(); ++i) FindShades(App().Root(i), shades);
    if (shades.empty()) return problems;
    const float deepest = DeepestDarkness();
    std::vector<float> kept;
    bool recorded = true;
    for (engine::Image* shade : shades) {
      kept.push_back(shade->color.a);
      shade->color.a = deepest;
      const std::string path = shade->Object().Path();
      const auto drawn = std::find_if(frame.images.begin(), frame.images.end(),
                                      [&](const engine::desktop::DrawnImage& image) { return image.path == path; });
      if (drawn == frame.images.end()) {
        recorded = false;  // a clear shade left out of the record: draw the night whole
      } else {
        drawn->alpha = deepest;
      }
    }
    if (!recorded) frame = Draw();
    for (std::string& p : ContrastProblemsOf(frame)) problems.push_back("at night: " + std::move(p));
    for (std::size_t i = 0; i < shades.size(); ++i) shades[i]->color.a = kept[i];
    return problems;
  }

  // The night shade's opacity at the darkest hour of the game's clock.
  static float DeepestDarkness() {
    const int hours = GameManager::iGameHours;
    const std::string minutes = GameManager::sGameMinutes;
    const bool tutorial = GameManager::gUserData.UserTutorial;
    GameManager::gUserData.UserTutorial = false;
    float deepest = 0;
    for (int h = 0; h < 24; ++h) {
      for (const char* m : {"00", "10", "20", "30", "40", "50"}) {
        GameManager::iGameHours = h;
        GameManager::sGameMinutes = m;
        deepest = std::max(deepest, GameManager::GetDarkness());
      }
    }
    GameManager::iGameHours = hours;
    GameManager::sGameMinutes = minutes;
    GameManager::gUserData.UserTutorial = tutorial;
    return deepest;
  }

  // The label audit (ViewProblems) at each of the four aspects in every
  // language that has a table: the scene is built again for each, then
  // `open` (if given) brings up the view to check. Each problem line starts
  // with the screen, the aspect and the language code.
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
        for (const std::string& p : ViewProblems()) problems.push_back(where + p);
      }
    }
    GameManager::gUserData.UserLanguage = kept;
    return problems;
  }

  // A keepnet of `count` fish of species 1..count, each a centimetre longer
  // than the one before it, every fourth flagged as a trophy; past the tutorial.
  static void FillKeepnet(int count) {
    ConfigData& user = GameManager::gUserData;
    user.UserTutorial = false;
    user.UserSadok.emplace();
    for (int i = 1; i <= count; ++i) {
      SadokItem item;
      item.Id = i;
      item.FishId = i;
      item.FishLenght = 20.0f + static_cast<float>(i);
      item.IsGross = i % 4 == 0;
      user.UserSadok->aItems.push_back(item);
      user.UserSadok->FishCount += 1;
    }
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
  static void FindShades(engine::GameObject& object, std::vector<engine::Image*>& out) {
    if (object.IsDestroyed() || !object.ActiveSelf()) return;
    if (object.Name() == "oDarkness") {
      if (auto* image = object.GetComponent<engine::Image>()) out.push_back(image);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) FindShades(object.Child(i), out);
  }

  KeptUserData kept_;
};

}  // namespace qmtest
