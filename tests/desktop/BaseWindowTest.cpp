// The base screen, its help pages, the home and the kitchen in a real
// window: every text inside its own box at the four aspects in every
// language, and real mouse clicks on the map and rest buttons.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameWindowFixture.h"
#include "base/FishingBaseController.h"
#include "base/HomeController.h"
#include "engine/Engine.h"
#include "engine/Ui.h"
#include "services/AnnouncementManager.h"
#include "services/CASManager.h"
#include "shell/GameManager.h"

namespace {

using testing::IsEmpty;

class BaseWindow : public qmtest::GameWindowFixture {
 protected:
  void Press(const char* path) {
    engine::GameObject* object = App().Find(path);
    ASSERT_NE(object, nullptr) << path;
    Click(*object);
    App().RunFrame();
  }
  // Kept in the build folder, to be looked at (drawn at 16:9).
  void Keep(const std::string& name) {
    UseAspect(qmtest::kWindowAspects[1]);
    Draw(std::filesystem::path(QM_BINARY_DIR) / "tests" / ("window-" + name + ".png"));
  }
};

// The base screen itself and each help page, a case apiece (each walks the
// four aspects and every language by day and at night).
struct BaseView {
  const char* name;
  const char* page;  // the help page's menu button; null for the base screen
};

class BaseViews : public BaseWindow, public testing::WithParamInterface<BaseView> {};

TEST_P(BaseViews, FitAndReadAtEveryAspectInEveryLanguage) {
  GameManager::gUserData.UserTutorial = false;
  GoTo("2_FishingBase");
  App().RunForSeconds(1);
  const char* page = GetParam().page;
  if (page == nullptr) {
    Keep("base");
    EXPECT_THAT(CheckEverywhere([&] { App().RunForSeconds(1); }), IsEmpty());
    return;
  }
  const std::string button = std::string("FishingBase/oPanelHints/oPanelMenu/") + page;
  Press("FishingBase/panelTop/btnHelp");
  Press(button.c_str());
  Keep(std::string("help-") + GetParam().name);
  EXPECT_THAT(CheckEverywhere([&] {
                App().RunForSeconds(1);
                Press("FishingBase/panelTop/btnHelp");
                Press(button.c_str());
              }),
              IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, BaseViews,
                         testing::Values(BaseView{"base", nullptr}, BaseView{"bases", "btnMenuBases"},
                                         BaseView{"fish", "btnMenuFish"}, BaseView{"bait", "btnMenuBait"},
                                         BaseView{"other", "btnMenuOther"}),
                         [](const testing::TestParamInfo<BaseView>& info) { return std::string(info.param.name); });

// The base's name and clock stand on the sky: readable by day and under the
// night's shade at its strongest, at every aspect, in the scripts that draw
// them widest and tallest.
TEST_F(BaseWindow, TheBasesNameAndClockReadOnTheSkyByDayAndAtNight) {
  GameManager::gUserData.UserTutorial = false;
  GoTo("2_FishingBase");
  App().RunForSeconds(1);
  const auto kept = GameManager::gUserData.UserLanguage;
  for (const qmtest::WindowAspect& aspect : qmtest::kWindowAspects) {
    UseAspect(aspect);
    for (const char* code : {"EN", "AR", "JP", "TH", "DE"}) {
      GameManager::gUserData.UserLanguage = code;
      Reload();
      App().RunForSeconds(1);
      for (const float darkness : {0.0f, 0.75f}) {
        App().Find("FishingBase/oDarkness")->GetComponent<engine::Image>()->color.a = darkness;
        std::vector<std::string> sky;
        for (const std::string& p : ContrastProblemsOfTheWindow()) {
          if (p.rfind("FishingBase/panelTop/label", 0) == 0) sky.push_back(p);
        }
        EXPECT_THAT(sky, IsEmpty()) << aspect.name << " " << code << " darkness " << darkness;
      }
    }
  }
  GameManager::gUserData.UserLanguage = kept;
}

// Chinese and Japanese draw the goods descriptions large without best fit;
// each row grows to hold its text (the English one while they have no table).
TEST_F(BaseWindow, TheLargeGoodsDescriptionsOfChineseAndJapaneseStayInTheirBoxes) {
  GameManager::gUserData.UserTutorial = false;
  GoTo("2_FishingBase");
  for (const char* language : {"ZH", "JP"}) {
    SCOPED_TRACE(language);
    GameManager::gUserData.UserLanguage = language;
    Reload();
    App().RunForSeconds(1);
    Press("FishingBase/panelTop/btnHelp");
    Press("FishingBase/oPanelHints/oPanelMenu/btnMenuOther");
    auto& scroll = *App().Find("FishingBase/oPanelHints/oScrollInfo")->GetComponent<engine::ScrollView>();
    // Screen after screen down the whole list.
    for (float offset = 0;; offset += scroll.Object().geometry.size.y / 2) {
      scroll.SetScrollOffset(offset);
      App().RunFrame();
      EXPECT_THAT(qmtest::TextProblems(App(), Draw()), IsEmpty()) << "at " << offset;
      if (offset >= scroll.MaxScrollOffset()) break;
    }
  }
}

// The announcement panel at the bottom of the base, in both of its shapes:
// the long texts (one with the store's name put in) and each button's text.
TEST_F(BaseWindow, TheAnnouncementPanelKeepsItsTextsInsideTheirBoxesEverywhere) {
  struct Case {
    AnnouncementManager::AnnouncementData data;
    const char* button;  // the one shown
  };
  const Case cases[] = {
      {{3, "dismissible", "ANNOUNCEMENT_3D_SOON", "ANNOUNCEMENT_OK", ""}, "btnOfferClose"},
      {{4, "permanent", "ANNOUNCEMENT_3D_RELEASED", "ANNOUNCEMENT_DOWNLOAD", "https://example.org/get"}, "btnOfferShop"},
  };
  GameManager::gUserData.UserTutorial = false;
  // The launch's own fetch ends first, so it cannot replace the one put in.
  for (int i = 0; i < 15 && !AnnouncementManager::IsReady; ++i) App().RunForSeconds(1);
  ASSERT_TRUE(AnnouncementManager::IsReady);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data.mode);
    AnnouncementManager::Current = std::make_shared<const AnnouncementManager::AnnouncementData>(c.data);
    AnnouncementManager::IsReady = true;
    GameManager::glMessage.clear();
    GoTo("2_FishingBase");
    const std::string button = std::string("FishingBase/panelOffer/") + c.button;
    auto shown = [&] {
      GameManager::glMessage.clear();
      App().RunForSeconds(1);  // the top bar slides in
      // The advert banner, once up, lies over this panel's button: a layout
      // matter of the whole bottom strip, judged apart from these texts.
      if (CASManager* ads = CASManager::Instance.Get()) ads->HideBanner();
      App().RunFrame();
      const engine::GameObject* panel = App().Find("FishingBase/panelOffer");
      ASSERT_TRUE(panel != nullptr && panel->ActiveInHierarchy());
      ASSERT_TRUE(App().Find(button)->ActiveInHierarchy());
      std::string drawn;  // by the plain label or its right-to-left twin
      for (const char* name : {"FishingBase/panelOffer/textOffer", "FishingBase/panelOffer/textOfferPro"}) {
        const engine::GameObject* label = App().Find(name);
        if (label->ActiveInHierarchy()) drawn += label->GetComponent<engine::Label>()->text;
      }
      EXPECT_FALSE(drawn.empty());
      EXPECT_EQ(drawn.find("{0}"), std::string::npos);
    };
    shown();
    Keep(std::string("announcement-") + c.data.mode);
    EXPECT_THAT(CheckEverywhere(shown), IsEmpty());
    GoTo("3_Home");
  }
}

TEST_F(BaseWindow, AWindowThatChangesShapeKeepsTheScreenInsideIt) {
  GameManager::gUserData.UserTutorial = false;
  GoTo("2_FishingBase");
  App().RunForSeconds(1);
  Press("FishingBase/panelTop/btnHelp");
  Press("FishingBase/oPanelHints/oPanelMenu/btnMenuBait");
  for (const auto& aspect : {qmtest::kWindowAspects[0], qmtest::kWindowAspects[3]}) {
    SCOPED_TRACE(aspect.name);
    UseAspect(aspect);  // no new scene: the screen follows the window by itself
    App().RunFrames(2);
    EXPECT_THAT(qmtest::TextProblems(App(), Draw()), IsEmpty());
    const engine::GameObject& close = *App().Find("FishingBase/oPanelHints/btnCloseHints");
    EXPECT_GE(close.CanvasTransform().Apply({0, 0}).y, 0);  // still on the canvas
  }
}

TEST_F(BaseWindow, AClickOnTheMapButtonGoesToTheMap) {
  GoTo("2_FishingBase");
  App().RunForSeconds(1);
  Press("FishingBase/panelRight/btnToMap");
  EXPECT_EQ(GameManager::GetCurrentSceneName(), "3_Map");
}

TEST_F(BaseWindow, TheHomeAndItsKitchenFitEveryAspectInEveryLanguage) {
  GameManager::gUserData.UserTiredness = 50;
  GameManager::gUserData.UserTripEndTimeList[0] = 3000;  // a stay open: the extension and its time line show
  GoTo("3_Home");
  Keep("home");
  EXPECT_THAT(CheckEverywhere(), IsEmpty());
  // The kitchen with a refusal in its message strip.
  auto openKitchen = [&] {
    Press("Home/oBtnBG/Buttons/btnToKitchen");
    Press("Home/panelKitchen/SoupList/soupWrap/btnDoEPower");
  };
  UseAspect(qmtest::kWindowAspects[1]);
  Reload();
  openKitchen();
  Keep("kitchen");
  EXPECT_THAT(CheckEverywhere(openKitchen), IsEmpty());
}

TEST_F(BaseWindow, AClickOnTheRestButtonStartsTheRest) {
  GameManager::gUserData.UserTiredness = 50;
  GoTo("3_Home");
  ASSERT_NE(HomeController::Instance.Get(), nullptr);
  Press("Home/oBtnBG/Buttons/btnRest");
  EXPECT_TRUE(HomeController::Instance->InRestMode());
  EXPECT_TRUE(HomeController::Instance->Resting());
  EXPECT_LT(GameManager::gUserData.UserTiredness, 50);
  EXPECT_FALSE(App().Find("Home/oBtnBG")->ActiveSelf());
}

}  // namespace
