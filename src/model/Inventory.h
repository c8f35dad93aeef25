#pragma once

// The player's gear and consumables inside the save record.
//
// Owned gear lists are OwnedList<...> (see OwnedList.h): the gear controller
// keeps the active items themselves, so items keep their addresses while a list
// changes. oChair and oBusket are std::optional because a fresh Inventory has
// none (the new player's record sets both); the save file writes an absent one
// as a record of defaults.

#include <cstdint>
#include <optional>

#include "model/Gear.h"
#include "model/OwnedList.h"

class Inventory {
 public:
  OwnedList<Rod> aRods;            // in InvId order
  OwnedList<Reel> aReels;          // in InvId order
  OwnedList<Nazhivka> aNazhivka;   // one entry per bait kind
  OwnedList<Prikorm> aPrikorm;     // one entry per groundbait kind
  OwnedList<Lure> aLure;
  std::optional<Chair> oChair;
  std::optional<Busket> oBusket;
  bool HasDepthmeter = false;
  bool HasKlima = false;
  std::int32_t iSoupPower = 0;
  std::int32_t iSoupExp = 0;
  std::int32_t iSoupLuck = 0;
  std::int32_t iSoupBodrost = 0;
  std::int32_t iSoupAccuracy = 0;
  // Travel tickets by location id; locations 1, 2 and 5 have none.
  std::int32_t iTickets3 = 0;
  std::int32_t iTickets4 = 0;
  std::int32_t iTickets6 = 0;
  std::int32_t iTickets7 = 0;
  std::int32_t iTickets8 = 0;
  std::int32_t iTickets9 = 0;
  std::int32_t iTickets10 = 0;
  std::int32_t iTickets11 = 0;
  std::int32_t iTickets12 = 0;
  std::int32_t iTickets13 = 0;
  std::int32_t iTickets14 = 0;

  template <class Self, class V>
  static void VisitFields(Self& self, V&& v) {
    v("aRods", self.aRods);
    v("aReels", self.aReels);
    v("aNazhivka", self.aNazhivka);
    v("aPrikorm", self.aPrikorm);
    v("aLure", self.aLure);
    v("oChair", self.oChair);
    v("oBusket", self.oBusket);
    v("HasDepthmeter", self.HasDepthmeter);
    v("HasKlima", self.HasKlima);
    v("iSoupPower", self.iSoupPower);
    v("iSoupExp", self.iSoupExp);
    v("iSoupLuck", self.iSoupLuck);
    v("iSoupBodrost", self.iSoupBodrost);
    v("iSoupAccuracy", self.iSoupAccuracy);
    v("iTickets3", self.iTickets3);
    v("iTickets4", self.iTickets4);
    v("iTickets6", self.iTickets6);
    v("iTickets7", self.iTickets7);
    v("iTickets8", self.iTickets8);
    v("iTickets9", self.iTickets9);
    v("iTickets10", self.iTickets10);
    v("iTickets11", self.iTickets11);
    v("iTickets12", self.iTickets12);
    v("iTickets13", self.iTickets13);
    v("iTickets14", self.iTickets14);
  }
  bool operator==(const Inventory&) const = default;
};
