// Pictures by catalog id and by name, removing objects by name, the
// name-label refresh after a record has been read, and the screen-change
// refresh.

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "catalogs/BusketData.h"
#include "catalogs/ChairData.h"
#include "catalogs/FD.h"
#include "catalogs/LD.h"
#include "catalogs/ND.h"
#include "catalogs/PrikormData.h"
#include "catalogs/ReelData.h"
#include "catalogs/RodData.h"
#include "catalogs/TransportData.h"
#include "shell/GameManager.h"
#include "shell/ScreenChangeWatcher.h"
#include "shell/ShellFixture.h"

namespace {

using qmtest::ShellTest;

// The picture getters are static but read the tables of this manager, so it must exist before any
// of them is called.
class Pictures : public ShellTest {
 protected:
  Pictures() : manager_(CreateManager()) {}
  GameManager& manager_;
};

struct TableCase {
  const char* what;
  // A plain function pointer is enough because the getters are static, which lets one loop check
  // all nine tables.
  const std::string& (*get)(int);
  // Taken from the catalog's own size, so a row added there without a picture makes the test fail.
  std::size_t rows;
};

// Every table holds one picture per catalog row; ids outside it fail.
TEST_F(Pictures, EveryTableCoversItsCatalogExactly) {
  const TableCase tables[] = {
      {"fish", &GameManager::GetFishSprite, FD::FishArray.size()},
      {"bait", &GameManager::GetBaitSprite, ND::NazhivkaArray.size()},
      {"groundbait", &GameManager::GetPrikormSprite, PrikormData::PrikormArray.size()},
      {"lure", &GameManager::GetLureSprite, LD::LureArray.size()},
      {"rod", &GameManager::GetRodSprite, RodData::RodArray.size()},
      {"reel", &GameManager::GetReelSprite, ReelData::ReelArray.size()},
      {"chair", &GameManager::GetChairSprite, ChairData::ChairArray.size()},
      {"basket", &GameManager::GetBusketSprite, BusketData::BusketArray.size()},
      {"transport", &GameManager::GetTransportSprite, TransportData::TransportArray.size()},
  };
  for (const auto& table : tables) {
    std::set<std::string> distinct;
    // Catalog ids start at 1, so the last valid id equals the number of rows.
    for (std::size_t id = 1; id <= table.rows; ++id) {
      const std::string& picture = table.get(static_cast<int>(id));
      EXPECT_FALSE(picture.empty()) << table.what << " " << id;
      distinct.insert(picture);
    }
    // The set drops repeats: three rows of which two share a picture would leave 2 distinct names,
    // not 3. So no picture may serve two rows of one catalog.
    EXPECT_EQ(distinct.size(), table.rows) << table.what;
    // Both neighbours of the valid range must throw; id 0 would be element -1, which must not
    // reach the array.
    EXPECT_THROW(table.get(0), std::out_of_range) << table.what;
    EXPECT_THROW(table.get(static_cast<int>(table.rows) + 1), std::out_of_range) << table.what;
  }
}

TEST_F(Pictures, ElementIdMinusOneIsThePictureOfId) {
  // Changing the live table shows the offset directly: id 3 reads element 2, and an off-by-one
  // lookup would return another rod.
  manager_.aImgRod[2] = "the third rod";
  EXPECT_EQ(GameManager::GetRodSprite(3), "the third rod");
}

// The key is the member's full name with its prefix and exact case, so "Money" and "smoney" both
// miss. A miss does not throw, unlike an id outside a table.
TEST_F(Pictures, SinglePicturesByTheirMemberName) {
  manager_.sMoney = "coins";
  EXPECT_EQ(GameManager::GetSpriteByName("sMoney"), "coins");
  EXPECT_EQ(GameManager::GetSpriteByName("Money"), "");
  EXPECT_EQ(GameManager::GetSpriteByName("smoney"), "");
  for (const char* name : {"sFeeder", "sDepthmeter", "sKlima", "sSPower", "sSExp", "sSLuck", "sSBodrost",
                           "sSAccuracy", "sRepairKit", "sTickets"}) {
    EXPECT_FALSE(GameManager::GetSpriteByName(name).empty()) << name;
  }
}

TEST_F(Pictures, FindAndRemoveTakesTheFirstActiveObjectOfThatName) {
  auto& list = Engine().CreateObject("ShopList");
  auto& hidden = list.CreateChild("Klima");
  // The inactive "Klima" comes first among the children, so a search that ignored the active state
  // would remove this one instead of the third child.
  hidden.SetActive(false);
  list.CreateChild("Depthmeter");
  list.CreateChild("Klima");
  GameManager::FindAndRemove("Klima");
  // A name that matches nothing leaves the list as it is.
  GameManager::FindAndRemove("NoSuchRow");
  // The children are counted only after a frame, which gives the removal time to complete.
  Engine().RunFrame();
  ASSERT_EQ(list.ChildCount(), 2u);
  EXPECT_EQ(list.Child(0).Name(), "Klima");
  EXPECT_FALSE(list.Child(0).ActiveSelf());
  EXPECT_EQ(list.Child(1).Name(), "Depthmeter");
}

// ---- name labels

class NameLabels : public ShellTest {
 protected:
  // Clears the five lists so that element 0 is the item added here, with an id and no name yet.
  // The ids differ from list to list and none of them matches a lookup by position, except the
  // lure's 1.
  NameLabels() : manager_(CreateManager()) {
    Inventory& inventory = *GameManager::gUserData.UserInventory;
    inventory.aRods.clear();
    inventory.aReels.clear();
    inventory.aNazhivka.clear();
    inventory.aLure.clear();
    inventory.aPrikorm.clear();
    inventory.aRods.push_back(Rod{});
    inventory.aRods.back().Id = 3;
    inventory.aReels.push_back(Reel{});
    inventory.aReels.back().Id = 2;
    inventory.aNazhivka.push_back(Nazhivka{});
    inventory.aNazhivka.back().Id = 5;
    inventory.aLure.push_back(Lure{});
    inventory.aLure.back().Id = 1;
    inventory.aPrikorm.push_back(Prikorm{});
    inventory.aPrikorm.back().Id = 4;
  }
  // Goes through gUserData on each call instead of keeping a reference, so it follows the record
  // if its inventory is replaced.
  static Inventory& Gear() { return *GameManager::gUserData.UserInventory; }
  GameManager& manager_;
};

TEST_F(NameLabels, AReadRecordGetsItsGearNamesWithinAboutThreeSeconds) {
  GameManager::bNeedToUpdateLabels = true;
  // The refresh is due at about 1.57 + 1 = 2.57 s, so 2.5 s is just before it and the further 0.5
  // s, to 3.0 s, just after.
  Engine().RunForSeconds(2.5);  // the check starts at about 1.57 s, then waits 1 s
  EXPECT_TRUE(Gear().aRods[0].Name.empty());
  Engine().RunForSeconds(0.5);
  // The refresh clears its own request.
  EXPECT_FALSE(GameManager::bNeedToUpdateLabels);
  EXPECT_EQ(Gear().aRods[0].Name, RodData::GetName(3));
  EXPECT_EQ(Gear().aRods[0].Description, RodData::GetDescription(3));
  EXPECT_EQ(Gear().aReels[0].Name, ReelData::GetName(2));
  EXPECT_EQ(Gear().aReels[0].Description, ReelData::GetDescription(2));
  EXPECT_EQ(Gear().aNazhivka[0].Name, ND::GetName(5));
  EXPECT_EQ(Gear().aLure[0].Name, LD::GetName(1));
  EXPECT_EQ(Gear().aLure[0].Description, LD::GetDescription(1));
  EXPECT_EQ(Gear().aPrikorm[0].Name, PrikormData::GetName(4));
  EXPECT_EQ(Gear().aPrikorm[0].Description, PrikormData::GetDescription(4));
}

TEST_F(NameLabels, WithoutTheFlagNothingIsTouched) {
  GameManager::bNeedToUpdateLabels = false;
  // Well past the 2.57 s at which a requested refresh would have run, so the empty name means that
  // none took place.
  Engine().RunForSeconds(6);
  EXPECT_TRUE(Gear().aRods[0].Name.empty());
}

// The rods at positions 0 and 1 have ids 3 and 1; naming by position would give them the names of
// ids 1 and 2. RefreshNameLabels is called directly, so neither the flag nor any waiting is
// involved.
TEST_F(NameLabels, TheNameFollowsTheCatalogIdNotThePosition) {
  Gear().aRods.push_back(Rod{});
  Gear().aRods.back().Id = 1;
  GameManager::RefreshNameLabels();
  EXPECT_EQ(Gear().aRods[0].Name, RodData::GetName(3));
  EXPECT_EQ(Gear().aRods[1].Name, RodData::GetName(1));
  // Guards the test itself: if both ids had the same name, the checks above could not tell a
  // mix-up.
  EXPECT_NE(RodData::GetName(3), RodData::GetName(1));
}

// ---- screen changes

class ScreenChange : public ShellTest {
 protected:
  ScreenChange() : manager_(CreateManager()) {}
  void SetScreen(int width, int height) {
    engine::ScreenInfo screen;
    screen.width = width;
    screen.height = height;
    // The safe area covers the whole screen, with no inset at any edge.
    screen.safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    Backend().SetScreen(screen);
  }
  GameManager& manager_;
};

TEST_F(ScreenChange, ANewSafeAreaRebuildsTheLayoutOnceAFrameLater) {
  SetScreen(1080, 2340);
  ScreenChangeWatcher::OnScreenOrSafeAreaChanged();
  // The first call only marks the refresh as pending; the count stays 0 until the frame has run.
  // The flag also turns away the second call, so two notices end in one rebuild.
  EXPECT_TRUE(manager_._isRefreshingUi);
  EXPECT_EQ(manager_.LayoutRebuildCount(), 0);
  ScreenChangeWatcher::OnScreenOrSafeAreaChanged();  // while waiting: ignored
  Engine().RunFrame();
  EXPECT_FALSE(manager_._isRefreshingUi);
  EXPECT_EQ(manager_.LayoutRebuildCount(), 1);
  // 2340 / 1080 is about 2.17, which falls in the Tall class.
  EXPECT_FLOAT_EQ(GameManager::fScreenRatio, 2340.0f / 1080.0f);
  EXPECT_EQ(GameManager::screenAspect, GameManager::ScreenAspect::Tall);
  EXPECT_EQ(manager_._lastSafeAreaCached, (engine::Rect{0, 0, 1080, 2340}));
}

TEST_F(ScreenChange, AnUnchangedScreenUpdatesTheValuesButRebuildsNothing) {
  ScreenChangeWatcher::OnScreenOrSafeAreaChanged();
  Engine().RunFrame();
  // This first rebuild happens although the screen has not changed, because there is no cached
  // area to compare with. It fills the cache, so the second notice finds an equal area.
  ASSERT_EQ(manager_.LayoutRebuildCount(), 1);  // the cache starts empty
  // Wrong values are planted so that the second notice must visibly recompute them: 1920 / 1080 is
  // about 1.78, which is Normal. The count staying at 1 shows that this happens without a rebuild.
  GameManager::fScreenRatio = 0;
  GameManager::screenAspect = GameManager::ScreenAspect::Wide;
  ScreenChangeWatcher::OnScreenOrSafeAreaChanged();
  Engine().RunFrame();
  EXPECT_EQ(manager_.LayoutRebuildCount(), 1);
  EXPECT_FLOAT_EQ(GameManager::fScreenRatio, 1920.0f / 1080.0f);
  EXPECT_EQ(GameManager::screenAspect, GameManager::ScreenAspect::Normal);
}

// The subscription follows the enabled state. Enabling again must bring the count back to exactly
// 1, since a leftover or doubled subscription would show as 2.
TEST_F(ScreenChange, OnlyAnEnabledManagerListens) {
  ASSERT_EQ(ScreenChangeWatcher::SubscriberCount(), 1u);
  manager_.SetEnabled(false);
  EXPECT_EQ(ScreenChangeWatcher::SubscriberCount(), 0u);
  manager_.SetEnabled(true);
  EXPECT_EQ(ScreenChangeWatcher::SubscriberCount(), 1u);
}

TEST_F(ScreenChange, TheWatcherSwitchesItselfOff) {
  auto& object = Engine().CreateObject("Watcher");
  auto& watcher = object.AddComponent<ScreenChangeWatcher>();
  // No frame has run, so the watcher must already be off when AddComponent returns.
  EXPECT_FALSE(watcher.Enabled());
}

}  // namespace
