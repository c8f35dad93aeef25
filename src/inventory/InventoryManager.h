#pragma once

// The gear controller of the fishing place, home, map, market and shop: the
// gear in use per rod type, the only place that adds, removes and cycles the
// player's gear lists, the consumables (soups, tickets, repair kits) and the
// gear and inventory tabs of the player panel.
//
// Sections of InventoryManager.cpp (gear state), InventoryConsumables.cpp
// (the three confirmation windows) and InventoryPanels.cpp (set-up, cards,
// sliders, inventory tab, item window).

#include <string>

#include "engine/InstanceSlot.h"
#include "engine/Object.h"
#include "engine/Ui.h"
#include "model/Gear.h"
#include "persistence/RecordCaches.h"
#include "shell/GearInUse.h"

// A cache of the gear in use: the list entry itself, so a change of Count or
// Iznos made through the list is seen here, or, while unresolved, an empty
// record of the controller's own (Id 0). It never reads null.
template <class T>
class GearCache {
 public:
  GearCache() = default;
  GearCache(const GearCache&) = delete;
  GearCache& operator=(const GearCache&) = delete;

  T& operator*() const { return *entry_; }
  T* operator->() const { return entry_; }
  T& Get() const { return *entry_; }
  bool Unresolved() const { return entry_->Id == 0; }
  bool Is(const T& entry) const { return entry_ == &entry; }
  void Point(T& entry) { entry_ = &entry; }
  // Back to a fresh empty record.
  void Reset() {
    empty_ = T{};
    entry_ = &empty_;
  }

 private:
  mutable T empty_{};
  T* entry_ = &empty_;
};

class InventoryManager : public engine::Behaviour, public GearInUse, public RecordCaches {
 public:
  // The gear controller of the scene in view; empty in scenes without one and
  // from the moment its object is destroyed.
  static inline engine::InstanceSlot<InventoryManager> Instance;

  // ---- gear in use (fishing reads these directly)
  GearCache<Rod> activeRodFeeder, activeRodPop, activeRodSpin;
  GearCache<Reel> activeReelFeeder, activeReelPop, activeReelSpin;
  GearCache<Nazhivka> activeNazhivkaFeeder, activeNazhivkaPop;
  GearCache<Prikorm> activePrikorm;
  GearCache<Lure> activeLure;

  // The gear in use, resolved from the selection flags on first ask; null
  // when the player owns nothing that fits.
  Rod* GetActiveRodFeeder();
  Rod* GetActiveRodPop();
  Rod* GetActiveRodSpin();
  Reel* GetActiveReelFeeder();
  Reel* GetActiveReelPop();
  Reel* GetActiveReelSpin();
  Nazhivka* GetActiveNazhivkaFeeder();
  Nazhivka* GetActiveNazhivkaPoplavok();
  Prikorm* GetActivePrikorm();
  Lure* GetActiveLure();
  // 0 feeder, 1 float, 2 spinning; any other type and a missing reel give 0.
  float GetActiveReelPower(int fishingType);

  // The inventory's own chair and basket, refreshed from their catalog rows;
  // in memory, not saved. Virtual so the rule tests can hand out fixtures.
  Chair& GetActiveChair() override;
  Busket& GetActiveBusket() override;

  bool HasPremiumRod(int iShopId) const;
  bool HasPremiumReel() const;

  // ---- cycling (each plays "Tap"; refused while the hook is in the water)
  void ChangeRod(int fishingType);
  void ChangeReel(int fishingType);
  void ChangeNazhivkaFeeder();
  void ChangeNazhivkaPop();
  void ChangePrikorm();
  void ChangeLureSpinning();

  // ---- adding and removing (the callers save)
  // Touches no cache, so it needs no live controller: a video reward that
  // arrives after its screen has gone still reaches the record.
  static void AddNazhivka(int iNazhivkaId, int iCount);
  void AddPrikorm(int iPrikormId, int iCount);
  void AddLure(int iLureId);
  void AddRod(int iRodId);
  void RemoveRod(int iRodInvId);
  void AddReel(int iReelId);
  void RemoveReel(int iReelInvId);
  void AddBusket(int iBusketId);
  void AddChair(int iChairId);

  // Empties every cache and pending repair choice: the save record they point
  // into has been replaced (a restore), so none of its entries exists any more.
  void ForgetRecordEntries() override;

  // ---- consumables
  void UseSoupConfirm(const std::string& type);
  void UseSoup();
  void UseTicketConfirm(int iBaseId);
  void UseTicket();
  void RepairConfirm();
  void SelectItemForRepair();
  void UseRepairKit();

  std::string sSelectedSoup;
  int iSelectedTicket = 0;
  Rod* SelectedRodRepair = nullptr;
  Reel* SelectedReelRepair = nullptr;

  // ---- the gear and inventory tabs
  void InitRods();
  void ShowRodTab(int fishingType);
  void InitInventory();
  void ShowItemInfo(const std::string& name, const std::string& desc, const std::string& sprite);
  void UpdateFishingSpeedLabel();
  void OnDepthSliderChanged(float value);
  void OnSpeedSliderChanged(float value);

  // Scene elements, found once when the controller is created (null in a
  // controller made without a scene, as the rule tests' stand-in is).
  engine::GameObject *btnRodFeeder = nullptr, *btnRodBobber = nullptr, *btnRodSpinning = nullptr;
  engine::GameObject *oPanelRodFeeder = nullptr, *oPanelRodBobber = nullptr, *oPanelRodSpinning = nullptr;
  engine::GameObject *btnChangeRodFeeder = nullptr, *btnChangeReelFeeder = nullptr, *btnChangeBaitFeeder = nullptr,
                     *btnChangePrikorm = nullptr;
  engine::GameObject *btnChangePopRod = nullptr, *btnChangePopReel = nullptr, *btnChangePopBait = nullptr;
  engine::GameObject *btnChangeSpinRod = nullptr, *btnChangeSpinReel = nullptr, *btnChangeSpinLure = nullptr;
  engine::Slider *sliderPoplavok = nullptr, *sliderSpinning = nullptr;
  engine::Label *txtDepthName = nullptr, *txtDepthNamePro = nullptr, *txtDepthValue = nullptr,
                *txtDepthValuePro = nullptr, *txtSpeedName = nullptr, *txtSpeedNamePro = nullptr;
  engine::GameObject *oBtnSoupPower = nullptr, *oBtnSoupExp = nullptr, *oBtnSoupLuck = nullptr,
                     *oBtnSoupBodrost = nullptr, *oBtnSoupAccuracy = nullptr, *oBtnRepairs = nullptr;
  engine::GameObject* oBtnTickets[15] = {};  // by location id; 3, 4 and 6 to 14 exist
  engine::GameObject *btnDepthmeter = nullptr, *btnSadok = nullptr, *btnChair = nullptr;
  engine::GameObject *oInfoItem = nullptr, *btnCloseInfoItem = nullptr;
  engine::GameObject *oConfirmUseSoup = nullptr, *oConfirmTicket = nullptr, *oConfirmRepair = nullptr;
  engine::Label *txtConfirmUseSoup = nullptr, *txtConfirmUseSoupPro = nullptr, *txtConfirmTicket = nullptr,
                *txtConfirmTicketPro = nullptr, *txtConfirmRepair = nullptr, *txtConfirmRepairPro = nullptr;
  engine::Image *imgSoup = nullptr, *imgRepairItem = nullptr;
  engine::GameObject *btnUseSoupYes = nullptr, *btnUseSoupNo = nullptr, *btnTicketYes = nullptr,
                     *btnTicketNo = nullptr, *btnRepairYes = nullptr, *btnRepairNo = nullptr;

 protected:
  void Awake() override;
  void Start() override;

 private:
  // Ends the cycling operations while the hook is in the water.
  bool RefuseChangeNow();
  void ChangeNazhivka(bool feeder);
  void FindElements();
  void BindElements();
  void WriteButtonLabels();
  // Puts the cards of the sub-tab shown.
  void FillRodCard(engine::GameObject* card, const Rod* rod, const char* missingKey);
  void FillReelCard(engine::GameObject* card, const Reel* reel);
  void FillBaitCard(engine::GameObject* card, const Nazhivka* bait);
  void FillPrikormCard(engine::GameObject* card, const Prikorm* prikorm);
  void FillLureCard(engine::GameObject* card, const Lure* lure);
  void WriteDepthValue(float depth);
};
