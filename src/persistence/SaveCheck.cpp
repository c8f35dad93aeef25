/*
 * Walks a save record field by field, puts a safe value in place of each one it refuses and lists
 * what it changed. Repairer does the walk: Members first fills in absent parts, and the later
 * steps then read those parts without asking whether they are there. Its small helpers (Range,
 * NotNegative, AnyOutside and the like) test one value and write the note, so the path and the
 * wording stay uniform. RepairRecord works on the caller's record in place. CheckOutsideRecord
 * runs the same walk on a copy and reports just the first note, so both follow one set of rules.
 */
#include "persistence/SaveCheck.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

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
#include "rules/RunningSums.h"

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
// The highest location id the check accepts for houses, tasks and tournaments. A location given a
// larger id would be refused there until this bound moves with it.
constexpr long long kLocations = LocationsData::LOC_FLORIDA;
// The last level whose progress bar can be drawn: it reads the next level's entry.
constexpr long long kTopLevel = ExpData::ExpList.size() - 2;
// Any negative stay is one that has run out (the fishing place writes -1).
// Above, a stay leaves room for the days still to be paid on top of it.
constexpr std::int64_t kLongestStay = std::int64_t{1} << 62;

// Numbers as they appear in the notes. For floating point, to_chars writes the shortest text that
// reads back as the same value, whatever the locale, and a float or double in that form fits
// easily in 64 characters, so the error code is not looked at.
template <class T>
std::string Text(T value) {
  if constexpr (std::is_floating_point_v<T>) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
  } else {
    return std::to_string(value);
  }
}

// The index is 0-based: Item("UserQuest", 2) gives "UserQuest[2]".
std::string Item(const std::string& list, std::size_t index) { return list + "[" + std::to_string(index) + "]"; }

// Walks the record once, field by field, and puts the safe value in place of
// each one it refuses, noting what it did.
class Repairer {
 public:
  // Keeps a reference, so the record must outlive the Repairer.
  explicit Repairer(ConfigData& data) : data_(data) {}

  // Members has to run first, because Gear, Catches, Stores and PropertyAndTasks dereference the
  // optional members straight away. The order of the other calls decides which problem
  // CheckOutsideRecord reports. The list is moved out at the end, so a Repairer serves a single
  // run.
  std::vector<FieldRepair> Run() {
    Members();
    Player();
    Gear();
    Catches();
    Stores();
    PropertyAndTasks();
    return std::move(repairs_);
  }

 private:
  template <class T>
  void Range(const std::string& field, T& value, long long low, long long high, T safe) {
    // Both bounds are allowed values. `safe` is not tested itself, so the caller must pass one
    // that lies within them, or the repaired record would fail a second check.
    if (value >= low && value <= high) return;
    // Noted before the assignment below, while `value` still holds what was found.
    Note(field, Text(static_cast<long long>(value)), Text(static_cast<long long>(safe)),
         field + " " + Text(static_cast<long long>(value)) + " is outside " + Text(low) + " to " + Text(high));
    value = safe;
  }
  // A level or another whole number that has a floor and a ceiling takes the
  // nearer of the two.
  template <class T>
  void Clamp(const std::string& field, T& value, long long low, long long high) {
    // With bounds 1 and kTopLevel, a level of 0 becomes 1 and one above the top becomes kTopLevel.
    // For a value already in range the expression picks `high`, but Range returns before using it.
    Range(field, value, low, high, static_cast<T>(value < low ? low : high));
  }
  // Counts and amounts: 0 and up, and a real number.
  template <class T>
  void NotNegative(const std::string& field, T& value, T safe = T{}) {
    // A NaN fails this comparison, since every ordered comparison with NaN is false. Positive
    // infinity passes it and is caught by isfinite on the next line.
    bool good = value >= 0;
    if constexpr (std::is_floating_point_v<T>) good = good && std::isfinite(value);
    if (good) return;
    Note(field, Text(value), Text(safe), field + " is negative or not a number");
    value = safe;
  }
  // `safe` is a function and not a value, so the replacement is made only when the member is
  // really missing.
  template <class T, class Make>
  void Present(const std::string& field, std::optional<T>& member, Make safe) {
    if (member) return;
    Note(field, "missing", "a new player's", field + " is missing");
    member = safe();
  }
  // Drops the entries of an owned gear list whose id is outside its catalog;
  // the later entries move up, keeping InvId their 1-based place.
  template <class List>
  void DropUnknown(const std::string& list, List& items, long long count) {
    // Erasing moves the next entry into place i, so i advances only past an entry that stays. The
    // noted index is the place at that moment: bad ids in places 0 and 1 are both noted as [0].
    bool dropped = false;
    for (std::size_t i = 0; i < items.size();) {
      if (!AnyOutside(Item(list, i), {{".Id", items[i].Id, count}}, "no entry")) {
        ++i;
        continue;
      }
      items.erase(i);
      dropped = true;
    }
    // Only a list that lost an entry is renumbered: InvIds 1, 2, 3 without the second entry would
    // read 1, 3 and become 1, 2.
    if (!dropped) return;
    for (std::size_t i = 0; i < items.size(); ++i) items[i].InvId = static_cast<std::int32_t>(i + 1);
  }
  // One id to test. `member` is the ending added to the entry's path, and is empty when the entry
  // itself is the number, as in the list of houses.
  struct Id {
    const char* member;
    long long value;
    long long count;  // the table's ids run 1 to count
  };
  // Notes the first of `ids` outside its table, `used` taking its place;
  // false when every one is in range.
  bool AnyOutside(const std::string& at, std::initializer_list<Id> ids, const char* used) {
    // Stops at the first bad id, so an entry with two of them is noted once. Nothing is changed
    // here: the caller must drop or reset the entry when this returns true.
    for (const Id& id : ids) {
      if (id.value >= 1 && id.value <= id.count) continue;
      const std::string field = at + id.member;
      Note(field, Text(id.value), used, field + " " + Text(id.value) + " is outside 1 to " + Text(id.count));
      return true;
    }
    return false;
  }
  void Note(const std::string& field, std::string found, std::string used, std::string problem) {
    repairs_.push_back({field, std::move(found), std::move(used), std::move(problem)});
  }

  // Every way of making a record fills these, and the game reads them without
  // asking; only a text that lacks the member leaves one absent.
  void Members() {
    // Made only when a member is missing: it asks the device for its language.
    std::optional<ConfigData> made;
    // Makes the new player's record at the first call and hands out the same one afterwards, so
    // members filled in during one run come from one record.
    const auto fresh = [&made]() -> const ConfigData& {
      if (!made) made = ConfigManager::CreateDefaultConfig();
      return *made;
    };
    Present("UserInventory", data_.UserInventory, [&] { return *fresh().UserInventory; });
    // The inventory must be filled in by the line above before its chair and basket can be looked
    // at.
    Present("UserInventory.oChair", data_.UserInventory->oChair, [&] { return *fresh().UserInventory->oChair; });
    Present("UserInventory.oBusket", data_.UserInventory->oBusket, [&] { return *fresh().UserInventory->oBusket; });
    Present("UserStatistics", data_.UserStatistics, [&] { return *fresh().UserStatistics; });
    Present("UserSadok", data_.UserSadok, [&] { return *fresh().UserSadok; });
    Present("UserCarTrunk", data_.UserCarTrunk, [&] { return *fresh().UserCarTrunk; });
    Present("UserProperty", data_.UserProperty, [&] { return *fresh().UserProperty; });
    Present("UserQuest", data_.UserQuest, [&] { return *fresh().UserQuest; });
  }

  void Player() {
    ConfigData& d = data_;
    Clamp("UserLevel", d.UserLevel, 1, kTopLevel);
    Range("UserCurrentWorld", d.UserCurrentWorld, 1, 2, 1);
    // The world is put right before the base, whose range depends on it. A world of 5 becomes 1,
    // and the base must then lie between LOC_HOME and LOC_HOME + 6. A base outside its world's
    // seven ids becomes that world's first.
    const std::int32_t firstBase = d.UserCurrentWorld == 2 ? LocationsData::LOC_MEXIC_ZALIV : LocationsData::LOC_HOME;
    Range("UserCurrentBase", d.UserCurrentBase, firstBase, firstBase + 6, firstBase);
    NotNegative("UserExp", d.UserExp);
    NotNegative("UserMoney", d.UserMoney);
    NotNegative("UserTiredness", d.UserTiredness);
    NotNegative("UserRepairKitCount", d.UserRepairKitCount);
    NotNegative("UserKladCount", d.UserKladCount);
    NotNegative("UserKladSum", d.UserKladSum);
    NotNegative("UserQuestCount", d.UserQuestCount);
    NotNegative("UserVideoAdsCnt", d.UserVideoAdsCnt);
    for (std::size_t i = 0; i < d.UserTripEndTimeList.size(); ++i) {
      std::int64_t& stay = d.UserTripEndTimeList[i];
      // Only the upper end is tested, so negative stays pass untouched. An overlong stay is set to
      // 0 and not cut to the limit.
      if (stay <= kLongestStay) continue;
      const std::string field = Item("UserTripEndTimeList", i);
      Note(field, Text(static_cast<long long>(stay)), "0", field + " " + Text(static_cast<long long>(stay)) +
                                                                 " is longer than any stay that can be paid for");
      stay = 0;
    }
  }

  void Gear() {
    Inventory& inventory = *data_.UserInventory;
    for (std::size_t i = 0; i < inventory.aRods.size(); ++i) {
      Rod& rod = inventory.aRods[i];
      const std::string at = Item("UserInventory.aRods", i);
      // Decided before the table is read, because Id - 1 is the index and an id outside 1 to kRods
      // would read past the array.
      const bool knownRod = rod.Id >= 1 && rod.Id <= kRods;
      const std::int32_t rowType = knownRod ? RodData::RodArray[static_cast<std::size_t>(rod.Id - 1)].Type : 0;
      // The type is settled before the id, whose safe value is the first rod of that type. A rod
      // with a good type and an unknown id therefore stays the same type of rod.
      Range(at + ".Type", rod.Type, RodData::TypeFeeder, RodData::TypeSpinning, rowType);
      Range(at + ".Id", rod.Id, 1, kRods, FirstRodOfType(rod.Type));
    }
    // A reel with an unknown id takes id 1 instead of being dropped, so the list keeps its length
    // and the other reels their places. Rods are treated the same way.
    for (std::size_t i = 0; i < inventory.aReels.size(); ++i) {
      Range(Item("UserInventory.aReels", i) + ".Id", inventory.aReels[i].Id, 1, kReels, 1);
    }
    // Unknown baits go before the counts are checked, so a count's path gives the place after the
    // drop: if entry 0 is dropped, a bad count in the old entry 1 is noted as aNazhivka[0].Count.
    DropUnknown("UserInventory.aNazhivka", inventory.aNazhivka, kBaits);
    for (std::size_t i = 0; i < inventory.aNazhivka.size(); ++i) {
      NotNegative(Item("UserInventory.aNazhivka", i) + ".Count", inventory.aNazhivka[i].Count);
    }
    DropUnknown("UserInventory.aPrikorm", inventory.aPrikorm, kGroundbaits);
    for (std::size_t i = 0; i < inventory.aPrikorm.size(); ++i) {
      NotNegative(Item("UserInventory.aPrikorm", i) + ".Count", inventory.aPrikorm[i].Count);
    }
    DropUnknown("UserInventory.aLure", inventory.aLure, kLures);
    Range("UserInventory.oChair.Id", inventory.oChair->Id, 1, kChairs, 1);
    Range("UserInventory.oBusket.Id", inventory.oBusket->Id, 1, kBaskets, 1);
    // Pointers into the record's own inventory, so the loop below repairs the fields themselves,
    // each under its own name. A new count needs a row here to be checked.
    const std::pair<const char*, std::int32_t*> counts[] = {
        {"iSoupPower", &inventory.iSoupPower}, {"iSoupExp", &inventory.iSoupExp},
        {"iSoupLuck", &inventory.iSoupLuck},   {"iSoupBodrost", &inventory.iSoupBodrost},
        {"iSoupAccuracy", &inventory.iSoupAccuracy}, {"iTickets3", &inventory.iTickets3},
        {"iTickets4", &inventory.iTickets4},   {"iTickets6", &inventory.iTickets6},
        {"iTickets7", &inventory.iTickets7},   {"iTickets8", &inventory.iTickets8},
        {"iTickets9", &inventory.iTickets9},   {"iTickets10", &inventory.iTickets10},
        {"iTickets11", &inventory.iTickets11}, {"iTickets12", &inventory.iTickets12},
        {"iTickets13", &inventory.iTickets13}, {"iTickets14", &inventory.iTickets14},
    };
    for (const auto& [name, count] : counts) NotNegative(std::string("UserInventory.") + name, *count);
  }

  // A rod's id is its index plus 1. A type with no rod in the catalog gives id 1, which is still a
  // valid entry.
  static std::int32_t FirstRodOfType(std::int32_t type) {
    for (std::size_t i = 0; i < RodData::RodArray.size(); ++i) {
      if (RodData::RodArray[i].Type == type) return static_cast<std::int32_t>(i + 1);
    }
    return 1;
  }

  void Catches() {
    Statistics& statistics = *data_.UserStatistics;
    NotNegative("UserStatistics.iTotalFishCount", statistics.iTotalFishCount);
    NotNegative("UserStatistics.iTotalFishReleased", statistics.iTotalFishReleased);
    NotNegative("UserStatistics.iTotalPearls", statistics.iTotalPearls);
    auto& species = statistics.aFishStatistics;
    // A species entry with an unknown fish is removed whole, and i stays put to meet the entry
    // that moved into its place. A bad count costs only the count, which becomes 0.
    for (std::size_t i = 0; i < species.size();) {
      const std::string at = Item("UserStatistics.aFishStatistics", i);
      if (AnyOutside(at, {{".FishId", species[i].FishId, kSpecies}}, "no entry")) {
        species.erase(species.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      NotNegative(at + ".Count", species[i].Count);
      ++i;
    }
  }

  void Stores() {
    // The fish keeper and the car trunk have the same layout, so one loop body checks both, and
    // the name goes into the paths.
    for (auto [name, store] : {std::pair{"UserSadok", &*data_.UserSadok}, std::pair{"UserCarTrunk", &*data_.UserCarTrunk}}) {
      const std::string list = std::string(name) + ".aItems";
      for (std::size_t i = 0; i < store->aItems.size();) {
        const SadokItem& item = store->aItems[i];
        const long long id = item.FishId;
        const bool knownFish = id >= 1 && id <= kSpecies;
        // A NaN length fails the comparison with 0, and infinity fails isfinite. When both the
        // fish and its length are bad, the note names the fish.
        if (knownFish && item.FishLenght >= 0 && std::isfinite(item.FishLenght)) {
          ++i;
          continue;
        }
        const std::string problem = knownFish ? Item(list, i) + ".FishLenght is negative or not a number"
                                              : Item(list, i) + ".FishId " + Text(id) + " is outside 1 to " + Text(kSpecies);
        Note(Item(list, i) + (knownFish ? ".FishLenght" : ".FishId"),
             knownFish ? Text(item.FishLenght) : Text(id), "no entry", problem);
        // The loop relies on this call to take entry i off the list, as i does not advance. `item`
        // refers into that list, so the notes are written before the call and `item` must not be
        // used after it.
        StaticUtils::TakeKeptFishAt(*store, i);
      }
      // A count or a sum that went wrong on its own is put back from the list.
      NotNegative(std::string(name) + ".FishCount", store->FishCount, static_cast<std::int32_t>(store->aItems.size()));
      // Added up after the loop, so only entries that stay are counted. Lengths 1.5 and 2 with a
      // stored sum of NaN give 3.5. A stored sum that is finite and not negative is kept as it is.
      float sum = 0;
      for (const SadokItem& item : store->aItems) sum += item.FishLenght;
      NotNegative(std::string(name) + ".FishLenghtSum", store->FishLenghtSum, sum);
    }
  }

  void PropertyAndTasks() {
    Property& property = *data_.UserProperty;
    // Unlike the catalog ids elsewhere, 0 is accepted here, and it is also the safe value.
    Range("UserProperty.TransportId", property.TransportId, 0, kTransports, 0);
    auto& houses = property.HouseLocationIds;
    for (std::size_t i = 0; i < houses.size();) {
      if (!AnyOutside(Item("UserProperty.HouseLocationIds", i), {{"", houses[i], kLocations}}, "no entry")) {
        ++i;
        continue;
      }
      houses.erase(houses.begin() + static_cast<std::ptrdiff_t>(i));
    }

    auto& quests = *data_.UserQuest;
    for (std::size_t i = 0; i < quests.size();) {
      Quest& quest = quests[i];
      const std::string at = Item("UserQuest", i);
      // A task needs both its place and its fish, so either id being bad removes the task. Bad
      // counts below only become 0.
      if (AnyOutside(at, {{".BaseId", quest.BaseId, kLocations}, {".TargetFish", quest.TargetFish, kSpecies}}, "no task")) {
        quests.erase(quests.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      NotNegative(at + ".Count", quest.Count);
      NotNegative(at + ".TargetCount", quest.TargetCount);
      ++i;
    }

    // A tournament counts as running only with a species; FishId 0 is none.
    if (data_.currentTour && data_.currentTour->FishId != 0) {
      CurrentTour& tour = *data_.currentTour;
      if (AnyOutside("currentTour", {{".FishId", tour.FishId, kSpecies}, {".BaseId", tour.BaseId, kLocations}},
                     "no tournament")) {
        // The member stays present and holds a default-made CurrentTour, so no field of the
        // refused one remains.
        tour = CurrentTour{};
      }
    }
  }

  ConfigData& data_;
  std::vector<FieldRepair> repairs_;
};

}  // namespace

std::vector<FieldRepair> RepairRecord(ConfigData& data) { return Repairer(data).Run(); }

std::string CheckOutsideRecord(const ConfigData& data) {
  // The walk writes to the record it is given, so it runs on a copy and the caller's stays
  // unchanged.
  ConfigData copy = data;
  const std::vector<FieldRepair> repairs = RepairRecord(copy);
  // The first note in the order of Run: a missing member is reported before a bad level, and a bad
  // level before a bad rod.
  return repairs.empty() ? std::string() : repairs.front().problem;
}

}  // namespace persistence
