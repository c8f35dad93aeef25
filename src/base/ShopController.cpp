/*
 * Runs the shop: lists goods by part, sells the player's own rods and reels, and hands out goods
 * and bait for watched videos. ChangeShopMode switches between the parts, buy and sell views, and
 * ShowShopPart or BuildSellList fills the chosen list anew from the inventory. A tapped coin or
 * sale row stores one id in a Selected or Sell field and opens the confirmation window, where Yes
 * goes through SellOrBuyItem to BuyItem or SellItem. Reward rows skip the window and go straight
 * to TakeMarketItemForAds. All of this works on GameManager::gUserData, and at most one choice
 * field may be set at a time.
 */
#include "base/ShopController.h"

#include <algorithm>

#include "base/ShopScene.h"
#include "catalogs/BusketData.h"
#include "catalogs/ChairData.h"
#include "catalogs/LD.h"
#include "catalogs/ND.h"
#include "catalogs/PrikormData.h"
#include "catalogs/ReelData.h"
#include "catalogs/RodData.h"
#include "catalogs/TransportData.h"
#include "engine/Engine.h"
#include "inventory/InventoryManager.h"
#include "persistence/ConfigManager.h"
#include "rules/Counters.h"
#include "rules/GameRandom.h"
#include "rules/NumberFormat.h"
#include "rules/RunningSums.h"
#include "rules/Rounding.h"
#include "rules/UnitLabels.h"
#include "services/CASManager.h"
#include "shell/GameManager.h"
#include "shell/ui/ScreenLayout.h"
#include "shell/ui/UiSound.h"
#include "text/FillPlaceholders.h"

namespace {

const std::string& T(std::string_view key) { return GameManager::GetTranslate(key); }
ConfigData& User() { return GameManager::gUserData; }
// Needs an inventory in the record: value() on an empty optional throws.
Inventory& Gear() { return User().UserInventory.value(); }

void Show(engine::GameObject* o, bool on) { o->SetActive(on); }
// Switches the whole object that carries the component, not just the component.
void Show(engine::Component* c, bool on) { c->Object().SetActive(on); }
void Hide(const LabelPair& pair) {
  pair.text->Object().SetActive(false);
  pair.rtlText->Object().SetActive(false);
}

std::string Purchased(const std::string& what) {
  return FillPlaceholders(T("MSG_ITEM_PURCHASED"), {{"{1}", what}});
}

// Wear is a percentage. A rod of base price 150 worn 25 % gives 75 * 150 / 100 = 112.5, which goes
// to the even 112; a base price of 154 gives 115.5 and so 116.
template <typename Catalog>
int ResalePrice(const Catalog& catalog, int id, float wear) {
  // Single precision as the price is shown, then to the nearest coin in double.
  float p = (100 - wear) * catalog.ById(id).BasePrice;
  p = p / 100;
  return StaticUtils::RoundHalfToEven(static_cast<double>(p));
}

// Goes from the last child to the first, so a removal doesn't shift those still to come; an empty
// list is left alone.
void DestroyRows(engine::GameObject& wrap) {
  for (std::size_t i = wrap.ChildCount(); i-- > 0;) wrap.App().Destroy(wrap.Child(i));
}

// The reward goods that TakeMarketItemForAds can hand out: 1 a basket, 4 a repair kit, 5 the depth
// meter, 9 a chair. For the basket and the chair this is the ShopId, not the catalogue id.
constexpr bool IsRewardGood(int id) { return id == 1 || id == 4 || id == 5 || id == 9; }

}  // namespace

// Serves both the sell list and the payment in SellItem, so the price shown and the price paid
// follow one rule.
int ShopController::GetPriceRod(int Id, float Iznos) { return ResalePrice(RodData::RodArray, Id, Iznos); }
int ShopController::GetPriceReel(int Id, float Iznos) { return ResalePrice(ReelData::ReelArray, Id, Iznos); }

// Lures are owned once each; FillPart uses this to leave out those the player has.
bool ShopController::HasLure(int iLureid) {
  const auto& lures = Gear().aLure;
  return std::any_of(lures.begin(), lures.end(), [iLureid](const Lure& lure) { return lure.Id == iLureid; });
}

int ShopController::GiveBaitReward() {
  // The drawn number is used directly as a catalogue id, so bait ids have to run from 1 without
  // gaps.
  const int id = StaticUtils::GetRandom(1, static_cast<int>(ND::NazhivkaArray.size()));
  InventoryManager::AddNazhivka(id, kRewardBaitCount);
  // Returned so that the caller can show which bait was won.
  return id;
}

void ShopController::Awake() { Instance.Claim(*this); }

void ShopController::Start() {
  // A second instance, or one in another scene, stops here with its pointers still null.
  if (Instance.Get() != this || GameManager::GetCurrentSceneName() != GameManager::SCENE_SHOP) return;
  FindElements();
  // The check uses buttons that FindElements has just looked up, so it must not be started
  // earlier.
  InvokeRepeating("UpdateButtonsState", 0, kCheckSeconds, [this] { UpdateButtonsState(); });
  oPanelIcon->geometry.size.x = oPanelIcon->Parent()->geometry.size.x;
  oPanelIcon->geometry.position.x = 0;
  WriteCaptions();
  BindHandlers();
  ChangeShopMode(sCurrentMode);
  txtMsgAfterVideoAds.Write(T("VIDEO_ADS_EARLY_MESSAGE"));
  ui::FindPair(btnShowVideoAds->Object(), "Text").Write(T("VIDEO_ADS_BUTTON"));
  // Starts hidden because UpdateButtonsState offers the video only while this button is off and a
  // video is loaded.
  Show(btnShowVideoAds, false);
  Show(imgPrize, false);  // until a reward has a picture to show
}

// Must run before anything else in Start, since the other steps use these pointers. The paths have
// to match the names the shop scene gives its objects.
void ShopController::FindElements() {
  const engine::GameObject& root = Object();
  auto button = [&](std::string_view path) { return &ui::Require<engine::Button>(root, path); };
  btnCloseShop = button("btnCloseShop");
  btnBuy = button("btnBuy");
  btnSell = button("btnSell");
  btnBuyPremium = button("oPanelShopPart/btnBuyPremium");
  btnBuyNazhivka = button("oPanelShopPart/btnBuyNazhivka");
  btnBuyRods = button("oPanelShopPart/btnBuyRods");
  btnBuyReels = button("oPanelShopPart/btnBuyReels");
  btnBuyOther = button("oPanelShopPart/btnBuyOther");
  btnBuyTransport = button("oPanelShopPart/btnBuyTransport");
  btnBuyLure = button("oPanelShopPart/btnBuyLure");
  btnShowVideoAds = button("oPanelShopPart/btnShowVideoAds");
  btnBack = button("oPanelBuy/btnBack");
  btnConfirmYes = button("oConfirmWin/bg_panel/btnConfirmYes");
  btnConfirmNo = button("oConfirmWin/bg_panel/btnConfirmNo");
  txtHeader = ui::FindPair(root, "txtHeader");
  txtShopPartName = ui::FindPair(root, "oPanelBuy/txtShopPartName");
  txtMsgAfterVideoAds = ui::FindPair(root, "oPanelShopPart/txtMsgAfterVideoAds");
  txtNoItems = ui::FindPair(root, "oPanelSell/txtNoItems");
  confirmText = ui::FindPair(root, "oConfirmWin/bg_panel/Text");
  confirmComment = ui::FindPair(root, "oConfirmWin/bg_panel/Comment");
  oPanelShopPart = &ui::RequireObject(root, "oPanelShopPart");
  oPanelBuy = &ui::RequireObject(root, "oPanelBuy");
  oPanelSell = &ui::RequireObject(root, "oPanelSell");
  oConfirmWin = &ui::RequireObject(root, "oConfirmWin");
  buyWrap = &ui::RequireObject(root, "oPanelBuy/BuyList/buyWrap");
  sellWrap = &ui::RequireObject(root, "oPanelSell/SellList/sellWrap");
  buyList = &ui::Require<engine::ScrollView>(root, "oPanelBuy/BuyList");
  oPanelIcon = &ui::RequireObject(root, "oPanelIcon");
  confirmCoins = &ui::RequireObject(root, "oConfirmWin/bg_panel/Coins");
  imgPrize = &ui::Require<engine::Image>(root, "oPanelShopPart/imgPrize");
  confirmImage = &ui::Require<engine::Image>(root, "oConfirmWin/bg_panel/Image");
  confirmPrice = &ui::Require<engine::Label>(root, "oConfirmWin/bg_panel/Price");
}

// Every button in this table must have a caption pair named "Text" beneath it.
void ShopController::WriteCaptions() {
  txtHeader.Write(T("SHOP"), true);
  const std::pair<engine::Button*, std::string_view> captions[] = {
      {btnBuy, "BTN_BUY"},           {btnSell, "BTN_SELL"},
      {btnBuyPremium, "BTN_PREMIUM_ITEMS"}, {btnBuyNazhivka, "BTN_SHOP_NAZHIVKA"},
      {btnBuyRods, "BTN_SHOP_RODS"}, {btnBuyReels, "BTN_SHOP_REELS"},
      {btnBuyOther, "BTN_SHOP_OTHER"}, {btnBuyTransport, "BTN_SHOP_TRANSPORT"},
      {btnBuyLure, "BTN_SHOP_LURE"}, {btnBack, "BTN_BACK"},
      {btnConfirmYes, "YES"},        {btnConfirmNo, "NO"},
      {btnCloseShop, "BTN_TO_BASE"},
  };
  for (const auto& [button, key] : captions) ui::FindPair(button->Object(), "Text").Write(T(key), true);
}

void ShopController::BindHandlers() {
  // Gives a button the tap sound followed by its action. The action is moved into the handler, so
  // it lives as long as the handler does.
  auto tapThen = [](engine::Button* button, std::function<void()> action) {
    button->onClick.Add([action = std::move(action)] {
      UiSound::Play("Tap", 1);
      action();
    });
  };
  // The tabs share four pictures: Buy wears 0 when chosen and 2 otherwise, Sell wears 1 when
  // chosen and 3 otherwise. Both handlers set both tabs, so the pair can't show two chosen ones.
  tapThen(btnBuy, [this] {
    btnBuy->Object().GetComponent<engine::Image>()->sprite = aTabSprites[0];
    btnSell->Object().GetComponent<engine::Image>()->sprite = aTabSprites[3];
    ChangeShopMode(SHOP_SHOW_PARTS);
  });
  tapThen(btnSell, [this] {
    btnBuy->Object().GetComponent<engine::Image>()->sprite = aTabSprites[2];
    btnSell->Object().GetComponent<engine::Image>()->sprite = aTabSprites[1];
    ChangeShopMode(SHOP_SHOW_SELL);
  });
  tapThen(btnCloseShop, [] { GameManager::SwitchScene(std::string(GameManager::SCENE_FISHING_BASE)); });
  const std::pair<engine::Button*, int> parts[] = {{btnBuyPremium, SHOP_PART_PREMIUM}, {btnBuyNazhivka, SHOP_PART_BAIT},
                                                   {btnBuyRods, SHOP_PART_RODS},       {btnBuyReels, SHOP_PART_REELS},
                                                   {btnBuyOther, SHOP_PART_OTHER},     {btnBuyLure, SHOP_PART_LURE}};
  // The init capture copies the number under its own name, because a structured binding can't be
  // captured plainly before C++20.
  for (const auto& [button, part] : parts) tapThen(button, [this, part = part] { ShowShopPart(part, true); });
  tapThen(btnBack, [this] { ChangeShopMode(SHOP_SHOW_PARTS); });
  // Clearing the choice along with closing the window means a refused item can't be picked up by a
  // later Yes.
  tapThen(btnConfirmNo, [this] {
    ClearSelection();
    Show(oConfirmWin, false);
  });
  tapThen(btnConfirmYes, [this] { SellOrBuyItem(); });
  // Only starts the video; the bait arrives later through GetBaitReward. The button goes off at
  // once, and UpdateButtonsState brings it back when a video is loaded.
  tapThen(btnShowVideoAds, [this] {
    if (CASManager::Instance) CASManager::Instance->ShowVideoAdsForBait();
    Show(btnShowVideoAds, false);
    txtMsgAfterVideoAds.Write(T("VIDEO_ADS_STARTED"));
  });
}

// Zero stands for "nothing chosen". A new kind of goods needs its field in this list, or an old
// choice would survive next to a new one and could win in BuyItem.
void ShopController::ClearSelection() {
  for (int* field : {&SelectedBaitId, &SelectedPrikormId, &SelectedLureId, &SelectedRodId, &SelectedReelId,
                     &SelectedTransportId, &SelectedBusketId, &SelectedChairId, &SelectedKlimaId, &SellRodInvId,
                     &SellReelInvId}) {
    *field = 0;
  }
}

// Sets which panels are visible and leaves the buy list's content to ShowShopPart. An unknown mode
// changes no panel, but still hides the video button and drops the choice.
void ShopController::ChangeShopMode(std::string_view sShopMode) {
  // In the parts view the next check turns it on again if a video is loaded.
  Show(btnShowVideoAds, false);
  // A choice made in another view never reaches Yes.
  ClearSelection();
  if (sShopMode == SHOP_SHOW_PARTS) {
    Hide(txtShopPartName);
    Show(btnBack, false);
    Show(btnBuy, true);
    Show(btnSell, true);
    Show(oPanelShopPart, true);
    Show(oPanelBuy, false);
    Show(oPanelSell, false);
  } else if (sShopMode == SHOP_SHOW_BUY) {
    Show(txtShopPartName.text, true);
    Show(btnBack, true);
    Show(btnBuy, false);
    Show(btnSell, false);
    Show(oPanelShopPart, false);
    Show(oPanelBuy, true);
    Show(oPanelSell, false);
  } else if (sShopMode == SHOP_SHOW_SELL) {
    // Buy and Sell are left as they are here, since they serve as tabs for both this view and the
    // parts view.
    Show(oPanelShopPart, false);
    Show(oPanelBuy, false);
    // Built anew on each entry, so the rows show present wear and prices.
    BuildSellList();
    Show(oPanelSell, true);
  }
}

// Offers only rods and reels whose ShopId is 0; the rest of the gear stays out of the list.
void ShopController::BuildSellList() {
  confirmText.Write(T("LBL_SELL_COMFIRM"));
  // Cleared before the early return below, so no row of an item already sold stays behind the
  // notice.
  DestroyRows(*sellWrap);
  const Inventory& gear = Gear();
  const auto ordinary = [](const auto& item) { return item.ShopId == 0; };
  if (std::none_of(gear.aRods.begin(), gear.aRods.end(), ordinary) &&
      std::none_of(gear.aReels.begin(), gear.aReels.end(), ordinary)) {
    txtNoItems.Write(T("LBL_NO_ITEMS_FOR_SALE"));
    return;
  }
  Hide(txtNoItems);
  // One builder for both kinds; `rod` decides which of the two sell fields a tap sets.
  auto addRow = [this](const std::string& name, float wear, int price, const std::string& sprite, bool rod,
                       int invId) {
    engine::GameObject& row = ShopScene::AddSellRow(*sellWrap);
    ui::FindPair(row, "Title").Write(name, true);
    ui::FindPair(row, "Description").Write(T("IZNOS") + " " + StaticUtils::FormatNumber(wear, "0.0") + "%");
    const std::string priceText = StaticUtils::FormatNumber(static_cast<float>(price), "0");
    ui::Require<engine::Label>(row, "Price").text = priceText;
    ui::Require<engine::Image>(row, "Image").sprite = sprite;
    // Captures copies, as the arguments are gone by the time of a tap. The inventory id tells
    // apart two rods of the same model with different wear, which the catalogue id could not.
    row.GetComponent<engine::Button>()->onClick.Add([this, name, sprite, priceText, rod, invId] {
      UiSound::Play("Tap", 1);
      // Clears first, so no buy field is left set; SellOrBuyItem would otherwise take this sale
      // for a purchase.
      ClearSelection();
      (rod ? SellRodInvId : SellReelInvId) = invId;
      OpenConfirmation(name, sprite, priceText);
    });
  };
  for (const Rod& rod : gear.aRods) {
    if (rod.ShopId != 0) continue;
    addRow(T(RodData::RodArray.ById(rod.Id).Name), rod.Iznos, GetPriceRod(rod.Id, rod.Iznos),
           GameManager::GetRodSprite(rod.Id), true, rod.InvId);
  }
  for (const Reel& reel : gear.aReels) {
    if (reel.ShopId != 0) continue;
    addRow(T(ReelData::ReelArray.ById(reel.Id).Name), reel.Iznos, GetPriceReel(reel.Id, reel.Iznos),
           GameManager::GetReelSprite(reel.Id), false, reel.InvId);
  }
}

// Fills in the item only. The question above it was written when the list was built, by
// BuildSellList or ShowShopPart.
void ShopController::OpenConfirmation(const std::string& comment, const std::string& sprite,
                                      const std::string& price) {
  confirmComment.Write(comment);
  confirmImage->sprite = sprite;
  confirmPrice->text = price;
  Show(oConfirmWin, true);
}

// The view is switched first, which also drops the old choice, then the rows are replaced. Passing
// false for bReloadSlider leaves the scroll position alone, as after buying bait.
void ShopController::ShowShopPart(int iShopPart, bool bReloadSlider) {
  ChangeShopMode(SHOP_SHOW_BUY);
  confirmText.Write(T("LBL_BUY_COMFIRM"));
  DestroyRows(*buyWrap);
  FillPart(iShopPart);
  if (bReloadSlider) buyList->ScrollToTop();
}

// Adds rows without removing any, so ShowShopPart empties the list before calling it.
void ShopController::FillPart(int part) {
  using Type = BuyItemType;
  const Inventory& gear = Gear();
  auto title = [this](std::string_view key) { txtShopPartName.Write(T(key), true); };
  auto whole = [](float price) { return StaticUtils::FormatNumber(price, "0"); };
  switch (part) {
    case SHOP_PART_PREMIUM:
      title("BTN_PREMIUM_ITEMS");
      // The depth meter is offered until it is owned, while the repair kit can be taken again and
      // again. The ids 5 and 4 are reward ids, as IsRewardGood knows them.
      if (!gear.HasDepthmeter) {
        GenerateBuyItem(T("SHOP_DEPTHOMETR"), T("SHOP_DEPTH_DESC"), "", GameManager::GetSpriteByName("sDepthmeter"), 5,
                        Type::None, true, "");
      }
      GenerateBuyItem(T("SHOP_KIT"), T("SHOP_REPAIR_DESC"), "", GameManager::GetSpriteByName("sRepairKit"), 4,
                      Type::None, true, "");
      break;
    case SHOP_PART_BAIT: {
      title("BTN_SHOP_NAZHIVKA");
      const std::string pack = FillPlaceholders(T("LBL_COUNT_ITEMS"), {{"{1}", std::to_string(kPackCount)}});
      auto have = [](int count) { return FillPlaceholders(T("LBL_COUNT_ITEMS_HAVE"), {{"{1}", std::to_string(count)}}); };
      for (const Nazhivka& bait : ND::NazhivkaArray) {
        const int count = StaticUtils::GetNazhivkaCount(bait.Id);
        // The number owned is added only when it isn't zero, so a bait the player lacks shows just
        // the pack's size.
        GenerateBuyItem(T(bait.Name), count != 0 ? pack + "\n" + have(count) : pack, whole(bait.BasePrice),
                        GameManager::GetBaitSprite(bait.Id), bait.Id, Type::Nazhivka, false, "");
      }
      for (const Prikorm& prikorm : PrikormData::PrikormArray) {
        const int count = StaticUtils::GetPrikormCount(prikorm.Id);
        std::string desc = T(prikorm.Description) + " " + pack;
        if (count != 0) desc += " " + have(count);
        GenerateBuyItem(T(prikorm.Name), desc, whole(prikorm.BasePrice), GameManager::GetPrikormSprite(prikorm.Id),
                        prikorm.Id, Type::Prikorm, false, "");
      }
      break;
    }
    case SHOP_PART_RODS:
      title("BTN_SHOP_RODS");
      for (const Rod& rod : RodData::RodArray) {
        // Rods with a ShopId are not sold for coins.
        if (rod.ShopId != 0) continue;
        GenerateBuyItem(T(rod.Name), T(rod.Description), whole(rod.BasePrice), GameManager::GetRodSprite(rod.Id),
                        rod.Id, Type::Rod, false, "");
      }
      break;
    case SHOP_PART_REELS:
      title("BTN_SHOP_REELS");
      for (const Reel& reel : ReelData::ReelArray) {
        if (reel.Id == ReelData::PremiumReelId) continue;
        GenerateBuyItem(T(reel.Name), T(reel.Description), whole(reel.BasePrice), GameManager::GetReelSprite(reel.Id),
                        reel.Id, Type::Reel, false, "");
      }
      break;
    case SHOP_PART_OTHER: {
      title("BTN_SHOP_OTHER");
      const int transport = User().UserProperty ? User().UserProperty->TransportId : 0;
      for (const Transport& t : TransportData::TransportArray) {
        // Owning nothing offers transports 1 and 2, owning 1 offers only 2, and from 2 on neither
        // is listed.
        if ((t.Id == 1 && transport == 0) || (t.Id == 2 && transport <= 1)) {
          GenerateBuyItem(T(t.Name), T(t.Description), whole(static_cast<float>(t.Price)),
                          GameManager::GetTransportSprite(t.Id), t.Id, Type::Transport, false,
                          "SHID_CAR" + std::to_string(t.Id));
        }
      }
      // An absent basket or chair counts as none, so every one is offered.
      const int basket = gear.oBusket ? gear.oBusket->Id : 0;
      for (const Busket& b : BusketData::BusketArray) {
        // Only baskets above the present one are offered. With basket 2, ids 1 and 2 are passed
        // over and the list starts at 3.
        if (b.Id <= basket) continue;
        const std::string desc = T("LENGHT") + " " + StaticUtils::PrintLengthMeter(b.Lenght);
        // A basket with a ShopId is a reward row, and passes that ShopId as its id instead of its
        // own. TakeMarketItemForAds expects exactly this number.
        if (b.ShopId == 0) {
          GenerateBuyItem(T(b.Name), desc, whole(b.BasePrice), GameManager::GetBusketSprite(b.Id), b.Id, Type::Busket,
                          false, "SHID_SADOK2");
        } else if (basket <= 2) {
          GenerateBuyItem(T(b.Name), desc, "", GameManager::GetBusketSprite(b.Id), b.ShopId, Type::Busket, true, "");
        }
      }
      const int chair = gear.oChair ? gear.oChair->Id : 0;
      for (const Chair& c : ChairData::ChairArray) {
        // The same ladder as for the baskets: nothing at or below the owned chair is listed, and
        // the reward chair comes under its ShopId.
        if (c.Id <= chair) continue;
        const std::string desc = T("COMFORT") + " +" + std::to_string(c.ComfortType);
        if (c.ShopId == 0) {
          GenerateBuyItem(T(c.Name), desc, whole(c.BasePrice), GameManager::GetChairSprite(c.Id), c.Id, Type::Chair,
                          false, "SHID_CHAIR" + std::to_string(c.Id));
        } else if (chair <= 4) {
          GenerateBuyItem(T(c.Name), desc, "", GameManager::GetChairSprite(c.Id), c.ShopId, Type::Chair, true, "");
        }
      }
      if (!gear.HasKlima) {
        // There is just one such item, so the id 1 only has to be non-zero to count as a choice.
        GenerateBuyItem(T("SHOP_KLIMA_NAME"), T("SHOP_KLIMA_DESC"), std::to_string(kKlimaPrice),
                        GameManager::GetSpriteByName("sKlima"), 1, Type::Klima, false, "SHID_KLIMA");
      }
      break;
    }
    case SHOP_PART_LURE:
      title("BTN_SHOP_LURE");
      for (const Lure& lure : LD::LureArray) {
        // An owned lure isn't listed again, which fits the removal of its row after a purchase.
        if (HasLure(lure.Id)) continue;
        GenerateBuyItem(T(lure.Name), T(lure.Description), StaticUtils::FormatNumber(lure.BasePrice, "0.0"),
                        GameManager::GetLureSprite(lure.Id), lure.Id, Type::Lure, false,
                        "SHID_LURE" + std::to_string(lure.Id));
      }
      break;
    default:
      break;  // no list: the previous title stays
  }
}

// Makes one of two kinds of row. A coin row shows its price and opens the confirmation; a reward
// row shows how many videos are missing, or can be taken with a tap once there are enough.
void ShopController::GenerateBuyItem(const std::string& _name, const std::string& _desc, const std::string& _price,
                                     const std::string& _sprite, int _id, BuyItemType _type, bool _isPremium,
                                     const std::string& _cloneName) {
  engine::GameObject& row =
      ShopScene::AddBuyRow(*buyWrap, _cloneName.empty() ? "item_" + std::to_string(_id) : _cloneName);
  const LabelPair title = ui::FindPair(row, "Title");
  title.Write(_name, true);
  ui::FindPair(row, "Description").Write(_desc);
  ui::Require<engine::Image>(row, "Image").sprite = _sprite;
  engine::Label& price = ui::Require<engine::Label>(row, "Price");
  const LabelPair priceReal = ui::FindPair(row, "PriceReal");
  const LabelPair adsCount = ui::FindPair(row, "AdsCount");
  engine::GameObject& coin = ui::RequireObject(row, "imgCoin");
  engine::Button& tap = *row.GetComponent<engine::Button>();

  if (!_isPremium) {
    Show(&price, true);
    price.text = _price;
    Hide(priceReal);
    Hide(adsCount);
    Show(&coin, true);
    Show(confirmCoins, true);
    // Everything is captured by value, since the parameters are references that end with this
    // call.
    tap.onClick.Add([this, _name, _desc, _sprite, _price, _id, _type] {
      UiSound::Play("Tap", 1);
      // The row tapped is the only choice, so Yes buys what the window shows.
      ClearSelection();
      // Indexed by the value of BuyItemType, so the order must follow the enum's numbering. None
      // leads to the null entry and sets nothing.
      int* field[] = {nullptr,          &SelectedBaitId, &SelectedPrikormId, &SelectedRodId,
                      &SelectedReelId,  &SelectedBusketId, &SelectedChairId, &SelectedKlimaId,
                      &SelectedTransportId, &SelectedLureId};
      if (int* selected = field[static_cast<int>(_type)]) *selected = _id;
      OpenConfirmation(_name + ", " + _desc, _sprite, _price);
    });
    return;
  }
  Show(&price, false);
  Show(&coin, false);
  row.GetComponent<engine::Image>()->sprite = ShopScene::kRewardRowPicture;
  title.text->color = myBlue;
  priceReal.text->color = myBlue;
  priceReal.rtlText->color = myBlue;
  priceReal.Write("");
  // A reward good that can't be handed out keeps its row, but gets neither a counter nor a tap
  // action.
  if (!IsRewardGood(_id)) return;
  const int views = User().UserVideoAdsCnt;
  // If 150 views were required and 40 were watched, the row would show 110 left. It returns before
  // a handler is added, so tapping does nothing yet.
  if (views < ConfigManager::iCountAdsViewForOneDollar) {
    adsCount.Write(FillPlaceholders(T("ADS_VIEW_LEFT"),
                                    {{"{1}", std::to_string(ConfigManager::iCountAdsViewForOneDollar - views)}}));
    return;
  }
  Hide(adsCount);
  priceReal.Write(T("BUY_ZADARMO"));
  // This handler exists only on rows built with enough views, and that is where the price in
  // videos is checked.
  tap.onClick.Add([this, _id] {
    UiSound::Play("Tap", 1);
    TakeMarketItemForAds(_id);
  });
}

// Runs repeatedly, as a video can become ready at any time. The two part buttons are only ever
// switched off here, not on again.
void ShopController::UpdateButtonsState() {
  const ConfigData& user = User();
  if (user.UserProperty && user.UserProperty->TransportId == 3 && user.HasAirplan) btnBuyTransport->interactable = false;
  if (Gear().aLure.size() == kLureCount) btnBuyLure->interactable = false;
  // The video is offered only in the parts view and only while its button is off, so the message
  // and the prize picture aren't reset on every check.
  if (oPanelShopPart->ActiveSelf() && !btnShowVideoAds->Object().ActiveSelf() && CASManager::Instance &&
      CASManager::Instance->IsVideoAdsLoaded()) {
    Show(btnShowVideoAds, true);
    Hide(txtMsgAfterVideoAds);
    Show(imgPrize, false);
  }
}

// Any buy field that is set makes this a purchase; with none set it is treated as a sale.
void ShopController::SellOrBuyItem() {
  const bool buying = SelectedBaitId || SelectedPrikormId || SelectedRodId || SelectedReelId || SelectedTransportId ||
                      SelectedBusketId || SelectedChairId || SelectedKlimaId || SelectedLureId;
  if (buying) {
    BuyItem();
  } else {
    SellItem();
  }
}

// The branches only describe the purchase: price, name, rows to remove, and how to hand it over.
// Money, messages and saving then follow one shared path, so a new kind of goods needs just a
// branch here, besides its selection field.
void ShopController::BuyItem() {
  struct Purchase {
    float price;
    std::string what;
    std::vector<std::string> removed;
    std::function<void()> give;
    // Points to the choice field. It is used to clear the choice and, by its address, to tell
    // which kind was bought.
    int* field;
  };
  std::optional<Purchase> p;
  if (SelectedBaitId > 0) {
    const Nazhivka& row = ND::NazhivkaArray.ById(SelectedBaitId);
    // BasePrice is charged once for the whole pack of kPackCount pieces, not for each piece.
    p = Purchase{row.BasePrice, T(row.Name), {}, [id = row.Id] { InventoryManager::AddNazhivka(id, kPackCount); },
                 &SelectedBaitId};
  } else if (SelectedPrikormId > 0) {
    const Prikorm& row = PrikormData::PrikormArray.ById(SelectedPrikormId);
    p = Purchase{row.BasePrice, T(row.Name), {}, [id = row.Id] { InventoryManager::Instance->AddPrikorm(id, kPackCount); },
                 &SelectedPrikormId};
  } else if (SelectedLureId > 0) {
    const Lure& row = LD::LureArray.ById(SelectedLureId);
    p = Purchase{row.BasePrice, T(row.Name), {"SHID_LURE" + std::to_string(row.Id)},
                 [id = row.Id] { InventoryManager::Instance->AddLure(id); }, &SelectedLureId};
  } else if (SelectedRodId > 0) {
    const Rod& row = RodData::RodArray.ById(SelectedRodId);
    p = Purchase{row.BasePrice, T(row.Name), {}, [id = row.Id] { InventoryManager::Instance->AddRod(id); }, &SelectedRodId};
  } else if (SelectedReelId > 0) {
    const Reel& row = ReelData::ReelArray.ById(SelectedReelId);
    p = Purchase{row.BasePrice, T(row.Name), {}, [id = row.Id] { InventoryManager::Instance->AddReel(id); }, &SelectedReelId};
  } else if (SelectedTransportId > 0) {
    const Transport& row = TransportData::TransportArray.ById(SelectedTransportId);
    // Transport 1 takes only its own row away. Transport 2 takes both, because FillPart would
    // offer neither from then on.
    std::vector<std::string> removed{"SHID_CAR1"};
    if (row.Id != 1) removed.push_back("SHID_CAR2");
    p = Purchase{static_cast<float>(row.Price), T(row.Name), removed,
                 [id = row.Id] { User().UserProperty.value().TransportId = id; }, &SelectedTransportId};
  } else if (SelectedBusketId > 0) {
    const Busket& row = BusketData::BusketArray.ById(SelectedBusketId);
    p = Purchase{row.BasePrice, T(row.Name), {"SHID_SADOK2"}, [id = row.Id] { InventoryManager::Instance->AddBusket(id); },
                 &SelectedBusketId};
  } else if (SelectedChairId > 0) {
    const Chair& row = ChairData::ChairArray.ById(SelectedChairId);
    p = Purchase{row.BasePrice, T(row.Name), {"SHID_CHAIR" + std::to_string(row.Id)},
                 [id = row.Id] { InventoryManager::Instance->AddChair(id); }, &SelectedChairId};
  } else if (SelectedKlimaId > 0) {
    // Has no catalogue row, so price and name come from the constant and the text key used in
    // FillPart.
    p = Purchase{static_cast<float>(kKlimaPrice), T("SHOP_KLIMA_NAME"), {"SHID_KLIMA"},
                 [] { Gear().HasKlima = true; }, &SelectedKlimaId};
  }
  if (!p) return;

  ConfigData& user = User();
  // Having exactly the price is enough: 100 coins buy an item for 100. This test stands before any
  // change, so a refusal leaves record and list untouched.
  if (user.UserMoney < p->price) {
    // The window and the choice stay, so the player sees what was refused.
    GameManager::CreateMessage(T("LBL_NO_MONEY_FOR_PURCHASE"));
    return;
  }
  // Goods that can be owned once lose their rows here without a rebuild of the list. Bait, rods
  // and reels name no rows and stay on offer.
  for (const std::string& name : p->removed) GameManager::FindAndRemove(name);
  user.UserMoney = StaticUtils::LessAmount(user.UserMoney, p->price);
  p->give();
  const std::string message = Purchased(p->what);
  // Compares addresses, not values, so the answer holds after the field is cleared.
  const bool bait = p->field == &SelectedBaitId || p->field == &SelectedPrikormId;
  const bool lure = p->field == &SelectedLureId;
  *p->field = 0;
  // Builds the bait list anew to show the new counts, and keeps the player's place in it.
  if (bait) ShowShopPart(SHOP_PART_BAIT, false);
  // With the last lure bought the list is empty, so the player goes back to the parts, where the
  // lure button is gone as well.
  if (lure && Gear().aLure.size() == kLureCount) {
    Show(btnBuyLure, false);
    ChangeShopMode(SHOP_SHOW_PARTS);
  }
  UiSound::Play("AddCoins", 1);
  Show(oConfirmWin, false);
  GameManager::CreateMessage(message);
  // Saved after both the payment and the hand-over, so the record on disk has the two together.
  ConfigManager::SaveConfig();
}

void ShopController::SellItem() {
  ConfigData& user = User();
  // One routine for rods and reels: the list, the choice field, the catalogue, the price rule and
  // the removal are passed in. Each way out clears the choice.
  auto sell = [&](auto& list, int& selected, const auto& catalog, auto price, auto remove) {
    // Counts everything in the list, including items with a ShopId that aren't shown for sale. A
    // last rod worn 95 % goes down to 10 %, one worn 60 % stays as it is; neither brings money.
    if (list.size() == 1) {
      GameManager::CreateMessage(T("LBL_SELL_DISALLOW"));
      UiSound::Play("Accept", 1);
      // The last one stays; a worn-out one is patched up instead.
      if (list[0].Iznos > 90) list[0].Iznos = 10;
      selected = 0;
      return;
    }
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& item) { return item.InvId == selected; });
    // An inventory id that is no longer in the list pays nothing.
    if (found == list.end()) {
      selected = 0;
      return;
    }
    // Payment and message come before the removal, because both read `found`, and taking the item
    // out of the list can invalidate it.
    user.UserMoney += static_cast<float>(price(found->Id, found->Iznos));
    const std::string message =
        FillPlaceholders(T("MSG_ITEM_SOLD"), {{"{1}", T(catalog.ById(found->Id).Name)}});
    remove(selected);
    UiSound::Play("AddCoins", 1);
    GameManager::CreateMessage(message);
    selected = 0;
  };
  if (SellRodInvId > 0) {
    sell(Gear().aRods, SellRodInvId, RodData::RodArray, &GetPriceRod, [](int invId) { InventoryManager::Instance->RemoveRod(invId); });
  } else if (SellReelInvId > 0) {
    sell(Gear().aReels, SellReelInvId, ReelData::ReelArray, &GetPriceReel, [](int invId) { InventoryManager::Instance->RemoveReel(invId); });
  }
  // Applies to refused sales too: the window closes, and the save keeps a wear value that may have
  // just changed.
  Show(oConfirmWin, false);
  ConfigManager::SaveConfig();
  // Rebuilds the list, so the sold item's row disappears and wear and prices are current.
  ChangeShopMode(SHOP_SHOW_SELL);
}

// The bait is added first; the id that comes back then picks the picture and the name to show.
void ShopController::GetBaitReward() { MsgVideoAdsRewarded(GiveBaitReward()); }

// The prize and its message stay until UpdateButtonsState offers the next video, or the video
// button is tapped.
void ShopController::MsgVideoAdsRewarded(int iNazivkaId) {
  Show(btnShowVideoAds, false);
  imgPrize->sprite = GameManager::GetBaitSprite(iNazivkaId);
  Show(imgPrize, true);
  txtMsgAfterVideoAds.Write(
      FillPlaceholders(T("VIDEO_ADS_MESSAGE"), {{"{1}", T(ND::NazhivkaArray.ById(iNazivkaId).Name)}}));
}

// Relies on its caller for the number of views, as it subtracts without comparing. The unknown-id
// test comes first, so no views are taken for something that can't be given.
void ShopController::TakeMarketItemForAds(int iItemId) {
  if (!IsRewardGood(iItemId)) return;
  ConfigData& user = User();
  // Subtracts the cost instead of resetting, so surplus views count towards the next good: at a
  // cost of 150, 170 views leave 20.
  user.UserVideoAdsCnt -= ConfigManager::iCountAdsViewForOneDollar;
  UiSound::Play("AddCoins", 1);
  std::string what;
  switch (iItemId) {
    // Replaces the present basket. The new one has Id 3, so FillPart no longer lists baskets up to
    // 3.
    case 1: {
      Busket basket;
      basket.Id = 3;
      basket.Name = "BUSKET_NAME_3";
      basket.Lenght = 4;
      basket.ShopId = 1;
      Gear().oBusket = basket;
      what = T("BUSKET_NAME_3");
      break;
    }
    case 4:
      // Kits are counted, so each reward adds one to those already held.
      user.UserRepairKitCount += 1;
      what = T("SHOP_KIT");
      break;
    case 5:
      Gear().HasDepthmeter = true;
      what = T("SHOP_DEPTHOMETR");
      break;
    // After the test at the top only id 9 can get here, and it gives the chair with Id 5.
    default: {
      Chair chair;
      chair.Id = 5;
      chair.Name = "CHAIR_NAME_5";
      chair.ComfortType = 10;
      chair.ShopId = 9;
      Gear().oChair = chair;
      what = T("CHAIR_NAME_5");
      break;
    }
  }
  GameManager::CreateMessage(Purchased(what));
  // 150 videos each: written at once, so no later kill of the game loses it.
  ConfigManager::SaveConfig();
  // Builds the list from the changed gear, so a basket or chair just received is no longer
  // offered.
  ShowShopPart(SHOP_PART_OTHER, true);
}
