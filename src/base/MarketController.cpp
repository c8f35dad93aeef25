/*
 * Turns the kept fish in the save record into a list of sale rows and pays for them, one by one or
 * all together. Start resolves the scene's objects, binds the buttons and calls InitMarket, which
 * rebuilds the rows from GameManager::gUserData. A tapped row leaves its fish id and its store in
 * the two Selected fields, and Yes leads to SaleOne, which reads them. Both ways of selling
 * everything meet in SaleAll, where SellAllKeptFish changes the record before the screen is
 * redrawn. Two repeating checks keep the video button and the tutorial hand in step with the
 * record.
 */
#include "base/MarketController.h"

#include <algorithm>
#include <string>

#include "base/MarketScene.h"
#include "catalogs/FD.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "persistence/ConfigManager.h"
#include "rules/FishEconomics.h"
#include "rules/NumberFormat.h"
#include "rules/RunningSums.h"
#include "rules/UnitLabels.h"
#include "services/CASManager.h"
#include "shell/GameManager.h"
#include "shell/ui/ScreenLayout.h"
#include "shell/ui/UiSound.h"
#include "text/FillPlaceholders.h"

namespace {

const std::string& T(std::string_view key) { return GameManager::GetTranslate(key); }

std::string Coins(float sum) { return StaticUtils::FormatNumber(sum, "0.00"); }

const std::string& FishName(int fishId) { return T(FD::FishArray.ById(fishId).Name); }

// An absent store holds nothing.
bool HasItems(const std::optional<Sadok>& store) { return store && !store->aItems.empty(); }
// Reads the store's own counter, while HasItems looks at the list itself, so the two tests agree
// only as long as counter and list are changed together.
int FishCount(const std::optional<Sadok>& store) { return store ? store->FishCount : 0; }

// Each fish is priced by species and length, and an absent store adds 0.
float PriceOf(const std::optional<Sadok>& store) {
  float sum = 0;
  if (store) {
    for (const SadokItem& item : store->aItems) sum += StaticUtils::GetPrice(item.FishId, item.FishLenght);
  }
  return sum;
}

}  // namespace

// Works on the record alone and touches no member, which is why it can be static. With 100 coins
// of fish and a reward the sum is 100 + 100 * 0.3 = 130.
float MarketController::SellAllKeptFish(bool isReward) {
  ConfigData& user = GameManager::gUserData;
  float sum = PriceOf(user.UserSadok);
  // The price has to be summed before this line, because the fish are gone after it. The keepnet
  // becomes present but empty, even if it was absent.
  user.UserSadok = Sadok{};
  // A trunk that is absent or counts no fish is left as it is, so no empty trunk appears in the
  // record.
  if (FishCount(user.UserCarTrunk) > 0) {
    sum += PriceOf(user.UserCarTrunk);
    user.UserCarTrunk = Sadok{};
  }
  if (isReward) sum = sum + sum * kRewardBonus;
  user.UserMoney += sum;
  // Money and emptied stores go into the same save, so it can't hold the payment together with the
  // sold fish.
  ConfigManager::SaveConfig();
  if (user.UserTutorial) {
    // Messages still waiting are dropped, so the end of the tutorial isn't queued behind them.
    GameManager::glMessage.clear();
    GameManager::CreateMessage(T("MSG_TUTORIAL_END"));
    user.UserTutorial = false;
    // The save above still had the tutorial flag set; this one records that it is over.
    ConfigManager::SaveConfig();
  } else {
    GameManager::CreateMessage(FillPlaceholders(T("MSG_SELL_ALL_FISH"), {{"{1}", Coins(sum)}}));
  }
  return sum;
}

void MarketController::Awake() { Instance.Claim(*this); }

void MarketController::Start() {
  // Only the instance holding the slot, and only in the market scene, sets itself up. For any
  // other the element pointers stay null.
  if (Instance.Get() != this || GameManager::GetCurrentSceneName() != GameManager::SCENE_MARKET) return;
  FindElements();
  const ConfigData& user = GameManager::gUserData;
  // Both checks use pointers that FindElements has just filled, so they must be started after it.
  InvokeRepeating("UpdateSaleAllButton", 0, 1, [this] { UpdateSaleAllButton(); });
  InvokeRepeating("UpdateTutorial", 0, 1, [this] { UpdateTutorial(); });
  oPanelIcon->geometry.size.x = oPanelIcon->Parent()->geometry.size.x;
  oPanelIcon->geometry.position.x = 0;
  // The hand needs fish in the keepnet; fish in the trunk alone don't bring it up.
  TutorialSellFish(user.UserTutorial && FishCount(user.UserSadok) > 0);
  txtMarketHeader.Write(T("MARKET"), true);
  txtMarketComment.Write(T("LBL_MARKET"));
  txtConfirmMessage.Write(T("LBL_SELL_FISH_COMFIRM"));
  btnCloseMarketText.Write(T("BTN_TO_BASE"), true);
  btnYesText.Write(T("YES"), true);
  btnNoText.Write(T("NO"), true);
  BindHandlers();
  InitMarket();
}

// The paths follow the names and parents in the layout table of MarketScene.cpp, so renaming an
// element there means changing it here too.
void MarketController::FindElements() {
  const engine::GameObject& root = Object();
  txtMarketHeader = ui::FindPair(root, "txtMarketHeader");
  txtMarketComment = ui::FindPair(root, "txtMarketComment");
  txtNoMarketItem = ui::FindPair(root, "txtNoMarketItem");
  const std::string panel = "oConfirmWindows/bg_layer/bg_panel/";
  txtConfirmMessage = ui::FindPair(root, panel + "txtConfirmMessage");
  confirmComment = ui::FindPair(root, panel + "Comment");
  confirmPrice = &ui::Require<engine::Label>(root, panel + "Price");
  confirmImage = &ui::Require<engine::Image>(root, panel + "Image");
  btnYes = &ui::Require<engine::Button>(root, panel + "btnYes");
  btnNo = &ui::Require<engine::Button>(root, panel + "btnNo");
  btnYesText = ui::FindPair(root, panel + "btnYes/Text");
  btnNoText = ui::FindPair(root, panel + "btnNo/Text");
  btnSaleAll = &ui::Require<engine::Button>(root, "btnSaleAll");
  btnSaleAllAds = &ui::Require<engine::Button>(root, "btnSaleAllAds");
  btnCloseMarket = &ui::Require<engine::Button>(root, "btnCloseMarket");
  btnSaleAllText = ui::FindPair(root, "btnSaleAll/Text");
  btnSaleAllAdsText = ui::FindPair(root, "btnSaleAllAds/Text");
  btnCloseMarketText = ui::FindPair(root, "btnCloseMarket/Text");
  oConfirmWindows = &ui::RequireObject(root, "oConfirmWindows");
  marketWrap = &ui::RequireObject(root, "MarketList/marketWrap");
  oTutHand = &ui::Require<engine::Image>(root, "oTutHand");
  oPanelIcon = &ui::RequireObject(root, "oPanelIcon");
}

void MarketController::BindHandlers() {
  btnSaleAll->onClick.Add([this] { SaleAll(false); });
  // Nothing is sold on this tap. The sale comes with the reward, through PayAdReward and
  // SaleAll(true).
  btnSaleAllAds->onClick.Add([] {
    UiSound::Play("Tap", 1);
    if (CASManager::Instance) CASManager::Instance->ShowVideoAdsForFish();
  });
  btnCloseMarket->onClick.Add([] {
    UiSound::Play("Tap", 1);
    GameManager::SwitchScene(std::string(GameManager::SCENE_FISHING_BASE));
  });
  btnYes->onClick.Add([this] { SaleOne(); });
  btnNo->onClick.Add([this] {
    UiSound::Play("Tap", 1);
    oConfirmWindows->SetActive(false);
  });
}

// Rebuilds everything that depends on the stock, so it is called at the start and again after each
// sale.
void MarketController::InitMarket() {
  const ConfigData& user = GameManager::gUserData;
  const bool anything = HasItems(user.UserSadok) || HasItems(user.UserCarTrunk);
  const LabelPair& shown = anything ? txtMarketComment : txtNoMarketItem;
  const LabelPair& hidden = anything ? txtNoMarketItem : txtMarketComment;
  shown.Write(T(anything ? "LBL_MARKET" : "NO_ONE_MARKET_ITEMS"));
  hidden.text->Object().SetActive(false);
  hidden.rtlText->Object().SetActive(false);
  btnSaleAll->Object().SetActive(anything);
  MarketScene::FitFrame(Object(), anything);

  // Counting down keeps the remaining indices valid while children go, and the unsigned index
  // can't wrap: with no children the body doesn't run.
  for (std::size_t i = marketWrap->ChildCount(); i-- > 0;) App().Destroy(marketWrap->Child(i));

  float total = 0;
  // Rows run from the back of the store's list to its front, and `total` grows across both calls.
  auto addRows = [&](const std::optional<Sadok>& store, bool fromCar) {
    if (!store) return;
    for (auto it = store->aItems.rbegin(); it != store->aItems.rend(); ++it) {
      const SadokItem& item = *it;
      engine::GameObject& row = MarketScene::AddRow(*marketWrap);
      const float price = StaticUtils::GetPrice(item.FishId, item.FishLenght);
      total += price;
      const std::string priceText = Coins(price);
      const LabelPair name = ui::FindPair(row, "Text");
      name.Write(FishName(item.FishId), true);
      const engine::Color colour = item.IsGross ? trophyColour : fishColour;
      name.text->color = colour;
      name.rtlText->color = colour;
      const std::string size =
          StaticUtils::PrintLength(item.FishLenght) + " / " + StaticUtils::PrintWeight(item.FishId, item.FishLenght);
      ui::FindPair(row, "Size").Write(size);
      const std::string& picture = GameManager::GetFishSprite(item.FishId);
      ui::Require<engine::Image>(row, "Image").sprite = picture;
      ui::Require<engine::Label>(row, "Price").text = priceText;
      // The window shows the texts of the moment the row was built.
      const std::string sale = FishName(item.FishId) + " " + size;
      // The texts are captured by value because they are locals of this pass. The fish is
      // remembered by its id and store instead of its position, since positions shift when another
      // fish is sold.
      row.GetComponent<engine::Button>()->onClick.Add([this, sale, priceText, picture, fromCar, id = item.Id] {
        UiSound::Play("Tap", 1);
        confirmComment.Write(sale);
        confirmPrice->text = priceText;
        confirmImage->sprite = picture;
        SelectedMarketItemFromCar = fromCar;
        SelectedMarketItemId = id;
        oConfirmWindows->SetActive(true);
      });
    }
  };
  addRows(user.UserSadok, false);
  addRows(user.UserCarTrunk, true);

  // Written after both stores are summed: a total of 200 gives 200 on the plain button and 260 on
  // the video button.
  btnSaleAllText.Write(FillPlaceholders(T("SELL_ALL_FISH"), {{"{1}", Coins(total)}}), true);
  btnSaleAllAdsText.Write(FillPlaceholders(T("VIDEO_ADS_MARKET"), {{"{1}", Coins(total + total * kRewardBonus)}}),
                          true);
}

// Looks the chosen fish up again in the record and pays by its species and length, not by the text
// in the window.
void MarketController::SaleOne() {
  UiSound::Play("AddCoins", 1);
  ConfigData& user = GameManager::gUserData;
  std::optional<Sadok>& store = SelectedMarketItemFromCar ? user.UserCarTrunk : user.UserSadok;
  if (!store) return;
  const std::optional<SadokItem> sold = StaticUtils::TakeKeptFish(*store, SelectedMarketItemId);
  // When no fish comes back for the id, nothing is paid.
  if (!sold) return;
  user.UserMoney += StaticUtils::GetPrice(sold->FishId, sold->FishLenght);
  // Redraws after the fish has left the store, so rows, totals and the frame's height match what
  // remains.
  InitMarket();
  oConfirmWindows->SetActive(false);
  ConfigManager::SaveConfig();
}

void MarketController::SaleAll(bool isReward) {
  // Only the plain sale plays the coin sound here.
  if (!isReward) UiSound::Play("AddCoins", 1);
  SellAllKeptFish(isReward);
  InitMarket();
  oConfirmWindows->SetActive(false);
  GameManager::SwitchScene(std::string(GameManager::SCENE_FISHING_BASE));
}

void MarketController::UpdateSaleAllButton() {
  const ConfigData& user = GameManager::gUserData;
  const bool fish = HasItems(user.UserSadok) || FishCount(user.UserCarTrunk) > 0;
  // Polled because a video can finish loading at any moment. The null test comes first, so the
  // manager is not asked when there is none.
  btnSaleAllAds->Object().SetActive(fish && CASManager::Instance && CASManager::Instance->IsVideoAdsLoaded());
}

void MarketController::UpdateTutorial() {
  const ConfigData& user = GameManager::gUserData;
  // Only hides the hand; showing it is decided once, in Start.
  if (user.UserTutorial && user.UserMoney > 0) oTutHand->Object().SetActive(false);
}

void MarketController::TutorialSellFish(bool state) {
  oTutHand->Object().SetActive(state);
  oTutHand->SetEnabled(state);
}

void MarketController::TestGetPrices(int iFishId) {
  const Fish& fish = FD::FishArray.ById(iFishId);
  const float step = fish.MinLength / 2;
  // Written as a negation so that a NaN step ends here as well.
  if (!(step > 0)) return;  // a zero smallest length would never end
  // With a smallest length of 10 and a trophy length of 20 the step is 5 and the limit 30, so 10,
  // 15, 20 and 25 are logged.
  for (float length = fish.MinLength; length < fish.GrossLength * 1.5f; length += step) {
    engine::Log::Write(FishName(iFishId) + " " + StaticUtils::FormatNumber(length, "0.0") + " = " +
                       Coins(StaticUtils::GetPrice(iFishId, length)));
  }
}
