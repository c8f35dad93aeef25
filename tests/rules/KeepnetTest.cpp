/*
 * Checks the keepnet's capacity in metres and how full the caught fish make it. Tests write basket
 * length and skill points into the user record, then call the two functions, which go through the
 * gear controller that the fixture's fake provides. Without a controller both throw.
 */
#include "rules/Keepnet.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/FakeInventoryManager.h"
#include "support/FreshUserData.h"

namespace {

class Keepnet : public FreshUserData {
 protected:
  void SetBasket(int lenght, int skillSadok) {
    User().UserInventory->oBusket->Lenght = lenght;
    User().SkillSadok = skillSadok;
  }
  FakeInventoryManager gear;
};

// Skill points first become a level: 1500 points act as level 5, so a 1 m basket reads 1.5 m, and
// 2800 act as level 7, so 4 m reads 6.8 m.
TEST_F(Keepnet, CapacityGrowsTenPercentOfTheBasketPerSkillLevel) {
  struct Case {
    int lenght;
    int skillSadok;
    float metres;
  };
  for (const Case& c : {Case{1, 0, 1.0f}, Case{2, 0, 2.0f}, Case{4, 0, 4.0f}, Case{1, 100, 1.1f},
                        Case{2, 100, 2.2f}, Case{1, 1500, 1.5f}, Case{4, 2800, 6.8f}, Case{1, 5500, 2.0f},
                        Case{4, 5500, 8.0f}}) {
    SetBasket(c.lenght, c.skillSadok);
    EXPECT_FLOAT_EQ(StaticUtils::GetSadokRealLen(), c.metres) << c.lenght << " m basket, skill " << c.skillSadok;
  }
  EXPECT_GT(gear.busketCalls, 0);
}

// The percentage is the length sum divided by twice the metres: 75 cm in 1 m gives 37.5, which
// goes to the even 38, while 25 cm gives 12.5 and goes down to 12.
TEST_F(Keepnet, FullnessIsHalfTheLengthSumPerMetreRoundedHalfToEven) {
  struct Case {
    int lenght;
    int skillSadok;
    float lengthSum;
    int percent;
  };
  for (const Case& c : {Case{1, 0, 0.0f, 0}, Case{1, 0, 100.0f, 50}, Case{1, 0, 200.0f, 100},
                        Case{1, 0, 25.0f, 12}, Case{1, 0, 75.0f, 38}, Case{1, 0, 1.0f, 0},
                        Case{1, 0, 3.0f, 2}, Case{1, 0, 300.0f, 150}, Case{2, 0, 400.0f, 100},
                        Case{4, 5500, 1600.0f, 100}, Case{1, 100, 11.0f, 5}, Case{2, 0, 99.0f, 25},
                        // 330 / 220 is exactly 1.5 in single precision (to even: 2); in
                        // double the capacity 1.1 is a hair above and the figure gives 1.
                        Case{1, 100, 3.3f, 2}}) {
    SetBasket(c.lenght, c.skillSadok);
    User().UserSadok->FishLenghtSum = c.lengthSum;
    EXPECT_EQ(StaticUtils::GetSadokFullness(), c.percent)
        << c.lengthSum << " cm in a " << c.lenght << " m basket, skill " << c.skillSadok;
  }
}

TEST_F(Keepnet, ABasketWithoutCapacityReadsFullOnceItHoldsAFish) {
  // Only a damaged record can give a basket of Lenght 0; the division by zero
  // must still give a defined figure, and one that refuses the next cast.
  SetBasket(0, 0);
  User().UserSadok->FishLenghtSum = 0.0f;
  EXPECT_EQ(StaticUtils::GetSadokFullness(), 0);
  User().UserSadok->FishLenghtSum = 10.0f;
  EXPECT_GE(StaticUtils::GetSadokFullness(), 100);
}

// Doubling the basket between two calls halves the figure from 50 to 25, so a cached capacity
// would fail here.
TEST_F(Keepnet, AskTheGearControllerForTheBasketEveryTime) {
  SetBasket(1, 0);
  User().UserSadok->FishLenghtSum = 100.0f;
  EXPECT_EQ(StaticUtils::GetSadokFullness(), 50);
  User().UserInventory->oBusket->Lenght = 2;
  EXPECT_EQ(StaticUtils::GetSadokFullness(), 25);
}

TEST(KeepnetWithoutGear, IsAProgramFault) {
  ASSERT_EQ(InventoryManager::Instance.Get(), nullptr);
  EXPECT_THROW(StaticUtils::GetSadokRealLen(), std::logic_error);
  EXPECT_THROW(StaticUtils::GetSadokFullness(), std::logic_error);
}

}  // namespace
