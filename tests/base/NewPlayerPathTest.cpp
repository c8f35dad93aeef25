// A new player's first visits to the map, the market and the shop, on the
// record the game writes at its first start.

#include <gtest/gtest.h>

#include <string>

#include "ScreenFixture.h"
#include "base/MapController.h"
#include "catalogs/FD.h"
#include "locations/LocationsData.h"

namespace {

// Plays the map, the market and the shop from the starting record, one scene to a test. The tests
// drive the scenes through object paths, then read labels, markers, toasts and messages, together
// with the coins, gear and base in the shared User() record. What the player sees and what the
// record keeps are thus checked side by side.
class NewPlayer : public qmtest::ScreenTest {
 protected:
  // The assertion returns from this helper only, so after a failed tap the test body still runs
  // on; the driver's message tells which tap went wrong.
  void Tap(const std::string& path) {
    const auto result = Run("tap " + path);
    ASSERT_TRUE(result.ok) << result.message;
  }
};

TEST_F(NewPlayer, TheMapAtLevelOne) {
  ASSERT_EQ(User().UserLevel, 1);
  Open("3_Map");
  const auto result = Run(R"(
    expect-text Map/btnWorld/txtWorldName "1. Eastern Europe"
    expect-text Map/oInfoBoard/textComment "Choose a fishing base on the map"
    tap Map/MapField/btnLocation2
    expect-text Map/oInfoBoard/textDistance "12.0 km"
    expect-text Map/oInfoBoard/textComment "travel time on foot: 3 hours, free of charge"
    expect-text Map/oInfoBoard/textMinLevel "Minimum level: 5"
    tap Map/oInfoBoard/btnStartGo
    expect-text Map/oInfoBoard/textComment "Your level is too low for this base."
  )");
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(MapController::Instance->aLocations[0]->color, MapController::Instance->markerRed);
  // The refusal must not move the player, so the record is checked as well as the board's text.
  EXPECT_EQ(User().UserCurrentBase, 1);
}

TEST_F(NewPlayer, TheMarketAfterTheTutorialsFirstFish) {
  ASSERT_TRUE(User().UserTutorial);
  SadokItem fish;
  fish.Id = 1;
  fish.FishId = 1;
  fish.FishLenght = 22;
  // The count is a field of its own beside the list, so both are set by hand.
  User().UserSadok->aItems.push_back(fish);
  User().UserSadok->FishCount = 1;
  LocationsData::LoadCurrentLocation();
  Open("3_Market");
  EXPECT_TRUE(Active("Market/oTutHand"));
  Tap("Market/btnSaleAll");
  ASSERT_EQ(GameManager::glMessage.size(), 1u);
  EXPECT_EQ(GameManager::glMessage[0].Text, GameManager::GetTranslate("MSG_TUTORIAL_END"));
  EXPECT_FALSE(User().UserTutorial);
  EXPECT_GT(User().UserMoney, 0);
  // The sale itself leads out of the market: no step after the tap opens a scene.
  EXPECT_EQ(GameManager::GetCurrentSceneName(), "2_FishingBase");
}

TEST_F(NewPlayer, TheShopWithNoCoins) {
  ASSERT_FLOAT_EQ(User().UserMoney, 0);
  Open("3_Shop");
  Tap("Shop/oPanelShopPart/btnBuyNazhivka");
  Tap("Shop/oPanelBuy/BuyList/buyWrap/item_1");  // worms
  EXPECT_EQ(Text("Shop/oConfirmWin/bg_panel/Text"), "Do you want to buy this item?");
  Tap("Shop/oConfirmWin/bg_panel/btnConfirmYes");
  ASSERT_FALSE(panel_.toasts.empty());
  EXPECT_EQ(panel_.toasts.back().text, "You do not have enough coins for this purchase.");
  EXPECT_TRUE(panel_.toasts.back().shop);
  // The refused purchase left the window open, so it is closed before going back.
  Tap("Shop/oConfirmWin/bg_panel/btnConfirmNo");

  // The spinning rod, third in the sell list, sells at its resale price.
  Tap("Shop/oPanelBuy/btnBack");
  Tap("Shop/btnSell");
  engine::GameObject& wrap = Object("Shop/oPanelSell/SellList/sellWrap");
  ASSERT_EQ(wrap.ChildCount(), 4u);
  EXPECT_EQ(wrap.Child(2).Find("Price")->GetComponent<engine::Label>()->text, "4");
  wrap.Child(2).GetComponent<engine::Button>()->Click();
  Tap("Shop/oConfirmWin/bg_panel/btnConfirmYes");
  EXPECT_FLOAT_EQ(User().UserMoney, 4);
  ASSERT_EQ(User().UserInventory->aRods.size(), 2u);
  // Selling the third rod leaves the first two in place, so index 1 still holds rod 9.
  EXPECT_EQ(User().UserInventory->aRods[1].Id, 9);
}

}  // namespace
