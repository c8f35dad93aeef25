// Soups, travel tickets and repair kits through their confirmation windows.

#include <gtest/gtest.h>

#include "catalogs/ReelData.h"
#include "catalogs/RodData.h"
#include "locations/LocationsData.h"
#include "panel/PanelFixture.h"
#include "support/CaseNames.h"

namespace {

using qmtest::PanelScene;
using Fishing = FishingManager::FishingState;

// The LL suffix makes the product 64-bit: 61,720,000,000 does not fit in 32 bits. It is added
// straight to LocalNow().ticks, so it has to stay in the unit of that clock.
constexpr std::int64_t kGameDayTicks = 6172LL * 10'000'000;

// One row per kind of soup. The two member pointers let a single test body reach the counter and
// the end time of each kind without a switch.
struct SoupCase {
  const char* kind;
  // Applied to the inventory, whereas endTime is applied to the user record, both the one in
  // memory and the one read back from the file.
  std::int32_t Inventory::*count;
  std::int64_t ConfigData::*endTime;
  const char* button;
  const char* sprite;
  const char* nameKey;
};

// Adds the table row to the panel scene; the test itself holds no kind by name.
class Soup : public PanelScene, public testing::WithParamInterface<SoupCase> {};

TEST_P(Soup, EatingStartsAGameDayAndASecondOfTheKindIsRefused) {
  const SoupCase& c = GetParam();
  // Two portions, so that one is left after the first use. The refusal further down can then come
  // from the running end time and not from an empty stock.
  Gear().*c.count = 2;
  Enter();
  panel_->TogglePanel(PlayerPanelController::PlayerPanel::Inventory);
  // The tap goes through the real button of this kind, so a button wired to another soup would
  // show up in the sprite and in the quoted name below.
  Script(std::string("tap PlayerPanel/panelsArea/panelInventory/") + c.button + "\n");
  EXPECT_TRUE(Shown("panelsArea/panelInventory/oConfirmUseSoup"));
  EXPECT_EQ(gear_->imgSoup->sprite, GameManager::GetSpriteByName(c.sprite));
  EXPECT_NE(TextAt("panelsArea/panelInventory/oConfirmUseSoup/txtConfirmUseSoup").find("\"" + T(c.nameKey) + "\""),
            std::string::npos);

  // Read before the soup is used and compared for exact equality afterwards, so the engine clock
  // must not advance between this line and UseSoup.
  const std::int64_t now = Engine().Time().LocalNow().ticks;
  gear_->UseSoup();
  ConfigData& user = GameManager::gUserData;
  EXPECT_EQ(user.*c.endTime, now + kGameDayTicks);
  EXPECT_EQ(Gear().*c.count, 1);
  // The record in memory would look right even without a save; reading the file back shows that
  // using a soup also writes it.
  EXPECT_EQ(ConfigManager::ReadFromFile().*c.endTime, now + kGameDayTicks);
  // A successful use clears the selection. A refused one keeps it, as the last check of this test
  // shows.
  EXPECT_EQ(gear_->sSelectedSoup, "");
  EXPECT_FALSE(Shown("panelsArea/panelInventory/oConfirmUseSoup"));
  EXPECT_EQ(Played("Accept"), 1);
  EXPECT_EQ(TextAt(std::string("panelsArea/panelInventory/") + c.button + "/Count"), "1");

  // The same kind again, while its end time stands: refused, nothing used.
  gear_->UseSoupConfirm(c.kind);
  // One portion is still owned and the end time is set, so this call must change neither of them.
  gear_->UseSoup();
  EXPECT_EQ(GameManager::glMessage.front().Text, T("SOUP_ALREADY_USED"));
  EXPECT_EQ(Gear().*c.count, 1);
  EXPECT_EQ(user.*c.endTime, now + kGameDayTicks);
  EXPECT_EQ(gear_->sSelectedSoup, c.kind);
}

// The kind doubles as the test name, so it has to be unique in the table and keep to characters
// that GoogleTest accepts in names.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Soup,
    testing::Values(
        SoupCase{"power", &Inventory::iSoupPower, &ConfigData::UserSPowerEndTime, "oBtnSoupPower", "sSPower", "SOUP_POWER"},
        SoupCase{"exp", &Inventory::iSoupExp, &ConfigData::UserSExpEndTime, "oBtnSoupExp", "sSExp", "SOUP_EXP"},
        SoupCase{"luck", &Inventory::iSoupLuck, &ConfigData::UserSLuckEndTime, "oBtnSoupLuck", "sSLuck", "SOUP_LUCKY"},
        SoupCase{"bodrost", &Inventory::iSoupBodrost, &ConfigData::UserSBodrostEndTime, "oBtnSoupBodrost", "sSBodrost",
                 "SOUP_BODROST"},
        SoupCase{"accuracy", &Inventory::iSoupAccuracy, &ConfigData::UserSAccuracyEndTime, "oBtnSoupAccuracy",
                 "sSAccuracy", "SOUP_ACCURACY"}),
    [](const auto& info) { return std::string(info.param.kind); });

// Refusal goes by kind: the set end time for "exp" stops that soup, while "power", whose own end
// time is untouched, can still be eaten.
TEST_F(PanelScene, ARunningSoupOfOneKindDoesNotBlockAnother) {
  Gear().iSoupPower = 1;
  // The refusal below shows that a set end time blocks the soup even when it has passed; it takes
  // a clearing elsewhere to free the kind again.
  GameManager::gUserData.UserSExpEndTime = 1;  // run out, not yet cleared by the fishing place
  Enter("3_Home");
  gear_->UseSoupConfirm("exp");
  gear_->UseSoup();
  EXPECT_EQ(GameManager::glMessage.front().Text, T("SOUP_ALREADY_USED"));
  // The refused "exp" is still selected at this point, so the other kind has to be chosen anew
  // before UseSoup.
  gear_->UseSoupConfirm("power");
  gear_->UseSoup();
  EXPECT_EQ(Gear().iSoupPower, 0);
  EXPECT_GT(GameManager::gUserData.UserSPowerEndTime, 0);
}

// ---- repair

struct Worn {
  int rodId;  // 0: none
  // Ignored when rodId is 0, since no rod is added then.
  float rodWear;
  float reelWear;  // of the premium reel; negative: none owned
  const char* chosen;  // "rod", "reel" or "none"
};

// Each row sets up at most one rod and one reel, then names the item that the selection has to
// pick.
class RepairChoice : public PanelScene, public testing::WithParamInterface<Worn> {};

// Calls the selection directly, without the window, so the rows test the choice between the two
// items and nothing of the panel.
TEST_P(RepairChoice, TakesTheMoreWornPremiumItemAboveNinety) {
  const Worn& c = GetParam();
  Enter();
  if (c.rodId != 0) {
    gear_->AddRod(c.rodId);
    // AddRod appends, so back() is the rod just added. The wear is written into the list entry,
    // where the selection reads it.
    Gear().aRods.back().Iznos = c.rodWear;
  }
  // Zero counts as owned and unworn; a negative value leaves the reel out altogether.
  if (c.reelWear >= 0) {
    gear_->AddReel(ReelData::PremiumReelId);
    Gear().aReels.back().Iznos = c.reelWear;
  }
  gear_->SelectItemForRepair();
  // Both pointers are checked in every row: "rod" also demands that no reel is selected, and
  // "none" demands two nulls.
  EXPECT_EQ(gear_->SelectedRodRepair != nullptr, std::string(c.chosen) == "rod");
  EXPECT_EQ(gear_->SelectedReelRepair != nullptr, std::string(c.chosen) == "reel");
}

// The limit is strict: 90 is not enough and 90.01 is. With both items above it the more worn one
// wins, 96 against 95, and a tie at 95 goes to the reel.
INSTANTIATE_TEST_SUITE_P(Wear, RepairChoice,
                         testing::Values(Worn{RodData::PremiumRodId, 90, -1, "none"},
                                         Worn{RodData::PremiumRodId, 90.01f, -1, "rod"},
                                         Worn{RodData::PremiumRodPopId, 95, 95, "reel"},
                                         Worn{RodData::PremiumRodPopId, 96, 95, "rod"},
                                         Worn{0, 0, 91, "reel"},
                                         Worn{2, 99, -1, "none"}),  // ordinary gear is never repaired
                         [](const auto& info) {
                           return qmtest::CaseName("rod", info.param.rodId, "worn", info.param.rodWear, "reel",
                                                   info.param.reelWear);
                         });

// Both rods are above the limit, the earlier at 99 and the later at 91. Between rods the position
// decides and not the wear, so the later one is taken.
TEST_F(PanelScene, RepairNamesTheLaterWornRodAndResetsItsWear) {
  GameManager::gUserData.UserRepairKitCount = 2;
  Enter();
  gear_->AddRod(RodData::PremiumRodPopId);
  Gear().aRods.back().Iznos = 99;
  gear_->AddRod(RodData::PremiumRodSpinId);
  Gear().aRods.back().Iznos = 91;
  // A non-zero value, so that the zero expected after the repair proves a reset.
  Gear().aRods.back().CountSmall = 40;
  // Taken after both adds, so that the list does not grow between here and the checks that read
  // through the pointer.
  const Rod* later = &Gear().aRods.back();
  panel_->TogglePanel(PlayerPanelController::PlayerPanel::Inventory);
  Script("tap PlayerPanel/panelsArea/panelInventory/oBtnRepairs\n"
         "expect-active PlayerPanel/panelsArea/panelInventory/oConfirmRepair\n");
  // Compares addresses: the selection must be the list entry itself, or the repair would reset a
  // copy and leave the inventory worn.
  EXPECT_EQ(gear_->SelectedRodRepair, later);
  const std::string text = TextAt("panelsArea/panelInventory/oConfirmRepair/txtConfirmRepair");
  EXPECT_NE(text.find(RodData::GetName(RodData::PremiumRodSpinId)), std::string::npos) << text;
  EXPECT_EQ(text.find(RodData::GetName(RodData::PremiumRodPopId)), std::string::npos) << text;
  EXPECT_EQ(gear_->imgRepairItem->sprite, GameManager::GetRodSprite(RodData::PremiumRodSpinId));
  Script("tap PlayerPanel/panelsArea/panelInventory/oConfirmRepair/btnRepairYes\n"
         "expect-hidden PlayerPanel/panelsArea/panelInventory/oConfirmRepair\n");
  EXPECT_EQ(later->Iznos, 0);
  EXPECT_EQ(later->CountSmall, 0);
  // The second to last entry is the rod added first. It keeps its 99, so one kit repairs one item.
  EXPECT_EQ(Gear().aRods[Gear().aRods.size() - 2].Iznos, 99);
  EXPECT_EQ(GameManager::gUserData.UserRepairKitCount, 1);
  EXPECT_EQ(GameManager::glMessage.front().Text, T("LBL_REPAIR_SUCCESS"));
  EXPECT_EQ(Played("LevelUp"), 1);
  EXPECT_EQ(ConfigManager::ReadFromFile().UserRepairKitCount, 1);
}

// A kit is in stock, so the refusal has to come from the lack of a worn item.
TEST_F(PanelScene, RepairWithNothingWornIsRefusedAndUsesNoKit) {
  GameManager::gUserData.UserRepairKitCount = 1;
  Enter();
  gear_->RepairConfirm();
  EXPECT_EQ(GameManager::glMessage.front().Text, T("LBL_REPAIR_NOREPAIR"));
  EXPECT_FALSE(Shown("panelsArea/panelInventory/oConfirmRepair"));
  EXPECT_EQ(GameManager::gUserData.UserRepairKitCount, 1);
}

// The selection outlives the window step, so the rod it names can be gone by the time the kit is
// used. That must cost no kit.
TEST_F(PanelScene, ARepairOfARodSoldMeanwhileDoesNothing) {
  GameManager::gUserData.UserRepairKitCount = 1;
  Enter();
  gear_->AddRod(RodData::PremiumRodId);
  Gear().aRods.back().Iznos = 95;
  gear_->RepairConfirm();
  // Stops the test here if nothing was selected; otherwise the checks below would pass without a
  // sale having mattered.
  ASSERT_NE(gear_->SelectedRodRepair, nullptr);
  // Removal goes by InvId, the number in the list, and not by the catalog id.
  gear_->RemoveRod(Gear().aRods.back().InvId);
  gear_->UseRepairKit();
  EXPECT_EQ(GameManager::gUserData.UserRepairKitCount, 1);
  EXPECT_FALSE(Shown("panelsArea/panelInventory/oConfirmRepair"));
}

// ---- tickets

TEST_F(PanelScene, ATicketToAnotherWorldLoadsItsLocationsBeforeTheBaseOpens) {
  Gear().iTickets8 = 1;
  // Base and world are set before the locations are loaded, so the list starts out from the old
  // place and location 8 at its front later proves a reload.
  GameManager::gUserData.UserCurrentBase = 3;
  GameManager::gUserData.UserCurrentWorld = 1;
  LocationsData::LoadCurrentLocation();
  Enter();
  gear_->UseTicketConfirm(8);
  EXPECT_NE(TextAt("panelsArea/panelInventory/oConfirmTicket/txtConfirmTicket").find(T("LOCATION_NAME_8")),
            std::string::npos);
  gear_->UseTicket();
  const ConfigData& user = GameManager::gUserData;
  EXPECT_EQ(user.UserCurrentBase, 8);
  EXPECT_EQ(user.UserCurrentWorld, 2);
  EXPECT_EQ(Gear().iTickets8, 0);
  // The list is indexed by base id minus one: base 8 is entry 7, and base 6 in the next test is
  // entry 5.
  EXPECT_EQ(user.UserTripEndTimeList[7], GameManager::SECONDS_ONE_GAME_DAY);
  EXPECT_EQ(LocationsData::LocArray.front().Id, 8);  // already, in the same frame
  EXPECT_EQ(GameManager::GetCurrentSceneName(), "2_FishingBase");
  EXPECT_EQ(ConfigManager::ReadFromFile().UserCurrentBase, 8);
  // Zero stands for no ticket selected.
  EXPECT_EQ(gear_->iSelectedTicket, 0);
}

// With a house at the destination the trip still happens, but its end time stays 0 instead of
// becoming one game day.
TEST_F(PanelScene, ATicketToABaseWithAHouseAddsNoStay) {
  Gear().iTickets6 = 1;
  GameManager::gUserData.UserProperty->HouseLocationIds.push_back(6);
  Enter();
  gear_->UseTicketConfirm(6);
  gear_->UseTicket();
  EXPECT_EQ(GameManager::gUserData.UserCurrentBase, 6);
  EXPECT_EQ(GameManager::gUserData.UserTripEndTimeList[5], 0);
}

// Pairs a fishing state with the message key it must produce.
struct TicketRefusal {
  Fishing state;
  const char* message;
};

// Starts each row at base 3 with one ticket to base 4, so an accepted trip would change base,
// scene and ticket count.
class TicketWithRodOut : public PanelScene, public testing::WithParamInterface<TicketRefusal> {};

TEST_P(TicketWithRodOut, IsRefusedAndUsesNothing) {
  Gear().iTickets4 = 1;
  GameManager::gUserData.UserCurrentBase = 3;
  Enter();
  // Set after Enter, so whatever entering the scene does to the state cannot replace the row's
  // value.
  FishingManager::fishingState = GetParam().state;
  gear_->UseTicketConfirm(4);
  // Called even though the window should not have opened: the pair together must leave ticket,
  // base and scene alone.
  gear_->UseTicket();
  EXPECT_EQ(GameManager::glMessage.front().Text, T(GetParam().message));
  EXPECT_EQ(Gear().iTickets4, 1);
  EXPECT_EQ(GameManager::gUserData.UserCurrentBase, 3);
  EXPECT_EQ(GameManager::GetCurrentSceneName(), "3_FishingPlace");
  EXPECT_FALSE(Shown("panelsArea/panelInventory/oConfirmTicket"));
}

// A rod merely taken out asks for it to be put away; while waiting for a bite or during one, the
// message is a different one.
INSTANTIATE_TEST_SUITE_P(States, TicketWithRodOut,
                         testing::Values(TicketRefusal{Fishing::RodTaked, "MSG_DO_HIDE_ROD_BEFORE"},
                                         TicketRefusal{Fishing::WaitingForBite, "MSG_DO_USE_KATUHA_BEFORE"},
                                         TicketRefusal{Fishing::Bite, "MSG_DO_USE_KATUHA_BEFORE"}),
                         [](const auto& info) { return qmtest::CaseName(qmtest::StateName(info.param.state)); });

}  // namespace
