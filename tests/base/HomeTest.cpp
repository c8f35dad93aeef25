// The home walked as a player would: resting, a day more of stay, the house
// and the kitchen's soups.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseFixture.h"
#include "base/HomeController.h"
#include "catalogs/FD.h"
#include "engine/Log.h"
#include "locations/LocationsData.h"
#include "rules/Trips.h"
#include "text/FillPlaceholders.h"

namespace {

const std::string& T(std::string_view key) { return GameManager::GetTranslate(key); }

// The parameterized fixtures ContinueTrip and Kitchen derive from this one and prepare their
// records through the same AtHome.
class HomeTest : public qmtest::BaseScreenTest {
 protected:
  // The record as `prepare` leaves it is saved, then the home opens.
  void AtHome(const std::function<void(ConfigData&)>& prepare = {}) {
    Launch();
    GameManager::gUserData.UserTutorial = false;
    // An empty function tests as false and is skipped, since calling it would throw.
    if (prepare) prepare(GameManager::gUserData);
    // Saving here makes the stored record equal to the live one when the scene opens. Tests can
    // then tell from Saved whether the home has written anything since.
    ConfigManager::SaveConfig();
    Open("3_Home");
  }
  engine::ParticleEffect& RestEffect() { return *At("Home/psRest")->GetComponent<engine::ParticleEffect>(); }
};

TEST_F(HomeTest, RestFromAHundredTakesThirtyNineStepsWithTheClimateUnitAndSeventySevenWithout) {
  for (const bool klima : {true, false}) {
    SCOPED_TRACE(klima);
    AtHome([klima](ConfigData& d) {
      d.UserTiredness = 100;
      d.UserInventory->HasKlima = klima;
    });
    EXPECT_EQ(Shown("Home/oBtnBG/oKlima"), klima);
    // The steps are one second apart and the first falls at second 0, so 39 steps end at second 38
    // and 77 steps at second 76.
    const double lastStep = klima ? 38 : 76;  // seconds after the first, which comes at once
    ASSERT_TRUE(Run("tap Home/oBtnBG/Buttons/btnRest\n").ok);
    EXPECT_TRUE(RestEffect().IsPlaying());
    EXPECT_FALSE(Shown("Home/oBtnBG"));
    EXPECT_FALSE(Shown("Home/btnClose"));
    Engine().Time().SetTimeScale(0);  // real seconds: a stopped game clock does not hold the rest
    // Stops half a second short of the last step, where some fatigue must still be left.
    Engine().RunForSeconds(lastStep - 0.5);
    EXPECT_GT(GameManager::gUserData.UserTiredness, 0);
    EXPECT_EQ(Saved().UserTiredness, 100);  // nothing saved between the first step and the last
    engine::ParticleEffect& effect = RestEffect();
    // Goes frame by frame and stops in the very frame that brings fatigue to 0, so the checks
    // below see the home before the scene changes. The limit of 30 frames ends the loop even if 0
    // is never reached.
    for (int i = 0; i < 30 && GameManager::gUserData.UserTiredness > 0; ++i) Engine().RunFrame();
    EXPECT_EQ(GameManager::gUserData.UserTiredness, 0);
    EXPECT_FALSE(effect.IsPlaying());  // the scene is still up: the switch waits for the load
    EXPECT_TRUE(Shown("Home/oBtnBG"));
    // The buttons are back, but the one for resting stays hidden, since there is no fatigue left
    // to rest from.
    EXPECT_FALSE(Shown("Home/oBtnBG/Buttons/btnRest"));
    // Gives the save and the change of scene time to happen before both are checked.
    Engine().RunForSeconds(0.5);
    EXPECT_EQ(Saved().UserTiredness, 0);
    EXPECT_EQ(GameManager::glMessage.front().Text, T("MSG_TIREDNESS_ABSENT"));
    EXPECT_EQ(GameManager::GetCurrentSceneName(), "2_FishingBase");
    // The clock runs again before the next round launches, which would otherwise start with game
    // time stopped.
    Engine().Time().SetTimeScale(1);
    TearDownScene();
  }
}

TEST_F(HomeTest, AStoppedRestSavesNothingAndWithoutFatigueThereIsNoRest) {
  AtHome([](ConfigData& d) { d.UserTiredness = 100; });
  ASSERT_TRUE(Run("tap Home/oBtnBG/Buttons/btnRest\nwait 5\nback\nwait 1\n").ok);
  EXPECT_EQ(Engine().ActiveSceneName(), "2_FishingBase");
  // Kept so that the value after three more seconds can be compared with it.
  const float lowered = GameManager::gUserData.UserTiredness;
  EXPECT_LT(lowered, 100);
  // The stored record still holds the 100 from AtHome: leaving midway writes none of the steps
  // taken so far.
  EXPECT_EQ(Saved().UserTiredness, 100);
  Engine().RunForSeconds(3);
  EXPECT_EQ(GameManager::gUserData.UserTiredness, lowered);  // the rest ended with its scene
  TearDownScene();
  AtHome([](ConfigData& d) { d.UserTiredness = 0; });
  EXPECT_FALSE(Shown("Home/oBtnBG/Buttons/btnRest"));
}

// The message is read only in the refusal branch, so paid cases leave it empty.
struct TripCase {
  const char* name;
  int base;
  float moneyOverPrice;  // coins beyond the day price
  int level;
  bool paid;
  const char* message;  // queued on refusal
};

class ContinueTrip : public HomeTest, public testing::WithParamInterface<TripCase> {};

TEST_P(ContinueTrip, ChargesTheFullDayPriceMoneyCheckedBeforeLevel) {
  const TripCase& c = GetParam();
  const Location& location = *LocationsData::GetLocationById(c.base, true);
  // Read ahead of AtHome because the function that prepares the record needs it.
  const float price = location.DayPrice;
  AtHome([&](ConfigData& d) {
    d.UserCurrentBase = c.base;
    d.UserMoney = price + c.moneyOverPrice;
    d.UserLevel = c.level;
    // Every stay is cleared and then only this base gets 100. The list counts from 0, so base 2 is
    // found at index 1.
    d.UserTripEndTimeList.fill(0);
    d.UserTripEndTimeList[static_cast<std::size_t>(c.base - 1)] = 100;
    // Without a house here, for a base with a house of one's own offers no further day.
    d.UserProperty->HouseLocationIds.clear();
  });
  // The button depends on the level alone. A player one coin short still sees it and is refused
  // only on using it.
  EXPECT_EQ(Shown("Home/oBtnBG/Buttons/btnContinueTrip"), c.level >= location.MinLevel);
  // Called directly and not by a tap, because below the level the button is hidden and the refusal
  // could not be reached.
  Home().ContinueTrip();
  Engine().RunFrames(2);
  if (c.paid) {
    EXPECT_FLOAT_EQ(GameManager::gUserData.UserMoney, c.moneyOverPrice);
    // The new day is added to the time still left, not put in its place: 100 becomes 6272.
    EXPECT_EQ(GameManager::gUserData.UserTripEndTimeList[static_cast<std::size_t>(c.base - 1)], 100 + 6172);
    EXPECT_FLOAT_EQ(Saved().UserMoney, c.moneyOverPrice);
    EXPECT_EQ(TextAt("Home/oBtnBG/txtTripTimeToEnd"), StaticUtils::GetTimeLeftMessage(c.base, true));
    EXPECT_EQ(Engine().ActiveSceneName(), "3_Home");
    EXPECT_TRUE(Shown("Home/oBtnBG/Buttons/btnContinueTrip"));  // another day can follow
  } else {
    // A refusal leaves both the coins and the remaining stay as they were.
    EXPECT_FLOAT_EQ(GameManager::gUserData.UserMoney, price + c.moneyOverPrice);
    EXPECT_EQ(GameManager::gUserData.UserTripEndTimeList[static_cast<std::size_t>(c.base - 1)], 100);
    // The case that is short of coins and also below the level expects the message about money,
    // which is what shows that money is checked first.
    EXPECT_EQ(GameManager::glMessage.front().Text, T(c.message));
    EXPECT_EQ(GameManager::GetCurrentSceneName(), "2_FishingBase");
  }
}

// The last argument turns each case's name into the end of its test name. GoogleTest needs these
// to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ContinueTrip,
                         testing::Values(TripCase{"exact_money", 2, 0, 10, true, ""},
                                         TripCase{"one_coin_short", 2, -1, 10, false, "LBL_NO_MONEY_FOR_PURCHASE"},
                                         TripCase{"short_and_below_the_level", 2, -1, 1, false,
                                                  "LBL_NO_MONEY_FOR_PURCHASE"},
                                         TripCase{"below_the_level", 2, 50, 1, false, "LBL_NO_ENOUGH_LEVEL"},
                                         TripCase{"location_one_costs_nothing", 1, 0, 1, true, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HomeTest, BuyingTheHouseDropsThePaidStayAndShortOfCoinsItIsRefused) {
  const float price = LocationsData::GetLocationById(2, true)->HousePrice;
  AtHome([&](ConfigData& d) {
    d.UserCurrentBase = 2;
    d.UserLevel = 10;
    d.UserMoney = price + 5;
    // Index 1 is base 2. The stay is set to 4000 so that its drop to 0 after the purchase can be
    // seen.
    d.UserTripEndTimeList[1] = 4000;
    d.UserProperty->HouseLocationIds.clear();
  });
  // The cast to int comes first because to_string of a float would add six decimals to the price.
  EXPECT_EQ(TextAt("Home/oBtnBG/Buttons/btnBuyThisHouse/txtHousePrice"), std::to_string(static_cast<int>(price)));
  ASSERT_TRUE(Run("tap Home/oBtnBG/Buttons/btnBuyThisHouse\nexpect-active Home/oConfirmWin\n" +
                  Says("Home/oConfirmWin/txtHouseBuyConfirm", "LBL_CONFIRM_BUY_HOUSE") + "tap Home/oConfirmWin/btnYes\n")
                  .ok);
  const ConfigData saved = Saved();
  EXPECT_FLOAT_EQ(saved.UserMoney, 5);
  EXPECT_EQ(saved.UserProperty->HouseLocationIds, std::vector<int>{2});
  EXPECT_EQ(saved.UserTripEndTimeList[1], 0);
  EXPECT_FALSE(Shown("Home/oConfirmWin"));
  EXPECT_FALSE(Shown("Home/oBtnBG/Buttons/btnBuyThisHouse"));
  EXPECT_FALSE(Shown("Home/oBtnBG/Buttons/btnContinueTrip"));
  EXPECT_FALSE(Shown("Home/oBtnBG/txtTripTimeToEnd"));
  EXPECT_EQ(Engine().ActiveSceneName(), "3_Home");
  TearDownScene();

  AtHome([&](ConfigData& d) {
    d.UserCurrentBase = 2;
    // One coin below the price. The confirm window still opens, and the refusal comes only after
    // Yes.
    d.UserMoney = price - 1;
    d.UserProperty->HouseLocationIds.clear();
  });
  ASSERT_TRUE(Run("tap Home/oBtnBG/Buttons/btnBuyThisHouse\ntap Home/oConfirmWin/btnYes\nwait 0.5\n").ok);
  EXPECT_EQ(GameManager::glMessage.front().Text, T("LBL_NO_MONEY_FOR_PURCHASE"));
  EXPECT_EQ(Engine().ActiveSceneName(), "2_FishingBase");
  EXPECT_TRUE(Saved().UserProperty->HouseLocationIds.empty());
  EXPECT_FLOAT_EQ(GameManager::gUserData.UserMoney, price - 1);
}

// ---- the kitchen

SadokItem Kept(int id, int fish, float length, bool trophy = false) {
  SadokItem item;
  item.Id = id;
  item.FishId = fish;
  item.FishLenght = length;
  // Set by the caller and not worked out from the length, so a case can hold a long fish without
  // the flag or a short one with it.
  item.IsGross = trophy;
  return item;
}

// Builds a store whose count and length sum agree with its items: two fish of 50 give 2 and 100.
// The kitchen test checks that cooking keeps this agreement.
Sadok Store(std::vector<SadokItem> items) {
  Sadok s;
  s.aItems = std::move(items);
  // Counted from the member, since the parameter has just been moved from.
  s.FishCount = static_cast<int>(s.aItems.size());
  for (const SadokItem& i : s.aItems) s.FishLenghtSum += i.FishLenght;
  return s;
}

// An absent store gives an empty list, the same as a store without fish, so cases can expect {}
// for both.
std::vector<int> Ids(const std::optional<Sadok>& s) {
  std::vector<int> ids;
  if (s) for (const SadokItem& i : s->aItems) ids.push_back(i.Id);
  return ids;
}

// The cases fill the fields by position, so their order matters. Ids start from 1 in each store,
// hence a separate list of what is left for each.
struct SoupCase {
  const char* name;
  std::vector<SadokItem> keepnet;
  std::vector<SadokItem> trunk;
  bool trunkAbsent = false;
  bool cooked;
  std::vector<int> keepnetLeft;
  std::vector<int> trunkLeft;
};

// Cases place their ruffe a little above or below this length. It stands ahead of the table
// because initialization follows the order within the file.
const float kRuffeTrophy = FD::FishArray.ById(FD::ERSH).GrossLength;

// A soup takes ten of LESHC and two flagged ERSH, picked across both stores. In the first case the
// flagged ones exceed the limit by 5 in the keepnet and by 1 and 9 in the trunk. Those at 1 and 5
// go, so the trunk keeps item 6, and the keepnet keeps item 8, which is shorter than either but
// not flagged.
const SoupCase kSoupCases[] = {
    // Six pike in the keepnet and four in the trunk make ten; the shortest
    // two ruffe trophies go, the longer one and the small ruffe stay.
    {"split_between_keepnet_and_trunk",
     {Kept(1, FD::LESHC, 50), Kept(2, FD::LESHC, 40), Kept(3, FD::LESHC, 60), Kept(4, FD::LESHC, 45),
      Kept(5, FD::LESHC, 55), Kept(6, FD::LESHC, 70), Kept(7, FD::ERSH, kRuffeTrophy + 5, true),
      Kept(8, FD::ERSH, kRuffeTrophy - 1)},
     {Kept(1, FD::LESHC, 30), Kept(2, FD::LESHC, 35), Kept(3, FD::LESHC, 65), Kept(4, FD::LESHC, 42),
      Kept(5, FD::ERSH, kRuffeTrophy + 1, true), Kept(6, FD::ERSH, kRuffeTrophy + 9, true)},
     false, true, {8}, {6}},
    // Thirteen pike, eleven of one length: of those the last of the trunk
    // stays, for ties go to the keepnet and then to the earlier item.
    {"the_shortest_go_ties_to_the_keepnet",
     {Kept(1, FD::LESHC, 40), Kept(2, FD::LESHC, 40), Kept(3, FD::LESHC, 90), Kept(4, FD::LESHC, 40),
      Kept(5, FD::LESHC, 40), Kept(6, FD::LESHC, 40), Kept(7, FD::LESHC, 40), Kept(8, FD::ERSH, 30, true),
      Kept(9, FD::ERSH, 30, true)},
     {Kept(1, FD::LESHC, 40), Kept(2, FD::LESHC, 40), Kept(3, FD::LESHC, 40), Kept(4, FD::LESHC, 95),
      Kept(5, FD::LESHC, 40), Kept(6, FD::LESHC, 40)},
     false, true, {3}, {4, 6}},
    {"nine_pike_are_refused",
     {Kept(1, FD::LESHC, 50), Kept(2, FD::LESHC, 50), Kept(3, FD::LESHC, 50), Kept(4, FD::LESHC, 50),
      Kept(5, FD::LESHC, 50), Kept(6, FD::ERSH, 30, true), Kept(7, FD::ERSH, 30, true)},
     {Kept(1, FD::LESHC, 50), Kept(2, FD::LESHC, 50), Kept(3, FD::LESHC, 50), Kept(4, FD::LESHC, 50)},
     false, false, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4}},
    {"an_absent_trunk_is_empty",
     {Kept(1, FD::LESHC, 50), Kept(2, FD::LESHC, 50), Kept(3, FD::LESHC, 50), Kept(4, FD::LESHC, 50),
      Kept(5, FD::LESHC, 50), Kept(6, FD::LESHC, 50), Kept(7, FD::LESHC, 50), Kept(8, FD::LESHC, 50),
      Kept(9, FD::LESHC, 50), Kept(10, FD::LESHC, 50), Kept(11, FD::ERSH, 30, true), Kept(12, FD::ERSH, 30, true)},
     {}, true, true, {}, {}},
    // Both stores cooked empty, from lengths whose float sum drifts below
    // zero when taken out shortest first by plain subtraction.
    {"both_stores_taken_empty_hold_exactly_zero",
     {Kept(1, FD::LESHC, 41.6f), Kept(2, FD::LESHC, 24.3f), Kept(3, FD::LESHC, 11.3f), Kept(4, FD::LESHC, 53.2f),
      Kept(5, FD::LESHC, 94.8f), Kept(6, FD::LESHC, 94.9f), Kept(7, FD::ERSH, kRuffeTrophy + 0.3f, true)},
     {Kept(1, FD::LESHC, 33.3f), Kept(2, FD::LESHC, 47.1f), Kept(3, FD::LESHC, 12.7f), Kept(4, FD::LESHC, 66.6f),
      Kept(5, FD::ERSH, kRuffeTrophy + 1.7f, true)},
     false, true, {}, {}},
};

class Kitchen : public HomeTest, public testing::WithParamInterface<SoupCase> {};

TEST_P(Kitchen, APowerSoupTakesTheShortestFishOfBothStores) {
  const SoupCase& c = GetParam();
  AtHome([&](ConfigData& d) {
    d.UserSadok = Store(c.keepnet);
    if (c.trunkAbsent) {
      // Leaves the optional without a value, which is not the same as a trunk holding no fish.
      d.UserCarTrunk.reset();
    } else {
      d.UserCarTrunk = Store(c.trunk);
    }
    // Starting from 1 shows that cooking adds to the stock: 2 when cooked, still 1 when refused.
    d.UserInventory->iSoupPower = 1;
  });
  ASSERT_TRUE(Run("tap Home/oBtnBG/Buttons/btnToKitchen\ntap Home/panelKitchen/SoupList/soupWrap/btnDoEPower\n").ok);
  const ConfigData saved = Saved();  // saved whether cooked or not
  EXPECT_EQ(Ids(saved.UserSadok), c.keepnetLeft);
  EXPECT_EQ(Ids(saved.UserCarTrunk), c.trunkLeft);
  EXPECT_EQ(saved.UserInventory->iSoupPower, c.cooked ? 2 : 1);
  EXPECT_EQ(saved.UserStatistics->iSoupPower, c.cooked ? 1 : 0);
  for (const auto& store : {saved.UserSadok, saved.UserCarTrunk}) {
    if (!store) continue;
    float sum = 0;
    for (const SadokItem& i : store->aItems) sum += i.FishLenght;
    EXPECT_EQ(store->FishCount, static_cast<int>(store->aItems.size()));
    // The tolerance is needed because float sums depend on the order in which lengths are added
    // and taken away. An emptied store gets no such allowance and must hold exactly 0.
    EXPECT_NEAR(store->FishLenghtSum, sum, 1e-3);
    if (store->aItems.empty()) {
      EXPECT_EQ(store->FishLenghtSum, 0.0f);
    }
  }
  // The next start takes the record as the kitchen saved it.
  const std::string live = ConfigManager::ZipData(GameManager::gUserData);
  // Cleared first, so that a complaint found below can only come from the load that follows.
  engine::Log::Clear();
  // Both records are compared in packed form, which covers all the fields that go into it at once.
  EXPECT_EQ(ConfigManager::ZipData(ConfigManager::LoadOrCreateConfig()), live);
  EXPECT_FALSE(engine::Log::Contains("cannot be read"));
  const auto* strip = At("Home/panelKitchen/oKitchenMessage/Text")->GetComponent<engine::Label>();
  // In the colours the home scene stores for its dark strip.
  const HomeController& home = *HomeController::Instance.Get();
  EXPECT_EQ(strip->color, c.cooked ? home.myBlack : home.myRed);
  // If the two colours were equal, the check above could not tell success from refusal.
  EXPECT_NE(home.myBlack, home.myRed);
  EXPECT_EQ(strip->text, c.cooked ? FillPlaceholders(T("SHOP_CREATE_SUCCESS"), {{"{1}", T("SOUP_POWER")}})
                                  : T("SHOP_CREATE_ERROR"));
}

INSTANTIATE_TEST_SUITE_P(Cases, Kitchen, testing::ValuesIn(kSoupCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HomeTest, ARemovalThatFindsNoFlaggedTrophyTakesNothing) {
  // An old record: long enough to count as trophies, but not flagged as such.
  AtHome([](ConfigData& d) { d.UserSadok = Store({Kept(1, FD::ERSH, 50), Kept(2, FD::ERSH, 50)}); });
  // The check accepts both fish by length alone, while the removal below goes by the flag. It
  // finds none, so items, count and sum must all stay as they were.
  EXPECT_TRUE(HomeController::_checkFish(FD::ERSH, 2, true));
  HomeController::_deleteOneSmallestFish(FD::ERSH, true);
  EXPECT_EQ(Ids(GameManager::gUserData.UserSadok), (std::vector<int>{1, 2}));
  EXPECT_EQ(GameManager::gUserData.UserSadok->FishCount, 2);
  EXPECT_FLOAT_EQ(GameManager::gUserData.UserSadok->FishLenghtSum, 100);
}

}  // namespace
