#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "catalogs/BusketData.h"
#include "catalogs/ChairData.h"
#include "catalogs/ExpData.h"
#include "catalogs/FD.h"
#include "catalogs/LD.h"
#include "catalogs/ND.h"
#include "catalogs/PrikormData.h"
#include "catalogs/ReelData.h"
#include "catalogs/RodData.h"
#include "catalogs/TransportData.h"
#include "locations/LocationsData.h"
#include "persistence/ConfigManager.h"

namespace persistence {
namespace {

// Catalog ids run 1 to the catalog's size.
constexpr long long kRods = RodData::RodArray.size();
constexpr long long kReels = ReelData::ReelArray.size();
constexpr long long kBaits = ND::NazhivkaArray.size();
constexpr long long kGroundbaits = PrikormData::PrikormArray.size();
constexpr long long kLures = LD::LureArray.size();
constexpr long long kChairs = ChairData::ChairArray.size();
constexpr long long kBaskets = BusketData::BusketArray.size();
constexpr long long kTransports = TransportData::TransportArray.size();
constexpr long long kSpecies = FD::FishArray.size();
constexpr long long kLocations = LocationsData::LOC_FLORIDA;
// The last level whose progress bar can be drawn: it reads the next level's entry.
constexpr long long kTopLevel = ExpData::ExpList.size() - 2;

constexpr long long kStayFloor = std::numeric_limits<std::int64_t>::min();
constexpr long long kLongestStay = std::int64_t{1} << 62;

class Checker {
 public:
  void Range(const char* what, long long value, long long low, long long high) {
    if (problem_.empty() && (value < low || value > high)) {
      problem_ = std::string(what) + " " + std::to_string(value) + " is outside " + std::to_string(low) + " to " +
                 std::to_string(high);
    }
  }
  void NotNegative(const char* what, double value) {
    if (problem_.empty() && !(value >= 0 && std::isfinite(value))) {
      problem_ = std::string(what) + " is negative or not a number";
    }
  }
  void Present(const char* what, bool present) {
    if (problem_.empty() && !present) problem_ = std::string(what) + " is missing";
  }
  std::string Take() { return std::move(problem_); }

 private:
  std::string problem_;
};

}  // namespace

std::string CheckOutsideRecord(const ConfigData& data) {
  Checker check;
  // Every way of making a record fills these, and the game reads them without
  // asking; only a text that lacks the member leaves one absent.
  check.Present("UserInventory", data.UserInventory.has_value());
  check.Present("oChair", data.UserInventory && data.UserInventory->oChair);
  check.Present("oBusket", data.UserInventory && data.UserInventory->oBusket);
  check.Present("UserStatistics", data.UserStatistics.has_value());
  check.Present("UserSadok", data.UserSadok.has_value());
  check.Present("UserCarTrunk", data.UserCarTrunk.has_value());
  check.Present("UserProperty", data.UserProperty.has_value());
  check.Present("UserQuest", data.UserQuest.has_value());
  check.Range("UserLevel", data.UserLevel, 1, kTopLevel);
  check.Range("UserCurrentWorld", data.UserCurrentWorld, 1, 2);
  const long long firstBase = data.UserCurrentWorld == 2 ? LocationsData::LOC_MEXIC_ZALIV : LocationsData::LOC_HOME;
  check.Range("UserCurrentBase", data.UserCurrentBase, firstBase, firstBase + 6);
  check.NotNegative("UserExp", data.UserExp);
  check.NotNegative("UserMoney", data.UserMoney);
  check.NotNegative("UserTiredness", data.UserTiredness);
  check.NotNegative("UserRepairKitCount", data.UserRepairKitCount);
  check.NotNegative("UserKladCount", data.UserKladCount);
  check.NotNegative("UserKladSum", data.UserKladSum);
  check.NotNegative("UserQuestCount", data.UserQuestCount);
  check.NotNegative("UserVideoAdsCnt", data.UserVideoAdsCnt);
  // Any negative stay is one that has run out (the fishing place writes -1);
  // above, a stay leaves room for the days still to be paid on top of it.
  for (auto seconds : data.UserTripEndTimeList) check.Range("UserTripEndTimeList", seconds, kStayFloor, kLongestStay);

  if (data.UserInventory) {
    const Inventory& inventory = *data.UserInventory;
    for (const Rod& rod : inventory.aRods) {
      check.Range("rod Id", rod.Id, 1, kRods);
      check.Range("rod Type", rod.Type, RodData::TypeFeeder, RodData::TypeSpinning);
    }
    for (const Reel& reel : inventory.aReels) check.Range("reel Id", reel.Id, 1, kReels);
    for (const Nazhivka& bait : inventory.aNazhivka) {
      check.Range("bait Id", bait.Id, 1, kBaits);
      check.NotNegative("bait Count", bait.Count);
    }
    for (const Prikorm& groundbait : inventory.aPrikorm) {
      check.Range("groundbait Id", groundbait.Id, 1, kGroundbaits);
      check.NotNegative("groundbait Count", groundbait.Count);
    }
    for (const Lure& lure : inventory.aLure) check.Range("lure Id", lure.Id, 1, kLures);
    if (inventory.oChair) check.Range("chair Id", inventory.oChair->Id, 1, kChairs);
    if (inventory.oBusket) check.Range("basket Id", inventory.oBusket->Id, 1, kBaskets);
    for (int count : {inventory.iSoupPower, inventory.iSoupExp, inventory.iSoupLuck, inventory.iSoupBodrost,
                      inventory.iSoupAccuracy, inventory.iTickets3, inventory.iTickets4, inventory.iTickets6,
                      inventory.iTickets7, inventory.iTickets8, inventory.iTickets9, inventory.iTickets10,
                      inventory.iTickets11, inventory.iTickets12, inventory.iTickets13, inventory.iTickets14}) {
      check.NotNegative("soup or ticket count", count);
    }
  }
  if (data.UserStatistics) {
    const Statistics& statistics = *data.UserStatistics;
    check.NotNegative("iTotalFishCount", statistics.iTotalFishCount);
    check.NotNegative("iTotalFishReleased", statistics.iTotalFishReleased);
    check.NotNegative("iTotalPearls", statistics.iTotalPearls);
    for (const StatisticsFish& fish : statistics.aFishStatistics) {
      check.Range("statistics FishId", fish.FishId, 1, kSpecies);
      check.NotNegative("statistics Count", fish.Count);
    }
  }
  for (const auto* store : {&data.UserSadok, &data.UserCarTrunk}) {
    if (!*store) continue;
    check.NotNegative("FishCount", (*store)->FishCount);
    check.NotNegative("FishLenghtSum", (*store)->FishLenghtSum);
    for (const SadokItem& item : (*store)->aItems) check.Range("kept FishId", item.FishId, 1, kSpecies);
  }
  if (data.UserProperty) {
    check.Range("TransportId", data.UserProperty->TransportId, 0, kTransports);
    for (int id : data.UserProperty->HouseLocationIds) check.Range("house location", id, 1, kLocations);
  }
  if (data.UserQuest) {
    for (const Quest& quest : *data.UserQuest) {
      check.Range("quest BaseId", quest.BaseId, 1, kLocations);
      check.Range("quest TargetFish", quest.TargetFish, 1, kSpecies);
      check.NotNegative("quest Count", quest.Count);
      check.NotNegative("quest TargetCount", quest.TargetCount);
    }
  }
  if (data.currentTour && data.currentTour->FishId != 0) {
    check.Range("tournament FishId", data.currentTour->FishId, 1, kSpecies);
    check.Range("tournament BaseId", data.currentTour->BaseId, 1, kLocations);
  }
  return check.Take();
}

}  // namespace persistence
