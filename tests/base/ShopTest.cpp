// The shop played through its rows and buttons: what each list offers for
// what the player owns, buying and selling with their refusals, the free
// bait for a video and the reward goods taken for video views.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "assets/AssetCatalog.h"
#include "base/ShopController.h"
#include "base/ShopScene.h"
#include "catalogs/BusketData.h"
#include "catalogs/ChairData.h"
#include "catalogs/LD.h"
#include "catalogs/ND.h"
#include "catalogs/PrikormData.h"
#include "catalogs/ReelData.h"
#include "catalogs/RodData.h"
#include "catalogs/TransportData.h"
#include "persistence/ConfigManager.h"
#include "services/LocalAdMediation.h"
#include "support/ButtonFamily.h"
#include "rules/Counters.h"
#include "rules/GameRandom.h"

namespace {

// Checks the shop in both directions: a test shapes the player's record, opens the scene and a
// part, taps a row and answers the confirm window, then looks at the coins, the gear, the rows
// shown and the messages, and in several cases at the record read back from its saved form. Two
// tables drive parameterised suites, one for what is offered and one for what a purchase changes.
// Resale prices and the spread of the bait reward are checked on static methods, without a scene.
const std::string kBuyWrap = "Shop/oPanelBuy/BuyList/buyWrap/";
// Unlike the buy path this one has no closing slash, so callers add "/SellItem" themselves.
const std::string kSellWrap = "Shop/oPanelSell/SellList/sellWrap";
const std::string kWindow = "Shop/oConfirmWin/bg_panel/";

class Shop : public qmtest::ScreenTest {
 protected:
  // The base constructor has the game resting in the menu by now, so the flag is cleared before a
  // test opens the shop.
  Shop() { User().UserTutorial = false; }
  // Needs an open shop scene, since the instance is followed without a check; tests that loop look
  // at Instance first.
  ShopController& Controller() { return *ShopController::Instance.Get(); }
  Inventory& Gear() { return *User().UserInventory; }

  // Goes through the driver like a finger, so the target has to be reachable on the screen. A
  // failure leaves this helper only, not the calling test.
  void Tap(const std::string& path) {
    const auto result = Run("tap " + path);
    ASSERT_TRUE(result.ok) << result.message;
  }
  // A row's own tap: a row further down the list may lie outside the
  // scrolling view, where no finger reaches it without scrolling.
  // "#N" after the list's path stands for its row N from the top, for rows
  // that share a name (a bait and a groundbait of one id).
  void TapRow(const std::string& path) {
    engine::GameObject* row = nullptr;
    if (const auto hash = path.find('#'); hash != std::string::npos) {
      // Cutting at hash - 1 also drops the slash before "#". Rows count from 0: with 29 baits at 0
      // to 28, "#30" is the second groundbait.
      row = &Object(path.substr(0, hash - 1)).Child(std::stoul(path.substr(hash + 1)));
    } else {
      row = Engine().Find(path);
    }
    // Stops before the pointer is used when the path names no row.
    ASSERT_NE(row, nullptr) << path;
    row->GetComponent<engine::Button>()->Click();
  }
  // Gives the names from top to bottom, so comparing the result also checks the order. Rows
  // already marked as destroyed are skipped, as they may still hang under the wrap after a
  // rebuild.
  std::vector<std::string> RowNames(const std::string& wrapPath) {
    std::vector<std::string> names;
    engine::GameObject& wrap = Object(wrapPath);
    for (std::size_t i = 0; i < wrap.ChildCount(); ++i) {
      if (!wrap.Child(i).IsDestroyed()) names.push_back(wrap.Child(i).Name());
    }
    return names;
  }
  // The closing slash is cut off because the wrap itself is looked up here, not a row below it.
  std::vector<std::string> BuyRows() { return RowNames(kBuyWrap.substr(0, kBuyWrap.size() - 1)); }
  std::string RowText(const std::string& row, const std::string& child) { return Text(kBuyWrap + row + "/" + child); }
  // Opens the scene before it taps the part's button, so whatever decides the rows must be in the
  // record before the call.
  void OpenPart(const char* button) {
    Open("3_Shop");
    Tap(std::string("Shop/oPanelShopPart/") + button);
  }
};

// ---- the lists, one table over what the player owns

struct ListCase {
  const char* name;
  // Runs on the record before the shop is opened.
  std::function<void(ConfigData&)> setUp;
  const char* partButton;
  // The complete list in display order, not just the rows of interest.
  std::vector<std::string> rows;
};

// GoogleTest finds this by argument lookup and prints the case's name; without it a failure would
// show the struct as raw bytes.
void PrintTo(const ListCase& c, std::ostream* out) { *out << c.name; }

// These three return a function that changes one id and leaves the rest of the starting record
// alone.
auto Basket(int id) { return [id](ConfigData& u) { u.UserInventory->oBusket->Id = id; }; }
auto ChairOf(int id) { return [id](ConfigData& u) { u.UserInventory->oChair->Id = id; }; }
auto TransportOf(int id) { return [id](ConfigData& u) { u.UserProperty->TransportId = id; }; }

// Three chairs sold for coins, then the reward chair, whose row is item_9 although the chair
// itself has id 5.
const std::vector<std::string> kChairRows{"SHID_CHAIR2", "SHID_CHAIR3", "SHID_CHAIR4", "item_9"};

// Keeps the parts in the order given, which matters because the lists are compared row by row.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Ids 1 to 15 without the owned ones: leaving out 7 and 12 gives 13 rows.
std::vector<std::string> LuresBut(std::initializer_list<int> owned) {
  std::vector<std::string> rows;
  for (int id = 1; id <= 15; ++id) {
    if (std::find(owned.begin(), owned.end(), id) == owned.end()) rows.push_back("SHID_LURE" + std::to_string(id));
  }
  return rows;
}

// Three of the 24 ids drop out, which leaves 21 rows.
std::vector<std::string> OrdinaryRods() {
  std::vector<std::string> rows;
  for (int id = 1; id <= 24; ++id) {
    if (id % 8 != 0) rows.push_back("item_" + std::to_string(id));  // 8, 16 and 24 are premium
  }
  return rows;
}

// For baskets, chairs and transport, owning one step hides that step and those below it: chair 4
// leaves only item_9, chair 5 leaves no chair row. The trailer gives the same rows as the car. An
// owned lure disappears, while an owned rod stays on offer because a second one can be bought.
const ListCase kListCases[] = {
    {"NewPlayerOther", [](ConfigData&) {}, "btnBuyOther",
     Join({{"SHID_CAR1", "SHID_CAR2", "SHID_SADOK2", "item_1"}, kChairRows, {"SHID_KLIMA"}})},
    {"Basket2", Basket(2), "btnBuyOther", Join({{"SHID_CAR1", "SHID_CAR2", "item_1"}, kChairRows, {"SHID_KLIMA"}})},
    {"Basket3", Basket(3), "btnBuyOther", Join({{"SHID_CAR1", "SHID_CAR2"}, kChairRows, {"SHID_KLIMA"}})},
    {"Chair4", ChairOf(4), "btnBuyOther", {"SHID_CAR1", "SHID_CAR2", "SHID_SADOK2", "item_1", "item_9", "SHID_KLIMA"}},
    {"Chair5", ChairOf(5), "btnBuyOther", {"SHID_CAR1", "SHID_CAR2", "SHID_SADOK2", "item_1", "SHID_KLIMA"}},
    {"Bike", TransportOf(1), "btnBuyOther", Join({{"SHID_CAR2", "SHID_SADOK2", "item_1"}, kChairRows, {"SHID_KLIMA"}})},
    {"Car", TransportOf(2), "btnBuyOther", Join({{"SHID_SADOK2", "item_1"}, kChairRows, {"SHID_KLIMA"}})},
    {"Trailer", TransportOf(3), "btnBuyOther", Join({{"SHID_SADOK2", "item_1"}, kChairRows, {"SHID_KLIMA"}})},
    {"Klima", [](ConfigData& u) { u.UserInventory->HasKlima = true; }, "btnBuyOther",
     Join({{"SHID_CAR1", "SHID_CAR2", "SHID_SADOK2", "item_1"}, kChairRows})},
    {"OwnedLuresLeftOut", [](ConfigData&) {}, "btnBuyLure", LuresBut({7, 12})},
    {"OwnedRodsStillOffered", [](ConfigData&) {}, "btnBuyRods", OrdinaryRods()},
    {"ReelsButThePremiumOne", [](ConfigData&) {}, "btnBuyReels", {"item_1", "item_2", "item_3", "item_4", "item_5"}},
    {"Premium", [](ConfigData&) {}, "btnBuyPremium", {"item_5", "item_4"}},
    {"PremiumWithTheDepthMeter", [](ConfigData& u) { u.UserInventory->HasDepthmeter = true; }, "btnBuyPremium",
     {"item_4"}},
};

class ShopList : public Shop, public testing::WithParamInterface<ListCase> {};

TEST_P(ShopList, OffersWhatThePlayerDoesNotHave) {
  GetParam().setUp(User());
  OpenPart(GetParam().partButton);
  EXPECT_EQ(BuyRows(), GetParam().rows);
}

// The case name becomes part of the test's name, so it must be unique in the table and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Ownership, ShopList, testing::ValuesIn(kListCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Shop, BaitRowsShowThePackAndThePlayersStock) {
  Gear().aNazhivka[0].Count = 3;  // worms
  OpenPart("btnBuyNazhivka");
  // Groundbaits share this list and follow the baits: 29 + 5 = 34 rows.
  EXPECT_EQ(BuyRows().size(), ND::NazhivkaArray.size() + 5);
  EXPECT_EQ(RowText("item_1", "Description"), "amount: 50\n(You have 3)");
  // Without stock the second line of the description is left out altogether.
  EXPECT_EQ(RowText("item_3", "Description"), "amount: 50");
  EXPECT_EQ(RowText("item_1", "Price"), "1");
  EXPECT_EQ(Text(kBuyWrap + "item_1/Price").size(), 1u);
  EXPECT_FLOAT_EQ(Object(kBuyWrap + "item_1/Price").GetComponent<engine::Label>()->fontSize, engine::kBodyTextFloor);
  EXPECT_FLOAT_EQ(Object(kBuyWrap + "item_1").geometry.size.y, ShopScene::kBuyRowHeight);
  EXPECT_EQ(Text("Shop/oPanelBuy/txtShopPartName"), "BAIT");
}

struct RewardRowCase {
  int views;
  // Empty means that the label is not checked for this case.
  std::string adsCount;
  std::string priceReal;
  // Whether a tap on the row hands over the good.
  bool takes;
};

// The depth meter costs 150 views. At 149 the row asks for 150 - 149 = 1 more and a tap changes
// nothing; at 150 it reads "Free" and a tap takes the good and spends the views.
TEST_F(Shop, RewardRowsCompareTheViewsWithTheirPrice) {
  const RewardRowCase cases[] = {{149, "or after 1\nmore video\nads views", "", false}, {150, "", "Free", true}};
  for (const RewardRowCase& c : cases) {
    User().UserVideoAdsCnt = c.views;
    // The scene stays open for the second case; showing the part again is enough to compare the
    // new view count.
    if (!ShopController::Instance) Open("3_Shop");
    Controller().ShowShopPart(ShopController::SHOP_PART_PREMIUM, true);
    if (!c.adsCount.empty()) {
      EXPECT_EQ(RowText("item_5", "AdsCount"), c.adsCount) << c.views;
    }
    EXPECT_EQ(RowText("item_5", "PriceReal"), c.priceReal) << c.views;
    EXPECT_EQ(Object(kBuyWrap + "item_5/Title").GetComponent<engine::Label>()->color, Controller().myBlue);
    EXPECT_FALSE(Active(kBuyWrap + "item_5/Price"));
    TapRow(kBuyWrap + "item_5");
    EXPECT_EQ(Gear().HasDepthmeter, c.takes) << c.views;
    EXPECT_EQ(User().UserVideoAdsCnt, c.takes ? 0 : c.views);
    // A reward good is handed over by the row's tap itself, with no question asked.
    EXPECT_FALSE(Active("Shop/oConfirmWin"));
  }
}

// A reward good's row wears the gold card as drawn, every other row the plain
// one; both stay buttons of the family (a tint would flatten the card).
TEST_F(Shop, RewardRowsWearTheGoldCardAndTheOthersThePlainOne) {
  struct Part {
    const char* button;
    // The rows that must be gold; any other row found in the part has to be plain.
    std::vector<std::string> gold;
  };
  const Part parts[] = {{"btnBuyPremium", {"item_5", "item_4"}}, {"btnBuyOther", {"item_1", "item_9"}},
                        {"btnBuyRods", {}}};
  for (const Part& part : parts) {
    if (!ShopController::Instance) Open("3_Shop");
    // The part buttons belong to the parts menu, so each round returns there before its tap.
    Controller().ChangeShopMode(ShopController::SHOP_SHOW_PARTS);
    Tap(std::string("Shop/oPanelShopPart/") + part.button);
    const std::vector<std::string> rows = BuyRows();
    // An empty list would let the loop below pass without checking a single card.
    ASSERT_FALSE(rows.empty()) << part.button;
    for (const std::string& row : rows) {
      const bool gold = std::find(part.gold.begin(), part.gold.end(), row) != part.gold.end();
      const engine::Image* card = Object(kBuyWrap + row).GetComponent<engine::Image>();
      EXPECT_EQ(card->sprite, gold ? ShopScene::kRewardRowPicture : "sRowBg") << part.button << " " << row;
      EXPECT_EQ(qmtest::WhyNotOfTheButtonFamily(card), "") << part.button << " " << row;
    }
  }
  // The sprite comparison above only matches names and would pass even if the catalog had no such
  // picture.
  EXPECT_NE(assets::FindPicture(ShopScene::kRewardRowPicture), nullptr) << "the gold card has no art";
}

// Each good costs 150 views: 300 - 150 leaves just enough for the second, and 150 - 150 leaves 0.
TEST_F(Shop, ThreeHundredViewsTakeTwoGoodsInARow) {
  User().UserVideoAdsCnt = 300;
  OpenPart("btnBuyOther");
  TapRow(kBuyWrap + "item_1");  // the big keepnet
  EXPECT_EQ(Gear().oBusket->Id, 3);
  EXPECT_EQ(Gear().oBusket->Lenght, 4);
  EXPECT_EQ(Gear().oBusket->ShopId, 1);
  // The part is shown again from its top, its rows compared anew.
  EXPECT_EQ(Text("Shop/oPanelBuy/txtShopPartName"), "OTHER");
  TapRow(kBuyWrap + "item_9");  // the premium chair
  EXPECT_EQ(Gear().oChair->Id, 5);
  EXPECT_EQ(Gear().oChair->ComfortType, 10);
  EXPECT_EQ(User().UserVideoAdsCnt, 0);
  EXPECT_EQ(User().UserVideoAdsCnt, ConfigManager::ReadFromFile().UserVideoAdsCnt);  // saved at once
  EXPECT_EQ(ConfigManager::ReadFromFile().UserInventory->oChair->Id, 5);
  // The later purchase is the one at the front of the message list.
  EXPECT_EQ(GameManager::glMessage.front().Text, "You have successfully purchased " +
                                                     GameManager::GetTranslate("CHAIR_NAME_5") + "!");

  Controller().ShowShopPart(ShopController::SHOP_PART_PREMIUM, true);
  // The counter is back at 0, so the full 150 views are asked for again.
  EXPECT_EQ(RowText("item_4", "AdsCount"), "or after 150\nmore video\nads views");
  TapRow(kBuyWrap + "item_4");
  // A tap without enough views must not add a repair kit.
  EXPECT_EQ(User().UserRepairKitCount, 0);
}

TEST_F(Shop, PartFiveShowsTheBuyViewWithAnEmptyList) {
  OpenPart("btnBuyRods");
  Controller().ShowShopPart(ShopController::SHOP_PART_TRANSPORT, true);
  EXPECT_TRUE(BuyRows().empty());
  EXPECT_TRUE(Active("Shop/oPanelBuy"));
  // The heading is still that of the rods part opened before; showing this part does not replace
  // it.
  EXPECT_EQ(Text("Shop/oPanelBuy/txtShopPartName"), "RODS");
  EXPECT_FALSE(Active("Shop/oPanelShopPart/btnBuyTransport"));
}

// ---- buying

struct BuyCase {
  const char* name;
  const char* partButton;
  // A row's name under the buy wrap, or "#N" for its position as TapRow reads it.
  std::string row;
  // Also sets the player's coins: exactly this much for the purchase, one less for the refusal.
  float price;
  // Must be false on the starting record and true after the purchase; both suites' tests rely on
  // it.
  std::function<bool(const ConfigData&)> gained;
  // Rows that must have left the list after the purchase, such as the bike's row once the car is
  // bought.
  std::vector<std::string> rowsGone;
  std::vector<std::string> rowsKept;
  std::string what;  // the message's "{1}", a translation key
};

void PrintTo(const BuyCase& c, std::ostream* out) { *out << c.name; }

// The expected numbers include what a new player already has. The worms go from 50 to 100 with a
// pack of 50, the new lure is the third after two owned ones, the rod is the fourth and the reel
// the second. A reel's InvId is its place counted from 1, so index 1 holds 2.
const BuyCase kBuyCases[] = {
    {"Bait", "btnBuyNazhivka", "item_1", 1,
     [](const ConfigData& u) { return u.UserInventory->aNazhivka[0].Count == 100; }, {}, {"item_1"},
     ND::NazhivkaArray.ById(1).Name},
    // Row 30: the second groundbait, after the 29 baits.
    {"Groundbait", "btnBuyNazhivka", "#30", 1.5f,
     [](const ConfigData&) { return StaticUtils::GetPrikormCount(2) == 60; }, {}, {}, PrikormData::PrikormArray.ById(2).Name},
    {"Lure", "btnBuyLure", "SHID_LURE1", 3,
     [](const ConfigData& u) { return u.UserInventory->aLure.size() == 3 && u.UserInventory->aLure[2].Id == 1; },
     {"SHID_LURE1"}, {"SHID_LURE2"}, LD::LureArray.ById(1).Name},
    {"OwnedRodAgain", "btnBuyRods", "item_1", 4,
     [](const ConfigData& u) { return u.UserInventory->aRods.size() == 4 && u.UserInventory->aRods[3].Id == 1; }, {},
     {"item_1"}, RodData::RodArray.ById(1).Name},
    {"Reel", "btnBuyReels", "item_2", 12,
     [](const ConfigData& u) { return u.UserInventory->aReels.size() == 2 && u.UserInventory->aReels[1].InvId == 2; },
     {}, {}, ReelData::ReelArray.ById(2).Name},
    {"Car", "btnBuyOther", "SHID_CAR2", 650, [](const ConfigData& u) { return u.UserProperty->TransportId == 2; },
     {"SHID_CAR1", "SHID_CAR2"}, {}, TransportData::TransportArray.ById(2).Name},
    {"Bike", "btnBuyOther", "SHID_CAR1", 60, [](const ConfigData& u) { return u.UserProperty->TransportId == 1; },
     {"SHID_CAR1"}, {"SHID_CAR2"}, TransportData::TransportArray.ById(1).Name},
    {"Basket", "btnBuyOther", "SHID_SADOK2", 12,
     [](const ConfigData& u) { return u.UserInventory->oBusket->Id == 2 && u.UserInventory->oBusket->ShopId == 0; },
     {"SHID_SADOK2"}, {"item_1"}, BusketData::BusketArray.ById(2).Name},
    {"Chair", "btnBuyOther", "SHID_CHAIR3", 35, [](const ConfigData& u) { return u.UserInventory->oChair->Id == 3; },
     {"SHID_CHAIR3"}, {"SHID_CHAIR2"}, ChairData::ChairArray.ById(3).Name},
    {"Klima", "btnBuyOther", "SHID_KLIMA", 200, [](const ConfigData& u) { return u.UserInventory->HasKlima; },
     {"SHID_KLIMA"}, {}, "SHOP_KLIMA_NAME"},
};

class ShopBuy : public Shop, public testing::WithParamInterface<BuyCase> {};

TEST_P(ShopBuy, CoinsEqualToThePriceBuyTheRow) {
  const BuyCase& c = GetParam();
  // The exact price is the edge of what is affordable and must leave 0.
  User().UserMoney = c.price;
  OpenPart(c.partButton);
  TapRow(kBuyWrap + c.row);
  EXPECT_TRUE(Active("Shop/oConfirmWin"));
  // Drops the sounds made on the way here, so the next call returns only those of the confirming
  // tap.
  TakeSounds();
  Tap(kWindow + "btnConfirmYes");
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"Tap", "AddCoins"}));
  EXPECT_FLOAT_EQ(User().UserMoney, 0);
  EXPECT_TRUE(c.gained(User()));
  for (const std::string& gone : c.rowsGone) EXPECT_FALSE(Active(kBuyWrap + gone)) << gone;
  for (const std::string& kept : c.rowsKept) EXPECT_TRUE(Active(kBuyWrap + kept)) << kept;
  EXPECT_FALSE(Active("Shop/oConfirmWin"));
  const std::string message = "You have successfully purchased " + GameManager::GetTranslate(c.what) + "!";
  EXPECT_EQ(GameManager::glMessage.front().Text, message);
  ASSERT_FALSE(panel_.toasts.empty());
  EXPECT_EQ(panel_.toasts.back().text, message);
  EXPECT_TRUE(panel_.toasts.back().shop);
  // The spent coins must be in the saved record too, not only in memory.
  EXPECT_FLOAT_EQ(ConfigManager::ReadFromFile().UserMoney, 0);
}

TEST_P(ShopBuy, OneCoinShortIsRefusedAndTheWindowStays) {
  const BuyCase& c = GetParam();
  // For worms at 1 this leaves 0 coins, for the groundbait at 1.5 it leaves 0.5.
  User().UserMoney = c.price - 1;
  OpenPart(c.partButton);
  TapRow(kBuyWrap + c.row);
  Tap(kWindow + "btnConfirmYes");
  EXPECT_FLOAT_EQ(User().UserMoney, c.price - 1);
  // This also proves that the starting record does not meet the condition by itself, which would
  // make the purchase test empty.
  EXPECT_FALSE(c.gained(User()));
  EXPECT_TRUE(Active("Shop/oConfirmWin"));
  // "#N" is understood by TapRow only and is no object path, so such a row cannot be looked up
  // here.
  if (c.row[0] != '#') {
    EXPECT_TRUE(Active(kBuyWrap + c.row));
  }
  ASSERT_FALSE(panel_.toasts.empty());
  EXPECT_EQ(panel_.toasts.back().text, "You do not have enough coins for this purchase.");
}

INSTANTIATE_TEST_SUITE_P(Kinds, ShopBuy, testing::ValuesIn(kBuyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Shop, TheFifteenthLureClosesTheLureButton) {
  // Adds only what is missing, so the two lures owned from the start are not doubled and 14 are
  // held in the end.
  for (int id = 1; id <= 14; ++id) {
    if (!ShopController::HasLure(id)) {
      Lure lure;
      lure.Id = id;
      // Taken before the push, so the numbers run on from 1 without a gap.
      lure.InvId = static_cast<int>(Gear().aLure.size()) + 1;
      Gear().aLure.push_back(lure);
    }
  }
  User().UserMoney = 100;
  OpenPart("btnBuyLure");
  EXPECT_EQ(BuyRows(), std::vector<std::string>{"SHID_LURE15"});
  TapRow(kBuyWrap + "SHID_LURE15");
  Tap(kWindow + "btnConfirmYes");
  EXPECT_EQ(Gear().aLure.size(), 15u);
  // With nothing left to offer, the button disappears and the shop falls back to the parts menu
  // instead of showing an empty list.
  EXPECT_FALSE(Active("Shop/oPanelShopPart/btnBuyLure"));
  EXPECT_TRUE(Active("Shop/oPanelShopPart"));
  EXPECT_FALSE(Active("Shop/oPanelBuy"));
}

// ---- selling

TEST(ShopResale, TheWearTakesItsShareAndHalvesGoToEven) {
  // The price is the base times the share of wear left, rounded to a whole coin. Exact halves go
  // to the even neighbour: 2.5 gives 2, while 3.5 and 4.5 both give 4, so plain rounding up would
  // fail here.
  struct Case {
    bool rod;
    int id;  // base price
    float wear;
    int price;
  };
  const Case cases[] = {
      {true, 4, 12.5f, 35},   // 40 x 87.5 %
      {false, 3, 90, 2},      // 25 x 10 % = 2.5
      {false, 3, 86, 4},      // 25 x 14 % = 3.5
      {true, 2, 62.5f, 4},    // 12 x 37.5 % = 4.5
      {false, 1, 50, 3},
      {true, 7, 100, 0},
  };
  for (const Case& c : cases) {
    const int price = c.rod ? ShopController::GetPriceRod(c.id, c.wear) : ShopController::GetPriceReel(c.id, c.wear);
    EXPECT_EQ(price, c.price) << (c.rod ? "rod " : "reel ") << c.id << " at " << c.wear;
  }
}

// Half worn, the rod of base price 4 brings 4 x 50 % = 2 coins.
TEST_F(Shop, ARodIsSoldAtItsResalePriceAndTheListIsRebuilt) {
  Gear().aRods[0].Iznos = 50;  // the feeder rod, base price 4
  Open("3_Shop");
  Tap("Shop/btnSell");
  EXPECT_EQ(RowNames(kSellWrap).size(), 4u);  // three rods and the reel
  EXPECT_EQ(Text(kSellWrap + "/SellItem/Description"), "Wear 50.0%");
  EXPECT_EQ(Text(kSellWrap + "/SellItem/Price"), "2");
  // The path leads to the first sell row, which is the rod at index 0.
  ASSERT_TRUE(Run("tap " + kSellWrap + "/SellItem\ntap " + kWindow + "btnConfirmYes").ok);
  EXPECT_FLOAT_EQ(User().UserMoney, 2);
  ASSERT_EQ(Gear().aRods.size(), 2u);
  EXPECT_EQ(Gear().aRods[0].Id, 9);
  // The rods behind the sold one move up, and InvId has to follow the new place.
  EXPECT_EQ(Gear().aRods[0].InvId, 1);
  EXPECT_EQ(RowNames(kSellWrap).size(), 3u);
  EXPECT_EQ(GameManager::glMessage.front().Text,
            "You have successfully sold " + GameManager::GetTranslate(RodData::RodArray.ById(1).Name) + "!");
  EXPECT_EQ(ConfigManager::ReadFromFile().UserInventory->aRods.size(), 2u);
}

TEST_F(Shop, TheLastRodIsNeverSoldAndAWornOneIsPatchedUp) {
  // The two values stand on either side of the limit: 95 is above 90 and is brought down to 10,
  // while exactly 90 stays as it is.
  for (const float wear : {95.0f, 90.0f}) {
    while (Gear().aRods.size() > 1) Gear().aRods.erase(Gear().aRods.size() - 1);
    Gear().aRods[0].Iznos = wear;
    if (!ShopController::Instance) Open("3_Shop");
    Tap("Shop/btnSell");
    TakeSounds();
    ASSERT_TRUE(Run("tap " + kSellWrap + "/SellItem\ntap " + kWindow + "btnConfirmYes").ok);
    // The first two sounds belong to the row and to Yes; "Accept" replaces the "AddCoins" of a
    // completed deal.
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"Tap", "Tap", "Accept"}));
    EXPECT_EQ(Gear().aRods.size(), 1u);
    EXPECT_FLOAT_EQ(User().UserMoney, 0);
    EXPECT_EQ(GameManager::glMessage.front().Text, "You cannot sell your only rod or reel.");
    const char* shown = wear > 90 ? "Wear 10.0%" : "Wear 90.0%";
    EXPECT_EQ(Text(kSellWrap + "/SellItem/Description"), shown) << wear;
    // The patched wear must also reach the saved record.
    EXPECT_FLOAT_EQ(ConfigManager::ReadFromFile().UserInventory->aRods[0].Iznos, wear > 90 ? 10 : 90);
  }
}

TEST_F(Shop, OnlyPremiumGearLeavesNothingToSell) {
  // Changing ShopId alone is enough to keep a rod or reel out of the sell list, whatever its id
  // and wear.
  for (Rod& rod : Gear().aRods) rod.ShopId = 3;
  for (Reel& reel : Gear().aReels) reel.ShopId = 2;
  Open("3_Shop");
  Tap("Shop/btnSell");
  EXPECT_EQ(Text("Shop/oPanelSell/txtNoItems"), "You have nothing to sell.");
  EXPECT_TRUE(RowNames(kSellWrap).empty());
}

// A refused purchase leaves its choice set; a later view must not let Yes act on it.
TEST_F(Shop, AStaleBuyChoiceNeverRidesOnASale) {
  OpenPart("btnBuyRods");
  TapRow(kBuyWrap + "item_7");  // 200 coins, the player has none
  Tap(kWindow + "btnConfirmYes");
  EXPECT_EQ(Controller().SelectedRodId, 7);
  EXPECT_TRUE(Active("Shop/oConfirmWin"));

  Controller().ChangeShopMode(ShopController::SHOP_SHOW_SELL);  // a view change
  EXPECT_EQ(Controller().SelectedRodId, 0);
  // Enough for the rod of 200 coins, so an unwanted purchase would go through and show in the
  // balance.
  User().UserMoney = 500;
  Controller().SelectedRodId = 7;  // as if the view change had kept it
  ASSERT_TRUE(Run("tap " + kWindow + "btnConfirmNo").ok);
  // Set again after No, so that the sale begins with a leftover choice whatever No did to it.
  Controller().SelectedRodId = 7;
  ASSERT_TRUE(Run("tap " + kSellWrap + "/SellItem\ntap " + kWindow + "btnConfirmYes").ok);
  EXPECT_EQ(Gear().aRods.size(), 2u);      // the chosen rod was sold
  // Had the leftover purchase gone through as well, its 200 coins would be missing from this sum.
  EXPECT_FLOAT_EQ(User().UserMoney, 504);  // at its price of 4, and nothing bought
  EXPECT_EQ(Gear().aRods[0].Id, 9);
}

// ---- the free bait and the video check

TEST_F(Shop, TheFortySecondCheckOffersFreeBaitOverThePartsMenu) {
  Open("3_Shop");
  EXPECT_FALSE(Active("Shop/oPanelShopPart/btnShowVideoAds"));
  EXPECT_EQ(Text("Shop/oPanelShopPart/txtMsgAfterVideoAds"), "Watch a short video and get free bait.");
  VideoReady(true);
  // A video is ready from the start, yet the button waits for the check at 40 seconds: hidden
  // after 39, shown after 39 + 2 = 41.
  Engine().RunForSeconds(39);
  EXPECT_FALSE(Active("Shop/oPanelShopPart/btnShowVideoAds"));
  Engine().RunForSeconds(2);
  EXPECT_TRUE(Active("Shop/oPanelShopPart/btnShowVideoAds"));
  EXPECT_FALSE(Active("Shop/oPanelShopPart/txtMsgAfterVideoAds"));

  Tap("Shop/oPanelShopPart/btnShowVideoAds");
  EXPECT_EQ(VideosShown(), 1);
  // Marks the video as started from the shop.
  EXPECT_TRUE(GameManager::bLastRewardVideoFromShop);
  EXPECT_FALSE(Active("Shop/oPanelShopPart/btnShowVideoAds"));
  EXPECT_EQ(Text("Shop/oPanelShopPart/txtMsgAfterVideoAds"), "The video is loading, please wait...");

  // The advert layer's reward, on the live shop.
  std::map<int, int> before;
  // Remembers the stock because the reward's kind is drawn at random and can only be found by
  // comparison.
  for (const Nazhivka& bait : Gear().aNazhivka) before[bait.Id] = bait.Count;
  ShopController::Instance->GetBaitReward();
  int changed = 0;
  for (const Nazhivka& bait : Gear().aNazhivka) {
    // A bait that was not in the list before reads as 0 from the map, so a newly added one counts
    // as a gain of 5.
    if (bait.Count == before[bait.Id]) continue;
    ++changed;
    EXPECT_EQ(bait.Count - before[bait.Id], 5);
    EXPECT_EQ(Object("Shop/oPanelShopPart/imgPrize").GetComponent<engine::Image>()->sprite,
              GameManager::GetBaitSprite(bait.Id));
    EXPECT_EQ(Text("Shop/oPanelShopPart/txtMsgAfterVideoAds"),
              "You received 5 pieces of bait \"" + GameManager::GetTranslate(ND::NazhivkaArray.ById(bait.Id).Name) +
                  "\" for viewing an advertisement, try again later");
  }
  // The 5 pieces must all be of one kind.
  EXPECT_EQ(changed, 1);
  EXPECT_TRUE(Active("Shop/oPanelShopPart/imgPrize"));

  // A view change hides the offer until the next check finds a video.
  Tap("Shop/oPanelShopPart/btnBuyRods");
  Tap("Shop/oPanelBuy/btnBack");
  EXPECT_FALSE(Active("Shop/oPanelShopPart/btnShowVideoAds"));
}

// A new player in the shop with the game's own stand-in ad service: the
// layer starts up by itself, the video button appears, and the placeholder's
// buttons decide the reward.
TEST_F(Shop, AVideoOfTheStandInServicePaysWhenWatchedToTheEndAndNotWhenClosed) {
  // Installed before the scene opens, in place of the service the fixture set up.
  ads::AdMediationService::Set(std::make_shared<LocalAdMediation>());
  Open("3_Shop");
  // Sums over all kinds, since which bait the reward adds is random.
  auto baits = [this] {
    int n = 0;
    for (const Nazhivka& bait : Gear().aNazhivka) n += bait.Count;
    return n;
  };
  const int before = baits();
  const int views = User().UserVideoAdsCnt;
  // The wait of 42 seconds passes the check at 40, and the half second after the placeholder's
  // button leaves time for the reward to arrive.
  auto result = Run(
      "wait 42\n"
      "expect-active Shop/oPanelShopPart/btnShowVideoAds\n"
      "tap Shop/oPanelShopPart/btnShowVideoAds\n"
      "expect-active AdStandIn/FullScreen\n"
      "tap AdStandIn/FullScreen/WatchedToTheEnd\n"
      "wait 0.5\n"
      "expect-hidden Shop/oPanelShopPart/btnShowVideoAds\n"
      "expect-active Shop/oPanelShopPart/imgPrize\n");
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(baits(), before + 5);
  EXPECT_EQ(User().UserVideoAdsCnt, views + 1);
  // A search from position 0 that returns 0 means the text starts this way; the bait's name after
  // it varies.
  EXPECT_EQ(Text("Shop/oPanelShopPart/txtMsgAfterVideoAds").rfind("You received 5 pieces of bait \"", 0), 0u);

  // The next video is ordered after the reward; closed early, it pays nothing.
  result = Run(
      "wait 41\n"
      "tap Shop/oPanelShopPart/btnShowVideoAds\n"
      "tap AdStandIn/FullScreen/Close\n"
      "wait 0.5\n");
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(Engine().Find("AdStandIn/FullScreen"), nullptr);
  EXPECT_EQ(baits(), before + 5);
  // A video closed early does not count as a view either, so it brings no reward good nearer.
  EXPECT_EQ(User().UserVideoAdsCnt, views + 1);
}

TEST(ShopBaitReward, EveryBaitComesWithEqualChanceAndNoScreenIsNeeded) {
  qmtest::KeptUserData kept;
  GameManager::gUserData.UserLanguage = "EN";
  // A newly built inventory, so that the counts below come from the draws alone.
  GameManager::gUserData.UserInventory.emplace();
  // The fixed seed repeats the same draws in each run, so the limits below cannot fail by chance.
  StaticUtils::UseRandomSeed(19);
  // 29 baits at 200 draws each make 5800 draws.
  constexpr int kDraws = 29 * 200;
  for (int i = 0; i < kDraws; ++i) ShopController::GiveBaitReward();
  const auto& baits = GameManager::gUserData.UserInventory->aNazhivka;
  EXPECT_EQ(baits.size(), ND::NazhivkaArray.size());  // the first and the last id among them
  int total = 0;
  for (const Nazhivka& bait : baits) {
    EXPECT_EQ(bait.Count % 5, 0);
    // The limits allow 60 draws either way. The usual spread around 200 is about 14, so an even
    // draw stays well inside, while a bait with half or double the chance falls out.
    EXPECT_GT(bait.Count, 5 * 140) << bait.Id;  // 200 draws each expected
    EXPECT_LT(bait.Count, 5 * 260) << bait.Id;
    total += bait.Count;
  }
  // 5 x 5800 = 29000 pieces: each draw must pay in full, whichever bait it picks.
  EXPECT_EQ(total, 5 * kDraws);
}

}  // namespace
