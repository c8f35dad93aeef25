// The gear in use and the gear lists: resolving with its fallbacks, cycling
// with its refusals and saves, adding and removing under the position rule,
// and caches that never outlive their entries.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogs/BusketData.h"
#include "catalogs/ChairData.h"
#include "catalogs/ReelData.h"
#include "catalogs/RodData.h"
#include "inventory/InventoryManager.h"
#include "persistence/ConfigManager.h"
#include "shell/ShellFixture.h"

namespace {

using Fishing = FishingManager::FishingState;

// Several rods of one type may be marked selected, or none; the tests use both to probe how that
// is settled.
struct RodSpec {
  int id;
  bool selected;
};

// Gives each test a default record with empty gear lists and one live InventoryManager. The
// helpers fill the lists directly, so a test decides the flags, counts and order itself, and the
// manager's caches first learn of them through its getters and Change calls.
class GearState : public qmtest::ShellTest {
 protected:
  GearState() {
    StartInMenu();
    ConfigData& user = GameManager::gUserData;
    // Replaces the whole record, so the language and the emptied lists have to come after it.
    user = ConfigManager::CreateDefaultConfig();
    user.UserLanguage = "EN";
    // Default gear would shift every index and InvId that the tests spell out.
    Gear().aRods.clear();
    Gear().aReels.clear();
    Gear().aNazhivka.clear();
    Gear().aPrikorm.clear();
    Gear().aLure.clear();
    // Created last, when the record is in its final state. The engine object holds the component;
    // gear_ merely points to it.
    gear_ = &Engine().CreateObject("Gear").AddComponent<InventoryManager>();
  }

  // Looked up on each call rather than kept, so it follows the record when a restored one takes
  // its place.
  static Inventory& Gear() { return GameManager::gUserData.UserInventory.value(); }
  InventoryManager& G() { return *gear_; }

  // Bypasses AddRod on purpose, since that would set the selection flag by its own rules.
  void Rods(std::vector<RodSpec> specs) {
    for (const RodSpec& s : specs) {
      Rod rod = RodData::RodArray.ById(s.id);
      // Computed before the push: the first rod sees size 0 and gets 1. InvId is thus the index
      // plus one, the position rule that removal has to restore.
      rod.InvId = static_cast<int>(Gear().aRods.size()) + 1;
      rod.Selected = s.selected;
      Gear().aRods.push_back(rod);
    }
  }
  // A reel carries one flag per rod type, so the same reel can serve up to three of them at once.
  void Reel_(int id, bool feeder, bool pop, bool spin, float wear = 0) {
    Reel reel = ReelData::ReelArray.ById(id);
    reel.InvId = static_cast<int>(Gear().aReels.size()) + 1;
    reel.SelectedFeeder = feeder, reel.SelectedPop = pop, reel.SelectedSpin = spin, reel.Iznos = wear;
    Gear().aReels.push_back(reel);
  }
  // A bait has separate flags for feeder and float rods. A count of 0 is allowed and gives a
  // used-up bait that is still listed.
  void Bait(int id, int count, bool feeder, bool pop) {
    Nazhivka bait;
    bait.Id = id, bait.Count = count, bait.SelectedFeeder = feeder, bait.SelectedPop = pop;
    bait.InvId = static_cast<int>(Gear().aNazhivka.size()) + 1;
    Gear().aNazhivka.push_back(bait);
  }
  void Prikorm_(int id, int count, bool selected) {
    Prikorm p;
    p.Id = id, p.Count = count, p.Selected = selected;
    p.InvId = static_cast<int>(Gear().aPrikorm.size()) + 1;
    Gear().aPrikorm.push_back(p);
  }

  // What the save file holds now.
  static ConfigData Stored() { return ConfigManager::ReadFromFile(); }

  static std::vector<int> InvIds(const OwnedList<Rod>& rods) {
    std::vector<int> ids;
    for (const Rod& r : rods) ids.push_back(r.InvId);
    return ids;
  }
  // Returns catalog ids in list order, not in the order of selection, and across all rod types.
  static std::vector<int> SelectedRodIds() {
    std::vector<int> ids;
    for (const Rod& r : Gear().aRods) {
      if (r.Selected) ids.push_back(r.Id);
    }
    return ids;
  }

  // Not owned; it dangles once the object is destroyed, as in the last test.
  InventoryManager* gear_ = nullptr;
};

// ---- resolving

TEST_F(GearState, ResolvingPicksTheLastSelectedOrSelectsTheFirstOfTheTypeWithoutSaving) {
  // Rods 1 and 2 are feeder rods, 9 and 10 float rods, 17 a spinning rod. Rod 2 stands before rod
  // 1, so list order and id order give different answers.
  Rods({{2, false}, {1, false}, {9, true}, {10, true}, {17, false}});
  // Puts the unselected state in the file, against which the missing save can be seen below.
  ConfigManager::SaveConfig();

  Rod* feeder = G().GetActiveRodFeeder();
  ASSERT_NE(feeder, nullptr);
  EXPECT_EQ(feeder->Id, 2);  // neither selected: the first feeder rod in list order
  EXPECT_TRUE(Gear().aRods[0].Selected);
  EXPECT_FALSE(Stored().UserInventory->aRods[0].Selected);  // not written until the next save

  EXPECT_EQ(G().GetActiveRodPop()->Id, 10);  // both selected: the later one wins
  EXPECT_EQ(G().GetActiveRodSpin()->Id, 17);
  // The cache is the entry itself: wear written through the list is seen through it.
  Gear().aRods[0].Iznos = 42;
  // Read from the cache directly, without another getter call that might resolve it afresh.
  EXPECT_EQ(G().activeRodFeeder->Iznos, 42);
  // Every entry got its display texts and price on the walk.
  EXPECT_EQ(Gear().aRods[4].Name, RodData::GetName(17));
}

// One feeder rod is owned and the other lists are empty, so every getter below must answer with
// null, and the reel power with 0 instead of a failure.
TEST_F(GearState, ResolvingGivesNullWhenNothingFits) {
  Rods({{1, true}});
  EXPECT_EQ(G().GetActiveRodPop(), nullptr);
  // A failed search leaves the cache unresolved, so a rod added later can still be found.
  EXPECT_TRUE(G().activeRodPop.Unresolved());
  EXPECT_EQ(G().GetActiveReelFeeder(), nullptr);
  EXPECT_EQ(G().GetActiveNazhivkaFeeder(), nullptr);
  EXPECT_EQ(G().GetActivePrikorm(), nullptr);
  EXPECT_EQ(G().GetActiveLure(), nullptr);
  EXPECT_EQ(G().GetActiveReelPower(0), 0);
}

TEST_F(GearState, ReelsAndBaitsFallBackToTheFirstEntryGroundbaitAndLureDoNot) {
  // Reel 3 comes first and has no flag, reel 2 is flagged for the float rod. The feeder falls back
  // to reel 3 by position, while the flag wins for the float rod.
  Reel_(3, false, false, false);
  Reel_(2, false, true, false);
  Bait(4, 0, false, false);
  Bait(5, 10, false, false);
  Prikorm_(1, 5, false);
  Lure lure;
  lure.Id = 7, lure.InvId = 1;
  Gear().aLure.push_back(lure);

  EXPECT_EQ(G().GetActiveReelFeeder()->Id, 3);
  EXPECT_EQ(G().GetActiveReelPop()->Id, 2);
  // A used-up bait is still the one in use: resolving does not look at counts.
  EXPECT_EQ(G().GetActiveNazhivkaFeeder()->Id, 4);
  // An entry with a count of 5 exists, yet null is right: for groundbait and lures nothing
  // selected means nothing in use.
  EXPECT_EQ(G().GetActivePrikorm(), nullptr);
  EXPECT_EQ(G().GetActiveLure(), nullptr);
}

TEST_F(GearState, ReelPowerByRodTypeAndPremiumChecks) {
  // Reel 2 gets the feeder flag, reel 3 the float flag and reel 5 the spinning flag, so each rod
  // type must report a different reel.
  for (int id = 1; id <= 5; ++id) Reel_(id, id == 2, id == 3, id == 5);
  Rods({{1, true}, {RodData::PremiumRodPopId, true}});
  EXPECT_EQ(G().GetActiveReelPower(0), ReelData::ReelArray.ById(2).Power);
  EXPECT_EQ(G().GetActiveReelPower(1), ReelData::ReelArray.ById(3).Power);
  EXPECT_EQ(G().GetActiveReelPower(2), ReelData::ReelArray.ById(5).Power);
  // Types outside 0 to 2 give 0 on either side of the range.
  EXPECT_EQ(G().GetActiveReelPower(3), 0);
  EXPECT_EQ(G().GetActiveReelPower(-1), 0);
  EXPECT_FALSE(G().HasPremiumReel());
  // No flag is set: the premium check asks whether the reel is owned, not whether it is in use.
  Reel_(ReelData::PremiumReelId, false, false, false);
  EXPECT_TRUE(G().HasPremiumReel());
  const int premiumShopId = RodData::RodArray.ById(RodData::PremiumRodPopId).ShopId;
  // HasPremiumRod takes a shop id, not a rod id, so the test first makes sure that the catalog has
  // a real one to pass.
  ASSERT_GT(premiumShopId, 0);
  EXPECT_TRUE(G().HasPremiumRod(premiumShopId));
  EXPECT_FALSE(G().HasPremiumRod(RodData::RodArray.ById(RodData::PremiumRodId).ShopId));
}

// The record is given values that must not survive, 99 and 1. The getters take the Id as the truth
// and refresh the rest from the catalog.
TEST_F(GearState, ChairAndBasketAlwaysCarryTheirCatalogValues) {
  Gear().oChair->Id = 2;
  Gear().oChair->ComfortType = 99;
  Gear().oBusket->Id = 3;
  Gear().oBusket->Lenght = 1;
  EXPECT_EQ(G().GetActiveChair().ComfortType, ChairData::ChairArray.ById(2).ComfortType);
  // The getter returns the entry in the record itself, not a refreshed copy.
  EXPECT_EQ(&G().GetActiveChair(), &*Gear().oChair);
  EXPECT_EQ(G().GetActiveBusket().Lenght, BusketData::BusketArray.ById(3).Lenght);
}

// ---- cycling

TEST_F(GearState, CyclingARodWrapsWithinItsTypeAndSaves) {
  // Feeder rods 1, 2 and 3 sit at indexes 0, 2 and 3, with float rod 9 between them. From rod 3
  // the cycle wraps to rod 1, and the next step skips 9 and lands on rod 2.
  Rods({{1, false}, {9, true}, {2, false}, {3, true}});
  G().ChangeRod(0);
  EXPECT_EQ(G().activeRodFeeder->Id, 1);  // from the last feeder rod to the first
  // The old feeder rod lost its flag and the float rod kept its own: a change clears flags within
  // one type.
  EXPECT_EQ(SelectedRodIds(), (std::vector<int>{1, 9}));
  EXPECT_TRUE(Stored().UserInventory->aRods[0].Selected);
  G().ChangeRod(0);
  EXPECT_EQ(G().activeRodFeeder->Id, 2);
  G().ChangeRod(1);  // a single float rod does not cycle
  EXPECT_EQ(G().GetActiveRodPop()->Id, 9);
  EXPECT_EQ(SelectedRodIds(), (std::vector<int>{9, 2}));
}

// Reel 3 is last and serves both feeder and float. Cycling the feeder wraps to reel 1 and must
// move just the feeder flag.
TEST_F(GearState, CyclingTheFeederReelOffASharedLastReelLeavesTheFloatReel) {
  Reel_(1, false, false, true);
  Reel_(2, false, false, false);
  Reel_(3, true, true, false);
  ConfigManager::SaveConfig();
  G().ChangeReel(0);
  EXPECT_EQ(G().GetActiveReelFeeder()->Id, 1);
  EXPECT_EQ(G().GetActiveReelPop()->Id, 3);
  EXPECT_TRUE(Gear().aReels[0].SelectedSpin);  // the reel may now serve two rod types
  EXPECT_FALSE(Gear().aReels[2].SelectedFeeder);
  EXPECT_TRUE(Stored().UserInventory->aReels[2].SelectedFeeder);  // reels cycle without a save
}

struct BaitDropCase {
  const char* name;
  std::vector<int> counts;  // of baits 1, 2, 3 ... in list order
  // An index, while inUseAfter is a bait id. In the row "next" index 0 is bait 1, and bait 2
  // follows it.
  int inUse;                // index of the feeder bait
  std::vector<int> idsAfter;
  int inUseAfter;  // bait id, 0 for none
  // Whether the file must show the drop.
  bool saved;
};

// Each row is one press of the feeder bait change, starting from a list that has just been saved.
class BaitCycle : public GearState, public testing::WithParamInterface<BaitDropCase> {};

// A bait with count left passes its place to the next one. A used-up bait is removed instead, and
// its follower, or the first bait if it was last, comes into use.
TEST_P(BaitCycle, CyclesOrDropsAUsedUpBait) {
  const BaitDropCase& c = GetParam();
  for (std::size_t i = 0; i < c.counts.size(); ++i) {
    Bait(static_cast<int>(i) + 1, c.counts[i], static_cast<int>(i) == c.inUse, false);
  }
  ConfigManager::SaveConfig();
  G().ChangeNazhivkaFeeder();
  std::vector<int> ids;
  for (std::size_t i = 0; i < Gear().aNazhivka.size(); ++i) {
    ids.push_back(Gear().aNazhivka[i].Id);
    // After a drop the numbers must close up: ids 1 and 3 remain with InvIds 1 and 2.
    EXPECT_EQ(Gear().aNazhivka[i].InvId, static_cast<int>(i) + 1);
  }
  EXPECT_EQ(ids, c.idsAfter);
  // With the list empty the cache is still read through the arrow and must yield Id 0, so an
  // unresolved cache has to stay readable.
  EXPECT_EQ(G().activeNazhivkaFeeder->Id, c.inUseAfter);
  // The file held the full list before the change, so a different length there means the drop was
  // written.
  EXPECT_EQ(Stored().UserInventory->aNazhivka.size() != c.counts.size(), c.saved);
}

// In {5, 0, 5} bait 2 goes and bait 3 moves into its index, so the index stays and the bait
// changes. In {5, 5, 0} no entry follows and the first one is taken.
INSTANTIATE_TEST_SUITE_P(
    Baits, BaitCycle,
    testing::Values(BaitDropCase{"next", {5, 5, 5}, 0, {1, 2, 3}, 2, false},
                    BaitDropCase{"wraps", {5, 5, 5}, 2, {1, 2, 3}, 1, false},
                    BaitDropCase{"single_stays", {5}, 0, {1}, 1, false},
                    BaitDropCase{"dropped_in_the_middle_follower_in_use", {5, 0, 5}, 1, {1, 3}, 3, true},
                    BaitDropCase{"dropped_last_first_in_use", {5, 5, 0}, 2, {1, 2}, 1, true},
                    BaitDropCase{"dropped_only_list_empty", {0}, 0, {}, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GearState, EveryChangeIsRefusedWhileTheHookIsInTheWater) {
  // Two entries of each type, so every rod change would have somewhere to go if it were let
  // through.
  Rods({{1, true}, {2, false}, {9, true}, {10, false}, {17, true}, {18, false}});
  Reel_(1, true, true, true);
  Reel_(2, false, false, false);
  Bait(1, 5, true, true);
  Bait(2, 5, false, false);
  Prikorm_(1, 5, true);
  Prikorm_(2, 5, false);
  // A copy, not a reference; it keeps the flags as they were before the refused calls.
  const Inventory before = Gear();
  for (Fishing state : {Fishing::WaitingForBite, Fishing::WaitingForStrike, Fishing::Bite, Fishing::PullEmpty,
                        Fishing::PullBait}) {
    FishingManager::fishingState = state;
    GameManager::glMessage.clear();
    G().ChangeRod(0);
    G().ChangeReel(1);
    G().ChangeNazhivkaFeeder();
    G().ChangeNazhivkaPop();
    G().ChangePrikorm();
    G().ChangeLureSpinning();
    // One message for each of the six calls. The lure list is empty, so the refusal must come
    // before any look at the list. The messages are cleared per state, or the count would add up.
    ASSERT_EQ(GameManager::glMessage.size(), 6u);
    for (const GameMessage& m : GameManager::glMessage) {
      EXPECT_EQ(m.Text, GameManager::GetTranslate("MSG_CANNOT_CHANGE_INVENTORY_NOW"));
    }
  }
  EXPECT_EQ(Gear().aRods[0].Selected, before.aRods[0].Selected);
  EXPECT_EQ(Gear().aPrikorm[0].Selected, before.aPrikorm[0].Selected);
  EXPECT_EQ(Gear().aReels[0].SelectedPop, before.aReels[0].SelectedPop);
  // With the rod only in hand, cycling is allowed.
  FishingManager::fishingState = Fishing::RodTaked;
  // The same call that was refused above now moves from rod 1 to rod 2.
  G().ChangeRod(0);
  EXPECT_EQ(G().activeRodFeeder->Id, 2);
}

// ---- adding and removing

TEST_F(GearState, AddsMergeBaitsAndGroundbaitsButNotLuresAndNumberByPosition) {
  // The owned bait 1 grows from 5 to 12, while bait 3 is not owned yet and becomes a second entry
  // with InvId 2.
  Bait(1, 5, true, true);
  G().AddNazhivka(1, 7);
  G().AddNazhivka(3, 2);
  ASSERT_EQ(Gear().aNazhivka.size(), 2u);
  EXPECT_EQ(Gear().aNazhivka[0].Count, 12);
  EXPECT_EQ(Gear().aNazhivka[1].InvId, 2);
  EXPECT_FALSE(Gear().aNazhivka[1].SelectedFeeder);

  // The first groundbait into an empty list is selected and in use at once.
  G().AddPrikorm(2, 4);
  EXPECT_TRUE(Gear().aPrikorm[0].Selected);
  // Compares addresses: the groundbait in use is the list entry, so its count is shared and not
  // copied.
  EXPECT_EQ(G().GetActivePrikorm(), &Gear().aPrikorm[0]);
  G().AddPrikorm(2, 4);
  EXPECT_EQ(Gear().aPrikorm[0].Count, 8);

  G().AddLure(7);
  G().AddLure(7);
  ASSERT_EQ(Gear().aLure.size(), 2u);
  EXPECT_TRUE(Gear().aLure[0].Selected);
  // The selection at once holds for the first lure in an empty list; an equal one added later is a
  // separate, unselected entry.
  EXPECT_FALSE(Gear().aLure[1].Selected);
  EXPECT_EQ(Gear().aLure[1].InvId, 2);

  G().AddRod(RodData::PremiumRodId);
  const Rod& rod = Gear().aRods.back();
  EXPECT_EQ(rod.Type, RodData::TypeFeeder);
  EXPECT_EQ(rod.ShopId, RodData::RodArray.ById(RodData::PremiumRodId).ShopId);
  EXPECT_FALSE(rod.Selected);
  EXPECT_EQ(rod.BasePrice, 0);  // until a resolving walk copies it
  G().AddReel(4);
  EXPECT_EQ(Gear().aReels.back().Power, ReelData::ReelArray.ById(4).Power);

  G().AddChair(3);
  EXPECT_EQ(Gear().oChair->ComfortType, ChairData::ChairArray.ById(3).ComfortType);
  // Unlike the rod above, which carries its catalog ShopId, the chair is left with 0 here.
  EXPECT_EQ(Gear().oChair->ShopId, 0);
  G().AddBusket(2);
  EXPECT_EQ(Gear().oBusket->Lenght, BusketData::BusketArray.ById(2).Lenght);
}

// The argument is an InvId. Removing number 2 moves rod 3 to the second place, and its number must
// drop from 3 to 2 to match.
TEST_F(GearState, RemovingRenumbersTheLaterEntries) {
  Rods({{1, true}, {2, false}, {3, false}});
  G().RemoveRod(2);
  EXPECT_EQ(InvIds(Gear().aRods), (std::vector<int>{1, 2}));
  EXPECT_EQ(Gear().aRods[1].Id, 3);
  Reel_(1, true, true, true);
  Reel_(2, false, false, false);
  G().RemoveReel(1);
  ASSERT_EQ(Gear().aReels.size(), 1u);
  EXPECT_EQ(Gear().aReels[0].InvId, 1);
}

// ---- caches never outlive their entries

TEST_F(GearState, SellingTheRodInUseThenCyclingTouchesOnlyLiveEntries) {
  Rods({{1, false}, {2, true}, {9, true}, {3, false}});
  // Fills the cache with the very entry that is about to be removed.
  ASSERT_EQ(G().GetActiveRodFeeder()->Id, 2);
  G().RemoveRod(2);
  // The entry's place is now taken by another rod, so a cache that was kept would name the wrong
  // one or none at all.
  EXPECT_TRUE(G().activeRodFeeder.Unresolved());
  G().ChangeRod(0);
  // Resolved afresh (first feeder rod) and cycled on; the float rod keeps its flag.
  EXPECT_EQ(G().activeRodFeeder->Id, 3);
  // Rods 1, 9 and 3 remain. Resolving selects rod 1, cycling moves the flag to rod 3, and the ids
  // come out in list order.
  EXPECT_EQ(SelectedRodIds(), (std::vector<int>{9, 3}));
}

TEST_F(GearState, DroppingABaitCachedByBothRodTypesEmptiesBothCaches) {
  Bait(1, 5, false, false);
  Bait(2, 0, true, true);
  Bait(3, 7, false, false);
  // Fills the float cache with bait 2, which the feeder change is about to drop as used up.
  ASSERT_EQ(G().GetActiveNazhivkaPoplavok()->Id, 2);
  G().ChangeNazhivkaFeeder();  // drops bait 2
  EXPECT_EQ(G().activeNazhivkaFeeder->Id, 3);
  // The drop was asked for by the feeder rod, but the float cache named the same entry and must be
  // emptied too.
  EXPECT_TRUE(G().activeNazhivkaPop.Unresolved());
  // The float rod now cycles from a live entry: bait 3 keeps its whole count.
  G().ChangeNazhivkaPop();
  ASSERT_EQ(Gear().aNazhivka.size(), 2u);
  EXPECT_EQ(Gear().aNazhivka[1].Count, 7);
  // No remaining bait has the float flag, so resolving falls back to bait 1 and the cycle then
  // moves on to bait 3.
  EXPECT_EQ(G().activeNazhivkaPop->Id, 3);
}

TEST_F(GearState, ARestoredRecordEmptiesEveryCacheBeforeAnythingReadsIt) {
  Rods({{1, true}});
  Reel_(1, true, true, true);
  ASSERT_EQ(G().GetActiveRodFeeder()->Id, 1);
  ASSERT_NE(G().GetActiveReelFeeder(), nullptr);

  ConfigData restored = ConfigManager::CreateDefaultConfig();
  restored.UserLanguage = "EN";
  // Goes through the packed form, as a loaded save does, and replaces the record that both caches
  // point into.
  ConfigManager::RenewProgressFromLoad(ConfigManager::ZipData(restored));
  // Checked before any getter runs, since a getter would fill the cache again and hide a stale
  // one.
  EXPECT_TRUE(G().activeRodFeeder.Unresolved());
  EXPECT_TRUE(G().activeReelFeeder.Unresolved());
  // The address must lie in the new record's list; an equal Id would not tell it from the old one.
  EXPECT_EQ(G().GetActiveRodFeeder(), &Gear().aRods[0]);
}

TEST_F(GearState, AGroundbaitListWithNoneSelectedGetsItsFirstEntryOnCyclingWithoutASave) {
  Prikorm_(1, 5, false);
  Prikorm_(2, 5, false);
  ConfigManager::SaveConfig();
  // With none selected, the first press picks the first entry instead of moving past it; the
  // second press then goes on to entry 2.
  G().ChangePrikorm();
  EXPECT_EQ(G().activePrikorm->Id, 1);
  EXPECT_TRUE(Gear().aPrikorm[0].Selected);
  // The file still has the state saved above, so the new selection lives in memory until some
  // later save.
  EXPECT_FALSE(Stored().UserInventory->aPrikorm[0].Selected);
  G().ChangePrikorm();
  EXPECT_EQ(G().activePrikorm->Id, 2);
}

// Creating the component fills the static Instance and destroying its object empties it, so no
// caller is handed a dead controller.
TEST_F(GearState, TheControllerHoldsTheSlotUntilItsObjectIsDestroyed) {
  EXPECT_EQ(InventoryManager::Instance.Get(), gear_);
  Engine().Destroy(gear_->Object());
  EXPECT_EQ(InventoryManager::Instance.Get(), nullptr);
}

}  // namespace
