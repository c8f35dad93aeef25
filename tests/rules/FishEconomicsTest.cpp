#include "rules/FishEconomics.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "catalogs/FD.h"
#include "locations/LocationsData.h"
#include "support/FreshUserData.h"

namespace {

struct WeightCase {
  int weightRate;
  float length;
  float grams;
};

TEST(GetFishWeight, WorkedExamplesOfTheThreeTables) {
  const WeightCase cases[] = {
      {1, 19.9f, 79.202f},   // below the first point after (0, 0)
      {1, 21.0f, 93.45f},
      {2, 13.5f, 81.675f},
      {3, 50.0f, 2440.0f},   // exactly on a point: that point's ratio
      {3, 600.0f, 360000.0f},  // above 250 cm: ratio 250 * 600 / 250
      {1, 300.0f, 64800.0f},   // ratio 180 * 300 / 250
      {2, 250.0f, 70000.0f},
      {2, 500.0f, 280000.0f},
      {0, 50.0f, 2440.0f},   // the frog's rate 0 weighs with table 3
      {7, 50.0f, 2440.0f},
      {-1, 10.0f, 43.0f},
      {1, 10.0f, 20.0f},     // table 1 has no point at 10
      {3, 180.0f, 180.0f * (167.0f + 30.0f * 83.0f / 100.0f)},  // table 3 has no point at 180
  };
  for (const WeightCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "rate " << c.weightRate << ", " << c.length << " cm");
    EXPECT_NEAR(StaticUtils::GetFishWeight(c.length, c.weightRate), c.grams, c.grams * 1e-6f);
  }
}

TEST(GetFishWeight, OnEveryPointOfEveryTableTheRatioIsThatPoints) {
  for (const int rate : {1, 2, 3}) {
    for (const StaticUtils::WeightPoint& point : StaticUtils::WeightTableFor(rate)) {
      if (point.length == 0) continue;
      const float length = static_cast<float>(point.length);
      EXPECT_FLOAT_EQ(StaticUtils::GetFishWeight(length, rate), length * point.ratio)
          << "rate " << rate << ", " << point.length << " cm";
    }
  }
}

TEST(GetFishWeight, RisesWithLengthWithoutJumps) {
  // A millimetre more never weighs less, across every point and past the last.
  for (const int rate : {1, 2, 3}) {
    float previous = StaticUtils::GetFishWeight(0.1f, rate);
    for (int mm = 2; mm <= 6000; ++mm) {
      const float length = static_cast<float>(mm) / 10.0f;
      const float weight = StaticUtils::GetFishWeight(length, rate);
      ASSERT_GT(weight, previous) << "rate " << rate << ", " << length << " cm";
      previous = weight;
    }
  }
  // Continuous at every point: a hair either side weighs almost the same.
  for (const int rate : {1, 2, 3}) {
    for (const StaticUtils::WeightPoint& point : StaticUtils::WeightTableFor(rate)) {
      if (point.length == 0) continue;
      const float length = static_cast<float>(point.length);
      const float at = StaticUtils::GetFishWeight(length, rate);
      EXPECT_NEAR(StaticUtils::GetFishWeight(length - 0.01f, rate), at, at * 0.005f) << "rate " << rate << ", below " << point.length;
      EXPECT_NEAR(StaticUtils::GetFishWeight(length + 0.01f, rate), at, at * 0.005f) << "rate " << rate << ", above " << point.length;
    }
  }
  EXPECT_GT(StaticUtils::GetFishWeight(50.01f, 3), 2440.0f);
  EXPECT_LT(StaticUtils::GetFishWeight(50.01f, 3), 2445.0f);
}

TEST(GetFishWeight, NoLengthWeighsNothing) {
  for (const float length : {0.0f, -5.0f}) {
    EXPECT_EQ(StaticUtils::GetFishWeight(length, 1), 0.0f) << length;
  }
}

TEST(WeightTables, AreAscendingAndStartAtZero) {
  EXPECT_EQ(StaticUtils::weightRatio1.size(), 14u);
  EXPECT_EQ(StaticUtils::weightRatio2.size(), 14u);
  EXPECT_EQ(StaticUtils::weightRatio3.size(), 13u);
  for (const int rate : {1, 2, 3}) {
    const auto table = StaticUtils::WeightTableFor(rate);
    EXPECT_EQ(table.front().length, 0);
    EXPECT_EQ(table.front().ratio, 0.0f);
    EXPECT_EQ(table.back().length, 250);
    for (std::size_t i = 1; i < table.size(); ++i) {
      EXPECT_GT(table[i].length, table[i - 1].length) << "rate " << rate << " point " << i;
      EXPECT_GT(table[i].ratio, table[i - 1].ratio) << "rate " << rate << " point " << i;
    }
  }
}

// Prices and experience read the fish catalog, the save record and the
// current base's loaded bite rules.
class FishEconomics : public FreshUserData {
 protected:
  FishEconomics() {
    User().UserCurrentBase = 1;
    LocationsData::LoadCurrentLocation();
    GameManager::iGameDayOfWeek = 0;
  }
  ~FishEconomics() override {
    GameManager::iGameDayOfWeek = 0;
    LocationsData::LoadCurrentLocation();  // undo the edited bite rules
  }

  // Makes the species local to the current base on exactly one side (0 left,
  // 1 centre, 2 right), or on none with side -1.
  static void PlaceAtBase(int fishId, int side) {
    Location* base = LocationsData::GetLocationById(User().UserCurrentBase, true);
    ASSERT_NE(base, nullptr);
    std::vector<LocFishRow>* sides[] = {&base->LocLeftFishArray, &base->LocCenterFishArray, &base->LocRightFishArray};
    for (auto* rows : sides) {
      std::erase_if(*rows, [fishId](const LocFishRow& row) { return row.FishId == fishId; });
    }
    if (side < 0) return;
    LocFishRow row;
    row.FishId = fishId;
    row.NazhivkaId = 1;
    row.Chance = 10;
    sides[side]->push_back(row);
  }
};

TEST_F(FishEconomics, PricesInSinglePrecision) {
  struct Case {
    int fishId;
    float length;
    int localSide;  // -1: not local
    int day;
    int rates;
    float coins;    // the single-precision result, to the last bit
  };
  const Case cases[] = {
      {FD::KRASNOPERKA, 30.0f, 2, 6, 1, 0.957599998f},   // 0.7, local 0.84, Saturday
      {FD::KRASNOPERKA, 30.0f, 0, 6, 1, 0.957599998f},   // any side of the base counts
      {FD::KRASNOPERKA, 12.0f, -1, 3, 1, 0.0989333317f},  // a third below the trophy length
      {FD::KRASNOPERKA, 15.0f, -1, 0, 1, 0.35f},         // exactly the base price at the trophy length
      {FD::KRASNOPERKA, 14.9f, -1, 0, 1, 0.115888886f},
      {FD::KRASNOPERKA, 15.0f, 1, 6, 1, 0.478799999f},   // 1.2 * 1.14 compounded
      {FD::KRASNOPERKA, 15.0f, -1, 0, 3, 1.04999995f},
      {FD::SOM, 70.0f, 1, 1, 2, 5.49359989f},
      // Where double arithmetic rounded once at the end would differ in the last bits:
      {FD::KRASNOPERKA, 5.7f, 0, 1, 1, 0.0579880029f},
      {FD::KRASNOPERKA, 7.1f, -1, 1, 1, 0.0601922236f},
      {FD::SOM, 200.0f, -1, 7, 1, 6.71999979f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "species " << c.fishId << ", " << c.length << " cm, side " << c.localSide
                                    << ", day " << c.day << ", x" << c.rates);
    PlaceAtBase(c.fishId, c.localSide);
    GameManager::iGameDayOfWeek = c.day;
    User().UserRates = c.rates;
    EXPECT_EQ(StaticUtils::GetPrice(c.fishId, c.length), c.coins);
  }
}

TEST_F(FishEconomics, WeekdayBonusByTheGameClocksDay) {
  struct Case {
    int day;
    float share;
  };
  PlaceAtBase(FD::KRASNOPERKA, -1);
  for (const Case& c : {Case{0, 0.0f}, Case{1, 0.09f}, Case{2, 0.07f}, Case{3, 0.06f}, Case{4, 0.08f},
                        Case{5, 0.12f}, Case{6, 0.14f}, Case{7, 0.12f}, Case{8, 0.0f}, Case{-1, 0.0f}}) {
    GameManager::iGameDayOfWeek = c.day;
    EXPECT_FLOAT_EQ(StaticUtils::GetPrice(FD::KRASNOPERKA, 15.0f), 0.35f + 0.35f * c.share) << "day " << c.day;
  }
}

TEST_F(FishEconomics, PricesNeedAKnownSpeciesAndBase) {
  EXPECT_THROW(StaticUtils::GetPrice(0, 10.0f), std::out_of_range);
  EXPECT_THROW(StaticUtils::GetPrice(166, 10.0f), std::out_of_range);
  User().UserCurrentBase = 15;
  EXPECT_THROW(StaticUtils::GetPrice(FD::SOM, 10.0f), std::logic_error);
}


using Experience = FreshUserData;

TEST_F(Experience, ExperienceRoundsHalvesToEvenAfterTheMultiplier) {
  struct Case {
    int fishId;
    float length;
    int rates;
    int exp;
  };
  const Case cases[] = {
      // SOM: 15, 70, 200 cm, rate 20
      {FD::SOM, 15.0f, 1, 1},    {FD::SOM, 10.0f, 1, 1},    // never below 1 before the multiplier
      {FD::SOM, 15.0f, 2, 2},    {FD::SOM, 20.5f, 1, 2},    // 1.5
      {FD::SOM, 42.5f, 1, 8},    {FD::SOM, 42.5f, 3, 22},   // 7.5 and 22.5
      {FD::SOM, 69.9f, 1, 15},   {FD::SOM, 70.0f, 1, 20},   // E at the trophy length
      {FD::SOM, 70.1f, 1, 20},   {FD::SOM, 135.0f, 1, 30},
      {FD::SOM, 200.0f, 1, 40},  {FD::SOM, 250.0f, 1, 48},  // 2E at the maximum, and on past it
      {FD::SOM, 200.0f, 2, 80},
      // KRASNOPERKA: 5, 15, 30 cm, rate 3
      {FD::KRASNOPERKA, 15.0f, 1, 3},  {FD::KRASNOPERKA, 30.0f, 1, 6},  {FD::KRASNOPERKA, 22.5f, 1, 4},
      // SUDAK: 20, 50, 100 cm, rate 10. 26 / 30 * 10 * 0.75 is exactly 6.5 in single precision
      // (rounds to 6) but just above it in double (would round to 7).
      {FD::SUDAK, 46.0f, 1, 6},
  };
  for (const Case& c : cases) {
    User().UserRates = c.rates;
    EXPECT_EQ(StaticUtils::GetExp(c.fishId, c.length), c.exp)
        << "species " << c.fishId << ", " << c.length << " cm, x" << c.rates;
  }
}

TEST_F(Experience, EveryCatalogSpeciesEarnsItsRateAtTheTrophyAndTwiceAtTheMaximum) {
  for (const Fish& fish : FD::FishArray) {
    SCOPED_TRACE(fish.Id);
    EXPECT_EQ(StaticUtils::GetExp(fish.Id, fish.GrossLength), fish.ExpRate);
    EXPECT_EQ(StaticUtils::GetExp(fish.Id, fish.MaxLength), 2 * fish.ExpRate);
    EXPECT_EQ(StaticUtils::GetExp(fish.Id, fish.MinLength), 1);
    EXPECT_GT(StaticUtils::GetFishWeight(fish.MaxLength, fish.WeightRate),
              StaticUtils::GetFishWeight(fish.MinLength, fish.WeightRate));
  }
}

}  // namespace
