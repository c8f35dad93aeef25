/*
 * Checks a list whose items stay at the same address while it grows, shrinks, is sorted or is
 * moved, yet whose copies share nothing with the original. Most tests start from ThreeRods, with
 * Ids 1, 9 and 17 in that order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/Gear.h"
#include "model/OwnedList.h"

namespace {

Rod MakeRod(int id, int inv_id = 0) {
  Rod rod;
  rod.Id = id;
  rod.InvId = inv_id;
  return rod;
}

OwnedList<Rod> ThreeRods() {
  OwnedList<Rod> rods;
  rods.push_back(MakeRod(1, 1));
  rods.push_back(MakeRod(9, 2));
  rods.push_back(MakeRod(17, 3));
  return rods;
}

// The gear controller holds on to the active item while the list changes.
TEST(OwnedList, ItemsKeepTheirAddressWhileTheListChanges) {
  OwnedList<Rod> rods = ThreeRods();
  Rod* active = &rods[1];
  for (int i = 0; i < 100; ++i) rods.push_back(MakeRod(2));
  rods.insert(0, MakeRod(3));
  // The explicit size_t picks removal by index; a bare 0 could also be read as a null pointer for
  // the overload that takes an item.
  rods.erase(std::size_t{0});
  rods.erase(&rods[0]);
  rods.sort([](const Rod& a, const Rod& b) { return a.Id > b.Id; });
  OwnedList<Rod> moved = std::move(rods);
  bool found = false;
  // Compares addresses, because an equal rod at another place would not keep the held pointer
  // valid.
  for (Rod& rod : moved) found = found || &rod == active;
  EXPECT_TRUE(found);
  EXPECT_EQ(active->Id, 9);
  EXPECT_EQ(active->InvId, 2);
}

TEST(OwnedList, CopyIsDeep) {
  const OwnedList<Rod> original = ThreeRods();
  OwnedList<Rod> copy = original;
  EXPECT_EQ(copy, original);
  EXPECT_NE(&copy[0], &original[0]);
  copy[0].Iznos = 50;
  EXPECT_EQ(original[0].Iznos, 0);
  EXPECT_NE(copy, original);

  OwnedList<Rod> assigned;
  assigned = original;
  assigned.back().Selected = true;
  EXPECT_FALSE(original.back().Selected);
}

TEST(OwnedList, SortReordersEntriesInOrder) {
  OwnedList<Rod> rods = ThreeRods();
  rods.sort([](const Rod& a, const Rod& b) { return a.Id > b.Id; });
  std::vector<int> ids;
  for (const Rod& rod : rods) ids.push_back(rod.Id);
  EXPECT_EQ(ids, (std::vector<int>{17, 9, 1}));
}

TEST(OwnedList, RemovalByIdentityIndexAndPredicate) {
  OwnedList<Rod> rods = ThreeRods();
  const Rod stranger;
  // Removal by pointer goes by identity and reports whether the item was in the list.
  EXPECT_FALSE(rods.erase(&stranger));
  EXPECT_TRUE(rods.erase(&rods[1]));
  ASSERT_EQ(rods.size(), 2u);
  EXPECT_EQ(rods[1].Id, 17);
  EXPECT_EQ(rods.erase_if([](const Rod& rod) { return rod.Id == 1; }), 1u);
  ASSERT_EQ(rods.size(), 1u);
  EXPECT_EQ(rods.front().Id, 17);
  // One rod is left, so index 1 and insert position 2 both lie outside the list.
  EXPECT_THROW(rods.erase(std::size_t{1}), std::out_of_range);
  EXPECT_THROW(rods.insert(2, Rod{}), std::out_of_range);
  rods.erase(rods.begin());
  EXPECT_TRUE(rods.empty());
}

}  // namespace
