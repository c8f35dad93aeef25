// The gear tab (cards, rod-type sub-tabs, the depth and speed sliders) and
// the inventory tab (consumable buttons, keepnet and chair cards, item window).

#include <gtest/gtest.h>

#include "catalogs/BusketData.h"
#include "catalogs/ChairData.h"
#include "catalogs/ND.h"
#include "catalogs/RodData.h"
#include "panel/PanelFixture.h"
#include "rules/UnitLabels.h"

namespace {

using qmtest::PanelScene;
using Fishing = FishingManager::FishingState;
using Panel = PlayerPanelController::PlayerPanel;

// Drives the player panel as a player would and compares what its gear and inventory tabs show
// with the stored data and the catalogs. Each test first puts gear, saved values or the fishing
// type in place, then calls Enter, opens a tab by TogglePanel or a scripted tap, and reads texts,
// sprites and positions back by path. The sliders are followed in the other direction too, from
// the widget into GameManager::gUserData and the config file. User data and fishing state are
// static members that the tests and the panel share, so the order of these steps matters.
constexpr const char* kBobber = "panelsArea/panelRods/oPanelRodBobber/";
constexpr const char* kFeeder = "panelsArea/panelRods/oPanelRodFeeder/";

// The depth and the fishing type are set before Enter because the test is about what the tab picks
// up when it opens. The value 240 then has to appear twice, as the slider position and as the
// depth label.
TEST_F(PanelScene, TheGearTabOpensOnTheTypeOfTheRodTakenLastWithTheSavedDepth) {
  GameManager::gUserData.FishingDepth = 240;
  FishingManager::fishingType = FishingManager::FishingType::Poplavok;
  Enter();
  panel_->TogglePanel(Panel::Rods);
  EXPECT_TRUE(Shown("panelsArea/panelRods/oPanelRodBobber"));
  EXPECT_FALSE(Shown("panelsArea/panelRods/oPanelRodFeeder"));
  EXPECT_EQ(gear_->sliderPoplavok->Value(), 240);
  EXPECT_EQ(At("panelsArea/panelRods/btnRodBobber").GetComponent<engine::Image>()->sprite, "aTabSprites2");
  EXPECT_EQ(At("panelsArea/panelRods/btnRodFeeder").GetComponent<engine::Image>()->sprite, "aTabSprites4");
  // This relies on the gear the fixture supplies: the rod on the bobber card has to be the one
  // with catalog id 9.
  EXPECT_EQ(TextAt(std::string(kBobber) + "btnChangePopRod/Title"), "#2 " + RodData::GetName(9));
  EXPECT_EQ(TextAt(std::string(kBobber) + "btnChangePopRod/Info"), T("IZNOS") + ": 0.00%");
  EXPECT_EQ(TextAt(std::string(kBobber) + "txtDepthValue"), StaticUtils::GetCastingDepthLabel(240));
}

TEST_F(PanelScene, CardsCycleTheGearAndShowWhatIsMissing) {
  // Two kinds of empty are covered: a bait entry that stays in the list with a count of 0, and a
  // list with no entries at all. Both have to end in a "none left" title instead of an item name.
  Gear().aNazhivka[0].Count = 0;  // the feeder's bait is used up
  Gear().aPrikorm.clear();
  Enter();
  panel_->TogglePanel(Panel::Rods);
  EXPECT_EQ(TextAt(std::string(kFeeder) + "btnChangeBaitFeeder/Title"), T("MSG_NO_ONE_BAIT"));
  EXPECT_EQ(TextAt(std::string(kFeeder) + "btnChangePrikorm/Title"), T("MSG_NO_ONE_LURE"));
  EXPECT_EQ(TextAt(std::string(kFeeder) + "btnChangePrikorm/Info"), T("COUNT") + ": 0");
  // A tap on the used-up bait drops it; the next bait is shown.
  Script("tap PlayerPanel/panelsArea/panelRods/oPanelRodFeeder/btnChangeBaitFeeder\n");
  // The assertion stops the test here if the list has another size, since the next lines read
  // element 0.
  ASSERT_EQ(Gear().aNazhivka.size(), 1u);
  EXPECT_EQ(TextAt(std::string(kFeeder) + "btnChangeBaitFeeder/Title"), ND::GetName(Gear().aNazhivka[0].Id));
  EXPECT_EQ(TextAt(std::string(kFeeder) + "btnChangeBaitFeeder/Info"), T("COUNT") + ": 50");
  // The fishing place is a recorder of call names. The search covers its whole log, so it shows
  // that the call was made, not at which step.
  EXPECT_NE(std::find(fishing_->calls.begin(), fishing_->calls.end(), "UpdateNazivkaButtonCount"),
            fishing_->calls.end());
}

// The two halves together tell the rounding rule apart from others. 100.5 is labelled as 100,
// where rounding halves up would give 101, and 101.5 is labelled as 102, where cutting off the
// fraction would give 101.
TEST_F(PanelScene, DepthSliderLabelsHalfToEvenAndKeepsTheExactValue) {
  FishingManager::fishingType = FishingManager::FishingType::Poplavok;
  Enter();
  panel_->TogglePanel(Panel::Rods);
  gear_->sliderPoplavok->SetValue(100.5f);
  // Exact comparison works because 100.5 has an exact float form. The stored depth keeps the
  // fraction; rounding belongs to the label.
  EXPECT_EQ(GameManager::gUserData.FishingDepth, 100.5f);
  EXPECT_EQ(TextAt(std::string(kBobber) + "txtDepthValue"), StaticUtils::GetCastingDepthLabel(100));
  // Reading the file again shows that the slider saved the value and did not just change it in
  // memory.
  EXPECT_EQ(ConfigManager::ReadFromFile().FishingDepth, 100.5f);
  gear_->sliderPoplavok->SetValue(101.5f);
  EXPECT_EQ(TextAt(std::string(kBobber) + "txtDepthValue"), StaticUtils::GetCastingDepthLabel(102));
}

TEST_F(PanelScene, DepthSliderSpringsBackWhileTheFloatIsInTheWater) {
  FishingManager::fishingType = FishingManager::FishingType::Poplavok;
  Enter();
  panel_->TogglePanel(Panel::Rods);
  // The state changes after the tab is open, so the refusal has to come from a check made when the
  // slider moves.
  FishingManager::fishingState = Fishing::WaitingForBite;
  const std::string before = TextAt(std::string(kBobber) + "txtDepthValue");
  // The driver says the slide did not take, with the value the slider went back to.
  engine::ScriptDriver driver(Engine(), Backend());
  std::ostringstream out;
  // The driver is run directly here because the refusal is the expected outcome and its message is
  // examined.
  const engine::ScriptResult refused = driver.Run("slide PlayerPanel/panelsArea/panelRods/oPanelRodBobber/sliderPoplavok 300\n", out);
  EXPECT_FALSE(refused.ok);
  EXPECT_NE(refused.message.find("the slider reached 100, not 300"), std::string::npos) << refused.message;
  // The refused slide to 300 must leave the stored depth, the slider and the label at their
  // earlier values; one of them left behind would show the player a depth that is not in use.
  EXPECT_EQ(GameManager::gUserData.FishingDepth, 100);
  EXPECT_EQ(gear_->sliderPoplavok->Value(), 100);
  EXPECT_EQ(TextAt(std::string(kBobber) + "txtDepthValue"), before);
  EXPECT_TRUE(GameManager::glMessage.empty());  // silently
  // With the rod only in hand the drag takes.
  FishingManager::fishingState = Fishing::RodTaked;
  Script("slide PlayerPanel/panelsArea/panelRods/oPanelRodBobber/sliderPoplavok 300\n");
  // An accepted drag is compared within 1 of the target, while the refused one above has to leave
  // exactly 100.
  EXPECT_NEAR(GameManager::gUserData.FishingDepth, 300, 1);
}

TEST_F(PanelScene, TheSpeedSliderWorksInAnyStateAndTellsTheFishingPlace) {
  FishingManager::fishingType = FishingManager::FishingType::Spinning;
  Enter();
  panel_->TogglePanel(Panel::Rods);
  EXPECT_EQ(TextAt("panelsArea/panelRods/oPanelRodSpinning/txtSpeedName"),
            T("SPEED_CAST") + " " + T("SPEED_CAST_SLOW"));
  // This is a state in which the tackle is out, chosen to contrast with the depth slider, which
  // refuses to move while waiting for a bite.
  FishingManager::fishingState = Fishing::WaitingForStrike;
  Script("slide PlayerPanel/panelsArea/panelRods/oPanelRodSpinning/sliderSpinning 2\n");
  EXPECT_EQ(GameManager::gUserData.FishingSpeed, 2);
  EXPECT_EQ(ConfigManager::ReadFromFile().FishingSpeed, 2);
  EXPECT_EQ(TextAt("panelsArea/panelRods/oPanelRodSpinning/txtSpeedName"),
            T("SPEED_CAST") + " " + T("SPEED_CAST_FAST"));
  EXPECT_NE(std::find(fishing_->calls.begin(), fishing_->calls.end(), "UpdateReelSpeedLabel"), fishing_->calls.end());
}

TEST_F(PanelScene, ANewPlayersInventoryShowsOnlyTheKeepnetAndTheChair) {
  // The keepnet id is set before Enter so that the card is built from it; the length text and the
  // sprite below both belong to id 3.
  Gear().oBusket->Id = 3;
  Enter();
  Script("tap PlayerPanel/panelBottomIcons/btnInventory\n");
  for (const char* button : {"oBtnSoupPower", "oBtnSoupExp", "oBtnSoupLuck", "oBtnSoupBodrost", "oBtnSoupAccuracy",
                             "oBtnRepairs", "oBtnTickets3", "oBtnTickets14", "btnDepthmeter"}) {
    EXPECT_FALSE(Shown(std::string("panelsArea/panelInventory/") + button)) << button;
  }
  EXPECT_EQ(TextAt("panelsArea/panelInventory/btnSadok/Text"), "Length: 4.0 m");
  EXPECT_EQ(At("panelsArea/panelInventory/btnSadok/Image").GetComponent<engine::Image>()->sprite,
            GameManager::GetBusketSprite(3));
  // The expected comfort is read from the row with id 1, so the fixture's gear has to hold that
  // chair.
  EXPECT_EQ(TextAt("panelsArea/panelInventory/btnChair/Text"), T("COMFORT") + " +" + std::to_string(
                                                                   ChairData::ChairArray.ById(1).ComfortType));
}

TEST_F(PanelScene, ShownButtonsCloseUpAndTheItemWindowDescribesTheKeepnet) {
  Gear().iTickets9 = 3;
  Gear().HasDepthmeter = true;
  Enter();
  panel_->TogglePanel(Panel::Inventory);
  EXPECT_EQ(TextAt("panelsArea/panelInventory/oBtnTickets9/Count"), "3");
  // The first shown button takes the first cell, the next one the second.
  EXPECT_EQ(At("panelsArea/panelInventory/oBtnTickets9").geometry.position,
            At("panelsArea/panelInventory/oBtnSoupPower").geometry.position);
  EXPECT_NE(At("panelsArea/panelInventory/btnDepthmeter").geometry.position,
            At("panelsArea/panelInventory/oBtnTickets9").geometry.position);
  Script("tap PlayerPanel/panelsArea/panelInventory/btnSadok\n"
         "expect-active PlayerPanel/panelsArea/panelInventory/oInfoItem\n");
  // The row is looked up by the id the gear holds now, so the expected name and length follow the
  // fixture's keepnet.
  const Busket& row = BusketData::BusketArray.ById(Gear().oBusket->Id);
  EXPECT_EQ(TextAt("panelsArea/panelInventory/oInfoItem/Name"), T(row.Name.c_str()));
  EXPECT_EQ(TextAt("panelsArea/panelInventory/oInfoItem/Text"),
            T("LENGHT") + ": " + StaticUtils::PrintLengthMeter(row.Lenght) + "\n" + T("LBL_AUTO_USE"));
  Script("tap PlayerPanel/panelsArea/panelInventory/oInfoItem/btnCloseInfoItem\n"
         "expect-hidden PlayerPanel/panelsArea/panelInventory/oInfoItem\n");
}

}  // namespace
