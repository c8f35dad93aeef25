#pragma once

// The market: every kept fish of the keepnet and the car trunk with its price
// of the day, a single sale behind a confirmation, and selling everything at
// once, with 30 % more after a rewarded video. Selling everything returns to
// the base; the first time it also ends the tutorial.

#include "engine/InstanceSlot.h"
#include "engine/Object.h"
#include "engine/Ui.h"
#include "services/AdRewardPayee.h"
#include "shell/ui/LabelPair.h"
#include "shell/ui/ScreenLayout.h"

class MarketController : public engine::Behaviour, public AdRewardPayee {
 public:
  static inline engine::InstanceSlot<MarketController> Instance;
  static constexpr float kRewardBonus = 0.3f;

  // What selling everything does to the save record, with no screen needed:
  // sums the price of every kept fish, empties the keepnet and the trunk
  // (adding 30 % for a reward), pays, saves, and ends the tutorial or queues
  // the sale's message. An absent keepnet or trunk counts as empty. The sum paid.
  static float SellAllKeptFish(bool isReward);

  // The sell-all buttons and the video reward: the record part, then the
  // list, the window and the way back to the base.
  void SaleAll(bool isReward);
  // A rewarded video's sale.
  void PayAdReward() override { SaleAll(true); }
  // The confirmation's yes: sells the chosen fish at the price of now.
  void SaleOne();
  void InitMarket();
  void UpdateSaleAllButton();
  void UpdateTutorial();
  void TutorialSellFish(bool state);
  // A developer aid nothing calls: logs one species' price from its smallest
  // length up, in steps of half of it, while below 1.5 times its trophy length.
  static void TestGetPrices(int iFishId);

  // Found at set-up.
  LabelPair txtMarketHeader, txtMarketComment, txtNoMarketItem, txtConfirmMessage, btnSaleAllText, btnSaleAllAdsText,
      btnCloseMarketText, btnYesText, btnNoText, confirmComment;
  engine::Button* btnSaleAll = nullptr;
  engine::Button* btnSaleAllAds = nullptr;
  engine::Button* btnCloseMarket = nullptr;
  engine::Button* btnYes = nullptr;
  engine::Button* btnNo = nullptr;
  engine::GameObject* oConfirmWindows = nullptr;
  engine::Label* confirmPrice = nullptr;
  engine::Image* confirmImage = nullptr;
  engine::GameObject* marketWrap = nullptr;
  engine::Image* oTutHand = nullptr;
  engine::GameObject* oPanelIcon = nullptr;

  int SelectedMarketItemId = 0;
  bool SelectedMarketItemFromCar = false;

  // The shop's deep blue: the lighter one read at 3.6:1 on the row's card.
  engine::Color trophyColour = ui::kDeepBlueText;
  engine::Color fishColour{50 / 255.f, 50 / 255.f, 50 / 255.f, 1};

 protected:
  void Awake() override;
  void Start() override;

 private:
  void FindElements();
  void BindHandlers();
};
