// The gear state: resolving the gear in use, cycling, adding and removing.
//
// The caches point at list entries. An entry that leaves its list takes every
// cache on it back to the empty record, so cycling never reads a position
// from a record the list no longer holds (it would clear another rod's flag,
// reach past the end or drop a different bait).

#include "inventory/InventoryManager.h"

#include <algorithm>
#include <initializer_list>

#include "catalogs/BusketData.h"
#include "catalogs/ChairData.h"
#include "catalogs/LD.h"
#include "catalogs/ND.h"
#include "catalogs/PrikormData.h"
#include "catalogs/ReelData.h"
#include "catalogs/RodData.h"
#include "fishing/FishingManager.h"
#include "persistence/ConfigManager.h"
#include "panel/PanelText.h"
#include "shell/GameManager.h"

namespace {

Inventory& Gear() { return GameManager::gUserData.UserInventory.value(); }

const std::string& T(std::string_view key) { return GameManager::GetTranslate(key); }


// The display copies of every owned entry, from its catalog row.
void RefreshRods() {
  for (Rod& rod : Gear().aRods) {
    const Rod& row = RodData::RodArray.ById(rod.Id);
    rod.Name = T(row.Name);
    rod.Description = T(row.Description);
    rod.BasePrice = row.BasePrice;
  }
}

void RefreshReels() {
  for (Reel& reel : Gear().aReels) {
    const Reel& row = ReelData::ReelArray.ById(reel.Id);
    reel.Name = T(row.Name);
    reel.Description = T(row.Description);
    reel.BasePrice = row.BasePrice;
    reel.Power = row.Power;
  }
}

void RefreshBaits() {
  for (Nazhivka& bait : Gear().aNazhivka) {
    const Nazhivka& row = ND::NazhivkaArray.ById(bait.Id);
    bait.Name = T(row.Name);
    bait.BasePrice = row.BasePrice;
  }
}

// Groundbaits refresh no description.
void RefreshPrikorms() {
  for (Prikorm& prikorm : Gear().aPrikorm) {
    const Prikorm& row = PrikormData::PrikormArray.ById(prikorm.Id);
    prikorm.Name = T(row.Name);
    prikorm.BasePrice = row.BasePrice;
  }
}

void RefreshLures() {
  for (Lure& lure : Gear().aLure) {
    const Lure& row = LD::LureArray.ById(lure.Id);
    lure.Name = T(row.Name);
    lure.Description = T(row.Description);
    lure.BasePrice = row.BasePrice;
  }
}

// The walk of every resolve: refresh each entry, the last selected one wins.
template <class T, class Refresh, class Selected>
T* Resolve(GearCache<T>& cache, OwnedList<T>& list, Refresh refresh, Selected selected) {
  if (!cache.Unresolved()) return &cache.Get();
  refresh();
  for (T& entry : list) {
    if (selected(entry)) cache.Point(entry);
  }
  if (!cache.Unresolved()) return &cache.Get();
  return nullptr;
}

Rod* ResolveRod(GearCache<Rod>& cache, int type) {
  auto& rods = Gear().aRods;
  if (Rod* rod = Resolve(cache, rods, RefreshRods, [type](const Rod& r) { return r.Type == type && r.Selected; })) {
    return rod;
  }
  // The first rod of the type is taken; the flag reaches the file with the next save.
  for (Rod& rod : rods) {
    if (rod.Type == type) {
      rod.Selected = true;
      cache.Point(rod);
      return &rod;
    }
  }
  return nullptr;
}

Reel* ResolveReel(GearCache<Reel>& cache, bool Reel::*flag) {
  auto& reels = Gear().aReels;
  if (Reel* reel = Resolve(cache, reels, RefreshReels, [flag](const Reel& r) { return r.*flag; })) return reel;
  if (reels.empty()) return nullptr;
  reels[0].*flag = true;
  cache.Point(reels[0]);
  return &reels[0];
}

Nazhivka* ResolveBait(GearCache<Nazhivka>& cache, bool Nazhivka::*flag) {
  auto& baits = Gear().aNazhivka;
  if (Nazhivka* bait = Resolve(cache, baits, RefreshBaits, [flag](const Nazhivka& b) { return b.*flag; })) {
    return bait;
  }
  if (baits.empty()) return nullptr;
  baits[0].*flag = true;
  cache.Point(baits[0]);
  return &baits[0];
}

// Removes the entry at `index` and gives every later one InvId - 1.
template <class T>
void EraseRenumbering(OwnedList<T>& list, std::size_t index) {
  list.erase(index);
  for (std::size_t i = index; i < list.size(); ++i) list[i].InvId -= 1;
}

template <class T>
std::size_t IndexOfInvId(const OwnedList<T>& list, int invId) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].InvId == invId) return i;
  }
  return list.size();
}

// A new rod or reel from its catalog row: its id, translated name and
// description, shop id, and the InvId after the last of `list`.
template <class Item>
Item NewFromRow(const OwnedList<Item>& list, int id, const Item& row) {
  Item item;
  item.Id = id;
  item.Name = T(row.Name);
  item.Description = T(row.Description);
  item.ShopId = row.ShopId;
  item.InvId = static_cast<int>(list.size()) + 1;
  return item;
}

template <class T>
void ResetIfOn(GearCache<T>& cache, const T& entry) {
  if (cache.Is(entry)) cache.Reset();
}

// A rod or reel leaves the inventory: the three rod-type slots and the repair
// choice let go of it first, so none is left pointing at a removed entry.
template <class Item>
void RemoveTackle(OwnedList<Item>& list, int invId, std::initializer_list<GearCache<Item>*> slots,
                  Item*& selectedRepair) {
  const std::size_t index = IndexOfInvId(list, invId);
  if (index >= list.size()) return;
  const Item& leaving = list[index];
  for (GearCache<Item>* slot : slots) ResetIfOn(*slot, leaving);
  if (selectedRepair == &leaving) selectedRepair = nullptr;
  EraseRenumbering(list, index);
}

int NextIndexAfter(int invId, std::size_t size) {
  return invId == static_cast<int>(size) ? 0 : invId;
}

}  // namespace

// ---- resolving

Rod* InventoryManager::GetActiveRodFeeder() { return ResolveRod(activeRodFeeder, RodData::TypeFeeder); }
Rod* InventoryManager::GetActiveRodPop() { return ResolveRod(activeRodPop, RodData::TypePoplavok); }
Rod* InventoryManager::GetActiveRodSpin() { return ResolveRod(activeRodSpin, RodData::TypeSpinning); }
Reel* InventoryManager::GetActiveReelFeeder() { return ResolveReel(activeReelFeeder, &Reel::SelectedFeeder); }
Reel* InventoryManager::GetActiveReelPop() { return ResolveReel(activeReelPop, &Reel::SelectedPop); }
Reel* InventoryManager::GetActiveReelSpin() { return ResolveReel(activeReelSpin, &Reel::SelectedSpin); }

Nazhivka* InventoryManager::GetActiveNazhivkaFeeder() {
  return ResolveBait(activeNazhivkaFeeder, &Nazhivka::SelectedFeeder);
}

Nazhivka* InventoryManager::GetActiveNazhivkaPoplavok() {
  return ResolveBait(activeNazhivkaPop, &Nazhivka::SelectedPop);
}

Prikorm* InventoryManager::GetActivePrikorm() {
  return Resolve(activePrikorm, Gear().aPrikorm, RefreshPrikorms, [](const Prikorm& p) { return p.Selected; });
}

Lure* InventoryManager::GetActiveLure() {
  return Resolve(activeLure, Gear().aLure, RefreshLures, [](const Lure& l) { return l.Selected; });
}

float InventoryManager::GetActiveReelPower(int fishingType) {
  Reel* reel = nullptr;
  switch (fishingType) {
    case 0: reel = GetActiveReelFeeder(); break;
    case 1: reel = GetActiveReelPop(); break;
    case 2: reel = GetActiveReelSpin(); break;
    default: return 0;
  }
  return reel == nullptr ? 0 : reel->Power;
}

Chair& InventoryManager::GetActiveChair() {
  Chair& chair = Gear().oChair.value();
  const Chair& row = ChairData::ChairArray.ById(chair.Id);
  chair.Name = T(row.Name);
  chair.BasePrice = row.BasePrice;
  chair.ComfortType = row.ComfortType;
  return chair;
}

Busket& InventoryManager::GetActiveBusket() {
  Busket& busket = Gear().oBusket.value();
  const Busket& row = BusketData::BusketArray.ById(busket.Id);
  busket.Name = T(row.Name);
  busket.BasePrice = row.BasePrice;
  busket.Lenght = row.Lenght;
  return busket;
}

bool InventoryManager::HasPremiumRod(int iShopId) const {
  const auto& rods = Gear().aRods;
  return std::any_of(rods.begin(), rods.end(), [iShopId](const Rod& r) { return r.ShopId == iShopId; });
}

bool InventoryManager::HasPremiumReel() const {
  const auto& reels = Gear().aReels;
  return std::any_of(reels.begin(), reels.end(), [](const Reel& r) { return r.Id == ReelData::PremiumReelId; });
}

void InventoryManager::ForgetRecordEntries() {
  activeRodFeeder.Reset();
  activeRodPop.Reset();
  activeRodSpin.Reset();
  activeReelFeeder.Reset();
  activeReelPop.Reset();
  activeReelSpin.Reset();
  activeNazhivkaFeeder.Reset();
  activeNazhivkaPop.Reset();
  activePrikorm.Reset();
  activeLure.Reset();
  SelectedRodRepair = nullptr;
  SelectedReelRepair = nullptr;
}

// ---- cycling

bool InventoryManager::RefuseChangeNow() {
  panel_text::PlayTap();
  const auto state = FishingManager::fishingState;
  if (state == FishingManager::FishingState::NoRod || state == FishingManager::FishingState::RodTaked) return false;
  GameManager::CreateMessage(T("MSG_CANNOT_CHANGE_INVENTORY_NOW"));
  return true;
}

void InventoryManager::ChangeRod(int fishingType) {
  if (RefuseChangeNow()) return;
  auto& rods = Gear().aRods;
  const int type = fishingType;
  if (std::count_if(rods.begin(), rods.end(), [type](const Rod& r) { return r.Type == type; }) <= 1) return;
  GearCache<Rod>* cache = nullptr;
  Rod* current = nullptr;
  switch (fishingType) {
    case 0: cache = &activeRodFeeder, current = GetActiveRodFeeder(); break;
    case 1: cache = &activeRodPop, current = GetActiveRodPop(); break;
    case 2: cache = &activeRodSpin, current = GetActiveRodSpin(); break;
    default: return;
  }
  const int c = current->InvId;
  Rod* next = nullptr;
  for (Rod& rod : rods) {
    if (rod.Type == type && rod.InvId > c) {
      next = &rod;
      break;
    }
  }
  if (next == nullptr) {
    for (Rod& rod : rods) {
      if (rod.Type == type && rod.InvId > 0) {
        next = &rod;
        break;
      }
    }
  }
  current->Selected = false;
  next->Selected = true;
  cache->Point(*next);
  InitRods();
  ConfigManager::SaveConfig();
}

void InventoryManager::ChangeReel(int fishingType) {
  if (RefuseChangeNow()) return;
  auto& reels = Gear().aReels;
  if (reels.size() <= 1) return;
  GearCache<Reel>* cache = nullptr;
  Reel* current = nullptr;
  bool Reel::*flag = nullptr;
  switch (fishingType) {
    case 0: cache = &activeReelFeeder, current = GetActiveReelFeeder(), flag = &Reel::SelectedFeeder; break;
    case 1: cache = &activeReelPop, current = GetActiveReelPop(), flag = &Reel::SelectedPop; break;
    case 2: cache = &activeReelSpin, current = GetActiveReelSpin(), flag = &Reel::SelectedSpin; break;
    default: return;
  }
  Reel& next = reels.at(static_cast<std::size_t>(NextIndexAfter(current->InvId, reels.size())));
  next.*flag = true;
  cache->Point(next);
  if (current != &next) current->*flag = false;
  InitRods();
}

void InventoryManager::ChangeLureSpinning() {
  if (RefuseChangeNow()) return;
  auto& lures = Gear().aLure;
  Lure* current = GetActiveLure();
  if (current == nullptr) {
    // A stored record may hold lures with none selected: the first one is taken.
    if (lures.empty()) return;
    lures[0].Selected = true;
    activeLure.Point(lures[0]);
    InitRods();
    return;
  }
  if (lures.size() <= 1) return;
  Lure& next = lures.at(static_cast<std::size_t>(NextIndexAfter(current->InvId, lures.size())));
  next.Selected = true;
  activeLure.Point(next);
  if (current != &next) current->Selected = false;
  InitRods();
}

void InventoryManager::ChangeNazhivkaFeeder() { ChangeNazhivka(true); }
void InventoryManager::ChangeNazhivkaPop() { ChangeNazhivka(false); }

void InventoryManager::ChangeNazhivka(bool feeder) {
  if (RefuseChangeNow()) return;
  auto& baits = Gear().aNazhivka;
  if (baits.empty()) return;
  GearCache<Nazhivka>& cache = feeder ? activeNazhivkaFeeder : activeNazhivkaPop;
  GearCache<Nazhivka>& other = feeder ? activeNazhivkaPop : activeNazhivkaFeeder;
  bool Nazhivka::*flag = feeder ? &Nazhivka::SelectedFeeder : &Nazhivka::SelectedPop;
  Nazhivka* current = feeder ? GetActiveNazhivkaFeeder() : GetActiveNazhivkaPoplavok();

  if (current->Count != 0) {
    if (baits.size() >= 2) {
      Nazhivka& next = baits.at(static_cast<std::size_t>(NextIndexAfter(current->InvId, baits.size())));
      next.*flag = true;
      cache.Point(next);
      if (current != &next) current->*flag = false;
      InitRods();
    }
  } else {
    // Used up: the bait leaves the list, and with it every cache on it.
    const int k = current->InvId;
    const std::size_t index = IndexOfInvId(baits, k);
    cache.Reset();
    ResetIfOn(other, *current);
    if (index < baits.size()) EraseRenumbering(baits, index);
    if (!baits.empty()) {
      const std::size_t pick = baits.size() < static_cast<std::size_t>(k) ? 0 : static_cast<std::size_t>(k - 1);
      Nazhivka& next = baits.at(pick);
      next.*flag = true;
      cache.Point(next);
    }
    InitRods();
    ConfigManager::SaveConfig();
  }
  if (FishingManager* fishing = FishingManager::Instance.Get()) fishing->UpdateNazivkaButtonCount();
}

void InventoryManager::ChangePrikorm() {
  if (RefuseChangeNow()) return;
  auto& prikorms = Gear().aPrikorm;
  if (prikorms.empty()) return;
  Prikorm* current = GetActivePrikorm();
  if (current == nullptr) {
    // A stored record may hold groundbaits with none selected: the first one is taken.
    prikorms[0].Selected = true;
    activePrikorm.Point(prikorms[0]);
    InitRods();
    return;
  }
  if (current->Count != 0) {
    if (prikorms.size() >= 2) {
      Prikorm& next = prikorms.at(static_cast<std::size_t>(NextIndexAfter(current->InvId, prikorms.size())));
      next.Selected = true;
      activePrikorm.Point(next);
      if (current != &next) current->Selected = false;
      InitRods();
    }
    return;
  }
  const int k = current->InvId;
  const std::size_t index = IndexOfInvId(prikorms, k);
  activePrikorm.Reset();
  if (index < prikorms.size()) EraseRenumbering(prikorms, index);
  if (!prikorms.empty()) {
    const std::size_t pick = prikorms.size() < static_cast<std::size_t>(k) ? 0 : static_cast<std::size_t>(k - 1);
    prikorms.at(pick).Selected = true;
    activePrikorm.Point(prikorms.at(pick));
  }
  InitRods();
  ConfigManager::SaveConfig();
}

// ---- adding and removing

void InventoryManager::AddNazhivka(int iNazhivkaId, int iCount) {
  auto& baits = Gear().aNazhivka;
  bool merged = false;
  for (Nazhivka& bait : baits) {
    if (bait.Id == iNazhivkaId) {
      bait.Count += iCount;
      merged = true;
    }
  }
  if (merged) return;
  Nazhivka bait;
  bait.Id = iNazhivkaId;
  bait.Name = ND::GetName(iNazhivkaId);
  bait.Count = iCount;
  bait.InvId = static_cast<int>(baits.size()) + 1;
  baits.push_back(std::move(bait));
}

void InventoryManager::AddPrikorm(int iPrikormId, int iCount) {
  auto& prikorms = Gear().aPrikorm;
  bool merged = false;
  for (Prikorm& prikorm : prikorms) {
    if (prikorm.Id == iPrikormId) {
      prikorm.Count += iCount;
      merged = true;
    }
  }
  if (merged) return;
  const bool first = prikorms.empty();
  Prikorm prikorm;
  prikorm.Id = iPrikormId;
  prikorm.Name = PrikormData::GetName(iPrikormId);
  prikorm.Count = iCount;
  prikorm.Selected = first;
  prikorm.InvId = static_cast<int>(prikorms.size()) + 1;
  Prikorm& added = prikorms.push_back(std::move(prikorm));
  if (first) activePrikorm.Point(added);
}

void InventoryManager::AddLure(int iLureId) {
  auto& lures = Gear().aLure;
  const bool first = lures.empty();
  Lure lure;
  lure.Id = iLureId;
  lure.Name = LD::GetName(iLureId);
  lure.Description = LD::GetDescription(iLureId);
  lure.Selected = first;
  lure.InvId = static_cast<int>(lures.size()) + 1;
  Lure& added = lures.push_back(std::move(lure));
  if (first) activeLure.Point(added);
}

void InventoryManager::AddRod(int iRodId) {
  auto& rods = Gear().aRods;
  const Rod& row = RodData::RodArray.ById(iRodId);
  Rod rod = NewFromRow(rods, iRodId, row);
  rod.Type = row.Type;
  rods.push_back(std::move(rod));
}

void InventoryManager::AddReel(int iReelId) {
  auto& reels = Gear().aReels;
  const Reel& row = ReelData::ReelArray.ById(iReelId);
  Reel reel = NewFromRow(reels, iReelId, row);
  reel.Power = row.Power;
  reels.push_back(std::move(reel));
}

void InventoryManager::RemoveRod(int iRodInvId) {
  RemoveTackle(Gear().aRods, iRodInvId, {&activeRodFeeder, &activeRodPop, &activeRodSpin}, SelectedRodRepair);
}

void InventoryManager::RemoveReel(int iReelInvId) {
  RemoveTackle(Gear().aReels, iReelInvId, {&activeReelFeeder, &activeReelPop, &activeReelSpin}, SelectedReelRepair);
}

void InventoryManager::AddBusket(int iBusketId) {
  const Busket& row = BusketData::BusketArray.ById(iBusketId);
  Busket busket;
  busket.Id = iBusketId;
  busket.Name = T(row.Name);
  busket.BasePrice = row.BasePrice;
  busket.Lenght = row.Lenght;
  Gear().oBusket = std::move(busket);
}

void InventoryManager::AddChair(int iChairId) {
  const Chair& row = ChairData::ChairArray.ById(iChairId);
  Chair chair;
  chair.Id = iChairId;
  chair.Name = T(row.Name);
  chair.BasePrice = row.BasePrice;
  chair.ComfortType = row.ComfortType;
  Gear().oChair = std::move(chair);
}
