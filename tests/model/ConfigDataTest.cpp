/*
 * Pins the names, the order and the starting values of the saved fields. The checks go through
 * VisitFields, which hands a callback each listed name with a reference to its field: FieldsOf
 * turns these into pairs of name and text by way of Show, while NamesOf keeps the names alone. The
 * expected lists are written out by hand, so a change to a record has to be repeated here on
 * purpose. The last test uses the same visit to assign fields instead of reading them.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/ConfigData.h"
#include "model/CurrentTour.h"
#include "model/Fish.h"
#include "model/GameMessage.h"
#include "model/Location.h"
#include "model/Transport.h"

namespace {

// Writes a field's value as text; a nested record shows as "record", an absent
// one as "none".
template <class T>
std::string Show(const T& value) {
  std::ostringstream out;
  // The order of the branches matters: bool also counts as arithmetic and would print as 1 or 0,
  // and std::string also has size and begin and would print as a bracketed list of characters.
  if constexpr (std::is_same_v<T, bool>) {
    out << (value ? "true" : "false");
  } else if constexpr (std::is_arithmetic_v<T>) {
    out << value;
  } else if constexpr (std::is_same_v<T, std::string>) {
    out << '"' << value << '"';
  } else if constexpr (requires { value.has_value(); }) {
    out << (value.has_value() ? "present" : "none");
  } else if constexpr (requires { value.size(); value.begin(); }) {
    out << '[';
    bool first = true;
    for (const auto& element : value) {
      // The comma goes before each element but the first, and Show calls itself for the element:
      // three zeros give [0,0,0], an empty list gives [].
      out << (first ? "" : ",") << Show(element);
      first = false;
    }
    out << ']';
  } else {
    out << "record";
  }
  return out.str();
}

// The pairs keep the order in which VisitFields lists the fields, so the caller can compare them
// by position.
template <class Record>
std::vector<std::pair<std::string, std::string>> FieldsOf(const Record& record) {
  std::vector<std::pair<std::string, std::string>> fields;
  Record::VisitFields(record, [&](const char* name, const auto& value) { fields.emplace_back(name, Show(value)); });
  return fields;
}

template <class Record>
std::vector<std::string> NamesOf() {
  std::vector<std::string> names;
  Record record;
  Record::VisitFields(record, [&](const char* name, auto&) { names.emplace_back(name); });
  return names;
}

TEST(ConfigData, ConstructorDefaultsInSaveOrder) {
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"PlayFabId", "\"\""},
      {"UserLevel", "1"},
      {"UserCurrentBase", "1"},
      {"UserCurrentWorld", "1"},
      {"UserExp", "0"},
      {"UserMoney", "0"},
      {"UserRates", "1"},
      {"UserLanguage", "none"},
      {"UserSound", "true"},
      {"UserMusic", "true"},
      {"UserVibrate", "false"},
      {"UserColorDot", "false"},
      {"UserPullBtnCenter", "false"},
      {"UserBtnSpinSpeed", "true"},
      {"UserMetricSystem", "true"},
      {"UserAds", "true"},
      {"UserRatedUs", "false"},
      {"UserTutorial", "true"},
      {"UserTiredness", "0"},
      {"UserInventory", "none"},
      {"UserStatistics", "none"},
      {"UserSadok", "none"},
      {"UserCarTrunk", "none"},
      {"UserProperty", "none"},
      {"UserTripEndTimeList", "[0,0,0,0,0,0,0,0,0,0,0,0,0,0]"},
      {"UserSPowerEndTime", "0"},
      {"UserSExpEndTime", "0"},
      {"UserSLuckEndTime", "0"},
      {"UserSBodrostEndTime", "0"},
      {"UserSAccuracyEndTime", "0"},
      {"UserQuest", "none"},
      {"UserRepairKitCount", "0"},
      {"UserPrizeFish", "0"},
      {"UserPrizeCount", "0"},
      {"UserPrizeQuest", "0"},
      {"UserPrizePearls", "0"},
      {"UserPrizeOnline", "0"},
      {"UserPrizeRelease", "0"},
      {"UserQuestCount", "0"},
      {"UserKladCount", "0"},
      {"UserKladSum", "0"},
      {"UserGDPRConfirmed", "false"},
      {"UserVideoAdsCnt", "0"},
      {"FishingDepth", "100"},
      {"FishingSpeed", "0"},
      {"BonusDay", "0"},
      {"BonusAmount", "0"},
      {"SkillFastRod", "0"},
      {"SkillEkonomy", "0"},
      {"SkillSadok", "0"},
      {"SkillPearls", "0"},
      {"HasAirplan", "false"},
      {"OfferId", "0"},
      {"currentTour", "none"},
      {"TourPageSelected", "false"},
      {"TourTotal", "0"},
      {"TourWin", "0"},
      {"TourTie", "0"},
      {"UserNickname", "\"\""},
  };
  // Guards the table itself: an entry dropped from both the table and the record would still leave
  // the two sizes equal.
  ASSERT_EQ(expected.size(), 59u);
  const auto actual = FieldsOf(ConfigData{});
  // Has to stop the test on a mismatch, because the loop indexes actual with positions taken from
  // expected.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // Name and value are compared together, so a moved field and a changed default both fail. The
    // message counts from 1: i = 8 reports field #9, UserSound.
    EXPECT_EQ(actual[i], expected[i]) << "field #" << i + 1;
  }
}

// The save file writes fields by these names in this order; a rename or a
// reorder breaks every stored save.
TEST(SavedRecords, FieldListsMatchTheSaveFormat) {
  using Names = std::vector<std::string>;
  // Each case holds a label for the failure message, the names VisitFields gives and the names
  // expected. The comparison is on exact text, so spellings such as Lenght and NigthActivity are
  // part of the format and must stay the same in the record and here.
  const std::vector<std::tuple<std::string, Names, Names>> cases = {
      {"Inventory", NamesOf<Inventory>(),
       {"aRods", "aReels", "aNazhivka", "aPrikorm", "aLure", "oChair", "oBusket", "HasDepthmeter", "HasKlima",
        "iSoupPower", "iSoupExp", "iSoupLuck", "iSoupBodrost", "iSoupAccuracy", "iTickets3", "iTickets4",
        "iTickets6", "iTickets7", "iTickets8", "iTickets9", "iTickets10", "iTickets11", "iTickets12", "iTickets13",
        "iTickets14"}},
      {"Rod", NamesOf<Rod>(),
       {"Id", "InvId", "Type", "Name", "Description", "BasePrice", "Iznos", "CountSmall", "CountBig", "Selected",
        "ShopId"}},
      {"Reel", NamesOf<Reel>(),
       {"Id", "InvId", "Name", "Description", "BasePrice", "Power", "Iznos", "CountSmall", "CountBig",
        "SelectedFeeder", "SelectedPop", "SelectedSpin", "ShopId"}},
      {"Nazhivka", NamesOf<Nazhivka>(),
       {"Id", "InvId", "Name", "BasePrice", "Count", "SelectedFeeder", "SelectedPop"}},
      {"Prikorm", NamesOf<Prikorm>(), {"Id", "InvId", "Name", "Description", "BasePrice", "Count", "Selected"}},
      {"Lure", NamesOf<Lure>(), {"Id", "InvId", "Name", "Description", "BasePrice", "Selected"}},
      {"Chair", NamesOf<Chair>(), {"Id", "Name", "BasePrice", "ComfortType", "Selected", "ShopId"}},
      {"Busket", NamesOf<Busket>(), {"Id", "Name", "BasePrice", "Lenght", "Selected", "ShopId"}},
      {"Statistics", NamesOf<Statistics>(),
       {"iTotalFishCount", "iTotalFishReleased", "iTotalPearls", "aFishStatistics", "iSoupPower", "iSoupExp",
        "iSoupLuck", "iSoupBodrost", "iSoupAccuracy"}},
      {"StatisticsFish", NamesOf<StatisticsFish>(), {"FishId", "MaxLength", "Count"}},
      {"Sadok", NamesOf<Sadok>(), {"FishCount", "FishLenghtSum", "aItems"}},
      {"SadokItem", NamesOf<SadokItem>(), {"Id", "FishId", "FishLenght", "IsGross", "Exp"}},
      {"Property", NamesOf<Property>(), {"TransportId", "HouseLocationIds"}},
      {"Quest", NamesOf<Quest>(), {"BaseId", "TargetFish", "Count", "TargetMinLenght", "TargetCount", "PrizeMoney"}},
      {"CurrentTour", NamesOf<CurrentTour>(),
       {"EndTime", "Fee", "FishId", "BaseId", "TourType", "Player", "Bot1", "Bot2", "Bot3", "Bot4"}},
      {"TourMember", NamesOf<TourMember>(), {"Name", "Cnt", "Wht"}},
      {"GameMessage", NamesOf<GameMessage>(), {"Id", "Time", "Text"}},
      {"Transport", NamesOf<Transport>(), {"Id", "Name", "Description", "Price", "ShopId"}},
      {"Fish", NamesOf<Fish>(),
       {"Id", "Name", "DayActivity", "NigthActivity", "MinDepth", "MaxDepth", "MinLength", "MaxLength",
        "GrossLength", "BasePrice", "ExpRate", "WeightRate", "TopChance", "MiddleChance", "BottomChance",
        "KladChance", "KladCount"}},
      {"LocationPoint", NamesOf<LocationPoint>(),
       {"X", "Y", "MapX", "MapY", "Depth", "IsLeft", "IsCenter", "IsRight"}},
      {"LocFishRow", NamesOf<LocFishRow>(), {"FishId", "NazhivkaId", "LureId", "Chance", "Krupnjak"}},
  };
  for (const auto& [record, actual, expected] : cases) {
    EXPECT_EQ(actual, expected) << record;
  }
}

TEST(SavedRecords, NestedRecordDefaults) {
  // The tour's members are plain records rather than optionals, so they show as "record" even in
  // an untouched tour, and Show does not look inside them.
  EXPECT_EQ(FieldsOf(CurrentTour{}),
            (std::vector<std::pair<std::string, std::string>>{{"EndTime", "0"}, {"Fee", "0"}, {"FishId", "0"},
                                                               {"BaseId", "0"}, {"TourType", "0"},
                                                               {"Player", "record"}, {"Bot1", "record"},
                                                               {"Bot2", "record"}, {"Bot3", "record"},
                                                               {"Bot4", "record"}}));
  // Looks inside one of those members directly, since the text above cannot tell what it holds.
  EXPECT_EQ(CurrentTour{}.Bot4, (TourMember{"", 0, 0}));
  const Inventory inventory;
  // A list starts present but empty, while the chair and the busket start absent, which is a
  // different state from holding a default one.
  EXPECT_TRUE(inventory.aRods.empty());
  EXPECT_FALSE(inventory.oChair.has_value());
  EXPECT_FALSE(inventory.oBusket.has_value());
}

// The field list is also how the reader writes into a record.
TEST(SavedRecords, FieldListWritesThroughToTheRecord) {
  ConfigData record;
  ConfigData::VisitFields(record, [](const char* name, auto& field) {
    using T = std::remove_reference_t<decltype(field)>;
    // The assignment is compiled only for fields of the matching type. T keeps a const, so a visit
    // that handed out const fields would match neither branch and leave the record unchanged.
    if constexpr (std::is_same_v<T, std::int32_t>) {
      if (std::string(name) == "UserLevel") field = 42;
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
      field = "DE";
    }
  });
  // Both values differ from the defaults, 1 and none, so they show that the callback reached the
  // record itself and not a copy.
  EXPECT_EQ(record.UserLevel, 42);
  EXPECT_EQ(record.UserLanguage, std::optional<std::string>("DE"));
}

}  // namespace
