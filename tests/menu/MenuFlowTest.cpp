// A new player's way through the menu, played through the scripted driver:
// the slide-in, the settings panel, the language button, the way to the base
// and back, and the exit; then the start-up rules the menu must keep.

#include <gtest/gtest.h>

#include "menu/MenuFixture.h"
#include "menu/MenuTables.h"
#include "services/CASManager.h"
#include "support/FakeAdverts.h"
#include "shell/ui/FollowPath.h"

namespace {

using qmtest::MenuTest;

// One unbroken run: each step starts from the screen the step before left, so the panel opened by
// the script is still open for the switch loop and is closed before the language button is tapped.
TEST_F(MenuTest, ANewPlayerWalksThroughTheMenu) {
  StartGame();
  // Both builds of the first scene are over: one live menu, and it is the controller's.
  EXPECT_EQ(LiveRootsNamed("Menu"), 1);
  EXPECT_EQ(&Menu().Object(), Engine().Find("Menu"));

  // The three parts came to rest on their markers.
  for (auto [mover, marker] : {std::pair{"imgLogo", "logoPath/logoEndPath"},
                               std::pair{"oPanelButtons", "buttonsPath/buttonsEndPath"},
                               std::pair{"oPanelSocial", "socialPath/socialEndPath"}}) {
    SCOPED_TRACE(mover);
    // World positions are compared because mover and marker hang below different parents, so their
    // local positions need not agree.
    EXPECT_EQ(At(mover).WorldPosition(), At(marker).WorldPosition());
  }

  auto result = Run(R"(
    expect-text Menu/oPanelButtons/btnPlay/textBtnPlay "Play"
    expect-text Menu/oPanelButtons/btnLang/textBtnLang "English"
    expect-text Menu/oPanelButtons/btnSettings/textBtnSettings "Settings"
    expect-text Menu/oPanelButtons/btnExit/textBtnExit "Exit"
    expect-text Menu/txtVersion "Google Play v0.0.0-test"
    expect-text Menu/txtPFID ""
    tap Menu/oPanelButtons/btnSettings
    expect-active Menu/oSettings
    expect-active Menu/oDarkBg
    expect-text Menu/oSettings/txtSettings "Settings"
    expect-text Menu/oSettings/txtSetSound "Sound"
    expect-text Menu/oSettings/txtMetricSystem "Metric units"
  )");
  ASSERT_TRUE(result.ok) << result.message;

  // Each switch flips its picture; none closes the panel.
  for (const auto& row : MenuController::kSwitches) {
    SCOPED_TRACE(std::string(row.button));
    // A copy, not a reference: SpriteAt returns a reference to the live sprite, which would show
    // the new picture after the tap and make the inequality below compare a string with itself.
    const std::string before = SpriteAt(std::string(row.button));
    result = Run("tap Menu/" + std::string(row.button) + "\n");
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_NE(SpriteAt(std::string(row.button)), before);
    // A changed picture alone could still be the wrong way round. row.flag is a member pointer
    // into the user data, so this ties spriteYes to a flag that is true after the tap and spriteNo
    // to one that is false.
    EXPECT_EQ(SpriteAt(std::string(row.button)), GameManager::gUserData.*row.flag ? "spriteYes" : "spriteNo");
    EXPECT_TRUE(At("oSettings").ActiveSelf());
  }

  result = Run("tap Menu/oSettings/btnCloseSettings\n");
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_FALSE(At("oSettings").ActiveSelf());
  EXPECT_FALSE(At("oDarkBg").ActiveSelf());

  EXPECT_EQ(SpriteAt("oPanelButtons/btnLang/imgFlag"), "flagGb");
  result = Run("tap Menu/oPanelButtons/btnLang\n");
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(GameManager::gUserData.UserLanguage, "DE");
  EXPECT_EQ(SpriteAt("oPanelButtons/btnLang/imgFlag"), "flagDe");
}

TEST_F(MenuTest, PlayLeadsToTheBaseAndTheBackKeyToAWorkingMenu) {
  StartGame();
  auto result = Run("tap Menu/oPanelButtons/btnPlay\nwait 1\n");
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(Engine().ActiveSceneName(), "2_FishingBase");
  EXPECT_EQ(GameManager::Instance->currentSceneName, "2_FishingBase");
  EXPECT_EQ(LiveRootsNamed("Menu"), 0);
  // Instance tests false once the controller has gone with its scene, rather than pointing to the
  // old one.
  EXPECT_FALSE(MenuController::Instance);

  // The second visit gets the same three seconds as StartGame, enough for the parts to slide in;
  // the tap then shows that the new menu's buttons are bound.
  result = Run(R"(
    back
    wait 3
    expect-text Menu/oPanelButtons/btnPlay/textBtnPlay "Play"
    tap Menu/oPanelButtons/btnSettings
    expect-active Menu/oSettings
  )");
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(Engine().ActiveSceneName(), "1_Menu");
  EXPECT_EQ(LiveRootsNamed("Menu"), 1);
  EXPECT_EQ(At("oPanelButtons").WorldPosition(), At("buttonsPath/buttonsEndPath").WorldPosition());
  // The back key in the menu leaves nothing.
  result = Run("tap Menu/oSettings/btnCloseSettings\nback\nframes 10\n");
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(Engine().ActiveSceneName(), "1_Menu");
  EXPECT_FALSE(Engine().QuitRequested());
}

TEST_F(MenuTest, ExitSavesLetsGoOfTheBannerAndEndsTheRun) {
  qmtest::FakeAdverts adverts;
  StartGame();
  CASManager* ads = CASManager::Instance.Get();
  ASSERT_NE(ads, nullptr);
  // The layer is given its manager by hand, built by the fake service, so the banner's fate can be
  // read from that service after the exit.
  ads->manager = adverts.service->BuildManager(ads::ConsentFlow{true, ""});
  Engine().RunForSeconds(3.5);  // the layer shows no banner sooner after a scene load
  ads->CreateBanner(ads::AdSize::Banner);
  // Without a visible banner to begin with, the checks after the exit would hold even if nothing
  // had been released.
  ASSERT_TRUE(ads->isBannerVisible);
  // Starting the game may already have saved or tapped, so both counts are taken just before the
  // exit and compared as differences.
  const int saves = ConfigManager::SaveCount();
  const int taps = Taps();

  const auto result = Run("tap Menu/oPanelButtons/btnExit\n");
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_TRUE(Engine().QuitRequested());
  EXPECT_EQ(ConfigManager::SaveCount(), saves + 1);
  EXPECT_EQ(Taps(), taps + 1);
  EXPECT_FALSE(ads->isBannerVisible);
  EXPECT_EQ(ads->bannerView, nullptr);
  // The layer's own pointer is null by now, so the view is reached through the service; it must
  // exist before its destroyed mark can be read.
  ASSERT_NE(adverts.service->BannerView(), nullptr);
  EXPECT_TRUE(adverts.service->BannerView()->destroyed);
}

TEST_F(MenuTest, ExitWithoutAnAdvertLayerStillSavesAndQuits) {
  StartGame();
  Engine().Destroy(CASManager::Instance->Object());
  // The frame lets the engine carry out the destruction; the assertion after it makes sure the
  // exit really meets a missing layer.
  Engine().RunFrame();
  ASSERT_FALSE(CASManager::Instance);
  const int saves = ConfigManager::SaveCount();
  Menu().QuitGame();
  EXPECT_EQ(ConfigManager::SaveCount(), saves + 1);
  EXPECT_TRUE(Engine().QuitRequested());
}

TEST_F(MenuTest, WebAndPrivacyLinksGoToTheSystem) {
  StartGame();
  const int taps = Taps();
  auto result = Run("tap Menu/oPanelSocial/btnWeb\n");
  ASSERT_TRUE(result.ok) << result.message;
  Menu().ClickLink();
  EXPECT_EQ(Backend().OpenedAddresses(),
            (std::vector<std::string>{"https://quillmere.com/wiki", "https://quillmere.com/privacy-policy"}));
  EXPECT_EQ(Taps(), taps + 2);
}

// ---- start-up

TEST_F(MenuTest, AMenuBuiltForAnotherTargetBindsWritesAndMovesNothing) {
  GameManager& manager = StartInMenu();  // the fixture's empty menu scene
  GameManager::SwitchScene("2_FishingBase");
  // The manager already names the target although the scene has not been changed yet; this
  // mismatch is what the new menu meets as it starts.
  ASSERT_EQ(GameManager::GetCurrentSceneName(), "2_FishingBase");
  // The switch stays asked for and not carried out while the menu starts.
  manager.SetEnabled(false);
  const int saves = ConfigManager::SaveCount();
  menu::BuildMenuScene(Engine());
  // Ten frames give the menu time to start and, were it to do so wrongly, to move its parts off
  // their start markers.
  Engine().RunFrames(10);

  EXPECT_EQ(LabelAt("oPanelButtons/btnPlay/textBtnPlay").text, "");
  EXPECT_EQ(LabelAt("txtVersion").text, "");
  for (const char* button : {"oPanelButtons/btnPlay", "oPanelButtons/btnExit", "oPanelButtons/btnLang",
                             "oPanelButtons/btnSettings", "oPanelSocial/btnShare", "oPanelSocial/btnFeedback",
                             "oPanelSocial/btnWeb", "oSettings/btnCloseSettings", "oSettings/btnSetSound"}) {
    EXPECT_EQ(At(button).GetComponent<engine::Button>()->onClick.Count(), 0u) << button;
  }
  for (const char* mover : {"imgLogo", "oPanelButtons", "oPanelSocial"}) {
    EXPECT_FALSE(At(mover).GetComponent<FollowPath>()->bStart) << mover;
  }
  EXPECT_EQ(At("imgLogo").WorldPosition(), At("logoPath/logoStartPath").WorldPosition());
  EXPECT_EQ(ConfigManager::SaveCount(), saves);
}

TEST_F(MenuTest, RatesAndIdentifierLines) {
  StartGame();
  EXPECT_EQ(LabelAt("oSettings/txtRates").text, "Reward rates\n×1");
  EXPECT_EQ(LabelAt("txtPFID").text, "");

  GameManager::gUserData.UserRates = 25;
  GameManager::gUserData.PlayFabId = "X";
  // The labels are written from the user data by UpdatePage, so the new values need this call to
  // show.
  Menu().UpdatePage();
  EXPECT_EQ(LabelAt("oSettings/txtRates").text, "Reward rates\n×25");
  EXPECT_EQ(LabelAt("txtPFID").text, "ID: X");
}

TEST_F(MenuTest, StartUpNeverRecordsConsent) {
  StartGame();
  EXPECT_TRUE(At("oPanelButtons").ActiveSelf());
  EXPECT_FALSE(At("oPanelGDPR").ActiveSelf());
  EXPECT_FALSE(GameManager::gUserData.UserGDPRConfirmed);

  // A save the player causes writes the flag as it stands.
  OpenSettings();
  Press("oSettings/bntSetColorDot");
  // Read back from the file, since the flag in memory says nothing about what the save wrote.
  EXPECT_FALSE(ConfigManager::ReadFromFile().UserGDPRConfirmed);

  // Only the agree button records it.
  Press("oSettings/btnCloseSettings");
  // Start-up leaves this panel hidden, so the test shows it itself before the driver taps its
  // button.
  At("oPanelGDPR").SetActive(true);
  auto result = Run("tap Menu/oPanelGDPR/btnAgree\n");
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_TRUE(GameManager::gUserData.UserGDPRConfirmed);
  EXPECT_TRUE(ConfigManager::ReadFromFile().UserGDPRConfirmed);
  EXPECT_FALSE(At("oPanelGDPR").ActiveSelf());
  EXPECT_TRUE(At("oPanelButtons").ActiveSelf());
}

}  // namespace
