// The map, market and shop in the window: every text inside its box at the
// four aspects in every language, and real mouse clicks playing them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameWindowFixture.h"
#include "base/MapController.h"
#include "base/MarketController.h"
#include "base/ShopController.h"
#include "locations/LocationsData.h"
#include "shell/GameManager.h"

namespace {

class TravelScreensWindow : public qmtest::GameWindowFixture {
 protected:
  engine::GameObject& Object(const std::string& path) {
    engine::GameObject* found = App().Find(path);
    if (found == nullptr) throw std::logic_error("no object " + path);
    return *found;
  }
  // A real mouse click at the middle of the element's rectangle (a list row's
  // pivot is its top edge).
  void ClickMiddle(const engine::GameObject& object) {
    const engine::Rect r = object.LocalRect();
    const engine::Vec2 at = App().CanvasToScreen(object.CanvasTransform().Apply({r.x + r.width / 2, r.y + r.height / 2}));
    Backend().QueuePointer({engine::PointerInput::Kind::Down, at});
    Backend().QueuePointer({engine::PointerInput::Kind::Up, at});
    App().RunFrame();
  }
  // Kept in the build folder, to be looked at.
  void Shot(const std::string& name) { Draw(std::filesystem::path(QM_BINARY_DIR) / "tests" / (name + ".png")); }
};

TEST_F(TravelScreensWindow, TheMapInBothWorldsAndDuringATrip) {
  GameManager::gUserData.UserLevel = 60;
  GameManager::gUserData.UserMoney = 500;
  GoTo("3_Map");
  EXPECT_THAT(CheckEverywhere([&] { Click(Object("Map/MapField/btnLocation4")); }), testing::IsEmpty());
  EXPECT_THAT(CheckEverywhere([&] { Click(Object("Map/btnWorld")); }), testing::IsEmpty());
  EXPECT_THAT(CheckEverywhere([&] {
                Click(Object("Map/MapField/btnLocation4"));
                Click(Object("Map/oInfoBoard/btnStartGo"));
                App().RunFrames(5);
              }),
              testing::IsEmpty());

  UseAspect(qmtest::kWindowAspects[1]);
  GameManager::gUserData.UserLanguage = "EN";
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
  ConfigData& user = GameManager::gUserData;
  user.UserTutorial = false;
  user.UserSadok.emplace();
  for (int i = 1; i <= 12; ++i) {
    SadokItem item;
    item.Id = i;
    item.FishId = i;
    item.FishLenght = 20.0f + static_cast<float>(i);
    item.IsGross = i % 4 == 0;
    user.UserSadok->aItems.push_back(item);
    user.UserSadok->FishCount += 1;
  }
  LocationsData::LoadCurrentLocation();
  GoTo("3_Market");
  EXPECT_THAT(CheckEverywhere(), testing::IsEmpty());
  EXPECT_THAT(CheckEverywhere([&] { ClickMiddle(Object("Market/MarketList/marketWrap/MarketItem")); }), testing::IsEmpty());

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

// Each view of the shop with its confirmation window open over it.
TEST_F(TravelScreensWindow, EachShopViewWithItsWindow) {
  GameManager::gUserData.UserVideoAdsCnt = 149;
  GoTo("3_Shop");
  auto shop = [] { return ShopController::Instance.Get(); };
  auto openRow = [&](engine::GameObject& wrap, std::size_t index) {
    ClickMiddle(wrap.Child(index));
  };
  EXPECT_THAT(CheckEverywhere(), testing::IsEmpty());
  for (int part : {ShopController::SHOP_PART_PREMIUM, ShopController::SHOP_PART_BAIT, ShopController::SHOP_PART_RODS,
                   ShopController::SHOP_PART_REELS, ShopController::SHOP_PART_OTHER, ShopController::SHOP_PART_LURE}) {
    EXPECT_THAT(CheckEverywhere([&] { shop()->ShowShopPart(part, true); }), testing::IsEmpty()) << part;
  }
  EXPECT_THAT(CheckEverywhere([&] {
                shop()->ShowShopPart(ShopController::SHOP_PART_RODS, true);
                App().RunFrame();
                openRow(*shop()->buyWrap, 0);
              }),
              testing::IsEmpty());
  EXPECT_THAT(CheckEverywhere([&] {
                Click(Object("Shop/btnSell"));
                openRow(*shop()->sellWrap, 0);
              }),
              testing::IsEmpty());

  UseAspect(qmtest::kWindowAspects[1]);
  GameManager::gUserData.UserLanguage = "EN";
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
