// The player panel in the window: each tab and page with every text inside
// its box at the four aspects in every language, and real mouse clicks on a
// tab button and on a consumable's "YES".

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "GameWindowFixture.h"
#include "base/FishingBaseController.h"
#include "catalogs/ExpData.h"
#include "inventory/InventoryManager.h"
#include "panel/PlayerPanelController.h"
#include "services/CASManager.h"
#include "shell/GameManager.h"
#include "shell/ui/ScreenLayout.h"
#include "support/JoinedTournament.h"

namespace {

using Panel = PlayerPanelController::PlayerPanel;

class PlayerPanelWindow : public qmtest::GameWindowFixture {
 protected:
  void SetUp() override {
    GameWindowFixture::SetUp();
    if (HasFatalFailure()) return;
    ConfigData& user = GameManager::gUserData;
    user.UserLevel = 4;
    user.UserExp = (ExpData::ExpList[4] + ExpData::ExpList[5]) / 2;
    user.UserTiredness = 37;
    user.UserMoney = 1234.5f;
    user.UserKladSum = 320;
    user.UserNickname = "Old Pike";
    user.UserInventory->iSoupPower = 2;
    user.UserInventory->iSoupLuck = 1;
    user.UserInventory->iTickets8 = 1;
    user.UserRepairKitCount = 3;
    user.UserInventory->HasDepthmeter = true;
    user.UserStatistics->aFishStatistics = {{5, 42.5f, 3}, {2, 10, 1}, {12, 88, 7}};
    user.UserSadok->aItems = {{1, 5, 31.5f, false, 12}, {2, 12, 64, true, 40}};
    user.UserSadok->FishCount = 2;
    user.UserSadok->FishLenghtSum = 95.5f;
    user.UserQuest = std::vector<Quest>{{5, 3, 1, 0, 4, 90}, {3, 2, 2, 30, 2, 40}};
    user.UserPrizeFish = 10, user.UserPrizeCount = 50, user.UserPrizeRelease = 10, user.UserPrizeOnline = 3;
    FishingBaseController::FishIdTourBiggest = 5;
    FishingBaseController::FishIdTourWeight = 2;
    FishingBaseController::FishIdTourCount = 12;
    GoTo("3_Home");
  }
  void TearDown() override {
    FishingBaseController::FishIdTourBiggest = FishingBaseController::FishIdTourWeight =
        FishingBaseController::FishIdTourCount = 0;
    GameWindowFixture::TearDown();
  }

  engine::GameObject& Object(const std::string& path) {
    engine::GameObject* found = App().Find("PlayerPanel/" + path);
    if (found == nullptr) throw std::logic_error("no object " + path);
    return *found;
  }
  PlayerPanelController& Panel_() { return *PlayerPanelController::Instance.Get(); }
  InventoryManager& Gear() { return *InventoryManager::Instance.Get(); }
  void Shot(const std::string& name) {
    Draw(std::filesystem::path(QM_BINARY_DIR) / "tests" / ("panel-" + name + ".png"));
  }

  static void JoinATournament() {
    qmtest::TournamentNames names = qmtest::kTournamentNames;
    names.player = "Old Pike";
    qmtest::JoinTournament(2, 5, 4000, names);
  }


 public:
  // Each view of the panel, opened as the player opens it.
  struct View {
    const char* name;
    std::function<void(PlayerPanelWindow&)> open;
  };
  static std::vector<View> Views() {
    auto persona = [](int tab) {
      return [tab](PlayerPanelWindow& w) {
        w.Panel_().TogglePanel(Panel::Persona);
        w.Panel_().SelectPersonTab(tab);
      };
    };
    auto rods = [](int type) {
      return [type](PlayerPanelWindow& w) {
        w.Panel_().TogglePanel(Panel::Rods);
        w.Gear().ShowRodTab(type);
      };
    };
    return {
        {"bar", [](PlayerPanelWindow&) {}},
        {"person-main", persona(0)},
        {"person-stat", persona(1)},
        {"person-tasks", persona(2)},
        {"person-skills", persona(3)},
        {"person-tournaments", persona(4)},
        {"person-prizes", persona(5)},
        {"rods-feeder", rods(0)},
        {"rods-float", rods(1)},
        {"rods-spinning", rods(2)},
        {"inventory", [](PlayerPanelWindow& w) { w.Panel_().TogglePanel(Panel::Inventory); }},
        {"soup-window",
         [](PlayerPanelWindow& w) {
           w.Panel_().TogglePanel(Panel::Inventory);
           w.Gear().UseSoupConfirm("power");
         }},
        {"keepnet", [](PlayerPanelWindow& w) { w.Panel_().TogglePanel(Panel::Sadok); }},
        {"messages",
         [](PlayerPanelWindow& w) {
           GameManager::glMessage.clear();
           GameManager::CreateMessage("The keepnet is 40% full.");
           GameManager::CreateMessage(GameManager::GetTranslate("MSG_CANNOT_CHANGE_INVENTORY_NOW"));
           w.Panel_().TogglePanel(Panel::Messages);
         }},
        {"big-message",
         [](PlayerPanelWindow& w) {
           w.Panel_().ShowBigMessage(GameManager::GetTranslate("MSG_PRIZE_RELEASE"), 6);
         }},
        // A tournament joined: its standings and the button that leaves it,
        // then the question that button asks (these two stay last: the
        // tournament stays joined for the views after them).
        {"person-tournament-joined",
         [](PlayerPanelWindow& w) {
           JoinATournament();
           w.Panel_().TogglePanel(Panel::Persona);
           w.Panel_().SelectPersonTab(4);
         }},
        {"person-tournament-leave",
         [](PlayerPanelWindow& w) {
           JoinATournament();
           w.Panel_().TogglePanel(Panel::Persona);
           w.Panel_().SelectPersonTab(4);
           ui::Require<engine::Button>(w.Object("panelsArea/panelPersona/oPersonToutnament"),
                                       "oTourCurrentPanel/btnCancelTour")
               .Click();
         }},
    };
  }
};

// Writes a picture of each view at 16:9 in English into the build folder.
TEST_F(PlayerPanelWindow, PicturesOfEveryView) {
  UseAspect(qmtest::kWindowAspects[1]);
  for (const View& view : Views()) {
    Reload();
    view.open(*this);
    App().RunFrame();
    Shot(view.name);
  }
  // The shortest screen scales the pull-up panels down to fit between the bars.
  UseAspect(qmtest::kWindowAspects[0]);
  Reload();
  Views()[7].open(*this);
  App().RunFrame();
  Shot("rods-feeder-4x3");
}

// A case per view, so the long walks run side by side.
class PlayerPanelViews : public PlayerPanelWindow, public testing::WithParamInterface<std::string> {};

TEST_P(PlayerPanelViews, EveryTextFitsAndReadsAtEveryAspectInEveryLanguage) {
  for (const View& view : Views()) {
    if (view.name != GetParam()) continue;
    EXPECT_THAT(CheckEverywhere([&] { view.open(*this); }), testing::IsEmpty());
    return;
  }
  FAIL() << "no view " << GetParam();
}

std::vector<std::string> ViewNames() {
  std::vector<std::string> names;
  for (const PlayerPanelWindow::View& view : PlayerPanelWindow::Views()) names.emplace_back(view.name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(Panel, PlayerPanelViews, testing::ValuesIn(ViewNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// Each price in pearls on the skills page is drawn with a pearl right after
// its number, as the top bar's money has its coin; "learned" has none.
TEST_F(PlayerPanelWindow, EachSkillPriceIsDrawnWithAPearlBesideIt) {
  ConfigData& user = GameManager::gUserData;
  user.UserKladSum = 320;
  user.SkillFastRod = 100;  // learned
  struct Case {
    const char* row;
    const char* price;  // the text that shows the price, "" where none shows
    const char* pearl;
  };
  const Case cases[] = {{"oSkillFastRod", "", ""},
                        {"oSkillEkonomy", "Button/Text", "Button/Pearl"},
                        {"oSkillSadok", "Button/Text", "Button/Pearl"},
                        {"oSkillPearls", "Count", "CountPearl"}};  // 500 asked, 180 missing
  const std::string page = "PlayerPanel/panelsArea/panelPersona/oPersonSkill/";
  for (const qmtest::WindowAspect& aspect : qmtest::kWindowAspects) {
    for (const char* language : {"EN", "AR"}) {
      UseAspect(aspect);
      user.UserLanguage = language;
      Reload();
      Panel_().TogglePanel(Panel::Persona);
      Panel_().SelectPersonTab(3);
      App().RunFrame();
      const engine::desktop::DrawnFrame& frame = Draw();
      for (const Case& c : cases) {
        const std::string where = std::string(aspect.name) + " " + language + " " + c.row;
        const std::string row = page + c.row + "/";
        const engine::desktop::DrawnImage* pearl = nullptr;
        for (const auto& image : frame.images) {
          if (image.path.starts_with(row) && image.sprite == "sPearl") pearl = &image;
        }
        if (*c.price == 0) {
          EXPECT_EQ(pearl, nullptr) << where << ": a pearl beside no price";
          continue;
        }
        ASSERT_NE(pearl, nullptr) << where << ": no pearl drawn";
        EXPECT_EQ(pearl->path, row + c.pearl) << where;
        const engine::desktop::DrawnText* price = nullptr;
        for (const auto& text : frame.texts) {
          if (text.path.starts_with(row + c.price) && !text.text.empty()) price = &text;
        }
        ASSERT_NE(price, nullptr) << where << ": no price drawn";
        EXPECT_THAT(price->text, testing::HasSubstr(c.price == std::string("Count") ? "180" : "100")) << where;
        // Beside: the pearl starts where the text ends (on its left in a
        // right-to-left language), within a pearl's width, on the same line.
        const bool rightToLeft = std::string(language) == "AR";
        const float gap = rightToLeft ? price->ink.x0 - pearl->box.x1 : pearl->box.x0 - price->ink.x1;
        EXPECT_GE(gap, -1) << where;
        EXPECT_LE(gap, pearl->box.Width()) << where;
        const float middle = (pearl->box.y0 + pearl->box.y1) / 2;
        EXPECT_GT(middle, price->ink.y0) << where;
        EXPECT_LT(middle, price->ink.y1) << where;
      }
    }
  }
}

TEST_F(PlayerPanelWindow, RealClicksOpenATabAndEatASoup) {
  UseAspect(qmtest::kWindowAspects[1]);
  Click(Object("panelBottomIcons/btnPersona"));
  Click(Object("panelsArea/panelPersona/btnPersonaSkills"));
  EXPECT_TRUE(Object("panelsArea/panelPersona/oPersonSkill").ActiveInHierarchy());
  EXPECT_FALSE(Object("panelsArea/panelPersona/oPersonMain").ActiveInHierarchy());

  Click(Object("panelBottomIcons/btnInventory"));
  EXPECT_TRUE(Object("panelsArea/panelInventory").ActiveInHierarchy());
  Click(Object("panelsArea/panelInventory/oBtnSoupLuck"));
  Click(Object("panelsArea/panelInventory/oConfirmUseSoup/btnUseSoupYes"));
  EXPECT_EQ(GameManager::gUserData.UserInventory->iSoupLuck, 0);
  EXPECT_GT(GameManager::gUserData.UserSLuckEndTime, 0);
  EXPECT_FALSE(Object("panelsArea/panelInventory/oConfirmUseSoup").ActiveInHierarchy());
  EXPECT_FALSE(Object("panelsArea/panelInventory/oBtnSoupLuck").ActiveInHierarchy());
}

TEST_F(PlayerPanelWindow, AWindowThatChangesShapeKeepsThePanelOverTheScreen) {
  UseAspect(qmtest::kWindowAspects[1]);
  Panel_().TogglePanel(Panel::Persona);
  for (const qmtest::WindowAspect& aspect : {qmtest::kWindowAspects[3], qmtest::kWindowAspects[0]}) {
    UseAspect(aspect);  // no rebuild: the panel refits itself
    App().RunFrame();
    // The whole canvas less the strip kept for the banner.
    EXPECT_EQ(App().Find("PlayerPanel")->geometry.size.y, ui::ScreenArea(App()).height) << aspect.name;
    EXPECT_EQ(ui::ScreenArea(App()).height, App().CanvasSize().y - CASManager::BannerStripHeight(App().Device()));
    EXPECT_THAT(qmtest::TextProblems(App(), Draw()), testing::IsEmpty()) << aspect.name;
  }
}

TEST_F(PlayerPanelWindow, AtTheWaterTheGearTabFitsAndARealClickTakesTheRod) {
  GoTo("3_FishingPlace");
  const auto openRods = [&] { Panel_().TogglePanel(Panel::Rods); };
  EXPECT_THAT(CheckEverywhere(openRods), testing::IsEmpty());
  UseAspect(qmtest::kWindowAspects[1]);
  GameManager::gUserData.UserLanguage = "EN";
  Reload();
  Click(Object("panelBottomIcons/btnRods"));
  Click(Object("panelsArea/panelRods/oPanelRodFeeder/btnTakeRodFeeder"));
  EXPECT_EQ(FishingManager::fishingState, FishingManager::FishingState::RodTaked);
  EXPECT_FALSE(Object("panelsArea/panelRods").ActiveInHierarchy());
  Shot("fishing-rod-taken");
  FishingManager::fishingState = FishingManager::FishingState::NoRod;
}

// The gear tab's sliders under a real mouse: one window pixel of movement on
// the depth handle moves the float's depth (a pixel is some 1.3 cm here),
// and the speed handle at its right end is taken and brought back.
TEST_F(PlayerPanelWindow, TheSlidersFollowTheMouseFromTheFirstPixelAndAtTheirEnds) {
  GoTo("3_FishingPlace");
  UseAspect(qmtest::kWindowAspects[1]);
  GameManager::gUserData.FishingDepth = 100;
  GameManager::gUserData.FishingSpeed = 2;
  Click(Object("panelBottomIcons/btnRods"));
  Click(Object("panelsArea/panelRods/btnRodBobber"));
  auto handleAt = [&](const engine::GameObject& o, float dx) {
    const auto& slider = *o.GetComponent<engine::Slider>();
    const engine::Rect r = o.LocalRect();
    return App().CanvasToScreen(o.CanvasTransform().Apply({slider.HandleX(slider.Value()) + dx, r.y + r.height / 2}));
  };
  auto press = [&](engine::Vec2 at, float moveBy) {
    backend_->QueuePointer({engine::PointerInput::Kind::Down, at});
    backend_->QueuePointer({engine::PointerInput::Kind::Move, {at.x + moveBy, at.y}});
    backend_->QueuePointer({engine::PointerInput::Kind::Up, {at.x + moveBy, at.y}});
    App().RunFrame();
  };
  const engine::GameObject& depth = Object("panelsArea/panelRods/oPanelRodBobber/sliderPoplavok");
  ASSERT_TRUE(depth.ActiveInHierarchy());
  press(handleAt(depth, 0), 1);
  EXPECT_GT(GameManager::gUserData.FishingDepth, 100.5f);
  EXPECT_LT(GameManager::gUserData.FishingDepth, 102.5f);

  Click(Object("panelsArea/panelRods/btnRodSpinning"));
  const engine::GameObject& speed = Object("panelsArea/panelRods/oPanelRodSpinning/sliderSpinning");
  ASSERT_TRUE(speed.ActiveInHierarchy());
  ASSERT_EQ(speed.GetComponent<engine::Slider>()->Value(), 2);
  // Taken on the half of the handle that lies past the track's right end.
  press(handleAt(speed, 30), -400);
  EXPECT_EQ(GameManager::gUserData.FishingSpeed, 0);
  Shot("gear-sliders");
}

}  // namespace
