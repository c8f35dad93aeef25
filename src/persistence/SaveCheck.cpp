#include <string>

#include "persistence/ConfigManager.h"

namespace persistence {
namespace {

// Catalog sizes: ids run 1 to these.
constexpr int kRods = 24;
constexpr int kReels = 6;
constexpr int kBaits = 29;
constexpr int kGroundbaits = 5;
constexpr int kLures = 15;
constexpr int kChairs = 5;
constexpr int kBaskets = 3;
constexpr int kTransports = 4;
constexpr int kSpecies = 165;
constexpr int kLocations = 14;
constexpr int kTopLevel = 500;

class Checker {
 public:
  void Range(const char* what, long long value, long long low, long long high) {
    if (problem_.empty() && (value < low || value > high)) {
      problem_ = std::string(what) + " " + std::to_string(value) + " is outside " + std::to_string(low) + " to " +
                 std::to_string(high);
    }
  }
  void NotNegative(const char* what, double value) {
    if (problem_.empty() && !(value >= 0)) problem_ = std::string(what) + " is negative";
  }
  std::string Take() { return std::move(problem_); }

 private:
  std::string problem_;
};

}  // namespace

std::string CheckOutsideRecord(const ConfigData& data) {
  Checker check;
  check.Range("UserLevel", data.UserLevel, 1, kTopLevel);
  check.Range("UserCurrentWorld", data.UserCurrentWorld, 1, 2);
  const int firstBase = data.UserCurrentWorld == 2 ? 8 : 1;
  check.Range("UserCurrentBase", data.UserCurrentBase, firstBase, firstBase + 6);
  check.NotNegative("UserExp", data.UserExp);
  check.NotNegative("UserMoney", data.UserMoney);
  check.NotNegative("UserTiredness", data.UserTiredness);
  check.NotNegative("UserRepairKitCount", data.UserRepairKitCount);
  check.NotNegative("UserKladCount", data.UserKladCount);
  check.NotNegative("UserKladSum", data.UserKladSum);
  check.NotNegative("UserQuestCount", data.UserQuestCount);
  check.NotNegative("UserVideoAdsCnt", data.UserVideoAdsCnt);
  for (auto seconds : data.UserTripEndTimeList) check.NotNegative("UserTripEndTimeList", static_cast<double>(seconds));

  if (data.UserInventory) {
    const Inventory& inventory = *data.UserInventory;
    for (const Rod& rod : inventory.aRods) {
      check.Range("rod Id", rod.Id, 1, kRods);
      check.Range("rod Type", rod.Type, 0, 2);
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
