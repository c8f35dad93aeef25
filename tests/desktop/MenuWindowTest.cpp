// The menu in the window: its texts inside their boxes and the banner strip
// clear at the four aspects in every language, and real mouse clicks playing
// a new player's way through it (the share through the real clipboard).

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameWindowFixture.h"
#include "menu/MenuScene.h"
#include "services/ShareService.h"
#include "shell/ui/ScreenLayout.h"

namespace {

// Finds menu elements by their path under "Menu/", waits for the slide-in to finish, then measures
// or clicks them. One test checks the layout at each aspect; the other is a single walk in which
// each step starts from the state the last one left, so its order matters.
class MenuWindow : public qmtest::GameWindowFixture {
 protected:
  // Throws on an unknown path instead of returning null, so a renamed element fails the test with
  // its path in the message.
  engine::GameObject& At(const std::string& path) {
    engine::GameObject* found = App().Find("Menu/" + path);
    if (found == nullptr) throw std::logic_error("no menu element " + path);
    return *found;
  }
  const std::string& Sprite(const std::string& path) { return At(path).GetComponent<engine::Image>()->sprite; }

  // Frames until the three parts rest on their markers.
  void WaitForSlideIn() {
    const std::pair<const char*, const char*> parts[] = {{"imgLogo", "logoPath/logoEndPath"},
                                                         {"oPanelButtons", "buttonsPath/buttonsEndPath"},
                                                         {"oPanelSocial", "socialPath/socialEndPath"}};
    auto resting = [&] {
      for (auto [mover, marker] : parts) {
        // The comparison is exact: a part that stops just short of its marker counts as still
        // moving.
        if (At(mover).WorldPosition() != At(marker).WorldPosition()) return false;
      }
      return true;
    };
    // The cap turns a part that never arrives into a failed assertion below rather than an endless
    // loop.
    for (int i = 0; i < 120 && !resting(); ++i) App().RunFrame();
    ASSERT_TRUE(resting());
  }

  // The strip the banner covers, in window pixels.
  static engine::desktop::PixelRect BannerStrip(const engine::desktop::DrawnFrame& frame) {
    // Window pixels per canvas unit: if a canvas 1000 units wide were drawn 500 pixels wide, the
    // scale would be 0.5 and a strip of 100 units would take 50 pixels.
    const float scale = frame.canvas.Width() / engine::kCanvasWidth;
    return {frame.canvas.x0, frame.canvas.y1 - menu::kBannerStripHeight * scale, frame.canvas.x1, frame.canvas.y1};
  }

  static std::filesystem::path ShotFile(const std::string& name) {
    return std::filesystem::path(QM_BINARY_DIR) / "tests" / (name + ".png");
  }
};

TEST_F(MenuWindow, TextsFitAndTheBannerStripStaysClearEverywhere) {
  EXPECT_THAT(CheckEverywhere([&] { WaitForSlideIn(); }), testing::IsEmpty());
  EXPECT_THAT(CheckEverywhere([&] {
                WaitForSlideIn();
                ui::Require<engine::Button>(*App().Find("Menu"), "oPanelButtons/btnSettings").Click();
              }),
              testing::IsEmpty());

  for (const qmtest::WindowAspect& aspect : qmtest::kWindowAspects) {
    SCOPED_TRACE(aspect.name);
    UseAspect(aspect);
    // Set before Reload, so that the scene is built again with this language and aspect.
    GameManager::gUserData.UserLanguage = "EN";
    Reload();
    WaitForSlideIn();
    // Kept in the build folder, to be looked at.
    const std::string shape = std::to_string(aspect.width) + "x" + std::to_string(aspect.height);
    const auto& menu = Draw(ShotFile("menu-" + shape));
    EXPECT_THAT(qmtest::ThingsInStrip(menu, BannerStrip(menu)), testing::IsEmpty());
    ui::Require<engine::Button>(*App().Find("Menu"), "oPanelButtons/btnSettings").Click();
    App().RunFrame();
    const auto& settings = Draw(ShotFile("menu-settings-" + shape));
    EXPECT_THAT(qmtest::ThingsInStrip(settings, BannerStrip(settings)), testing::IsEmpty());
  }
}

TEST_F(MenuWindow, MouseClicksPlayThroughTheMenu) {
  WaitForSlideIn();

  ClickMiddle(At("oPanelButtons/btnSettings"));
  ASSERT_TRUE(At("oSettings").ActiveSelf());
  EXPECT_TRUE(At("oDarkBg").ActiveSelf());
  ASSERT_EQ(Sprite("oSettings/btnSetVibro"), "spriteNo");
  ClickMiddle(At("oSettings/btnSetVibro"));
  EXPECT_EQ(Sprite("oSettings/btnSetVibro"), "spriteYes");
  // Read back from the file, which shows that the click saved the setting and did not only change
  // the sprite.
  EXPECT_TRUE(ConfigManager::ReadFromFile().UserVibrate);
  ClickMiddle(At("oSettings/btnCloseSettings"));
  EXPECT_FALSE(At("oSettings").ActiveSelf());
  EXPECT_FALSE(At("oDarkBg").ActiveSelf());

  ASSERT_EQ(Sprite("oPanelButtons/btnLang/imgFlag"), "flagGb");
  ClickMiddle(At("oPanelButtons/btnLang"));
  EXPECT_EQ(Sprite("oPanelButtons/btnLang/imgFlag"), "flagDe");
  EXPECT_EQ(GameManager::gUserData.UserLanguage, "DE");

  // Share: the texts go to the system clipboard and a small panel says so.
  ClickMiddle(At("oPanelSocial/btnShare"));
  engine::GameObject* panel = App().Find(LocalShareService::kPanelName);
  ASSERT_NE(panel, nullptr);
  char* clipboard = SDL_GetClipboardText();
  // A std::string must not be built from null, and the text has to be copied before SDL frees its
  // buffer.
  const std::string copied = clipboard != nullptr ? clipboard : "";
  SDL_free(clipboard);
  // The language is German by now, so the expected text is looked up here rather than written out.
  EXPECT_EQ(copied, GameManager::GetTranslate("SHARE_GAME_TITLE") + "\n" + GameManager::GetTranslate("SHARE_GAME_DESC"));
  ClickMiddle(*panel->Find("Box/btnClose"));
  // Looked up again by name, because the old pointer may not outlive the closed panel.
  EXPECT_EQ(App().Find(LocalShareService::kPanelName), nullptr);

  ClickMiddle(At("oPanelButtons/btnPlay"));
  RunUntilResting("2_FishingBase");
  EXPECT_EQ(App().ActiveSceneName(), "2_FishingBase");

  // Back is only queued here; the frames run by the next call handle it.
  Backend().QueueBack();
  RunUntilResting("1_Menu");
  WaitForSlideIn();
  // Checked before the exit click, so that the request seen afterwards can only come from that
  // button.
  EXPECT_FALSE(App().QuitRequested());
  ClickMiddle(At("oPanelButtons/btnExit"));
  EXPECT_TRUE(App().QuitRequested());
}

}  // namespace
