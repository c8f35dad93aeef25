/*
 * Pins the rows of the chair, busket and transport catalogs and the experience table. The three
 * catalog tests share one pattern: a local table of expected values whose position gives the id
 * and the numbered text key, then a lookup just outside the ids. The experience table is checked
 * twice, at chosen levels and by rebuilding its rule from the differences between neighbouring
 * levels.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "catalogs/BusketData.h"
#include "catalogs/ChairData.h"
#include "catalogs/ExpData.h"
#include "catalogs/TransportData.h"

namespace {

TEST(ChairCatalog, Rows) {
  struct Case {
    float price;
    int comfort;
    int shop_id;
  };
  // The position supplies the id and name, so the order matters: the fifth entry stands for id 5
  // and CHAIR_NAME_5. It is the one row with price 0, and also the one with a shop id.
  const Case cases[] = {{5, 1, 0}, {13, 3, 0}, {35, 5, 0}, {50, 7, 0}, {0, 10, 9}};
  // Stops the test before the loop can index past the shorter of the two tables.
  ASSERT_EQ(ChairData::ChairArray.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Chair& chair = ChairData::ChairArray[i];
    EXPECT_EQ(chair.Id, static_cast<int>(i) + 1);
    EXPECT_EQ(chair.Name, "CHAIR_NAME_" + std::to_string(i + 1));
    EXPECT_EQ(chair.BasePrice, cases[i].price);
    EXPECT_EQ(chair.ComfortType, cases[i].comfort);
    EXPECT_EQ(chair.ShopId, cases[i].shop_id);
    EXPECT_FALSE(chair.Selected);
  }
  EXPECT_THROW(ChairData::ChairArray.ById(6), std::out_of_range);
}

TEST(BusketCatalog, Rows) {
  struct Case {
    float price;
    int lenght;
    int shop_id;
  };
  const Case cases[] = {{5, 1, 0}, {12, 2, 0}, {0, 4, 1}};
  ASSERT_EQ(BusketData::BusketArray.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Busket& busket = BusketData::BusketArray[i];
    EXPECT_EQ(busket.Id, static_cast<int>(i) + 1);
    EXPECT_EQ(busket.Name, "BUSKET_NAME_" + std::to_string(i + 1));
    EXPECT_EQ(busket.BasePrice, cases[i].price);
    EXPECT_EQ(busket.Lenght, cases[i].lenght);
    EXPECT_EQ(busket.ShopId, cases[i].shop_id);
    EXPECT_FALSE(busket.Selected);
  }
  EXPECT_THROW(BusketData::BusketArray.ById(0), std::out_of_range);
}

TEST(TransportCatalog, Rows) {
  struct Case {
    int price;
    int shop_id;
  };
  const Case cases[] = {{60, 0}, {650, 0}, {0, 8}, {0, 24}};
  ASSERT_EQ(TransportData::TransportArray.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Transport& transport = TransportData::TransportArray[i];
    const std::string id = std::to_string(i + 1);
    EXPECT_EQ(transport.Id, static_cast<int>(i) + 1);
    EXPECT_EQ(transport.Name, "TRANSPORT_NAME_" + id);
    EXPECT_EQ(transport.Description, "TRANSPORT_DESCRIPTION_" + id);
    EXPECT_EQ(transport.Price, cases[i].price);
    EXPECT_EQ(transport.ShopId, cases[i].shop_id);
  }
  // Among the rows above only id 3 has shop id 8, so this also ties PREMIUM_ID to the third row.
  EXPECT_EQ(TransportData::TransportArray.ById(TransportData::PREMIUM_ID).ShopId, 8);
  EXPECT_THROW(TransportData::TransportArray.ById(5), std::out_of_range);
}

TEST(ExpList, CheckpointsOfTheLevelRule) {
  // Checked at compile time, so a wrong table size breaks the build. The 502 entries cover levels
  // 0 to 501.
  static_assert(ExpData::ExpList.size() == 502);
  static_assert(ExpData::ExpList.back() == 10653000);
  // Most points sit on either side of a change of step. From level 101 to 118 there are 17 steps
  // of 6000, giving 300000 + 102000 = 402000, and level 119 is the first to add 7000.
  const std::pair<std::size_t, int> checkpoints[] = {
      {0, 0},         {1, 0},         {2, 30},        {3, 120},       {4, 270},       {101, 300000},
      {102, 306000},  {118, 402000},  {119, 409000},  {132, 500000},  {133, 508000},  {140, 564000},
      {141, 573000},  {150, 654000},  {151, 664000},  {200, 1254000}, {201, 1269000}, {209, 1389000},
      {210, 1405000}, {497, 10461000}, {498, 10509000}, {500, 10605000}, {501, 10653000},
  };
  for (const auto& [level, exp] : checkpoints) {
    EXPECT_EQ(ExpData::ExpList[level], exp) << "level " << level;
  }
}

TEST(ExpList, StepsGrowInRuns) {
  for (std::size_t level = 2; level <= 101; ++level) {
    const int n = static_cast<int>(level) - 1;
    // Up to level 101 the total is 30 times the square of level - 1: level 4 gives 30 * 3 * 3 =
    // 270 and level 101 gives 300000.
    EXPECT_EQ(ExpData::ExpList[level], 30 * n * n) << level;
  }
  // Run lengths of equal steps above level 101, each step 1000 more than the last.
  std::vector<int> runs;
  int step = 0;
  for (std::size_t level = 102; level < ExpData::ExpList.size(); ++level) {
    const int this_step = ExpData::ExpList[level] - ExpData::ExpList[level - 1];
    // A changed difference opens a new run. The expected first step of 6000 differs from the
    // initial 0, so a run exists before runs.back() is used.
    if (this_step != step) {
      EXPECT_EQ(this_step, step == 0 ? 6000 : step + 1000) << level;
      // Starts at 0 because the increment below also counts the level that opened the run.
      runs.push_back(0);
      step = this_step;
    }
    ++runs.back();
  }
  std::vector<int> expected = {17, 14, 8, 10, 10, 10, 10, 10, 10};
  // Nine runs are spelled out, 33 more last 9 levels each, and the last is cut to 4 by the end of
  // the table. Together that is 99 + 297 + 4 = 400 levels, from 102 to 501.
  expected.insert(expected.end(), 33, 9);
  expected.push_back(4);
  EXPECT_EQ(runs, expected);
}

TEST(ExpList, NoEntryBeyondTheLast) {
  EXPECT_THROW(ExpData::ExpList[502], std::out_of_range);
}

}  // namespace
