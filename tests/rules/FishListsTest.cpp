/*
 * Checks the fish lists built for baits, lures, groundbaits, depths and locations. Bait, lure and
 * current-world lookups go through the view LocationsData::LocArray, while location lists read the
 * loaded rows of the two world tables. View and tables are global, so the fixture saves them
 * before a test and restores them after it. Expected values are either written by hand for a tiny
 * world or rebuilt from the stored rows and catalogs. Sets compare the content, and
 * CultureText::Compare checks the order separately.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "catalogs/FD.h"
#include "catalogs/PrikormData.h"
#include "locations/LocationsData.h"
#include "locations/LocationsData1.h"
#include "locations/LocationsData2.h"
#include "rules/CultureText.h"
#include "rules/FishLists.h"
#include "shell/GameManager.h"
#include "support/FreshUserData.h"
#include "support/HeadlessEngine.h"

namespace {

// Cuts a list text back into names at each ", ", so a name that itself held that separator would
// count as two.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  // Without this an empty text would yield one empty name instead of none, and size comparisons
  // would be off by one.
  if (text.empty()) return parts;
  size_t start = 0;
  while (true) {
    const size_t sep = text.find(", ", start);
    // After the last separator sep is npos and the length becomes huge; substr clamps it to the
    // end of the text. For "Perch, Zander" the first cut ends at 5, the next starts at 7 and takes
    // the rest.
    parts.push_back(text.substr(start, sep - start));
    if (sep == std::string::npos) break;
    start = sep + 2;
  }
  return parts;
}

std::string NameOf(int fishId) { return GameManager::GetTranslate(FD::FishArray.ById(fishId).Name); }

// Puts the service's view and the world tables back as they were.
class FishListsTest : public FreshUserData {
 protected:
  // The view is saved as a span, which copies no locations, so the two world tables are copied in
  // full beside it.
  FishListsTest()
      : savedArray_(LocationsData::LocArray),
        savedWorld1_(LocationsData1::LocArray()),
        savedWorld2_(LocationsData2::LocArray()) {}
  // The view may point at world_, which dies with the fixture, so it must be set back here. The
  // tables are assigned in place, which keeps spans over them valid.
  ~FishListsTest() override {
    LocationsData::LocArray = savedArray_;
    LocationsData1::LocArray() = savedWorld1_;
    LocationsData2::LocArray() = savedWorld2_;
  }

  // A small current world: two locations, bait 3 taken by three species on
  // several sides, lure 2 by two.
  void UseSmallWorld() {
    // In these rows the second value is the bait id and the third the lure id, with 0 for the one
    // not used. Only the loaded Loc... rows are filled; the stored rows that NamesFor reads stay
    // empty.
    world_[0].LocLeftFishArray = {{FD::SHCUKA, 3, 0, 10, false}};
    world_[0].LocCenterFishArray = {{FD::SOM, 3, 0, 10, false}, {FD::OKUN, 0, 2, 10, false}};
    world_[0].LocRightFishArray = {{FD::SHCUKA, 3, 0, 10, true}};
    world_[1].LocLeftFishArray = {{FD::KARP, 3, 0, 10, false}, {FD::SUDAK, 0, 2, 10, false}, {FD::LESHC, 4, 0, 10, false}};
    LocationsData::LocArray = world_;
  }

  std::array<Location, 2> world_{};

 private:
  std::span<Location> savedArray_;
  std::array<Location, 7> savedWorld1_;
  std::array<Location, 7> savedWorld2_;
};

TEST_F(FishListsTest, BaitAndLureListsNameEachFishOnceInNameOrder) {
  UseSmallWorld();
  struct Case {
    bool lure;
    int id;
    const char* text;
  };
  const Case cases[] = {
      {false, 3, "Carp, Pike, Wels catfish"},  // pike on two sides is named once
      {false, 4, "Bream"},
      {false, 9, ""},
      {true, 2, "Perch, Zander"},
      {true, 7, ""},
  };
  for (const Case& c : cases) {
    const std::string text = c.lure ? StaticUtils::GetFishListForLure(c.id) : StaticUtils::GetFishListForBait(c.id);
    EXPECT_EQ(text, c.text) << (c.lure ? "lure " : "bait ") << c.id;
  }
}

// Names of the fish that the stored rows of a world give for one bait
// (column 0) or lure (column 1).
std::set<std::string> NamesFor(std::span<const Location> world, size_t column, int id) {
  std::set<std::string> names;
  for (const Location& l : world) {
    // These are the stored rows, not the loaded ones that the small world fills, so the expected
    // names are worked out from a different source than the lists under test.
    for (const auto* side : {&l.LeftFishArray, &l.CenterFishArray, &l.RightFishArray}) {
      for (const LFR& e : *side) {
        for (const auto& d : e.d) {
          if (d[column] == id) names.insert(NameOf(e.FishId));
        }
      }
    }
  }
  return names;
}

TEST_F(FishListsTest, EveryBaitAndLureListFollowsTheCurrentWorld) {
  const std::set<int> baitIds = [] {
    std::set<int> all;
    for (int w : {1, 2}) {
      for (const Location& l : w == 1 ? std::span<Location>(LocationsData1::LocArray()) : LocationsData2::LocArray()) {
        for (const auto* side : {&l.LeftFishArray, &l.CenterFishArray, &l.RightFishArray}) {
          for (const LFR& e : *side) {
            // One set holds both kinds: baits as positive keys, lures as negative ones. An entry
            // {4, 0} becomes 4 and {0, 2} becomes -2; the loop below turns the sign back into a
            // column and an id.
            for (const auto& d : e.d) all.insert(d[0] != 0 ? d[0] : -d[1]);
          }
        }
      }
    }
    return all;
  }();
  int differing = 0;
  for (int key : baitIds) {
    const size_t column = key > 0 ? 0 : 1;
    const int id = key > 0 ? key : -key;
    SCOPED_TRACE(testing::Message() << (column ? "lure " : "bait ") << id);
    std::set<std::string> perWorld[2];
    for (int w : {1, 2}) {
      // The world must be chosen before the load, because LoadCurrentLocation is what brings
      // LocArray in line with it.
      User().UserCurrentWorld = w;
      LocationsData::LoadCurrentLocation();
      const std::string text = column ? StaticUtils::GetFishListForLure(id) : StaticUtils::GetFishListForBait(id);
      const std::vector<std::string> names = Split(text);
      perWorld[w - 1] = std::set<std::string>(names.begin(), names.end());
      // The set would hide a name listed twice, so its size is compared with that of the split
      // list.
      EXPECT_EQ(names.size(), perWorld[w - 1].size()) << "a name repeated in " << text;
      EXPECT_EQ(perWorld[w - 1], NamesFor(LocationsData::LocArray, column, id)) << "world " << w;
    }
    if (perWorld[0] != perWorld[1]) ++differing;
  }
  // The expected names come from the same LocArray, so a switch that left the world unchanged
  // would pass the comparisons above. At least one bait or lure must therefore differ between the
  // worlds.
  EXPECT_GT(differing, 0);
}

TEST_F(FishListsTest, GroundbaitListsTheFishOfItsFlavour) {
  struct Case {
    int id;
    std::span<const int> fish;
  };
  const Case cases[] = {{PrikormData::KARAMEL, PrikormData::KARAMEL_LIST},
                        {PrikormData::ANIS, PrikormData::ANIS_LIST},
                        {PrikormData::CHESNOK, PrikormData::CHESNOK_LIST},
                        {PrikormData::MOTYL, PrikormData::MOTYL_LIST}};
  const std::string culture = CultureText::CurrentCulture();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const std::vector<std::string> names = Split(StaticUtils::GetFishListForPrikorm(c.id));
    std::set<std::string> expected;
    for (int id : c.fish) expected.insert(NameOf(id));
    EXPECT_EQ(names.size(), expected.size());
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
    for (size_t i = 1; i < names.size(); ++i) {
      // Strictly less, because the text names a fish once: equal neighbours would be a repeated
      // name.
      EXPECT_LT(CultureText::Compare(names[i - 1], names[i], culture), 0) << names[i - 1] << " / " << names[i];
    }
  }
  // Ids without a flavour list give an empty text, not an exception.
  for (int id : {PrikormData::UNIVERSAL, 6, 0, -1}) EXPECT_EQ(StaticUtils::GetFishListForPrikorm(id), "") << id;
}

TEST_F(FishListsTest, DepthListNamesTheLayersBottomFirst) {
  struct Case {
    int fishId;
    const char* text;
  };
  const Case cases[] = {
      {FD::SOM, "bottom"},                   // bottom only
      {FD::SHCUKA, "bottom, middle, top"},   // all three
      {FD::SUDAK, "bottom, middle"},
      {FD::UKLEJKA, "middle, top"},
  };
  for (const Case& c : cases) EXPECT_EQ(StaticUtils::GetDepthList(c.fishId), c.text) << c.fishId;
  // An unknown species throws here, unlike an unknown bait or groundbait id, which gives an empty
  // text.
  EXPECT_THROW(StaticUtils::GetDepthList(0), std::out_of_range);
}

TEST_F(FishListsTest, DepthListOfEverySpeciesMatchesItsChances) {
  for (const Fish& fish : FD::FishArray) {
    const std::vector<std::string> layers = Split(StaticUtils::GetDepthList(fish.Id));
    std::vector<std::string> expected;
    // A layer is named when its chance is above zero, however small, and the order of these three
    // checks is the order expected in the text.
    if (fish.BottomChance > 0) expected.push_back("bottom");
    if (fish.MiddleChance > 0) expected.push_back("middle");
    if (fish.TopChance > 0) expected.push_back("top");
    EXPECT_EQ(layers, expected) << fish.Id;
  }
}

TEST_F(FishListsTest, FishInTheCurrentWorldIsFoundOnAnySide) {
  UseSmallWorld();
  // The six species cover both locations, and rows with only a bait as well as rows with only a
  // lure.
  for (int id : {FD::SHCUKA, FD::SOM, FD::OKUN, FD::KARP, FD::SUDAK, FD::LESHC}) {
    EXPECT_TRUE(StaticUtils::IsFishInCurrentWorld(id)) << id;
  }
  for (int id : {FD::ROTAN, 0, 999}) EXPECT_FALSE(StaticUtils::IsFishInCurrentWorld(id)) << id;
  // A view with no locations at all must answer false.
  LocationsData::LocArray = {};
  EXPECT_FALSE(StaticUtils::IsFishInCurrentWorld(FD::SHCUKA));
}

TEST_F(FishListsTest, LocationListHoldsEverySpeciesOfItsSidesOnceByName) {
  User().UserCurrentWorld = 1;
  LocationsData::LoadCurrentLocation();
  const std::string culture = CultureText::CurrentCulture();
  for (int id = LocationsData::LOC_HOME; id <= LocationsData::LOC_DUNAJ; ++id) {
    SCOPED_TRACE(id);
    const std::vector<Fish> fish = StaticUtils::GetFishListForLoc(id);
    std::set<int> ids;
    for (const Fish& f : fish) ids.insert(f.Id);
    EXPECT_EQ(ids.size(), fish.size());
    const std::vector<int> species = StaticUtils::GetLocationFish(id);
    // GetLocationFish gives bare ids and GetFishListForLoc full records; comparing them as sets
    // leaves order aside, which the loop below checks.
    EXPECT_EQ(ids, std::set<int>(species.begin(), species.end()));
    for (size_t i = 1; i < fish.size(); ++i) {
      // Equality is allowed here, unlike in the groundbait test: these lists are unique by species
      // id, and two species may share a translated name.
      EXPECT_LE(CultureText::Compare(NameOf(fish[i - 1].Id), NameOf(fish[i].Id), culture), 0);
    }
  }
}

TEST_F(FishListsTest, LocationListOfAWorldNotLoadedIsEmpty) {
  // Rows loaded earlier in the same process could still be in this table, so they are cleared by
  // hand. Loading world 1 must then leave them empty.
  for (Location& l : LocationsData2::LocArray()) {
    l.LocLeftFishArray.clear();
    l.LocCenterFishArray.clear();
    l.LocRightFishArray.clear();
  }
  User().UserCurrentWorld = 1;
  LocationsData::LoadCurrentLocation();
  EXPECT_TRUE(StaticUtils::GetFishListForLoc(LocationsData::LOC_PACIFIC).empty());
  EXPECT_FALSE(StaticUtils::GetFishListForLoc(LocationsData::LOC_HOME).empty());
}

TEST_F(FishListsTest, LocationListKeepsFirstSeenOrderForEqualNamesAndFullRecords) {
  // Location 8's loaded rows, written by hand: Zander, Carp, Perch, Carp again.
  Location& loc = LocationsData2::LocArray()[0];
  loc.LocLeftFishArray = {{FD::SUDAK, 1, 0, 5, false}, {FD::KARP, 1, 0, 5, false}};
  loc.LocCenterFishArray = {{FD::OKUN, 1, 0, 5, false}};
  loc.LocRightFishArray = {{FD::KARP, 2, 0, 5, false}};
  const std::vector<Fish> fish = StaticUtils::GetFishListForLoc(LocationsData::LOC_MEXIC_ZALIV);
  // Four rows give three records, as the carp on the left and right sides counts once.
  ASSERT_EQ(fish.size(), 3u);
  EXPECT_EQ(fish[0].Id, FD::KARP);
  EXPECT_EQ(fish[1].Id, FD::OKUN);
  EXPECT_EQ(fish[2].Id, FD::SUDAK);
  // The whole record is compared, so a list entry that carried only the right id would fail.
  EXPECT_EQ(fish[0], FD::FishArray.ById(FD::KARP));
}

TEST_F(FishListsTest, LocationListFollowsTheDevicesCulture) {
  Location& loc = LocationsData2::LocArray()[0];
  loc.LocLeftFishArray = {{FD::OKUN_Z, 1, 0, 5, false}, {FD::MAKREL_K, 1, 0, 5, false}, {FD::JAZ, 1, 0, 5, false}};
  loc.LocCenterFishArray.clear();
  loc.LocRightFishArray.clear();
  // Builds the list anew at each call, so it follows the engine that is current at that moment.
  const auto names = [] {
    std::vector<std::string> out;
    for (const Fish& f : StaticUtils::GetFishListForLoc(LocationsData::LOC_MEXIC_ZALIV)) out.push_back(NameOf(f.Id));
    return out;
  };
  const auto deviceWith = [](engine::SystemLanguage language) {
    engine::DeviceInfo device = qmtest::HeadlessEngine::DefaultDevice();
    device.systemLanguage = language;
    return device;
  };
  {
    // Each engine lives in its own block, so the first is gone before the second starts. The names
    // stay English in both; only their order changes.
    qmtest::HeadlessEngine engine(deviceWith(engine::SystemLanguage::English));
    EXPECT_EQ(names(), (std::vector<std::string>{"Ide", "King mackerel", "Yellow perch"}));
  }
  {
    // Lithuanian files y with i.
    qmtest::HeadlessEngine engine(deviceWith(engine::SystemLanguage::Lithuanian));
    EXPECT_EQ(names(), (std::vector<std::string>{"Ide", "Yellow perch", "King mackerel"}));
  }
}

TEST_F(FishListsTest, LocationIdsOutsideBothWorldsAreFaults) {
  // The two tables hold seven locations each, with ids 1 to 14, so 0 and 15 lie just outside. They
  // throw, whereas a valid location that is not loaded gives an empty list.
  EXPECT_THROW(StaticUtils::GetFishListForLoc(0), std::out_of_range);
  EXPECT_THROW(StaticUtils::GetFishListForLoc(15), std::out_of_range);
}

}  // namespace
