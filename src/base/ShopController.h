#pragma once

// The shop: a parts menu, the buy list of one part, the sell list of the
// player's own rods and reels, one confirmation window for both, free bait
// for a rewarded video and four reward goods taken for video views.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/InstanceSlot.h"
#include "engine/Object.h"
#include "engine/Ui.h"
#include "services/AdRewardPayee.h"
#include "shell/ui/LabelPair.h"
#include "shell/ui/ScreenLayout.h"

class ShopController : public engine::Behaviour, public AdRewardPayee {
 public:
  static inline engine::InstanceSlot<ShopController> Instance;

  static constexpr std::string_view SHOP_SHOW_PARTS = "SHOP_SHOW_PARTS";
  static constexpr std::string_view SHOP_SHOW_BUY = "SHOP_SHOW_BUY";
  static constexpr std::string_view SHOP_SHOW_SELL = "SHOP_SHOW_SELL";
  static constexpr int SHOP_PART_PREMIUM = 0;
  static constexpr int SHOP_PART_BAIT = 1;
  static constexpr int SHOP_PART_RODS = 2;
  static constexpr int SHOP_PART_REELS = 3;
  static constexpr int SHOP_PART_OTHER = 4;
  static constexpr int SHOP_PART_TRANSPORT = 5;  // no list of its own
  static constexpr int SHOP_PART_LURE = 6;
  static constexpr int kPackCount = 50;        // pieces of a bait or groundbait bought
  static constexpr int kRewardBaitCount = 5;   // pieces of the free bait
  static constexpr int kKlimaPrice = 200;
  static constexpr int kLureCount = 15;        // the whole lure catalog
  static constexpr double kCheckSeconds = 40;  // the parts menu's video check

  enum class BuyItemType { None = 0, Nazhivka, Prikorm, Rod, Reel, Busket, Chair, Klima, Transport, Lure };

  // Resale price of a rod or reel of catalog id `Id` at wear `Iznos`: the
  // catalog's price less the wear, to the nearest coin, halves to even.
  static int GetPriceRod(int Id, float Iznos);
  static int GetPriceReel(int Id, float Iznos);
  static bool HasLure(int iLureid);

  // The free bait's record part, with no screen needed: 5 pieces of a bait
  // drawn from the whole catalog; returns its id. Saves nothing (the advert
  // layer saves after the reward).
  static int GiveBaitReward();

  void ChangeShopMode(std::string_view sShopMode);
  void ShowShopPart(int iShopPart, bool bReloadSlider);
  void GenerateBuyItem(const std::string& _name, const std::string& _desc, const std::string& _price,
                       const std::string& _sprite, int _id, BuyItemType _type, bool _isPremium,
                       const std::string& _cloneName);
  void UpdateButtonsState();
  void SellOrBuyItem();
  void BuyItem();
  void SellItem();
  // The advert layer's reward: the record part, then the gift shown.
  void GetBaitReward();
  void PayAdReward() override { GetBaitReward(); }
  void MsgVideoAdsRewarded(int iNazivkaId);
  void TakeMarketItemForAds(int iItemId);

  int SelectedBaitId = 0;
  int SelectedPrikormId = 0;
  int SelectedLureId = 0;
  int SelectedRodId = 0;
  int SelectedReelId = 0;
  int SelectedTransportId = 0;
  int SelectedBusketId = 0;
  int SelectedChairId = 0;
  int SelectedKlimaId = 0;
  int SellRodInvId = 0;
  int SellReelInvId = 0;

  std::string sCurrentMode = std::string(SHOP_SHOW_PARTS);
  // 0 Buy tab active, 1 Sell tab active, 2 Buy tab inactive, 3 Sell tab inactive.
  std::array<std::string, 4> aTabSprites = {"sTabBuyActive", "sTabSellActive", "sTabBuyInactive",
                                            "sTabSellInactive"};
  engine::Color myBlue = ui::kDeepBlueText;

  // Found at set-up.
  engine::Button *btnCloseShop = nullptr, *btnBuy = nullptr, *btnSell = nullptr, *btnBuyPremium = nullptr,
                 *btnBuyNazhivka = nullptr, *btnBuyRods = nullptr, *btnBuyReels = nullptr, *btnBuyOther = nullptr,
                 *btnBuyTransport = nullptr, *btnBuyLure = nullptr, *btnBack = nullptr, *btnConfirmYes = nullptr,
                 *btnConfirmNo = nullptr, *btnShowVideoAds = nullptr;
  LabelPair txtHeader, txtShopPartName, txtMsgAfterVideoAds, txtNoItems, confirmText, confirmComment;
  engine::GameObject *oPanelShopPart = nullptr, *oPanelBuy = nullptr, *oPanelSell = nullptr, *oConfirmWin = nullptr,
                     *buyWrap = nullptr, *sellWrap = nullptr, *oPanelIcon = nullptr, *confirmCoins = nullptr;
  engine::ScrollView* buyList = nullptr;
  engine::Image *imgPrize = nullptr, *confirmImage = nullptr;
  engine::Label* confirmPrice = nullptr;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void FindElements();
  void BindHandlers();
  void WriteCaptions();
  void ClearSelection();
  void OpenConfirmation(const std::string& comment, const std::string& sprite, const std::string& price);
  void FillPart(int part);
  void BuildSellList();
};
