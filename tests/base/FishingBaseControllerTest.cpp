/*
 * Checks the tournament rules behind the base screen, namely the bots' bite times and the species
 * on offer, together with the built-in announcement texts. The controller's functions are called
 * directly, without opening a scene. Schedules, cursors and offered species are static and outlive
 * a test, so the fixtures put them back when they are destroyed. Random draws come from the seeded
 * generator in StaticUtils: the same seed replays the same draws, and repeated rounds show which
 * values can occur. A tournament is passed in as a CurrentTour or placed in the user record,
 * depending on the function.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <set>
#include <vector>

#include "base/FishingBaseController.h"
#include "catalogs/FD.h"
#include "locations/LocationsData.h"
#include "locations/LocationsData1.h"
#include "rules/GameRandom.h"
#include "support/FreshUserData.h"
#include "text/tables/EN.h"
#include "text/tables/RU.h"

namespace {

using Schedule = std::optional<std::vector<int>>;

// Gives pointers to the controller's own schedules rather than copies, so a list fetched after a
// call shows that call's result, including a schedule that has no value.
std::vector<const Schedule*> Schedules() {
  return {&FishingBaseController::Bot1BiteTimes, &FishingBaseController::Bot2BiteTimes,
          &FishingBaseController::Bot3BiteTimes, &FishingBaseController::Bot4BiteTimes};
}

// Tests set the cursors to something other than 0 first, so that a missing reset becomes visible.
void SetCursors(int value) {
  FishingBaseController::Bot1BiteIndex = value;
  FishingBaseController::Bot2BiteIndex = value;
  FishingBaseController::Bot3BiteIndex = value;
  FishingBaseController::Bot4BiteIndex = value;
}

void ExpectCursorsAtZero() {
  EXPECT_EQ(FishingBaseController::Bot1BiteIndex, 0);
  EXPECT_EQ(FishingBaseController::Bot2BiteIndex, 0);
  EXPECT_EQ(FishingBaseController::Bot3BiteIndex, 0);
  EXPECT_EQ(FishingBaseController::Bot4BiteIndex, 0);
}

// Builds the least a tournament needs: a species and its end time, which the resumed tournaments
// below treat as the time left. By default that is a full tournament.
CurrentTour TourFor(int fishId, std::int64_t endTime = FishingBaseController::TOUR_DURATION_GAME_SECONDS) {
  CurrentTour tour;
  tour.FishId = fishId;
  tour.EndTime = endTime;
  return tour;
}

class BotSchedules : public ::testing::Test {
 protected:
  BotSchedules() { StaticUtils::UseRandomSeed(11); }
  ~BotSchedules() override {
    // Passing no tournament clears the four schedules and the cursors, so nothing is left over for
    // the next test.
    FishingBaseController::InitTourBotsSchedule(nullptr, false);
  }
};

// The number of bites depends on the species' greatest length: below 50 gives 10 to 15, above 200
// gives 2 to 4, and anything between gives 5 to 10. Times must be sorted and lie inside the
// tournament, so the last possible second is one less than its duration.
TEST_F(BotSchedules, EverySpeciesGetsFourSortedSchedulesSizedByItsLength) {
  for (const Fish& fish : FD::FishArray) {
    SCOPED_TRACE(fish.Id);
    SetCursors(3);
    const CurrentTour tour = TourFor(fish.Id);
    FishingBaseController::InitTourBotsSchedule(&tour, false);
    ExpectCursorsAtZero();
    const auto [low, high] = fish.MaxLength < 50 ? std::pair{10, 15} : fish.MaxLength > 200 ? std::pair{2, 4} : std::pair{5, 10};
    for (const Schedule* s : Schedules()) {
      ASSERT_TRUE(s->has_value());
      const std::vector<int>& times = **s;
      EXPECT_GE(static_cast<int>(times.size()), low);
      EXPECT_LE(static_cast<int>(times.size()), high);
      EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
      for (int t : times) {
        EXPECT_GE(t, 0);
        EXPECT_LT(t, FishingBaseController::TOUR_DURATION_GAME_SECONDS);
      }
    }
  }
}

// Lengths of exactly 50 and 200 belong to the middle band. A wrong comparison would show in the
// counts: 50 treated as short would draw up to 15, and 200 treated as long would draw at most 4.
TEST_F(BotSchedules, LengthBandsIncludeFiftyAndTwoHundredInTheMiddleBand) {
  // The fish of each band boundary, found in the catalog.
  struct Band {
    float maxLength;
    int low, high;
  };
  for (Band band : {Band{50, 5, 10}, Band{200, 5, 10}}) {
    const auto it = std::find_if(FD::FishArray.begin(), FD::FishArray.end(),
                                 [&](const Fish& f) { return f.MaxLength == band.maxLength; });
    // The catalog must hold a fish of exactly this length; otherwise the test stops here instead
    // of using the end iterator.
    ASSERT_NE(it, FD::FishArray.end()) << band.maxLength;
    std::set<size_t> counts;
    // 300 rounds with four bots give 1200 draws from six possible counts, so missing either end is
    // practically impossible.
    for (int i = 0; i < 300; ++i) {
      const CurrentTour tour = TourFor(it->Id);
      FishingBaseController::InitTourBotsSchedule(&tour, false);
      for (const Schedule* s : Schedules()) counts.insert((*s)->size());
    }
    // Both ends of the count range are drawn.
    EXPECT_EQ(*counts.begin(), static_cast<size_t>(band.low));
    // A std::set is sorted, so its first and last elements are the smallest and largest count
    // drawn.
    EXPECT_EQ(*counts.rbegin(), static_cast<size_t>(band.high));
  }
}

// Valid schedules are made before each bad call, so an absent schedule afterwards was really
// cleared and not simply never filled.
TEST_F(BotSchedules, NoTournamentOrAnUnknownSpeciesLeavesNoSchedules) {
  const CurrentTour valid = TourFor(FD::SHCUKA);
  // One past the number of species, just outside the range of valid ids.
  const int outside = static_cast<int>(FD::FishArray.size()) + 1;
  const CurrentTour none0 = TourFor(0), negative = TourFor(-3), beyond = TourFor(outside);
  // The cast gives the null entry the same pointer type as the others, which the braced list needs
  // to deduce its element type.
  for (const CurrentTour* tour : {static_cast<const CurrentTour*>(nullptr), &none0, &negative, &beyond}) {
    FishingBaseController::InitTourBotsSchedule(&valid, false);
    SetCursors(2);
    FishingBaseController::InitTourBotsSchedule(tour, true);
    ExpectCursorsAtZero();
    for (const Schedule* s : Schedules()) EXPECT_FALSE(s->has_value());
  }
}

// The earliest bite is the tournament's length minus the time left: with 7200 of 14400 seconds
// left, bites fall between 7200 and 14399. More time than the full length starts at 0, and
// negative time moves the start beyond the end, so -100 gives 14500.
TEST_F(BotSchedules, AResumedTournamentSpreadsItsBitesOverTheTimeLeft) {
  struct Case {
    std::int64_t endTime;
    int from;  // earliest possible bite
    int to;    // latest possible bite
  };
  const Case cases[] = {
      {14400, 0, 14399},
      {7200, 7200, 14399},
      {1, 14399, 14399},
      {20000, 0, 14399},  // more time than a tournament has: the whole span
      {0, 14400, 14400},  // nothing left: every bite at the start of the empty window
      {-100, 14500, 14500},
      // The time left is read as a 32-bit number.
      {(std::int64_t{1} << 32) + 7200, 7200, 14399},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.endTime);
    const CurrentTour tour = TourFor(FD::SHCUKA, c.endTime);
    FishingBaseController::InitTourBotsSchedule(&tour, true);
    for (const Schedule* s : Schedules()) {
      ASSERT_TRUE(s->has_value());
      EXPECT_GE((*s)->size(), 5u);  // a full count, whatever the time left
      for (int t : **s) {
        EXPECT_GE(t, c.from);
        EXPECT_LE(t, c.to);
      }
    }
  }
}

TEST_F(BotSchedules, TheFourBotsDrawApartAndASeedRepeatsThem) {
  const CurrentTour tour = TourFor(FD::OKUN);
  StaticUtils::UseRandomSeed(99);
  FishingBaseController::InitTourBotsSchedule(&tour, false);
  // Copied, because the second call below replaces the schedules.
  const std::vector<int> first = *FishingBaseController::Bot1BiteTimes;
  const std::vector<int> fourth = *FishingBaseController::Bot4BiteTimes;
  EXPECT_NE(first, fourth);
  // Seeding again with the same number restarts the sequence, so each bot must receive the same
  // times as before.
  StaticUtils::UseRandomSeed(99);
  FishingBaseController::InitTourBotsSchedule(&tour, false);
  EXPECT_EQ(*FishingBaseController::Bot1BiteTimes, first);
  EXPECT_EQ(*FishingBaseController::Bot4BiteTimes, fourth);
}

// The built-in announcement texts are one set with the tables: the Russian
// ones are the Russian table's texts, the English 3D texts the English table's.
TEST(BuiltInAnnouncement, RussianTextsAreTheRussianTablesAndEnglishTheEnglishTables) {
  const char* keys[] = {"ANNOUNCEMENT_3D_SOON", "ANNOUNCEMENT_3D_RELEASED", "ANNOUNCEMENT_OK", "ANNOUNCEMENT_DOWNLOAD"};
  for (const char* key : keys) {
    SCOPED_TRACE(key);
    const auto russian = FishingBaseController::BuiltInAnnouncementText(key, "RU");
    ASSERT_TRUE(russian);
    // Find returns a pointer, so a key missing from the table stops the test here before the
    // pointer is used.
    ASSERT_NE(RU::dict().Find(key), nullptr);
    EXPECT_EQ(*russian, *RU::dict().Find(key));
    // The language code has to match exactly: neither the lower-case "ru" nor an empty code may
    // give the Russian text.
    for (const char* other : {"EN", "DE", "", "ru"}) {
      EXPECT_NE(FishingBaseController::BuiltInAnnouncementText(key, other), russian) << other;
    }
  }
  EXPECT_EQ(FishingBaseController::BuiltInAnnouncementText("ANNOUNCEMENT_3D_SOON", "EN"), *EN::dict().Find("ANNOUNCEMENT_3D_SOON"));
  // A language without built-in texts of its own, such as DE here, gets the English one.
  EXPECT_EQ(FishingBaseController::BuiltInAnnouncementText("ANNOUNCEMENT_3D_RELEASED", "DE"),
            *EN::dict().Find("ANNOUNCEMENT_3D_RELEASED"));
  EXPECT_EQ(FishingBaseController::BuiltInAnnouncementText("ANNOUNCEMENT_OK", "EN"), "OK");
  EXPECT_EQ(FishingBaseController::BuiltInAnnouncementText("ANNOUNCEMENT_DOWNLOAD", "FR"), "Download");
  // An unknown key gives no value at all, even for Russian, rather than an empty text.
  EXPECT_EQ(FishingBaseController::BuiltInAnnouncementText("ANNOUNCEMENT_NOT_A_KEY", "RU"), std::nullopt);
}

// Both ends of the count range can be drawn, while the end of the time window cannot. Each case
// repeats the draw 200 times, checks every time against its limits, and then requires the smallest
// and largest count seen to be exactly the expected ones.
TEST(BiteSchedule, CountAndTimeRanges) {
  struct Case {
    int minBites, maxBites, start, end;
    int countLow, countHigh, timeLow, timeHigh;
  };
  const Case cases[] = {
      {3, 3, 0, 10, 3, 3, 0, 9},          // the end is excluded
      {1, 4, 100, 101, 1, 4, 100, 100},   // a one-second window
      {2, 5, 50, 50, 2, 5, 50, 50},       // an empty window gives its start
      {2, 5, 60, 40, 2, 5, 60, 60},       // so does an inverted one
      {6, 2, 0, 1000, 2, 6, 0, 999},      // an inverted count range is swapped
      {0, 0, 0, 1000, 0, 0, 0, 0},
      {-5, -1, 0, 1000, 0, 0, 0, 0},      // no negative counts
  };
  StaticUtils::UseRandomSeed(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.minBites << ".." << c.maxBites << " in " << c.start << ".." << c.end);
    std::set<int> counts;
    for (int i = 0; i < 200; ++i) {
      const std::vector<int> times = FishingBaseController::GenerateBiteSchedule(c.minBites, c.maxBites, c.start, c.end);
      counts.insert(static_cast<int>(times.size()));
      EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
      for (int t : times) {
        EXPECT_GE(t, c.timeLow);
        EXPECT_LE(t, c.timeHigh);
      }
    }
    EXPECT_EQ(*counts.begin(), c.countLow);
    EXPECT_EQ(*counts.rbegin(), c.countHigh);
  }
}

// 500 draws over the window 10 to 13 must give 10, 11 and 12 and never 13.
TEST(BiteSchedule, ReachesBothEndsOfTheWindow) {
  StaticUtils::UseRandomSeed(3);
  std::set<int> seen;
  for (int i = 0; i < 100; ++i) {
    for (int t : FishingBaseController::GenerateBiteSchedule(5, 5, 10, 13)) seen.insert(t);
  }
  EXPECT_EQ(seen, (std::set<int>{10, 11, 12}));
}

// --- the species on offer ---

class TourFishOnOffer : public FreshUserData {
 protected:
  TourFishOnOffer() : savedWorld1_(LocationsData1::LocArray()) { SetOffer(0, 0, 0); }
  ~TourFishOnOffer() override {
    SetOffer(0, 0, 0);
    LocationsData1::LocArray() = savedWorld1_;
  }

  static void SetOffer(int biggest, int weight, int count) {
    FishingBaseController::FishIdTourBiggest = biggest;
    FishingBaseController::FishIdTourWeight = weight;
    FishingBaseController::FishIdTourCount = count;
  }
  // Lists the offer as biggest, weight, count, the same order in which the species are drawn.
  static std::vector<int> Offer() {
    return {FishingBaseController::FishIdTourBiggest, FishingBaseController::FishIdTourWeight,
            FishingBaseController::FishIdTourCount};
  }

 private:
  // A full copy taken before the test body runs, from which the destructor restores the catalog.
  std::array<Location, 7> savedWorld1_;
};

// The three kinds are drawn independently: each can give any species of the base, and two kinds
// may give the same one.
TEST_F(TourFishOnOffer, EachKindDrawsAnyOfTheBasesSpeciesOnItsOwn) {
  StaticUtils::UseRandomSeed(4);
  for (int base = 1; base <= 14; ++base) {
    SCOPED_TRACE(base);
    User().UserCurrentBase = base;
    const std::vector<int> species = StaticUtils::GetLocationFish(base);
    const std::set<int> all(species.begin(), species.end());
    std::set<int> seen[3];
    bool twoKindsAlike = false;
    // The rounds grow with the number of species, so on average each species comes up 40 times per
    // kind and one is hardly ever missed.
    for (int i = 0; i < 40 * static_cast<int>(species.size()); ++i) {
      FishingBaseController::SetFishForTournaments();
      const std::vector<int> offer = Offer();
      for (size_t k = 0; k < 3; ++k) seen[k].insert(offer[k]);
      twoKindsAlike = twoKindsAlike || offer[0] == offer[1] || offer[1] == offer[2] || offer[0] == offer[2];
    }
    // Every species can be offered for every kind, both ends of the list included.
    for (const std::set<int>& kind : seen) EXPECT_EQ(kind, all);
    EXPECT_TRUE(twoKindsAlike);
  }
}

// Repeats the three draws by hand and compares. Because both sides start from seed 77, a different
// order, or an extra draw before or between them, would change the result.
TEST_F(TourFishOnOffer, DrawsBiggestThenWeightThenCountFromTheGamesGenerator) {
  User().UserCurrentBase = LocationsData::LOC_DUNAJ;
  const std::vector<int> species = StaticUtils::GetLocationFish(LocationsData::LOC_DUNAJ);
  // GetRandom is given the last index, not the size, because its upper limit can itself be drawn.
  const int last = static_cast<int>(species.size()) - 1;
  StaticUtils::UseRandomSeed(77);
  std::vector<int> expected;
  for (int k = 0; k < 3; ++k) expected.push_back(species[static_cast<size_t>(StaticUtils::GetRandom(0, last))]);
  StaticUtils::UseRandomSeed(77);
  FishingBaseController::SetFishForTournaments();
  EXPECT_EQ(Offer(), expected);
}

TEST_F(TourFishOnOffer, ARunningTournamentKeepsTheOffer) {
  User().UserCurrentBase = LocationsData::LOC_HOME;
  // An id that no draw can give, so an unchanged offer proves that nothing was drawn.
  const int outside = static_cast<int>(FD::FishArray.size()) + 5;  // no species of any base
  SetOffer(outside, outside, outside);
  User().currentTour = TourFor(FD::SHCUKA);
  FishingBaseController::SetFishForTournaments();
  EXPECT_EQ(Offer(), (std::vector<int>{outside, outside, outside}));
  // A record without a species is no tournament.
  User().currentTour->FishId = 0;
  FishingBaseController::SetFishForTournaments();
  const std::vector<int> species = StaticUtils::GetLocationFish(LocationsData::LOC_HOME);
  for (int id : Offer()) EXPECT_NE(std::find(species.begin(), species.end(), id), species.end()) << id;
}

TEST_F(TourFishOnOffer, ABaseWithoutSpeciesOffersNothing) {
  // A reference into the shared catalog, so clearing the lists really leaves the base without fish
  // until the fixture restores it.
  Location& home = LocationsData1::LocArray()[0];
  home.LeftFishArray.clear();
  home.CenterFishArray.clear();
  home.RightFishArray.clear();
  User().UserCurrentBase = LocationsData::LOC_HOME;
  // The offer starts out filled, so the zeros at the end show that an old offer is cleared and not
  // just left alone.
  SetOffer(FD::SOM, FD::SOM, FD::SOM);
  FishingBaseController::SetFishForTournaments();
  EXPECT_EQ(Offer(), (std::vector<int>{0, 0, 0}));
}

}  // namespace
