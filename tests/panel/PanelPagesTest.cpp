// The person pages, the keepnet with its release, the tasks and the tournaments page.

#include <gtest/gtest.h>

#include <algorithm>

#include "base/FishingBaseController.h"
#include "catalogs/FD.h"
#include "catalogs/ReelData.h"
#include "catalogs/TransportData.h"
#include "engine/Log.h"
#include "locations/LocationsData.h"
#include "panel/PanelFixture.h"
#include "rules/Keepnet.h"
#include "rules/Tournament.h"
#include "rules/UnitLabels.h"
#include "text/FillPlaceholders.h"
#include "text/TranslateNumbers.h"
#include "support/CaseNames.h"

namespace {

using qmtest::PanelScene;
using Panel = PlayerPanelController::PlayerPanel;

// These paths start below the PlayerPanel root, which is how TextAt, Shown and At take them;
// Script commands write the root out in front. The closing slash lets a test append a child's name
// directly.
constexpr const char* kInfo = "panelsArea/panelPersona/oPersonMain/oPersonInfo/";
constexpr const char* kSkills = "panelsArea/panelPersona/oPersonSkill/";
constexpr const char* kTour = "panelsArea/panelPersona/oPersonToutnament/";

// ---- nickname

struct NicknameCase {
  // Becomes the end of the generated test's name, so it must be unique in the list and made of
  // letters, digits and underscores.
  const char* name;
  std::string typed;
  std::string stored;
};

class Nickname : public testing::TestWithParam<NicknameCase> {};

// NicknameToStore is called on the class, so these cases need neither a scene nor a user record.
TEST_P(Nickname, TrimmedAndCutAtTwentyFiveUnitsWithoutSplittingACharacter) {
  EXPECT_EQ(PlayerPanelController::NicknameToStore(GetParam().typed), GetParam().stored);
}

// The limit counts UTF-16 units, not bytes. In the Cyrillic case two of the 26 x's give way to one
// two-byte letter, which makes 26 bytes but 25 units, so the name comes back whole; a byte count
// would cut its last x. In the last case the stray lead byte goes and the "s" after it stays.
INSTANTIATE_TEST_SUITE_P(
    Names, Nickname,
    testing::Values(NicknameCase{"spaces_only", "     ", ""},
                    NicknameCase{"trimmed", "  Old Pike \t", "Old Pike"},
                    NicknameCase{"unicode_spaces", "\u3000Karas\u00A0\u2003", "Karas"},
                    NicknameCase{"thirty_characters", "abcdefghijklmnopqrstuvwxyz1234", "abcdefghijklmnopqrstuvwxy"},
                    // An emoji takes two units: at 24 it would cross the limit and is left out whole.
                    NicknameCase{"emoji_at_the_cut", std::string(24, 'a') + "\U0001F41F", std::string(24, 'a')},
                    NicknameCase{"emoji_that_fits", std::string(23, 'a') + "\U0001F41F",
                                 std::string(23, 'a') + "\U0001F41F"},
                    NicknameCase{"cyrillic_counts_one_unit_each", std::string(26, 'x').replace(0, 2, "\u0416"),
                                 std::string("\u0416") + std::string(24, 'x')},
                    NicknameCase{"broken_utf8_dropped", "Fi\xC3sh", "Fish"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelScene, EditingTheNicknameSavesItAndRenamesThePlayerInARunningTournament) {
  // The species on offer is set before GenerateTournament, so that the tournament is drawn for a
  // real fish.
  FishingBaseController::FishIdTourBiggest = FD::FishArray.front().Id;
  Enter();
  GameManager::gUserData.UserMoney = 100;
  StaticUtils::GenerateTournament(1);
  ASSERT_TRUE(StaticUtils::IsTournamentRunning());
  panel_->TogglePanel(Panel::Persona);
  // The typed name has spaces around it, so the checks below also show that the trimmed form, and
  // not the raw input, reaches the record, the saved file and the tournament's player.
  Script("type PlayerPanel/panelsArea/panelPersona/oPersonMain/inputNickname \"  Old Pike  \"\n");
  EXPECT_EQ(GameManager::gUserData.UserNickname, "Old Pike");
  // Reads the saved file back; a change made only in memory would pass the check above and fail
  // here.
  EXPECT_EQ(ConfigManager::ReadFromFile().UserNickname, "Old Pike");
  EXPECT_EQ(GameManager::gUserData.currentTour->Player.Name, "Old Pike");
  EXPECT_TRUE(engine::Log::Contains("Nickname saved: Old Pike"));
  Script("tap PlayerPanel/panelsArea/panelPersona/btnPersonaTournament\n");
  // The player's place in the ranking is not fixed, so five rows are searched and one hit is
  // enough.
  bool rowShown = false;
  for (int i = 1; i <= 5; ++i) {
    rowShown |= TextAt(std::string(kTour) + "oTourCurrentPanel/txtRow" + std::to_string(i)).find("Old Pike") !=
                std::string::npos;
  }
  EXPECT_TRUE(rowShown);
}

// ---- main page

struct MoneyCase {
  float money;
  // The whole number whose plural form is expected. Halves go to the even neighbour: 12.5 counts
  // as 12 and 13.5 as 14.
  int pluralOf;
};

class MoneyLine : public PanelScene, public testing::WithParamInterface<MoneyCase> {};

TEST_P(MoneyLine, TwoDecimalsAndTheWordForTheRoundedSum) {
  // Set before Enter and before the expected word is looked up, so the page and the expectation
  // use the same language. Russian needs the three word forms passed below.
  GameManager::gUserData.UserLanguage = "RU";
  GameManager::gUserData.UserMoney = GetParam().money;
  Enter();
  panel_->UpdatePersonInfo();
  const std::string word = StaticUtils::TranslateNumbers(GetParam().pluralOf, T("CNT_COIN_1"), T("CNT_COIN_2"),
                                                         T("CNT_COIN_5"));
  const std::string shown = TextAt(std::string(kInfo) + "txtMonetValue");
  // The word is what follows the first space, so the number itself must be printed without one.
  EXPECT_EQ(shown.substr(shown.find(' ') + 1), word);
  // Compares two characters with the integer part, which works only for sums from 10 to 99. A new
  // case outside that range needs another check.
  EXPECT_EQ(shown.substr(0, 2), std::to_string(static_cast<int>(GetParam().money)));
}

// 13.5 goes to 14 (a form of its own in Russian); truncating would give 13's.
INSTANTIATE_TEST_SUITE_P(Sums, MoneyLine, testing::Values(MoneyCase{12.5f, 12}, MoneyCase{13.5f, 14}),
                         [](const auto& info) { return qmtest::CaseName(info.param.money); });

TEST_F(PanelScene, TheMainPageNamesTransportAndHouses) {
  ConfigData& user = GameManager::gUserData;
  // The airplane is a flag of its own beside TransportId, so a player can have both. The page then
  // lists the vehicle first and the airplane after it, joined by a comma.
  user.HasAirplan = true;
  user.UserProperty->HouseLocationIds = {3, 9};
  user.UserKladSum = 7;
  Enter();
  panel_->TogglePanel(Panel::Persona);
  EXPECT_EQ(TextAt(std::string(kInfo) + "txtTransportValue"), T("TRANSPORT_NAME_4"));
  EXPECT_EQ(TextAt(std::string(kInfo) + "txtHousesValue"), "3, 9");
  EXPECT_EQ(TextAt(std::string(kInfo) + "txtKladValue"), "7 " + T("CNT_PEARL_2"));
  EXPECT_EQ(TextAt(std::string(kInfo) + "txtLevel"), T("USER_LEVEL") + ":");
  user.UserProperty->TransportId = 3;
  // The record was changed behind the open page's back, so the page has to be refreshed before its
  // text is read again.
  panel_->UpdatePersonInfo();
  EXPECT_EQ(TextAt(std::string(kInfo) + "txtTransportValue"),
            T(TransportData::TransportArray.ById(3).Name.c_str()) + ", " + T("TRANSPORT_NAME_4"));
  user.HasAirplan = false;
  // Zero stands for no vehicle. With the airplane gone too, the line shows a dash instead of
  // staying empty.
  user.UserProperty->TransportId = 0;
  panel_->UpdatePersonInfo();
  EXPECT_EQ(TextAt(std::string(kInfo) + "txtTransportValue"), "-");
}

// ---- statistics

TEST_F(PanelScene, StatisticsListOneRowPerSpeciesInTheOrderFirstCaught) {
  auto& stats = GameManager::gUserData.UserStatistics->aFishStatistics;
  // An entry is the species, its greatest length and the number caught. Species 5 goes in before
  // species 2, so a page sorted by id would put the wrong fish in the first row.
  stats.push_back({5, 42.5f, 3});
  stats.push_back({2, 10, 1});
  Enter();
  Script("tap PlayerPanel/panelBottomIcons/btnPersona\ntap PlayerPanel/panelsArea/panelPersona/btnPersonaStat\n");
  const std::string row = "panelsArea/panelPersona/oPersonStat/statWrap/Content/Row0/";
  EXPECT_EQ(panel_->statWrap->RowCount(), 2);
  EXPECT_EQ(TextAt(row + "Text"), T(FD::FishArray.ById(5).Name.c_str()));
  EXPECT_EQ(TextAt(row + "CountBg/Count"), "3");
  EXPECT_EQ(TextAt(row + "MaxBg/Max"), StaticUtils::PrintLength(42.5f));
  // The record keeps only the length; the weight column is worked out from the species and that
  // length.
  EXPECT_EQ(TextAt(row + "MaxW/Max"), StaticUtils::PrintWeight(5, 42.5f));
  EXPECT_EQ(At(row + "Image").GetComponent<engine::Image>()->sprite, GameManager::GetFishSprite(5));
}

// ---- skills

TEST_F(PanelScene, SkillRowsOfferWhatThePearlsPayForAndNameWhatIsMissing) {
  ConfigData& user = GameManager::gUserData;
  // One balance of 150 serves both outcomes: it falls 50 short of the 200 for the next economy
  // step, and it covers the 100 for the first keepnet step.
  user.UserKladSum = 150;
  user.SkillEkonomy = 100;  // level 1, next level 200 more
  // A skill's field holds the pearls put into it so far, not a level. That is why learning the
  // first step below moves it from 0 to 100.
  user.SkillSadok = 0;
  user.SkillPearls = 1500;  // level 2
  Enter();
  Script("tap PlayerPanel/panelBottomIcons/btnPersona\ntap PlayerPanel/panelsArea/panelPersona/btnPersonaSkills\n");
  const std::string economy = std::string(kSkills) + "oSkillEkonomy/";
  // Button and Count take turns: a step that can be paid shows the button with its price, one that
  // cannot shows the text with the missing pearls.
  EXPECT_FALSE(Shown(economy + "Button"));
  EXPECT_EQ(TextAt(economy + "Count"), FillPlaceholders(T("SKILL_LEARN_NOT_ENOUGH"), {{"{1}", "50"}}));
  // Level 1 at ten per cent a level gives the 10 in the description.
  EXPECT_EQ(TextAt(economy + "Desc"), FillPlaceholders(T("SKILL_EKONOMY_DESC"), {{"{1}", "10"}}));
  const std::string keepnet = std::string(kSkills) + "oSkillSadok/";
  EXPECT_TRUE(Shown(keepnet + "Button"));
  EXPECT_EQ(TextAt(keepnet + "Button/Text"), FillPlaceholders(T("SKILL_LEARN"), {{"{1}", "100"}}));
  EXPECT_FALSE(Shown(keepnet + "Count"));
  // The pearl skill counts one per cent a level, the others ten.
  EXPECT_EQ(TextAt(std::string(kSkills) + "oSkillPearls/Desc"), FillPlaceholders(T("SKILL_PEARLS_DESC"), {{"{1}", "2"}}));

  Script("tap PlayerPanel/panelsArea/panelPersona/oPersonSkill/oSkillSadok/Button\n"
         "expect-active PlayerPanel/panelsArea/panelPersona/oPersonSkill/oPanelMessage\n");
  // The price moves from the balance to the skill: 150 - 100 leaves 50 pearls, and the skill goes
  // from 0 to 100. The next check reads the file, so the purchase must be saved at once.
  EXPECT_EQ(user.SkillSadok, 100);
  EXPECT_EQ(user.UserKladSum, 50);
  EXPECT_EQ(ConfigManager::ReadFromFile().SkillSadok, 100);
  EXPECT_EQ(TextAt(std::string(kSkills) + "oPanelMessage/txtSkillMessage"), T("SKILL_SUCCESS"));
  Script("tap PlayerPanel/panelsArea/panelPersona/oPersonSkill/oPanelMessage/bntClosePanelMessage\n"
         "expect-hidden PlayerPanel/panelsArea/panelPersona/oPersonSkill/oPanelMessage\n");
}

TEST_F(PanelScene, TheLastKeepnetStepReachesTheMaximumAndTheMessageSaysSo) {
  ConfigData& user = GameManager::gUserData;
  // The balance equals the price of the last step exactly: 4500 + 1000 makes 5500 and leaves 0.
  // Having just enough must count as enough.
  user.UserKladSum = 1000;
  user.SkillSadok = 4500;
  Enter();
  panel_->UpdateSkills();
  // Index 2 is the keepnet skill, as the change of SkillSadok shows. The call takes the place of a
  // tap on the row's button.
  panel_->LearnSkill(2);
  EXPECT_EQ(user.SkillSadok, 5500);
  EXPECT_EQ(user.UserKladSum, 0);
  // The last step adds a second sentence to the usual success message, and the row then shows
  // fixed texts without a price or a percentage.
  EXPECT_EQ(TextAt(std::string(kSkills) + "oPanelMessage/txtSkillMessage"), T("SKILL_SUCCESS") + " " + T("SKILL_FINISHED"));
  EXPECT_EQ(TextAt(std::string(kSkills) + "oSkillSadok/Count"), T("SKILL_LEARNED"));
  EXPECT_EQ(TextAt(std::string(kSkills) + "oSkillSadok/Desc"), T("SKILL_SADOK_DESC_MAX"));
}

TEST_F(PanelScene, WithNinetyNineAndAHalfPearlsTheFastRodLacksOne) {
  // Against a first step of 100 only half a pearl is missing. The row must name 1 and not 0, while
  // the balance line still shows the half.
  GameManager::gUserData.UserKladSum = 99.5f;
  Enter();
  panel_->UpdateSkills();
  EXPECT_EQ(TextAt(std::string(kSkills) + "oSkillFastRod/Count"), FillPlaceholders(T("SKILL_LEARN_NOT_ENOUGH"), {{"{1}", "1"}}));
  EXPECT_EQ(TextAt(std::string(kSkills) + "txtPearlsCount"), "99.5");
}

// ---- prizes

TEST_F(PanelScene, PrizeBadgesShowTheirCountersAndRepeatTheirMessageOnce) {
  GameManager::gUserData.UserPrizeRelease = 50;
  Enter();
  // Opens the prizes page and closes the panel again three times, so the badge is tapped on a page
  // that has already been shown and hidden, where anything left over by earlier openings would
  // have piled up.
  for (int i = 0; i < 3; ++i) Script("tap PlayerPanel/panelBottomIcons/btnPersona\ntap PlayerPanel/panelsArea/panelPersona/btnPersonaPrizes\ntap PlayerPanel/panelBottomIcons/btnPersona\n");
  Script("tap PlayerPanel/panelBottomIcons/btnPersona\ntap PlayerPanel/panelsArea/panelPersona/btnPersonaPrizes\n"
         "expect-hidden PlayerPanel/panelsArea/panelPersona/oPersonPrize/btnPrizeFishType\n"
         "expect-text PlayerPanel/panelsArea/panelPersona/oPersonPrize/btnPrizeRelease/Text 50\n"
         "tap PlayerPanel/panelsArea/panelPersona/oPersonPrize/btnPrizeRelease\n"
         "expect-active PlayerPanel/panelBigMessage\n");
  // The first number is the milestone and the second its prize at a rate of one, 5 coins for 50
  // released fish, the same base that the release cases further down multiply.
  EXPECT_EQ(TextAt("panelBigMessage/txtBigMessage"),
            FillPlaceholders(T("MSG_PRIZE_RELEASE"), {{"{1}", "50"}, {"{2}", "5"}}));
  EXPECT_EQ(At("panelBigMessage/imgBigMessage").GetComponent<engine::Image>()->sprite, "aPrizes6");
}

// ---- keepnet

void Keep(int id, int fish, float length, bool trophy) {
  // Puts a fish straight into the record, without the game's own catching code. List, count and
  // length sum describe the same keepnet and must change together. A fish is appended at the end,
  // so the last one kept is the newest. Without a keepnet in the record, value() throws and the
  // test fails.
  Sadok& sadok = GameManager::gUserData.UserSadok.value();
  sadok.aItems.push_back({id, fish, length, trophy, 5});
  sadok.FishCount += 1;
  sadok.FishLenghtSum += length;
}

TEST_F(PanelScene, AnEmptyKeepnetSaysSoWithACountOfNoughtAndNoFooter) {
  Enter();
  panel_->TogglePanel(Panel::Sadok);
  EXPECT_EQ(TextAt("panelsArea/panelSadok/txtNoSadokItem"), T("NO_ONE_SADOK_ITEMS"));
  EXPECT_EQ(TextAt("panelsArea/panelSadok/txtSadokCnt"), "0");
  EXPECT_FALSE(Shown("panelsArea/panelSadok/lblSadokFooter"));
  // The expected header is built with the game's own formatting functions, so this checks which
  // values are put together and in what order, not how a length or a weight is printed.
  EXPECT_EQ(TextAt("panelsArea/panelSadok/lblSadokHeader"),
            FillPlaceholders(T("SADOK_STAT"), {{"{1}", StaticUtils::PrintLengthMeterFloat(StaticUtils::GetSadokRealLen())},
                                               {"{2}", "0"}}) +
                ", " + StaticUtils::PrintWeightSum(0));
}

TEST_F(PanelScene, KeptFishListNewestFirstWithTrophiesInADeepBlue) {
  // The order of these calls is the age of the fish: the third lands in Row0, the trophy in Row1
  // and the first in Row2.
  Keep(1, 1, 20, false);
  Keep(2, 2, 30, true);
  Keep(3, 3, 25, false);
  Enter();
  panel_->TogglePanel(Panel::Sadok);
  const std::string rows = "panelsArea/panelSadok/sadokWrap/Content/";
  EXPECT_EQ(panel_->sadokWrap->RowCount(), 3);
  // Compares only the beginning of the row with the species name, so whatever follows the name
  // does not matter here.
  EXPECT_EQ(TextAt(rows + "Row0/Text").substr(0, T(FD::FishArray.ById(3).Name.c_str()).size()),
            T(FD::FishArray.ById(3).Name.c_str()));
  // The trophy row stands out from the others in blue; the keepnet's window
  // test measures that its blue reads on the drawn paper as body text must.
  const engine::Color trophy = At(rows + "Row1/Text").GetComponent<engine::Label>()->color;
  const engine::Color plain = At(rows + "Row0/Text").GetComponent<engine::Label>()->color;
  EXPECT_EQ(At(rows + "Row2/Text").GetComponent<engine::Label>()->color, plain);
  EXPECT_NE(trophy, plain);
  // Blue must lead the stronger of red and green by more than 0.3, so a light grey or a white that
  // merely differs from the plain colour would not pass.
  EXPECT_GT(trophy.b, std::max(trophy.r, trophy.g) + 0.3f);
  EXPECT_EQ(At("panelsArea/panelSadok/sadokWrap").geometry.position.y, 207.5f);
  EXPECT_EQ(TextAt("panelsArea/panelSadok/txtSadokCnt"), "3");
}

struct ReleaseCase {
  // The total before the tap. The fish released in the test is the one that may reach the
  // milestone, so 9 stands for the tenth release.
  int releasedBefore;
  // The highest milestone already paid; it keeps the same one from being paid twice.
  int prizeBefore;
  // Multiplies the prize: the tenth fish pays 1 coin at a rate of 1 and 3 coins at a rate of 3.
  int rates;
  int paid;  // coins; 0 for no prize
};

class Release : public PanelScene, public testing::WithParamInterface<ReleaseCase> {};

TEST_P(Release, ReleasingPaysTheMilestonePrizeOnce) {
  const ReleaseCase& c = GetParam();
  ConfigData& user = GameManager::gUserData;
  user.UserStatistics->iTotalFishReleased = c.releasedBefore;
  user.UserPrizeRelease = c.prizeBefore;
  user.UserRates = c.rates;
  user.UserMoney = 1;
  // Two fish are kept, so the test can tell which one went: fish 8 of length 30 leaves, and fish 7
  // of length 20 stays with a count of 1 and a sum of 20.
  Keep(7, 1, 20, false);
  Keep(8, 2, 30, false);
  Enter();
  panel_->TogglePanel(Panel::Sadok);
  Script("tap PlayerPanel/panelsArea/panelSadok/sadokWrap/Content/Row0\n"
         "expect-active PlayerPanel/panelsArea/panelSadok/ConfirmWindow\n"
         "tap PlayerPanel/panelsArea/panelSadok/ConfirmWindow/bg_layer/bg_panel/btnConfirmYes\n"
         "expect-hidden PlayerPanel/panelsArea/panelSadok/ConfirmWindow\n");
  EXPECT_EQ(panel_->SelectedSadokItemId, 8);  // the newest fish is the top row
  const Sadok& sadok = *user.UserSadok;
  ASSERT_EQ(sadok.aItems.size(), 1u);
  EXPECT_EQ(sadok.aItems[0].Id, 7);
  EXPECT_EQ(sadok.FishCount, 1);
  EXPECT_EQ(sadok.FishLenghtSum, 20);
  EXPECT_EQ(user.UserStatistics->iTotalFishReleased, c.releasedBefore + 1);
  // Starting from 1 coin shows that the prize is added to the money and does not replace it.
  EXPECT_EQ(user.UserMoney, 1 + c.paid);
  // The big message belongs to the prize; an ordinary release must not open it.
  EXPECT_EQ(Shown("panelBigMessage"), c.paid > 0);
  // The badge on the keepnet button has to follow the release, so it is compared with the fullness
  // worked out afterwards.
  EXPECT_EQ(TextAt("panelBottomIcons/btnSadok/Text"), std::to_string(StaticUtils::GetSadokFullness()) + "%");
  EXPECT_EQ(Played("Water2"), 1);
  EXPECT_EQ(ConfigManager::ReadFromFile().UserSadok->aItems.size(), 1u);
}

// The tenth release pays 1 coin times the rate, the fiftieth 5 times the rate, so a rate of 2
// gives 10. The last two cases pay nothing: after 10 the next release is the eleventh and no
// milestone, and in the other the prize for 50 is already recorded.
INSTANTIATE_TEST_SUITE_P(Milestones, Release,
                         testing::Values(ReleaseCase{9, 0, 1, 1}, ReleaseCase{9, 0, 3, 3}, ReleaseCase{49, 10, 2, 10},
                                         ReleaseCase{10, 10, 1, 0}, ReleaseCase{49, 50, 1, 0}),
                         [](const auto& info) {
                           // The cases have no name of their own, so the test's name is put
                           // together from the three inputs.
                           return qmtest::CaseName("released", info.param.releasedBefore, "prize",
                                                   info.param.prizeBefore, "rates", info.param.rates);
                         });

// Lengths whose float sum, released newest first, falls below zero by plain
// subtraction: the keepnet released empty holds 0 exactly, and the next
// start takes the record as saved.
TEST_F(PanelScene, ReleasingTheKeepnetEmptyLeavesExactlyZeroAndSurvivesARestart) {
  Keep(1, 1, 41.6f, false);
  Keep(2, 2, 24.3f, false);
  Keep(3, 3, 11.3f, false);
  Enter();
  for (int fish = 0; fish < 3; ++fish) {
    panel_->TogglePanel(Panel::Sadok);
    Script("tap PlayerPanel/panelsArea/panelSadok/sadokWrap/Content/Row0\n"
           "tap PlayerPanel/panelsArea/panelSadok/ConfirmWindow/bg_layer/bg_panel/btnConfirmYes\n");
    // Checked after each release, because the sum must not dip below zero on the way either, not
    // only at the end.
    EXPECT_GE(GameManager::gUserData.UserSadok->FishLenghtSum, 0) << fish;
    // TogglePanel closes a panel that is open. If the keepnet is still showing after a release, it
    // is closed here, so that the call at the top of the next round opens it.
    if (Shown("panelsArea/panelSadok")) panel_->TogglePanel(Panel::Sadok);
  }
  const Sadok& sadok = *GameManager::gUserData.UserSadok;
  EXPECT_TRUE(sadok.aItems.empty());
  EXPECT_EQ(sadok.FishCount, 0);
  EXPECT_EQ(sadok.FishLenghtSum, 0.0f);
  const std::string live = ConfigManager::ZipData(GameManager::gUserData);
  // The log is emptied just before loading, so a complaint found below can only come from reading
  // the saved record.
  engine::Log::Clear();
  // Both sides are packed by the same function. Equal results mean the file holds what is in
  // memory and loading changed nothing.
  EXPECT_EQ(ConfigManager::ZipData(ConfigManager::LoadOrCreateConfig()), live);
  EXPECT_FALSE(engine::Log::Contains("cannot be read"));
  EXPECT_FALSE(engine::Log::Contains("repaired"));
}

TEST_F(PanelScene, ReleasingAtHomeOnlyLogsTheRefusal) {
  Keep(7, 1, 20, false);
  Enter("3_Home");
  panel_->TogglePanel(Panel::Sadok);
  Script("tap PlayerPanel/panelsArea/panelSadok/sadokWrap/Content/Row0\n"
         "tap PlayerPanel/panelsArea/panelSadok/ConfirmWindow/bg_layer/bg_panel/btnConfirmYes\n"
         "expect-active PlayerPanel/panelsArea/panelSadok/ConfirmWindow\n"
         "expect-hidden PlayerPanel/messageBg\n");
  // The refusal goes to the front of the message list while the toast stays hidden and the
  // question stays open.
  EXPECT_EQ(GameManager::glMessage.front().Text, T("MSG_CANNOT_RELEASE_FISH"));
  EXPECT_EQ(GameManager::gUserData.UserSadok->aItems.size(), 1u);
}

TEST_F(PanelScene, ReleasingAFishThatIsGoneChangesNothing) {
  Keep(7, 1, 20, false);
  // Nine is chosen with care: if the missing fish were counted, the total would reach 10 and the
  // first milestone would be paid. The unchanged total and the prize of 0 rule out both.
  GameManager::gUserData.UserStatistics->iTotalFishReleased = 9;
  Enter();
  panel_->TogglePanel(Panel::Sadok);
  Script("tap PlayerPanel/panelsArea/panelSadok/sadokWrap/Content/Row0\n");
  GameManager::gUserData.UserSadok->aItems.clear();  // kept elsewhere in the meantime
  GameManager::gUserData.UserSadok->FishCount = 0;
  GameManager::gUserData.UserSadok->FishLenghtSum = 0;
  // Called directly, with the id still selected from the tap on the row. The window must close
  // even though there is nothing left to release.
  panel_->ReleaseFish();
  EXPECT_EQ(GameManager::gUserData.UserStatistics->iTotalFishReleased, 9);
  EXPECT_EQ(GameManager::gUserData.UserSadok->FishCount, 0);
  EXPECT_EQ(GameManager::gUserData.UserPrizeRelease, 0);
  EXPECT_FALSE(Shown("panelsArea/panelSadok/ConfirmWindow"));
}

// ---- tasks

TEST_F(PanelScene, TasksListOldestFirstWithTheRotanReelAsPrize) {
  // The list has its newest task in front, and the page walks it from the back: the second entry
  // becomes Row0 with the number 1.
  auto& quests = GameManager::gUserData.UserQuest.value();
  quests.push_back({5, 3, 1, 0, 4, 90});    // newest: base 5, the rotan task
  quests.push_back({3, 2, 2, 30, 2, 40});  // oldest, with a minimum length, done
  Enter();
  panel_->TogglePanel(Panel::Quest);
  const std::string rows = "panelsArea/panelPersona/oPersonQuest/questsWrap/Content/";
  EXPECT_FALSE(Shown("panelsArea/panelPersona/oPersonQuest/txtNoActiveQuest"));
  EXPECT_EQ(TextAt(rows + "Row0/Num"), "#1");
  const std::string first = TextAt(rows + "Row0/Target");
  // Position 0 means that the text opens with the name of the place; the target sentence may stand
  // anywhere after it, so that is only searched for.
  EXPECT_EQ(first.find(T("LOCATION_NAME_3")), 0u);
  EXPECT_NE(first.find(FillPlaceholders(T("LBL_QUEST_TARGET_4"), {{"{1}", T(FD::FishArray.ById(2).Name.c_str())},
                                                                 {"{2}", StaticUtils::PrintLength(30)},
                                                                 {"{3}", "2"},
                                                                 {"{4}", "2"}})),
            std::string::npos);
  EXPECT_EQ(TextAt(rows + "Row0/Status"), T("LBL_QUEST_COMPLETED"));
  const std::string second = TextAt(rows + "Row1/Target");
  EXPECT_NE(second.find(FillPlaceholders(T("LBL_QUEST_PRIZE_1"), {{"{1}", T(ReelData::ReelArray.ById(5).Name.c_str())}})),
            std::string::npos)
      << second;
  EXPECT_EQ(TextAt(rows + "Row1/Status"), T("LBL_QUEST_INPROGRESS"));
}

// ---- tournaments

class Tournaments : public PanelScene {
 protected:
  Tournaments() {
    // Three different species make the offers known in advance and let a test tell by the fish
    // which offer it sees. Level 7 goes with the fee of 14 that the tests below count on.
    FishingBaseController::FishIdTourBiggest = 1;
    FishingBaseController::FishIdTourWeight = 2;
    FishingBaseController::FishIdTourCount = 3;
    GameManager::gUserData.UserLevel = 7;
    GameManager::gUserData.UserCurrentBase = 3;
    // Comes after UserCurrentBase is set, since it loads the place the record names at that
    // moment.
    LocationsData::LoadCurrentLocation();
  }
  ~Tournaments() override {
    // These are static and outlive the test, so they go back to 0; otherwise the next test would
    // start with this one's offers.
    FishingBaseController::FishIdTourBiggest = FishingBaseController::FishIdTourWeight =
        FishingBaseController::FishIdTourCount = 0;
  }
  // Enters the scene as well, so a test sets the user's money and stay before it calls this.
  void OpenPage() {
    Enter();
    Script("tap PlayerPanel/panelBottomIcons/btnPersona\n"
           "tap PlayerPanel/panelsArea/panelPersona/btnPersonaTournament\n");
  }
  std::string Message() { return TextAt(std::string(kTour) + "oTourMessage/txtTourMessage"); }
};

TEST_F(Tournaments, TheConfirmationStatesTheFeeAndThePrize) {
  OpenPage();
  EXPECT_EQ(TextAt(std::string(kTour) + "oTourAvailListPanel/txtTour2Name"),
            FillPlaceholders(T("TOURNAMENT_RULE_TOTAL_WEIGHT"), {{"{1}", T(FD::FishArray.ById(2).Name.c_str())}}));
  Script("tap PlayerPanel/panelsArea/panelPersona/oPersonToutnament/oTourAvailListPanel/btnTourJoin2\n");
  EXPECT_EQ(panel_->_selectedTour, 2);
  // The prize is twice the fee: 14 coins to enter and 28 to win.
  EXPECT_NE(Message().find(FillPlaceholders(T("TOURNAMENT_RULES"), {{"{1}", "14 " + T("CNT_COIN_2")},
                                                                     {"{2}", "28 " + T("CNT_COIN_2")}})),
            std::string::npos)
      << Message();
  // Joining and leaving share one window, so the button of the other question must be hidden;
  // otherwise a tap could answer the wrong one.
  EXPECT_TRUE(Shown(std::string(kTour) + "oTourMessage/btnTourConfirmMessage"));
  EXPECT_FALSE(Shown(std::string(kTour) + "oTourMessage/btnYesCancelTour"));
}

struct JoinCase {
  const char* name;
  std::int64_t stay;  // seconds of paid stay at the base
  float money;
  const char* refusal;  // nullptr: joined
};

class Join : public Tournaments, public testing::WithParamInterface<JoinCase> {};

TEST_P(Join, TwoRefusalsThenTheFeeIsTaken) {
  const JoinCase& c = GetParam();
  // The list counts from 0 and the bases from 1, so index 2 is the stay at base 3, the current
  // one.
  GameManager::gUserData.UserTripEndTimeList[2] = c.stay;
  GameManager::gUserData.UserMoney = c.money;
  OpenPage();
  Script("tap PlayerPanel/panelsArea/panelPersona/oPersonToutnament/oTourAvailListPanel/btnTourJoin1\n"
         "tap PlayerPanel/panelsArea/panelPersona/oPersonToutnament/oTourMessage/btnTourConfirmMessage\n");
  if (c.refusal != nullptr) {
    // A refusal replaces the text in the same window and takes away both answers, so the fee
    // cannot be confirmed again from there. The money stays as it was.
    EXPECT_EQ(Message(), T(c.refusal));
    EXPECT_FALSE(StaticUtils::IsTournamentRunning());
    EXPECT_TRUE(Shown(std::string(kTour) + "oTourMessage"));
    EXPECT_FALSE(Shown(std::string(kTour) + "oTourMessage/btnTourConfirmMessage"));
    EXPECT_FALSE(Shown(std::string(kTour) + "oTourMessage/btnTourCancelMessage"));
    EXPECT_EQ(GameManager::gUserData.UserMoney, c.money);
    return;
  }
  EXPECT_TRUE(StaticUtils::IsTournamentRunning());
  EXPECT_EQ(GameManager::gUserData.currentTour->TourType, 1);
  EXPECT_EQ(GameManager::gUserData.UserMoney, c.money - 14);
  EXPECT_FALSE(Shown(std::string(kTour) + "oTourMessage"));
  EXPECT_TRUE(Shown(std::string(kTour) + "oTourCurrentPanel"));
  EXPECT_FALSE(Shown(std::string(kTour) + "oTourAvailListPanel"));
}

constexpr std::int64_t kHour = 258;  // just above one game hour of real seconds

// 4 * 258 = 1032 seconds of stay are too few and 5 * 258 = 1290 are enough. A stay of 0 means that
// none is counted, not that it has run out. For the fee, 13.9 is refused and exactly 14 is
// accepted, which leaves 0.
INSTANTIATE_TEST_SUITE_P(
    Joins, Join,
    testing::Values(JoinCase{"four_hours_left", 4 * kHour, 100, "TOURNAMENT_TRIP_END"},
                    JoinCase{"five_hours_left", 5 * kHour, 100, nullptr},
                    JoinCase{"no_stay_counting", 0, 100, nullptr},
                    JoinCase{"short_of_money", 0, 13.9f, "TOURNAMENT_NO_MONEY"},
                    JoinCase{"exactly_the_fee", 0, 14, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tournaments, AfterARefusalTheCloseButtonClosesAndAJoinButtonOpensAFreshConfirmation) {
  GameManager::gUserData.UserMoney = 0;
  OpenPage();
  // Ends in a slash for the buttons inside; the expect-hidden step cuts that last character off to
  // name the window itself.
  const std::string window = std::string("PlayerPanel/") + kTour + "oTourMessage/";
  Script("tap PlayerPanel/panelsArea/panelPersona/oPersonToutnament/oTourAvailListPanel/btnTourJoin3\n"
         "tap " + window + "btnTourConfirmMessage\n"
         "tap " + window + "btnTourCloseMessage\n"
         "expect-hidden " + window.substr(0, window.size() - 1) + "\n"
         "tap PlayerPanel/panelsArea/panelPersona/oPersonToutnament/oTourAvailListPanel/btnTourJoin3\n"
         "expect-active " + window + "btnTourConfirmMessage\n");
  EXPECT_EQ(panel_->_selectedTour, 3);
}

TEST_F(Tournaments, LeavingCountsATournamentReturnsNoMoneyAndDrawsNewOffers) {
  GameManager::gUserData.UserMoney = 100;
  OpenPage();
  // Takes the place of the tap on the offer and its confirmation, which other tests cover.
  panel_->_selectedTour = 1;
  panel_->JoinTournament();
  ASSERT_TRUE(StaticUtils::IsTournamentRunning());
  // Cleared after joining, so that a species found at the end can only come from the draw made on
  // leaving.
  FishingBaseController::FishIdTourBiggest = FishingBaseController::FishIdTourWeight =
      FishingBaseController::FishIdTourCount = 0;
  const std::string current = std::string("PlayerPanel/") + kTour + "oTourCurrentPanel/";
  Script("tap " + current + "btnCancelTour\n"
         "expect-active PlayerPanel/" + kTour + "oTourMessage/btnYesCancelTour\n"
         "tap PlayerPanel/" + kTour + "oTourMessage/btnYesCancelTour\n");
  const ConfigData& user = GameManager::gUserData;
  EXPECT_FALSE(StaticUtils::IsTournamentRunning());
  EXPECT_EQ(user.TourTotal, 1);
  EXPECT_EQ(user.TourWin, 0);
  // The fee of 14 stays paid: 100 - 14 = 86.
  EXPECT_EQ(user.UserMoney, 86);
  EXPECT_NE(FishingBaseController::FishIdTourBiggest, 0);
  EXPECT_TRUE(Shown(std::string(kTour) + "oTourAvailListPanel"));
  EXPECT_FALSE(Shown(std::string(kTour) + "oTourMessage"));
  EXPECT_EQ(TextAt(std::string(kTour) + "lblTourStat"),
            FillPlaceholders(T("TOURNAMENTS_STAT"), {{"{1}", "1"}, {"{2}", "0"}, {"{3}", "0"}}));
}

}  // namespace
