#include "fishing/FishingGear.h"

#include "catalogs/ReelData.h"
#include "catalogs/RodData.h"
#include "shell/GameManager.h"

namespace {

FishingGear* installed = nullptr;

Inventory* Owned() {
  auto& inventory = GameManager::gUserData.UserInventory;
  return inventory ? &*inventory : nullptr;
}

// The last flagged entry wins, as the gear controller's walk does.
template <class List, class Test>
auto* LastWhere(List& list, Test test) {
  decltype(&*list.begin()) found = nullptr;
  for (auto& item : list) {
    if (test(item)) found = &item;
  }
  return found;
}

// The catalog figures an owned entry carries a copy of, as resolving refreshes them.
Rod* Refreshed(Rod* rod) {
  if (rod != nullptr && rod->Id >= 1 && static_cast<std::size_t>(rod->Id) <= RodData::RodArray.size()) {
    rod->BasePrice = RodData::RodArray[static_cast<std::size_t>(rod->Id - 1)].BasePrice;
  }
  return rod;
}

Reel* Refreshed(Reel* reel) {
  if (reel != nullptr && reel->Id >= 1 && static_cast<std::size_t>(reel->Id) <= ReelData::ReelArray.size()) {
    const Reel& row = ReelData::ReelArray[static_cast<std::size_t>(reel->Id - 1)];
    reel->BasePrice = row.BasePrice;
    reel->Power = row.Power;
  }
  return reel;
}

}  // namespace

FishingGear& FishingGear::Current() {
  static SelectedGear selected;
  return installed != nullptr ? *installed : selected;
}

FishingGear* FishingGear::Install(FishingGear* gear) {
  FishingGear* previous = installed;
  installed = gear;
  return previous;
}

Rod* SelectedGear::GetActiveRod(int type) {
  Inventory* inv = Owned();
  if (inv == nullptr) return nullptr;
  return Refreshed(LastWhere(inv->aRods, [type](const Rod& r) { return r.Type == type && r.Selected; }));
}

Reel* SelectedGear::GetActiveReel(int type) {
  Inventory* inv = Owned();
  if (inv == nullptr) return nullptr;
  return Refreshed(LastWhere(inv->aReels, [type](const Reel& r) {
    return type == Feeder ? r.SelectedFeeder : type == Poplavok ? r.SelectedPop : r.SelectedSpin;
  }));
}

Nazhivka* SelectedGear::GetActiveNazhivka(int type) {
  Inventory* inv = Owned();
  if (inv == nullptr || (type != Feeder && type != Poplavok)) return nullptr;
  return LastWhere(inv->aNazhivka,
                   [type](const Nazhivka& n) { return type == Feeder ? n.SelectedFeeder : n.SelectedPop; });
}

Lure* SelectedGear::GetActiveLure() {
  Inventory* inv = Owned();
  if (inv == nullptr) return nullptr;
  return LastWhere(inv->aLure, [](const Lure& l) { return l.Selected; });
}
