// The gear state: resolving the gear in use, cycling, adding and removing.
//
// The caches point at list entries. An entry that leaves its list takes every
// cache on it back to the empty record, so cycling never reads a position
// from a record the list no longer holds (it would clear another rod's flag,
// reach past the end or drop a different bait).

#include "inventory/InventoryManager.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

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


// A display copy from its catalog row: the translated name and the price,
// then what the kind adds (`more`).
template <class Item, class More>
void CopyRow(Item& item, const Item& row, More more) {
  item.Name = T(row.Name);
  item.BasePrice = row.BasePrice;
  more(item, row);
}

// The one chair or basket the player has, new from its catalog row.
template <class Item, class Catalog, class More>
Item OneFromRow(int id, const Catalog& catalog, More more) {
  Item item;
  item.Id = id;
  CopyRow(item, catalog.ById(id), more);
  return item;
}

// The display copies of every owned entry of a list.
template <class Item, class Catalog, class More>
void RefreshList(OwnedList<Item>& list, const Catalog& catalog, More more) {
  for (Item& item : list) CopyRow(item, catalog.ById(item.Id), more);
}

const auto kDescription = [](auto& item, const auto& row) { item.Description = T(row.Description); };
const auto kNothingMore = [](auto&, const auto&) {};
const auto kComfort = [](Chair& chair, const Chair& row) { chair.ComfortType = row.ComfortType; };
const auto kLength = [](Busket& busket, const Busket& row) { busket.Lenght = row.Lenght; };

void RefreshRods() { RefreshList(Gear().aRods, RodData::RodArray, kDescription); }

void RefreshReels() {
  RefreshList(Gear().aReels, ReelData::ReelArray, [](Reel& reel, const Reel& row) {
    kDescription(reel, row);
    reel.Power = row.Power;
  });
}

void RefreshBaits() { RefreshList(Gear().aNazhivka, ND::NazhivkaArray, kNothingMore); }
// Groundbaits refresh no description.
void RefreshPrikorms() { RefreshList(Gear().aPrikorm, PrikormData::PrikormArray, kNothingMore); }
void RefreshLures() { RefreshList(Gear().aLure, LD::LureArray, kDescription); }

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

// Reels and baits carry one flag per rod type; with none set the first
// entry takes it.
template <class Item, class Refresh>
Item* ResolveFlagged(GearCache<Item>& cache, OwnedList<Item>& list, Refresh refresh, bool Item::*flag) {
  if (Item* entry = Resolve(cache, list, refresh, [flag](const Item& e) { return e.*flag; })) return entry;
  if (list.empty()) return nullptr;
  list[0].*flag = true;
  cache.Point(list[0]);
  return &list[0];
}

Reel* ResolveReel(GearCache<Reel>& cache, bool Reel::*flag) {
  return ResolveFlagged(cache, Gear().aReels, RefreshReels, flag);
}

Nazhivka* ResolveBait(GearCache<Nazhivka>& cache, bool Nazhivka::*flag) {
  return ResolveFlagged(cache, Gear().aNazhivka, RefreshBaits, flag);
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

// Baits and groundbaits of one kind stack: true when `count` went onto an
// entry already there.
template <class Item>
bool AddToCount(OwnedList<Item>& list, int id, int count) {
  bool merged = false;
  for (Item& item : list) {
    if (item.Id == id) {
      item.Count += count;
      merged = true;
    }
  }
  return merged;
}

// A new stack after the last of `list`.
template <class Item>
Item NewStack(const OwnedList<Item>& list, int id, std::string name, int count) {
  Item item;
  item.Id = id;
  item.Name = std::move(name);
  item.Count = count;
  item.InvId = static_cast<int>(list.size()) + 1;
  return item;
}

// A new rod or reel as NewFromRow makes it, with what the kind adds (`more`),
// at the end of `list`.
template <class Item, class Catalog, class More>
void AddFromRow(OwnedList<Item>& list, int id, const Catalog& catalog, More more) {
  const Item& row = catalog.ById(id);
  Item item = NewFromRow(list, id, row);
  more(item, row);
  list.push_back(std::move(item));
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

// The selection moves one entry on, from the last back to the first.
template <class Item>
void SelectNext(OwnedList<Item>& list, GearCache<Item>& cache, Item& current, bool Item::*flag) {
  Item& next = list.at(static_cast<std::size_t>(NextIndexAfter(current.InvId, list.size())));
  next.*flag = true;
  cache.Point(next);
  if (&current != &next) current.*flag = false;
}

// A used-up entry leaves the list (the caller's caches let go of it first);
// the entry now at its place takes the selection, the first when it was last.
template <class Item>
void ReplaceUsedUp(OwnedList<Item>& list, GearCache<Item>& cache, int invId, bool Item::*flag) {
  const std::size_t index = IndexOfInvId(list, invId);
  if (index < list.size()) EraseRenumbering(list, index);
  if (list.empty()) return;
  const std::size_t pick = list.size() < static_cast<std::size_t>(invId) ? 0 : static_cast<std::size_t>(invId - 1);
  Item& next = list.at(pick);
  next.*flag = true;
  cache.Point(next);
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
  CopyRow(chair, ChairData::ChairArray.ById(chair.Id), kComfort);
  return chair;
}

Busket& InventoryManager::GetActiveBusket() {
  Busket& busket = Gear().oBusket.value();
  CopyRow(busket, BusketData::BusketArray.ById(busket.Id), kLength);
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
  SelectNext(reels, *cache, *current, flag);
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
  SelectNext(lures, activeLure, *current, &Lure::Selected);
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
      SelectNext(baits, cache, *current, flag);
      InitRods();
    }
  } else {
    // Used up: the bait leaves the list, and with it every cache on it.
    cache.Reset();
    ResetIfOn(other, *current);
    ReplaceUsedUp(baits, cache, current->InvId, flag);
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
      SelectNext(prikorms, activePrikorm, *current, &Prikorm::Selected);
      InitRods();
    }
    return;
  }
  activePrikorm.Reset();
  ReplaceUsedUp(prikorms, activePrikorm, current->InvId, &Prikorm::Selected);
  InitRods();
  ConfigManager::SaveConfig();
}

// ---- adding and removing

void InventoryManager::AddNazhivka(int iNazhivkaId, int iCount) {
  auto& baits = Gear().aNazhivka;
  if (AddToCount(baits, iNazhivkaId, iCount)) return;
  baits.push_back(NewStack(baits, iNazhivkaId, ND::GetName(iNazhivkaId), iCount));
}

void InventoryManager::AddPrikorm(int iPrikormId, int iCount) {
  auto& prikorms = Gear().aPrikorm;
  if (AddToCount(prikorms, iPrikormId, iCount)) return;
  const bool first = prikorms.empty();
  Prikorm prikorm = NewStack(prikorms, iPrikormId, PrikormData::GetName(iPrikormId), iCount);
  prikorm.Selected = first;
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
  AddFromRow(Gear().aRods, iRodId, RodData::RodArray, [](Rod& rod, const Rod& row) { rod.Type = row.Type; });
}

void InventoryManager::AddReel(int iReelId) {
  AddFromRow(Gear().aReels, iReelId, ReelData::ReelArray, [](Reel& reel, const Reel& row) { reel.Power = row.Power; });
}

void InventoryManager::RemoveRod(int iRodInvId) {
  RemoveTackle(Gear().aRods, iRodInvId, {&activeRodFeeder, &activeRodPop, &activeRodSpin}, SelectedRodRepair);
}

void InventoryManager::RemoveReel(int iReelInvId) {
  RemoveTackle(Gear().aReels, iReelInvId, {&activeReelFeeder, &activeReelPop, &activeReelSpin}, SelectedReelRepair);
}

void InventoryManager::AddBusket(int iBusketId) {
  Gear().oBusket = OneFromRow<Busket>(iBusketId, BusketData::BusketArray, kLength);
}

void InventoryManager::AddChair(int iChairId) {
  Gear().oChair = OneFromRow<Chair>(iChairId, ChairData::ChairArray, kComfort);
}
