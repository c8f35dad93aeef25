/*
 * Covers a tournament from joining to its standings: drawing bot names, charging the fee, telling
 * the time left, ranking five members into the panel's rows, and the bot factor by length.
 * GenerateTournament charges the fee and saves the result, while StartTour sets up a record with
 * known names for tests that need fixed rows. Both leave the record in User().currentTour, which
 * the time and standings calls read, so tests edit it in place and then call. The random generator
 * is shared state too, hence the fixed seeds.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/FishingBaseController.h"
#include "catalogs/FD.h"
#include "engine/Ui.h"
#include "persistence/ConfigManager.h"
#include "rules/GameRandom.h"
#include "rules/Tournament.h"
#include "shell/GameManager.h"
#include "support/FakePlayerPanel.h"
#include "support/FreshUserData.h"
#include "support/HeadlessEngine.h"
#include "support/JoinedTournament.h"

namespace {

// Bot1 and Bot3 must get their names from this set, Bot2 and Bot4 from kFemale.
const std::set<std::string> kMale{"James", "John", "Michael", "David", "Robert",
                                  "William", "Daniel", "Thomas", "Andrew", "Christopher"};
const std::set<std::string> kFemale{"Emily", "Jessica", "Sarah", "Ashley", "Amanda",
                                    "Elizabeth", "Emma", "Samantha", "Lauren", "Nicole"};

// Members are built before the constructor body runs, so seed 21 is set after engine_ and onOffer_
// exist, and numbers drawn while building them cannot shift a test's results.
class TournamentTest : public FreshUserData {
 protected:
  TournamentTest() { StaticUtils::UseRandomSeed(21); }

  // Returns a reference to the live record in User().currentTour, so a test can change it in
  // place; the reference must not be used after currentTour.reset(). The four names go to Bot1 to
  // Bot4 in that order.
  static CurrentTour& StartTour(int type) {
    return qmtest::JoinTournament(type, FD::SHCUKA, 14400, {"Ivan", {"James", "Emily", "John", "Sarah"}});
  }

  qmtest::HeadlessEngine engine_;
  // The species are listed in the order of tournament kinds 1, 2 and 3.
  qmtest::TournamentsOnOffer onOffer_{FD::SHCUKA, FD::KARP, FD::OKUN};
};

// --- names ---

TEST(TwoRandomNames, TakesTwoDifferentTrimmedNonEmptyEntries) {
  struct Case {
    const char* csv;
    std::set<std::string> names;
  };
  // Entries are trimmed and empty ones dropped before the draw, while the space inside Anna Maria
  // stays. The no-break literal is split because a hex escape takes in the hex digits that follow
  // it, and the A of Anna is one.
  const Case cases[] = {
      {"Anna,Bob,Carl", {"Anna", "Bob", "Carl"}},
      {"  Anna , ,Bob,,\tCarl  ,", {"Anna", "Bob", "Carl"}},
      {"Anna,Bob", {"Anna", "Bob"}},
      {",,Anna Maria , Bob", {"Anna Maria", "Bob"}},
      // No-break and ideographic spaces are white space too.
      {"\xC2\xA0" "Anna\xC2\xA0,\xE3\x80\x80\xE3\x82\xA2\xE3\x83\xB3\xE3\x83\x8A", {"Anna", "\xE3\x82\xA2\xE3\x83\xB3\xE3\x83\x8A"}},
      {"Same,Same", {"Same"}},  // two entries of one name: both positions read it
  };
  StaticUtils::UseRandomSeed(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.csv);
    std::set<std::string> firsts, seconds;
    // The fixed seed makes these 200 draws the same in each run, and they are enough for each name
    // to turn up in both positions.
    for (int i = 0; i < 200; ++i) {
      const auto two = StaticUtils::GetTwoRandomNames(c.csv);
      EXPECT_TRUE(c.names.count(two[0])) << two[0];
      EXPECT_TRUE(c.names.count(two[1])) << two[1];
      // The two picks differ in position, not necessarily in text, so Same,Same may return one
      // name twice.
      if (c.names.size() > 1) {
        EXPECT_NE(two[0], two[1]);
      }
      firsts.insert(two[0]);
      seconds.insert(two[1]);
    }
    // Every name can come first and second.
    EXPECT_EQ(firsts, c.names);
    EXPECT_EQ(seconds, c.names);
  }
}

// Names are counted after trimming and dropping empties: " , ,Anna," has four parts but just one
// name.
TEST(TwoRandomNames, FewerThanTwoNamesIsAFault) {
  for (const char* csv : {"", "Anna", " , ,Anna,", ",,,"}) {
    EXPECT_THROW(StaticUtils::GetTwoRandomNames(csv), std::invalid_argument) << csv;
  }
}

TEST(TwoRandomNames, DrawsFromTheGamesGenerator) {
  StaticUtils::UseRandomSeed(8);
  const auto a = StaticUtils::GetTwoRandomNames("A,B,C,D,E,F,G,H");
  // Setting seed 8 again rewinds the shared generator, so an equal pair shows that the names are
  // drawn from it.
  StaticUtils::UseRandomSeed(8);
  EXPECT_EQ(StaticUtils::GetTwoRandomNames("A,B,C,D,E,F,G,H"), a);
}

// --- joining ---

TEST_F(TournamentTest, JoiningChargesTheFeeAndStartsAFullTournament) {
  // A level 7 player pays 14, twice the level, so 100 falls to 86. The base and nickname set here
  // must reappear in the record as BaseId and Player.Name.
  User().UserLevel = 7;
  User().UserMoney = 100;
  User().UserCurrentBase = 3;
  User().UserNickname = "Ivan";
  StaticUtils::GenerateTournament(2);

  ASSERT_TRUE(User().currentTour.has_value());
  const CurrentTour& t = *User().currentTour;
  EXPECT_EQ(t.EndTime, 14400);
  EXPECT_EQ(t.Fee, 14);
  EXPECT_FLOAT_EQ(User().UserMoney, 86);
  EXPECT_EQ(t.TourType, 2);
  EXPECT_EQ(t.BaseId, 3);
  EXPECT_EQ(t.FishId, FD::KARP);
  EXPECT_EQ(t.Player.Name, "Ivan");
  EXPECT_TRUE(kMale.count(t.Bot1.Name)) << t.Bot1.Name;
  EXPECT_TRUE(kFemale.count(t.Bot2.Name)) << t.Bot2.Name;
  EXPECT_TRUE(kMale.count(t.Bot3.Name)) << t.Bot3.Name;
  EXPECT_TRUE(kFemale.count(t.Bot4.Name)) << t.Bot4.Name;
  // Bot1 and Bot3 share one list of names, Bot2 and Bot4 the other, so two separate draws could
  // clash.
  EXPECT_NE(t.Bot1.Name, t.Bot3.Name);
  EXPECT_NE(t.Bot2.Name, t.Bot4.Name);
  for (const TourMember* m : {&t.Player, &t.Bot1, &t.Bot2, &t.Bot3, &t.Bot4}) {
    EXPECT_EQ(m->Cnt, 0);
    EXPECT_EQ(m->Wht, 0);
  }
  EXPECT_TRUE(StaticUtils::IsTournamentRunning());

  // Saved with the fee paid, and the bots' schedules drawn.
  const ConfigData saved = ConfigManager::ReadFromFile();
  ASSERT_TRUE(saved.currentTour.has_value());
  EXPECT_EQ(saved.currentTour->FishId, FD::KARP);
  EXPECT_FLOAT_EQ(saved.UserMoney, 86);
  EXPECT_TRUE(FishingBaseController::Bot1BiteTimes.has_value());
  EXPECT_TRUE(FishingBaseController::Bot4BiteTimes.has_value());
}

// Kinds 0 and 9 are accepted as well: they take the species of kind 3 but keep their own number in
// TourType.
TEST_F(TournamentTest, TheKindChoosesTheSpeciesOnOffer) {
  const std::pair<int, int> cases[] = {{1, FD::SHCUKA}, {2, FD::KARP}, {3, FD::OKUN}, {0, FD::OKUN}, {9, FD::OKUN}};
  for (auto [type, fish] : cases) {
    StaticUtils::GenerateTournament(type);
    EXPECT_EQ(User().currentTour->FishId, fish) << type;
    EXPECT_EQ(User().currentTour->TourType, type);
  }
}

// The old player's weight of 5000 must not carry over. The empty nickname is stored as it is; a
// replacement text appears later, when the standings are printed.
TEST_F(TournamentTest, ANewTournamentReplacesTheRunningOneAndKeepsAnEmptyNickname) {
  StartTour(1).Player.Wht = 5000;
  User().UserNickname = "";
  User().UserMoney = 2;
  StaticUtils::GenerateTournament(3);
  EXPECT_EQ(User().currentTour->Player.Name, "");
  EXPECT_EQ(User().currentTour->Player.Wht, 0);
  EXPECT_EQ(User().currentTour->TourType, 3);
  EXPECT_FLOAT_EQ(User().UserMoney, 0);  // level 1: a fee of 2
}

// A record alone is not enough: FishId 0 stands for no species, and the tournament then counts as
// not running.
TEST_F(TournamentTest, RunsOnlyWithARecordAndASpecies) {
  User().currentTour.reset();
  EXPECT_FALSE(StaticUtils::IsTournamentRunning());
  StartTour(1).FishId = 0;
  EXPECT_FALSE(StaticUtils::IsTournamentRunning());
  User().currentTour->FishId = FD::SOM;
  EXPECT_TRUE(StaticUtils::IsTournamentRunning());
}

// --- time left ---

TEST_F(TournamentTest, TimeLeftIsInRealMinutesAndSeconds) {
  struct Case {
    std::int64_t endTime;
    const char* text;
  };
  // The result is cut, not rounded: 14400 / 14 is about 1028.6, shown as 1028 seconds or 17 min 8
  // sec, and 840 comes to just under 60, shown as 59. An end time below zero reads as zero.
  const Case cases[] = {
      {14400, "Time remaining: 17 min 8 sec"},
      // The factor lies just below 1/14: 14 game seconds are not yet one real second.
      {14, "Time remaining: 0 min 0 sec"},
      {15, "Time remaining: 0 min 1 sec"},
      {28, "Time remaining: 0 min 1 sec"},
      {840, "Time remaining: 0 min 59 sec"},
      {841, "Time remaining: 1 min 0 sec"},
      {0, "Time remaining: 0 min 0 sec"},
      {-5, "Time remaining: 0 min 0 sec"},
      {-100000, "Time remaining: 0 min 0 sec"},
  };
  CurrentTour& tour = StartTour(1);
  for (const Case& c : cases) {
    tour.EndTime = c.endTime;
    EXPECT_EQ(StaticUtils::GetTournamentTimeLeftString(), c.text) << c.endTime;
  }
}

// The two states that make IsTournamentRunning false throw here, so a caller has to ask it first.
TEST_F(TournamentTest, TimeLeftWithoutATournamentIsAFault) {
  User().currentTour.reset();
  EXPECT_THROW(StaticUtils::GetTournamentTimeLeftString(), std::logic_error);
  StartTour(1).FishId = 0;
  EXPECT_THROW(StaticUtils::GetTournamentTimeLeftString(), std::logic_error);
}

// --- standings ---

struct Standing {
  std::string text;
  bool bold;
};

// EXPECT_EQ on vectors of rows needs this operator.
bool operator==(const Standing& a, const Standing& b) { return a.text == b.text && a.bold == b.bold; }
// GoogleTest finds PrintTo by argument-dependent lookup, so a failed comparison shows the rows as
// text instead of raw bytes.
void PrintTo(const Standing& s, std::ostream* os) { *os << '"' << s.text << '"' << (s.bold ? " bold" : ""); }

// The panel's tournament tab: five label pairs, each label holding a stale text.
class TourTab {
 public:
  // PrintTourMembers takes no panel argument, so a test has to construct a TourTab first and keep
  // it alive during the call. The labels are created in the engine and held here by pointer, so
  // the engine must outlive the tab.
  explicit TourTab(qmtest::HeadlessEngine& headless) {
    for (size_t i = 0; i < 5; ++i) {
      plain[i] = &headless.Engine().CreateObject("Row").AddComponent<engine::Label>("stale");
      rtl[i] = &headless.Engine().CreateObject("RowPro").AddComponent<engine::Label>("stale");
    }
    // The panel's fields count rows from 1 and the arrays from 0, so plain[0] and rtl[0] are row
    // 1.
    panel.txtRow1 = plain[0];
    panel.txtRow1Pro = rtl[0];
    panel.txtRow2 = plain[1];
    panel.txtRow2Pro = rtl[1];
    panel.txtRow3 = plain[2];
    panel.txtRow3Pro = rtl[2];
    panel.txtRow4 = plain[3];
    panel.txtRow4Pro = rtl[3];
    panel.txtRow5 = plain[4];
    panel.txtRow5Pro = rtl[4];
  }

  // The rows as the plain labels show them; the right-to-left twins are untouched.
  std::vector<Standing> Rows() const {
    std::vector<Standing> rows;
    for (size_t i = 0; i < 5; ++i) {
      // Fails once a twin has been written, so the right-to-left test reads the labels itself
      // instead of calling Rows().
      EXPECT_EQ(rtl[i]->text, "stale") << i;
      // With the font limited to these two, a row that is not bold is known to use the default
      // font.
      EXPECT_TRUE(plain[i]->font == GameManager::fontDefault || plain[i]->font == GameManager::fontDefaultBold);
      rows.push_back({plain[i]->text, plain[i]->font == GameManager::fontDefaultBold});
    }
    return rows;
  }

  FakePlayerPanel panel;
  engine::Label* plain[5];
  engine::Label* rtl[5];
};

// The five members all stand at zero, so this shows the order that ties fall back to: the player,
// then Bot1 to Bot4.
TEST_F(TournamentTest, AtTheStartTheRowsReadPlayerThenTheBotsInOrder) {
  TourTab tab(engine_);
  StartTour(2);
  StaticUtils::PrintTourMembers();
  EXPECT_EQ(tab.Rows(), (std::vector<Standing>{{"1. Ivan — 0 gr. / 0 pcs", true},
                                               {"2. James — 0 gr. / 0 pcs", false},
                                               {"3. Emily — 0 gr. / 0 pcs", false},
                                               {"4. John — 0 gr. / 0 pcs", false},
                                               {"5. Sarah — 0 gr. / 0 pcs", false}}));
}

// The count does not break a tie: at 1250 each, the player with 2 fish stands above John with 3.
// James and Sarah tie at 850 and keep their bot order. Weights of 1000 and more switch from grams
// to kilograms.
TEST_F(TournamentTest, TotalWeightRanksByWeightWithThePlayerFirstOnATie) {
  TourTab tab(engine_);
  CurrentTour& t = StartTour(2);
  t.Bot3.Wht = 1250;
  t.Bot3.Cnt = 3;
  t.Player.Wht = 1250;
  t.Player.Cnt = 2;
  t.Bot1.Wht = 850;
  t.Bot1.Cnt = 9;
  t.Bot4.Wht = 850;
  t.Bot4.Cnt = 1;
  StaticUtils::PrintTourMembers();
  EXPECT_EQ(tab.Rows(), (std::vector<Standing>{{"1. Ivan — 1.25 kg / 2 pcs", true},
                                               {"2. John — 1.25 kg / 3 pcs", false},
                                               {"3. James — 850 gr. / 9 pcs", false},
                                               {"4. Sarah — 850 gr. / 1 pcs", false},
                                               {"5. Emily — 0 gr. / 0 pcs", false}}));
}

// Ranking uses the stored weight, not the printed one: 3000 and 2999 both read 6.61 lb, yet Emily
// leads by one gram. The player's 40 fish change neither the place nor the text.
TEST_F(TournamentTest, BiggestFishRanksByWeightAndShowsNoCount) {
  TourTab tab(engine_);
  CurrentTour& t = StartTour(1);
  t.Bot2.Wht = 3000;
  t.Player.Wht = 2999;
  t.Player.Cnt = 40;
  User().UserMetricSystem = false;
  StaticUtils::PrintTourMembers();
  EXPECT_EQ(tab.Rows(), (std::vector<Standing>{{"1. Emily — 6.61 lb", false},
                                               {"2. Ivan — 6.61 lb", true},
                                               {"3. James — 0 oz", false},
                                               {"4. John — 0 oz", false},
                                               {"5. Sarah — 0 oz", false}}));
}

// The player and Sarah tie at 4 and the player goes first. The replacement for an empty name is
// made for the printed row.
TEST_F(TournamentTest, FishCountRanksByCountAndAnEmptyNicknameReadsThisIsYou) {
  TourTab tab(engine_);
  CurrentTour& t = StartTour(3);
  t.Player.Name = "";
  t.Player.Cnt = 4;
  t.Bot4.Cnt = 4;
  t.Bot1.Cnt = 7;
  t.Bot1.Wht = 100000;  // weight does not count here
  StaticUtils::PrintTourMembers();
  EXPECT_EQ(tab.Rows(), (std::vector<Standing>{{"1. James — 7 pcs", false},
                                               {"2. This is you — 4 pcs", true},
                                               {"3. Sarah — 4 pcs", false},
                                               {"4. Emily — 0 pcs", false},
                                               {"5. John — 0 pcs", false}}));
}

// Unlike the player's, a bot's empty name gets no replacement, which leaves two spaces after the
// number. With the counts tied at zero, Bot2 is in the third row, index 2.
TEST_F(TournamentTest, ABotWithAnEmptyNameStaysEmpty) {
  TourTab tab(engine_);
  StartTour(3).Bot2.Name = "";
  StaticUtils::PrintTourMembers();
  EXPECT_EQ(tab.plain[2]->text, "3.  — 0 pcs");
}

// Kind 7 has no ranking rule, so Bot4 stays last despite its 900, and a row holds just its number.
// The player's row is still bold.
TEST_F(TournamentTest, AnUnknownKindLeavesTheOrderAndEmptyRows) {
  TourTab tab(engine_);
  CurrentTour& t = StartTour(7);
  t.Bot4.Wht = 900;
  t.Bot4.Cnt = 9;
  StaticUtils::PrintTourMembers();
  EXPECT_EQ(tab.Rows(), (std::vector<Standing>{
                            {"1. ", true}, {"2. ", false}, {"3. ", false}, {"4. ", false}, {"5. ", false}}));
}

TEST_F(TournamentTest, RightToLeftLanguagesWriteEachRowsTwin) {
  TourTab tab(engine_);
  User().UserLanguage = "AR";
  StartTour(3).Bot1.Cnt = 2;
  StaticUtils::PrintTourMembers();
  // The plain labels must keep their old text here, the reverse of what Rows() checks. Just the
  // three characters of the number, such as "1. ", are compared, not the words after it.
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(tab.plain[i]->text, "stale") << i;
    EXPECT_EQ(tab.rtl[i]->text.substr(0, 3), std::to_string(i + 1) + ". ") << i;
  }
  EXPECT_EQ(tab.rtl[0]->font, GameManager::fontArab);  // the leading bot
  EXPECT_EQ(tab.rtl[1]->font, GameManager::fontArabBold);  // the player
}

// Each call lacks one thing: the first has a tournament but no panel, the second a panel but no
// tournament. Creating the tab before the first call would spoil that case.
TEST_F(TournamentTest, StandingsNeedATournamentAndThePanel) {
  StartTour(1);
  EXPECT_THROW(StaticUtils::PrintTourMembers(), std::logic_error);
  TourTab tab(engine_);
  User().currentTour.reset();
  EXPECT_THROW(StaticUtils::PrintTourMembers(), std::logic_error);
}

// --- bot tuning ---

TEST(BotTuning, FactorByTheSpeciesMaximumLength) {
  // Both limits belong to the middle band: 50 and 200 give 1.04, while 49.9 gives 1.02 and 200.1
  // gives 1.06.
  const std::pair<float, float> cases[] = {{0, 1.02f},   {49.9f, 1.02f}, {50, 1.04f},     {120, 1.04f},
                                           {200, 1.04f}, {200.1f, 1.06f}, {1000, 1.06f}};
  for (auto [length, factor] : cases) EXPECT_EQ(TourBotTuning::GetBiggestAfterMaxK(length), factor) << length;
}

}  // namespace
