// The map, market and shop in the window: every text inside its box at the
// four aspects in every language, and real mouse clicks playing them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "GameWindowFixture.h"
#include "base/MapController.h"
#include "base/MarketController.h"
#include "base/ShopController.h"
#include "locations/LocationsData.h"
#include "shell/GameManager.h"
#include "text/tables/TextTables.h"

namespace {

class TravelScreensWindow : public qmtest::GameWindowFixture {
 protected:
  void SetUp() override {
    GameWindowFixture::SetUp();
    // The panel's recent-messages text stands over these screens while
    // adverts are off: two messages, so the screens are checked with it.
    GameManager::gUserData.UserAds = false;
    GameManager::CreateMessage("Let's go fishing! Tap the fishing place button to start.");
    GameManager::CreateMessage("You have paid 10 coin(s) for the journey, you have 490.0 coin(s) lefts");
    // Frames as fast as they draw: the checks walk hundreds of them, and
    // nothing here waits for real time.
    App().SetTargetFrameRate(0);
  }
  engine::GameObject& Object(const std::string& path) {
    engine::GameObject* found = App().Find(path);
    if (found == nullptr) throw std::logic_error("no object " + path);
    return *found;
  }
  // The shared label audit over several views of one screen at the four
  // aspects in every language: the scene is built once per aspect and
  // language and the views are opened on it in turn, each from any other.
  using View = std::pair<std::string, std::function<void()>>;
  std::vector<std::string> CheckViews(const std::vector<View>& views) {
    std::vector<std::string> problems;
    const auto kept = GameManager::gUserData.UserLanguage;
    for (const qmtest::WindowAspect& aspect : qmtest::kWindowAspects) {
      UseAspect(aspect);
      for (std::string_view code : TextTableCodes()) {
        GameManager::gUserData.UserLanguage = std::string(code);
        Reload();
        for (const auto& [name, open] : views) {
          open();
          App().RunFrame();
          for (const std::string& p : ViewProblems()) {
            problems.push_back(std::string(aspect.name) + " " + std::string(code) + " " + name + ": " + p);
          }
        }
      }
    }
    GameManager::gUserData.UserLanguage = kept;
    return problems;
  }
  // Kept in the build folder, to be looked at.
  void Shot(const std::string& name) { Draw(std::filesystem::path(QM_BINARY_DIR) / "tests" / (name + ".png")); }
};

TEST_F(TravelScreensWindow, TheMapInBothWorldsAndDuringATrip) {
  GameManager::gUserData.UserLevel = 60;
  GameManager::gUserData.UserMoney = 500;
  GoTo("3_Map");
  auto marker = [&](int n) { return &Object("Map/MapField/btnLocation" + std::to_string(n)); };
  EXPECT_THAT(CheckViews({
                  {"home", [] {}},
                  {"world 1 base 4", [&] { Click(*marker(4)); }},
                  {"world 2", [&] { Click(Object("Map/btnWorld")); }},
                  {"world 2 base 10", [&] { Click(*marker(3)); }},
                  {"trip", [&] {
                     Click(Object("Map/btnWorld"));
                     Click(*marker(4));
                     Click(Object("Map/oInfoBoard/btnStartGo"));
                     App().RunFrames(5);
                   }},
              }),
              testing::IsEmpty());

  GameManager::gUserData.UserLanguage = "EN";
  UseAspect(qmtest::kWindowAspects[0]);
  Reload();
  Click(Object("Map/MapField/btnLocation2"));
  Shot("map-4x3");
  UseAspect(qmtest::kWindowAspects[1]);
  Reload();
  Shot("map-world1");
  // A click on a marker rebuilds the board for that base.
  Click(Object("Map/MapField/btnLocation2"));
  EXPECT_EQ(Object("Map/oInfoBoard/textDistance").GetComponent<engine::Label>()->text, "12.0 km");
  Shot("map-location2");
  Click(Object("Map/oInfoBoard/btnStartGo"));
  App().RunFrames(200);
  Shot("map-trip");
  Click(Object("Map/btnClose"));
  RunUntilResting("2_FishingBase");
  GoTo("3_Map");
  Click(Object("Map/btnWorld"));
  Click(Object("Map/MapField/btnLocation3"));
  Shot("map-world2");
  EXPECT_EQ(Object("Map/oInfoBoard/textDistance").GetComponent<engine::Label>()->text, "12877 km");
}

TEST_F(TravelScreensWindow, TheMarketWithRowsAndItsWindow) {
  FillKeepnet(12);
  LocationsData::LoadCurrentLocation();
  GoTo("3_Market");
  EXPECT_THAT(CheckViews({
                  {"rows", [] {}},
                  {"window", [&] { ClickMiddle(Object("Market/MarketList/marketWrap/MarketItem")); }},
              }),
              testing::IsEmpty());

  UseAspect(qmtest::kWindowAspects[1]);
  GameManager::gUserData.UserLanguage = "EN";
  Reload();
  Shot("market");
  ClickMiddle(Object("Market/MarketList/marketWrap/MarketItem"));
  Shot("market-window");
  Click(Object("Market/oConfirmWindows/bg_layer/bg_panel/btnNo"));
  // "Sell all" empties the keepnet and leaves for the base.
  Click(Object("Market/btnSaleAll"));
  EXPECT_TRUE(GameManager::gUserData.UserSadok->aItems.empty());
  EXPECT_EQ(GameManager::GetCurrentSceneName(), "2_FishingBase");
}

// With nothing to sell, the notice in its card reads in every language.
TEST_F(TravelScreensWindow, TheEmptyMarketsNotice) {
  LocationsData::LoadCurrentLocation();
  GoTo("3_Market");
  ASSERT_TRUE(Object("Market/txtNoMarketItem").ActiveInHierarchy() || Object("Market/txtNoMarketItemPro").ActiveInHierarchy())
      << "the keepnet is not empty";
  EXPECT_THAT(CheckViews({{"empty", [] {}}}), testing::IsEmpty());
}

// Each view of the shop with its confirmation window open over it.
TEST_F(TravelScreensWindow, EachShopViewWithItsWindow) {
  GameManager::gUserData.UserVideoAdsCnt = 149;
  GoTo("3_Shop");
  auto shop = [] { return ShopController::Instance.Get(); };
  auto openRow = [&](engine::GameObject& wrap, std::size_t index) {
    ClickMiddle(wrap.Child(index));
  };
  auto closeWindow = [&] { Object("Shop/oConfirmWin").SetActive(false); };
  std::vector<View> views{{"parts", [&] {
                             closeWindow();
                             shop()->ChangeShopMode(ShopController::SHOP_SHOW_PARTS);
                           }}};
  for (int part : {ShopController::SHOP_PART_PREMIUM, ShopController::SHOP_PART_BAIT, ShopController::SHOP_PART_RODS,
                   ShopController::SHOP_PART_REELS, ShopController::SHOP_PART_OTHER, ShopController::SHOP_PART_LURE}) {
    views.push_back({"part " + std::to_string(part), [&, part] {
                       closeWindow();
                       shop()->ShowShopPart(part, true);
                     }});
  }
  views.push_back({"buy window", [&] {
                     closeWindow();
                     shop()->ShowShopPart(ShopController::SHOP_PART_RODS, true);
                     App().RunFrame();
                     openRow(*shop()->buyWrap, 0);
                   }});
  views.push_back({"sell window", [&] {
                     closeWindow();
                     shop()->ChangeShopMode(ShopController::SHOP_SHOW_SELL);
                     App().RunFrame();
                     openRow(*shop()->sellWrap, 0);
                   }});
  EXPECT_THAT(CheckViews(views), testing::IsEmpty());

  GameManager::gUserData.UserLanguage = "EN";
  UseAspect(qmtest::kWindowAspects[0]);
  Reload();
  Shot("shop-4x3");
  UseAspect(qmtest::kWindowAspects[1]);
  Reload();
  Shot("shop-parts");
  Click(Object("Shop/oPanelShopPart/btnBuyOther"));
  Shot("shop-other");
  ClickMiddle(Object("Shop/oPanelBuy/BuyList/buyWrap/SHID_CAR1"));
  Shot("shop-window");
  Click(Object("Shop/oConfirmWin/bg_panel/btnConfirmNo"));
  Click(Object("Shop/oPanelBuy/btnBack"));
  Click(Object("Shop/btnSell"));
  Shot("shop-sell");
  EXPECT_EQ(shop()->sellWrap->ChildCount(), 4u);
}

}  // namespace
