/*
 * Writes bought and sold goods straight into the inventory of the global user record. An add looks
 * up the catalog row by id, copies the fields the player's item needs, resolves its text through
 * the translation table and stores the result. Rods, reels, lures and new stacks take an InvId
 * from the list's length, which holds only while the removal helper keeps the numbers dense.
 */
#include "base/ShopGear.h"

#include "catalogs/BusketData.h"
#include "catalogs/ChairData.h"
#include "catalogs/LD.h"
#include "catalogs/ND.h"
#include "catalogs/PrikormData.h"
#include "catalogs/ReelData.h"
#include "catalogs/RodData.h"
#include "shell/GameManager.h"

namespace {

// The user record must already hold an inventory before any function here is called.
Inventory& Gear() { return GameManager::gUserData.UserInventory.value(); }
const std::string& T(std::string_view key) { return GameManager::GetTranslate(key); }

// Call it before the push: with two entries in the list the new one gets 3. It counts on the
// InvIds running 1..n without gaps.
template <typename List>
int NextInvId(const List& list) {
  return static_cast<int>(list.size()) + 1;
}

template <typename List>
void RemoveByInvId(List& list, int invId) {
  // Removing 2 from 1, 2, 3 leaves 1 and 3, which the loop renumbers to 1 and 2. Without that the
  // next add would hand out 3 a second time. An InvId remembered from before a removal may
  // therefore name another item. An id not in the list erases nothing.
  list.erase_if([invId](const auto& item) { return item.InvId == invId; });
  for (std::size_t i = 0; i < list.size(); ++i) list[i].InvId = static_cast<int>(i) + 1;
}

}  // namespace

namespace ShopGear {

void AddNazhivka(int iNazhivkaId, int iCount) {
  auto& baits = Gear().aNazhivka;
  bool merged = false;
  for (Nazhivka& bait : baits) {
    if (bait.Id == iNazhivkaId) {
      bait.Count += iCount;
      merged = true;
    }
  }
  // A new entry is made only when no stack matched, so a pack of 50 and a later gift of 5 become
  // one stack of 55.
  if (merged) return;
  Nazhivka bait;
  bait.Id = iNazhivkaId;
  bait.Name = T(ND::NazhivkaArray.ById(iNazhivkaId).Name);
  bait.Count = iCount;
  bait.InvId = NextInvId(baits);
  baits.push_back(std::move(bait));
}

void AddPrikorm(int iPrikormId, int iCount) {
  auto& list = Gear().aPrikorm;
  bool merged = false;
  for (Prikorm& item : list) {
    if (item.Id == iPrikormId) {
      item.Count += iCount;
      merged = true;
    }
  }
  if (merged) return;
  const Prikorm& row = PrikormData::PrikormArray.ById(iPrikormId);
  Prikorm item;
  item.Id = iPrikormId;
  item.Name = T(row.Name);
  item.Description = T(row.Description);
  item.Count = iCount;
  // Read before the push, so only the first groundbait of an empty list comes in selected.
  item.Selected = list.empty();
  item.InvId = NextInvId(list);
  list.push_back(std::move(item));
}

void AddLure(int iLureId) {
  auto& list = Gear().aLure;
  const Lure& row = LD::LureArray.ById(iLureId);
  Lure item;
  item.Id = iLureId;
  item.Name = T(row.Name);
  item.Description = T(row.Description);
  item.Selected = list.empty();
  item.InvId = NextInvId(list);
  list.push_back(std::move(item));
}

// Rods never merge: two of the same id are two entries with their own InvId, so each can be sold
// alone. Fields not set here keep the type's defaults.
void AddRod(int iRodId) {
  auto& list = Gear().aRods;
  const Rod& row = RodData::RodArray.ById(iRodId);
  Rod item;
  item.Id = iRodId;
  item.Type = row.Type;
  item.ShopId = row.ShopId;
  item.Name = T(row.Name);
  item.Description = T(row.Description);
  item.InvId = NextInvId(list);
  list.push_back(std::move(item));
}

void AddReel(int iReelId) {
  auto& list = Gear().aReels;
  const Reel& row = ReelData::ReelArray.ById(iReelId);
  Reel item;
  item.Id = iReelId;
  item.Power = row.Power;
  item.ShopId = row.ShopId;
  item.Name = T(row.Name);
  item.Description = T(row.Description);
  item.InvId = NextInvId(list);
  list.push_back(std::move(item));
}

void RemoveRod(int iRodInvId) { RemoveByInvId(Gear().aRods, iRodInvId); }
void RemoveReel(int iReelInvId) { RemoveByInvId(Gear().aReels, iReelInvId); }

void AddBusket(int iBusketId) {
  const Busket& row = BusketData::BusketArray.ById(iBusketId);
  Busket item;
  item.Id = iBusketId;
  item.Name = T(row.Name);
  item.BasePrice = row.BasePrice;
  item.Lenght = row.Lenght;
  // A single slot, not a list, so there is no InvId and the previous basket is overwritten.
  Gear().oBusket = item;
}

void AddChair(int iChairId) {
  const Chair& row = ChairData::ChairArray.ById(iChairId);
  Chair item;
  item.Id = iChairId;
  item.Name = T(row.Name);
  item.BasePrice = row.BasePrice;
  item.ComfortType = row.ComfortType;
  Gear().oChair = item;
}

}  // namespace ShopGear
