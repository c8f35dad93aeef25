// The market played through the scripted driver: the list and its captions,
// a single sale, selling everything with and without the video, the
// tutorial's first sale, and the reward's record part with no screen live.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "base/MarketController.h"
#include "catalogs/FD.h"
#include "engine/Log.h"
#include "locations/LocationsData.h"
#include "persistence/ConfigManager.h"
#include "rules/FishEconomics.h"
#include "rules/NumberFormat.h"
#include "rules/UnitLabels.h"

namespace {

const std::string kWindow = "Market/oConfirmWindows/bg_layer/bg_panel/";

// Ids need to be unique within one store only. The tests give keepnet and trunk items the same
// ids, and SelectedMarketItemFromCar tells the two apart.
SadokItem Kept(int id, int fishId, float length, bool trophy = false) {
  SadokItem item;
  item.Id = id;
  item.FishId = fishId;
  item.FishLenght = length;
  item.IsGross = trophy;
  return item;
}

// Replaces whatever the store held and keeps its count and length sum in step with the items.
// Lengths 20 and 30 give a count of 2 and a sum of 50. A test that adds items by hand has to
// update both totals itself.
void Keep(std::optional<Sadok>& store, std::vector<SadokItem> items) {
  store.emplace();
  for (const SadokItem& item : items) {
    store->aItems.push_back(item);
    store->FishCount += 1;
    store->FishLenghtSum += item.FishLenght;
  }
}

// A species that is not caught at the home base, whose trophy-length price
// is a whole divisor of 100, so a keepnet of them can be worth exactly 100.
const Fish& HundredthFish() {
  const std::vector<int> local = StaticUtils::GetLocationFish(1);
  for (const Fish& fish : FD::FishArray) {
    const bool atHome = std::find(local.begin(), local.end(), fish.Id) != local.end();
    const float b = fish.BasePrice;
    // The price must be a whole number that divides 100: 20 passes, 30 leaves a remainder and 12.5
    // fails the cast. Testing b >= 5 first keeps zero away from the modulus and limits the keepnet
    // to 20 fish.
    if (!atHome && b >= 5 && b == static_cast<float>(static_cast<int>(b)) && 100 % static_cast<int>(b) == 0) {
      return fish;
    }
  }
  // The function returns a reference and has nothing valid to return here, so a catalogue without
  // such a species fails loudly.
  throw std::logic_error("no species for the 100-coin keepnet");
}

class Market : public qmtest::ScreenTest {
 protected:
  // Runs before the test body and so before the screen opens. Fixing the day keeps prices the same
  // whatever day the tests run on.
  Market() {
    User().UserTutorial = false;
    GameManager::iGameDayOfWeek = 0;  // no weekday bonus
    LocationsData::LoadCurrentLocation();
  }
  // Needs an open market, as it dereferences the live instance.
  MarketController& Controller() { return *MarketController::Instance.Get(); }
  // Returns the rows in child order, which is the order of the list. The pointers are good until
  // the list is next rebuilt, so the tests call this again after a sale.
  std::vector<engine::GameObject*> Rows() {
    std::vector<engine::GameObject*> rows;
    engine::GameObject& wrap = Object("Market/MarketList/marketWrap");
    for (std::size_t i = 0; i < wrap.ChildCount(); ++i) {
      // A destroyed row can still be counted among the children, so without this check the rows
      // replaced after a sale would be included.
      if (!wrap.Child(i).IsDestroyed()) rows.push_back(&wrap.Child(i));
    }
    return rows;
  }
  // There is no null check: the row must have a child of this name that carries a Label.
  static std::string RowText(engine::GameObject* row, const char* child) {
    return row->Find(child)->GetComponent<engine::Label>()->text;
  }
  void Tap(const std::string& path) {
    const auto result = Run("tap " + path);
    ASSERT_TRUE(result.ok) << result.message;
  }
  // A keepnet of fish worth 100.00 in all.
  void HundredInTheKeepnet() {
    const Fish& fish = HundredthFish();
    std::vector<SadokItem> items;
    // The number of fish follows from the price: a species at 20 gives 100 / 20 = 5 fish of trophy
    // length, with ids from 1.
    for (int i = 0; i < 100 / static_cast<int>(fish.BasePrice); ++i) items.push_back(Kept(i + 1, fish.Id, fish.GrossLength));
    Keep(User().UserSadok, items);
  }
};

TEST_F(Market, ListsTheNewestFishFirstTheKeepnetBeforeTheTrunk) {
  const auto& fish = FD::FishArray;
  Keep(User().UserSadok, {Kept(1, 1, 20), Kept(2, 2, 30), Kept(3, 3, fish.ById(3).GrossLength + 1, true)});
  Keep(User().UserCarTrunk, {Kept(1, 4, 25), Kept(2, 5, 35)});
  Open("3_Market");
  const auto rows = Rows();
  ASSERT_EQ(rows.size(), 5u);
  // These are species ids in the expected order: the keepnet backwards (3, 2, 1), then the trunk
  // backwards (5, 4).
  const int order[] = {3, 2, 1, 5, 4};
  float total = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(RowText(rows[i], "Text"), GameManager::GetTranslate(fish.ById(order[i]).Name)) << i;
  }
  // The expected total is added up fish by fish, keepnet first, from the same price function that
  // the rows are compared with.
  for (const SadokItem& item : User().UserSadok->aItems) total += StaticUtils::GetPrice(item.FishId, item.FishLenght);
  for (const SadokItem& item : User().UserCarTrunk->aItems) total += StaticUtils::GetPrice(item.FishId, item.FishLenght);
  EXPECT_EQ(RowText(rows[3], "Size"), StaticUtils::PrintLength(35) + " / " + StaticUtils::PrintWeight(5, 35));
  EXPECT_EQ(RowText(rows[3], "Price"), StaticUtils::FormatNumber(StaticUtils::GetPrice(5, 35), "0.00"));
  EXPECT_EQ(rows[3]->Find("Image")->GetComponent<engine::Image>()->sprite, GameManager::GetFishSprite(5));
  // The trophy's name is blue, while an ordinary fish's is dark gray.
  EXPECT_EQ(rows[0]->Find("Text")->GetComponent<engine::Label>()->color, (engine::Color{4 / 255.f, 72 / 255.f, 180 / 255.f, 1}));
  EXPECT_EQ(rows[1]->Find("Text")->GetComponent<engine::Label>()->color, (engine::Color{50 / 255.f, 50 / 255.f, 50 / 255.f, 1}));
  EXPECT_EQ(Text("Market/btnSaleAll/Text"), "Sell all the fish for " + StaticUtils::FormatNumber(total, "0.00"));
  // The video adds 30 percent to the total, so fish worth 100.00 would be offered at 130.00.
  EXPECT_EQ(Text("Market/btnSaleAllAds/Text"),
            "Sell all fish for " + StaticUtils::FormatNumber(total + total * 0.3f, "0.00") + " (viewing video ads)");
  EXPECT_EQ(Text("Market/txtMarketComment"), "Sell your catch here.\nPrices change from day to day.");
  EXPECT_FALSE(Active("Market/txtNoMarketItem"));
}

TEST_F(Market, ASingleSalePaysThePriceOfNowAndStays) {
  Keep(User().UserSadok, {Kept(1, 1, 20), Kept(2, 2, 30)});
  User().UserMoney = 10;
  Open("3_Market");
  EXPECT_FALSE(Active("Market/oConfirmWindows"));
  const std::string shownPrice = RowText(Rows()[1], "Price");
  ASSERT_TRUE(Run("tap Market/MarketList/marketWrap/MarketItem").ok);  // the first row: fish 2
  EXPECT_TRUE(Active("Market/oConfirmWindows"));
  const std::string name = GameManager::GetTranslate(FD::FishArray.ById(2).Name);
  // The window names fish 2, which shows that the tap reached the newest fish, at the top of the
  // list.
  EXPECT_EQ(Text(kWindow + "Comment"), name + " " + StaticUtils::PrintLength(30) + " / " + StaticUtils::PrintWeight(2, 30));
  EXPECT_EQ(Controller().SelectedMarketItemId, 2);
  EXPECT_FALSE(Controller().SelectedMarketItemFromCar);

  GameManager::iGameDayOfWeek = 6;  // the price has gone up since the list was built
  // Worked out after the day changed, so it differs from the price in the row. The sale has to pay
  // this one, not the one shown when the list was built.
  const float now = StaticUtils::GetPrice(2, 30);
  TakeSounds();
  Tap(kWindow + "btnYes");
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"AddCoins"});
  EXPECT_FLOAT_EQ(User().UserMoney, 10 + now);
  EXPECT_EQ(User().UserSadok->FishCount, 1);
  // The store held 20 + 30 = 50, and taking out the fish of 30 leaves 20 in the length sum.
  EXPECT_FLOAT_EQ(User().UserSadok->FishLenghtSum, 20);
  ASSERT_EQ(User().UserSadok->aItems.size(), 1u);
  EXPECT_EQ(User().UserSadok->aItems[0].Id, 1);
  EXPECT_FALSE(Active("Market/oConfirmWindows"));
  EXPECT_EQ(Rows().size(), 1u);
  EXPECT_EQ(GameManager::GetCurrentSceneName(), "3_Market");
  EXPECT_EQ(ConfigManager::ReadFromFile().UserSadok->FishCount, 1);

  // The last fish sold singly leaves the player on an empty market.
  ASSERT_TRUE(Run("tap Market/MarketList/marketWrap/MarketItem\ntap " + kWindow + "btnYes").ok);
  EXPECT_EQ(Text("Market/txtNoMarketItem"), "You have no fish to sell.");
  EXPECT_FALSE(Active("Market/btnSaleAll"));
  EXPECT_FALSE(Active("Market/txtMarketComment"));
  EXPECT_EQ(GameManager::GetCurrentSceneName(), "3_Market");
  EXPECT_NE(shownPrice, "");
}

// Lengths whose float sum, taken out newest first, falls below zero by plain
// subtraction: the stores sold empty one fish at a time hold 0 exactly, and
// the next start takes the record as saved, the sales kept.
TEST_F(Market, SingleSalesThatEmptyBothStoresLeaveExactlyZeroAndSurviveARestart) {
  Keep(User().UserSadok, {Kept(1, 1, 41.6f), Kept(2, 2, 24.3f), Kept(3, 3, 11.3f)});
  Keep(User().UserCarTrunk, {Kept(1, 4, 53.2f), Kept(2, 5, 94.8f), Kept(3, 6, 94.9f)});
  // A quarter is exact both in binary and in the two decimals of the file, so the starting balance
  // adds no rounding of its own.
  User().UserMoney = 0.25f;
  ConfigManager::SaveConfig();
  Open("3_Market");
  // Six sales for three fish in each store. Each takes the top row, so the keepnet empties before
  // the trunk.
  for (int sale = 0; sale < 6; ++sale) {
    ASSERT_TRUE(Run("tap Market/MarketList/marketWrap/MarketItem\ntap " + kWindow + "btnYes").ok) << sale;
    for (const auto* store : {&User().UserSadok, &User().UserCarTrunk}) EXPECT_GE((*store)->FishLenghtSum, 0) << sale;
  }
  for (const auto* store : {&User().UserSadok, &User().UserCarTrunk}) {
    EXPECT_TRUE((*store)->aItems.empty());
    EXPECT_EQ((*store)->FishCount, 0);
    // Compared exactly on purpose: a tiny remainder, above or below zero, would fail here.
    EXPECT_EQ((*store)->FishLenghtSum, 0.0f);
  }
  // The saved form of the record is taken before the reload, so that one comparison covers all it
  // holds.
  const std::string live = ConfigManager::ZipData(User());
  const float money = User().UserMoney;
  EXPECT_GT(money, 0.25f);
  // Cleared so that the two log checks below see messages from the reload alone.
  engine::Log::Clear();
  const ConfigData restarted = ConfigManager::LoadOrCreateConfig();
  EXPECT_EQ(ConfigManager::ZipData(restarted), live);
  EXPECT_NEAR(restarted.UserMoney, money, 0.005);  // the file keeps coins to the hundredth
  EXPECT_FALSE(engine::Log::Contains("cannot be read"));
  EXPECT_FALSE(engine::Log::Contains("repaired"));
}

TEST_F(Market, NoClosesTheWindowAndSellsNothing) {
  Keep(User().UserSadok, {Kept(1, 1, 20)});
  Open("3_Market");
  ASSERT_TRUE(Run("tap Market/MarketList/marketWrap/MarketItem\ntap " + kWindow + "btnNo").ok);
  EXPECT_FALSE(Active("Market/oConfirmWindows"));
  EXPECT_EQ(User().UserSadok->aItems.size(), 1u);
  EXPECT_FLOAT_EQ(User().UserMoney, 0);
}

struct SaleAllCase {
  const char* name;
  // Chooses the way in: true calls SaleAll directly with the bonus, false presses the button on
  // the screen.
  bool reward;
  // The payment without the starting coin: 100 by the button, and 100 * 1.3 = 130 with the bonus.
  float paid;
  const char* message;
};

class MarketSaleAll : public Market, public testing::WithParamInterface<SaleAllCase> {};

TEST_P(MarketSaleAll, PaysTheSumAndGoesToTheBase) {
  HundredInTheKeepnet();
  // A balance other than zero shows that the payment is added to the coins and does not replace
  // them.
  User().UserMoney = 1;
  Open("3_Market");
  EXPECT_EQ(Text("Market/btnSaleAll/Text"), "Sell all the fish for 100.00");
  TakeSounds();
  if (GetParam().reward) {
    Controller().SaleAll(true);  // as the advert layer calls it
  } else {
    Tap("Market/btnSaleAll");
  }
  // The coin sound belongs to the button sale; the rewarded sale plays none.
  EXPECT_EQ(TakeSounds(), GetParam().reward ? std::vector<std::string>{} : std::vector<std::string>{"AddCoins"});
  EXPECT_FLOAT_EQ(User().UserMoney, 1 + GetParam().paid);
  EXPECT_TRUE(User().UserSadok->aItems.empty());
  EXPECT_EQ(GameManager::glMessage.front().Text, GetParam().message);
  EXPECT_EQ(GameManager::GetCurrentSceneName(), "2_FishingBase");
  EXPECT_FLOAT_EQ(ConfigManager::ReadFromFile().UserMoney, 1 + GetParam().paid);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, MarketSaleAll,
    testing::Values(SaleAllCase{"Button", false, 100, "You have sold all the fish.\n100.00 coins earned."},
                    SaleAllCase{"Video", true, 130, "You have sold all the fish.\n130.00 coins earned."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Market, TrunkOnlyFishAreSoldAndTheKeepnetIsRenewed) {
  Keep(User().UserCarTrunk, {Kept(7, 2, 30)});
  User().UserSadok.reset();  // an absent keepnet counts as empty
  Open("3_Market");
  ASSERT_EQ(Rows().size(), 1u);
  Tap("Market/btnSaleAll");
  EXPECT_FLOAT_EQ(User().UserMoney, StaticUtils::GetPrice(2, 30));
  // Selling everything leaves an empty keepnet in place of the absent one, so the record has a
  // store again.
  ASSERT_TRUE(User().UserSadok.has_value());
  EXPECT_EQ(User().UserSadok->FishCount, 0);
  EXPECT_TRUE(User().UserCarTrunk->aItems.empty());
}

TEST_F(Market, AnAbsentKeepnetAndTrunkShowAnEmptyMarket) {
  User().UserSadok.reset();
  User().UserCarTrunk.reset();
  // With a video ready, the lack of fish is what keeps the video button hidden.
  VideoReady(true);
  Open("3_Market");
  EXPECT_EQ(Text("Market/txtNoMarketItem"), "You have no fish to sell.");
  EXPECT_FALSE(Active("Market/btnSaleAll"));
  EXPECT_FALSE(Active("Market/btnSaleAllAds"));
}

TEST_F(Market, TheFirstSaleOfTheTutorialEndsIt) {
  User().UserTutorial = true;
  User().UserMoney = 0;
  Keep(User().UserSadok, {Kept(1, 1, 20)});
  // Left waiting on purpose: the size of 1 checked below proves that the tutorial's message
  // replaces earlier ones, the usual sale message included.
  GameManager::CreateMessage("an earlier message");
  Open("3_Market");
  EXPECT_TRUE(Active("Market/oTutHand"));
  // Long enough for the timed check to run, so the hand is still there because the player has no
  // coins, not because nothing has looked yet.
  Engine().RunForSeconds(1.5);
  EXPECT_TRUE(Active("Market/oTutHand"));  // no coins yet
  Tap("Market/btnSaleAll");
  ASSERT_EQ(GameManager::glMessage.size(), 1u);
  EXPECT_EQ(GameManager::glMessage[0].Text, "Well done! You have sold your first catch. Good luck on the water!");
  EXPECT_FALSE(User().UserTutorial);
  // The end of the tutorial is saved as well, so it does not come back at the next start.
  EXPECT_FALSE(ConfigManager::ReadFromFile().UserTutorial);
  EXPECT_EQ(GameManager::GetCurrentSceneName(), "2_FishingBase");
}

TEST_F(Market, TheTutorialHandGoesOnceThePlayerHasCoins) {
  User().UserTutorial = true;
  // Two fish, so that one is left after the sale. A single sale brings coins without leaving the
  // market, where the hand can then be seen to go.
  Keep(User().UserSadok, {Kept(1, 1, 20), Kept(2, 1, 21)});
  Open("3_Market");
  ASSERT_TRUE(Run("tap Market/MarketList/marketWrap/MarketItem\ntap " + kWindow + "btnYes").ok);
  Engine().RunForSeconds(1.1);
  EXPECT_FALSE(Active("Market/oTutHand"));
}

struct VideoButtonCase {
  bool keepnetFish;
  // Written straight to the trunk's FishCount, with no items behind it.
  int trunkCount;
  bool ready;
  bool shown;
};

TEST_F(Market, TheVideoButtonNeedsFishAndAReadyVideo) {
  // Fish in either store will do, but a ready video is needed too: without one, or with both
  // stores empty, the button stays hidden.
  const VideoButtonCase cases[] = {
      {true, 0, true, true}, {true, 0, false, false}, {false, 0, true, false}, {false, 1, true, true}};
  for (const VideoButtonCase& c : cases) {
    User().UserSadok.emplace();
    if (c.keepnetFish) Keep(User().UserSadok, {Kept(1, 1, 20)});
    User().UserCarTrunk.emplace();
    User().UserCarTrunk->FishCount = c.trunkCount;
    VideoReady(c.ready);
    // The screen opens for the first case and stays open. Later cases change the record underneath
    // it, so the button has to follow while the market is showing.
    if (!MarketController::Instance) Open("3_Market");
    Engine().RunForSeconds(1.1);
    EXPECT_EQ(Active("Market/btnSaleAllAds"), c.shown) << c.keepnetFish << c.trunkCount << c.ready;
  }
  VideoReady(true);
  // The last case left a trunk count of 1, so the button is still on screen to be pressed.
  Tap("Market/btnSaleAllAds");
  EXPECT_EQ(VideosShown(), 1);
  EXPECT_FALSE(GameManager::bLastRewardVideoFromShop);
}

// The market's video through the advert layer: watched to the end, the sale
// with its bonus 0.1 s later, counted and saved, and the way back to the base.
TEST_F(Market, AVideoWatchedToTheEndSellsEverythingWithTheBonus) {
  HundredInTheKeepnet();
  User().UserTutorial = false;
  Open("3_Market");
  Engine().RunForSeconds(27);  // the layer's own start-up attaches it to the service
  VideoReady(true);
  Engine().RunForSeconds(1.1);
  // Read before the video, so the test checks an increase of one whatever the starting count.
  const int views = User().UserVideoAdsCnt;
  // Added up before the sale, since selling empties the keepnet and leaves nothing to price.
  float worth = 0;
  for (const SadokItem& fish : User().UserSadok->aItems) worth += StaticUtils::GetPrice(fish.FishId, fish.FishLenght);
  Tap("Market/btnSaleAllAds");
  ASSERT_EQ(VideosShown(), 1);
  adverts_.service->Close(ads::AdType::Rewarded);
  // Two frames of 1/30 s come to about 0.07 s, still inside the delay, so the coins must not have
  // arrived yet.
  Engine().RunFrames(2);
  EXPECT_FLOAT_EQ(User().UserMoney, 0);  // paid 0.1 s after the completion
  Engine().RunForSeconds(0.2);
  // The tolerance allows for the order in which the float prices are added and multiplied.
  EXPECT_NEAR(User().UserMoney, worth * 1.3f, 0.01);
  EXPECT_EQ(User().UserVideoAdsCnt, views + 1);
  EXPECT_EQ(ConfigManager::ReadFromFile().UserVideoAdsCnt, views + 1);
  EXPECT_EQ(adverts_.service->Count("load", "rewarded"), 2);  // the start-up's and the next video's
  Engine().RunForSeconds(1);
  EXPECT_EQ(GameManager::GetCurrentSceneName(), "2_FishingBase");
}

// A video finished after its screen has gone still pays.
TEST_F(Market, TheRewardsRecordPartNeedsNoScreen) {
  HundredInTheKeepnet();
  // A condition of the test: with a market live, the sale would not prove that it can do without
  // one.
  ASSERT_FALSE(MarketController::Instance);
  // The static part sells, saves and leaves the message by itself, and returns the coins paid: 100
  // with the bonus makes 130.
  EXPECT_FLOAT_EQ(MarketController::SellAllKeptFish(true), 130);
  EXPECT_FLOAT_EQ(User().UserMoney, 130);
  EXPECT_TRUE(User().UserSadok->aItems.empty());
  EXPECT_EQ(GameManager::glMessage.front().Text, "You have sold all the fish.\n130.00 coins earned.");
  EXPECT_FLOAT_EQ(ConfigManager::ReadFromFile().UserMoney, 130);
  // Changing the scene is not part of this function, so a player who is elsewhere stays there,
  // unlike after SaleAll.
  EXPECT_EQ(GameManager::GetCurrentSceneName(), "1_Menu");
}

}  // namespace
