// The base screen walked as a player would: a new player's first visit, the
// task dialog, the announcement panel and the cloud buttons.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BaseFixture.h"
#include "base/HomeController.h"
#include "catalogs/FD.h"
#include "catalogs/ReelData.h"
#include "rules/Quests.h"
#include "rules/UnitLabels.h"
#include "shell/ui/FollowPath.h"
#include "text/FillPlaceholders.h"
#include "text/TranslateNumbers.h"
#include "support/CaseNames.h"

namespace {

using qmtest::BaseScreenTest;
// The key is looked up at the moment of the call, so an expected text built after a language
// change comes out in the new language.
const std::string& T(std::string_view key) { return GameManager::GetTranslate(key); }

// Adds nothing to the fixture: the record is used just as Launch() leaves it, with the tutorial
// still on.
class NewPlayerAtTheBase : public BaseScreenTest {};

// One continuous session: each script starts from the screen the one before it left open, so the
// steps depend on their order.
TEST_F(NewPlayerAtTheBase, FirstVisitTheHandTheMessageTheHelpAndAKitchenWithoutFish) {
  Launch();
  // The hand and the first message checked below belong to the tutorial, so the walk stops here if
  // a fresh record does not start in it.
  ASSERT_TRUE(GameManager::gUserData.UserTutorial);
  Open("2_FishingBase");
  // The date is read while the script is put together, before its one-second wait, so the label
  // has to read the same after that second.
  auto result = Run(
      "wait 1\n"
      "expect-active FishingBase/panelLeft/oTutHandGoFish\n"
      "expect-active FishingBase/panelMessage\n" +
      Says("FishingBase/panelMessage/labelMessage", "MSG_TUTORIAL_START") +
      "expect-text FishingBase/panelTop/labelDateTime \"" + GameManager::GetGameTime(true, false) + "\"\n");
  ASSERT_TRUE(result.ok) << result.message;
  // Both sides of the date check come from GetGameTime, and an empty result would match an empty
  // label. This rules that out.
  EXPECT_FALSE(GameManager::GetGameTime(true, false).empty());
  EXPECT_EQ(At("FishingBase/oDarkness")->GetComponent<engine::Image>()->color.a, 0);  // no darkness in the tutorial
  EXPECT_FALSE(Shown("FishingBase/panelLeft/oTutHandGoMarket"));
  EXPECT_FALSE(Shown("FishingBase/panelOffer"));
  // The panels slid in from outside their edges within about half a second.
  EXPECT_TRUE(At("FishingBase/panelLeft")->GetComponent<FollowPath>()->bStart);
  // The left panel is compared by x and the top one by y, the axis each slides along, to within
  // one unit of the end point of its path.
  EXPECT_NEAR(At("FishingBase/panelLeft")->WorldPosition().x, At("FishingBase/pathLeft/To")->WorldPosition().x, 1);
  EXPECT_NEAR(At("FishingBase/panelTop")->WorldPosition().y, At("FishingBase/pathTop/To")->WorldPosition().y, 1);

  // The extra frame lets the base do its per-frame work after the tap, before the queue and the
  // panel are read.
  result = Run("tap FishingBase/panelMessage/btnCloseMessage\nframes 1\n");
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_TRUE(GameManager::glMessage.empty());
  EXPECT_FALSE(Shown("FishingBase/panelMessage"));

  result = Run(
      "tap FishingBase/panelTop/btnHelp\n"
      "expect-active FishingBase/oPanelHints/oPanelMenu\n"
      "tap FishingBase/oPanelHints/oPanelMenu/btnMenuFish\n"
      "expect-active FishingBase/oPanelHints/oScrollInfo\n");
  ASSERT_TRUE(result.ok) << result.message;
  // Opening the help took the tutorial hand away. It is expected back only once the help is closed
  // and about a second has gone by.
  EXPECT_FALSE(Shown("FishingBase/panelLeft/oTutHandGoFish"));
  // The same button is tapped twice on purpose: from an opened topic it leads back to the help's
  // menu, and from the menu it closes the help.
  result = Run("tap FishingBase/oPanelHints/btnCloseHints\nexpect-active FishingBase/oPanelHints/oPanelMenu\ntap FishingBase/oPanelHints/btnCloseHints\n");
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_FALSE(Shown("FishingBase/oPanelHints"));
  // Nothing is tapped here: the hand and the message have to return by themselves within 1.1
  // seconds.
  result = Run("wait 1.1\nexpect-active FishingBase/panelLeft/oTutHandGoFish\nexpect-active FishingBase/panelMessage\n" +
               Says("FishingBase/panelMessage/labelMessage", "MSG_TUTORIAL_START"));
  ASSERT_TRUE(result.ok) << result.message;
  // Going back to the menu and closing the panels queued the hint twice more.
  EXPECT_EQ(GameManager::glMessage.size(), 2u);

  // The half second leaves time for the change of scene. The paths of the next script exist only
  // in the home scene, hence the assertion on its name.
  result = Run("tap FishingBase/panelLeft/btnToHome\nwait 0.5\n");
  ASSERT_TRUE(result.ok) << result.message;
  ASSERT_EQ(Engine().ActiveSceneName(), "3_Home");
  // A new player owns no fish, so asking the kitchen for a soup has to end in the error text and
  // not in a dish.
  result = Run("tap Home/oBtnBG/Buttons/btnToKitchen\ntap Home/panelKitchen/SoupList/soupWrap/btnDoEPower\n"
               "expect-active Home/panelKitchen/oKitchenMessage\n" +
               Says("Home/panelKitchen/oKitchenMessage/Text", "SHOP_CREATE_ERROR"));
  ASSERT_TRUE(result.ok) << result.message;
  // The colour is checked as well as the words, because it is what marks the message as an error.
  EXPECT_EQ(At("Home/panelKitchen/oKitchenMessage/Text")->GetComponent<engine::Label>()->color,
            HomeController::Instance.Get()->myRed);
}

// ---- the task dialog

Quest Offer(int base, int fish, int minLength, int count = 7, int prize = 120) {
  // The default count of 7 and the prize of 120 reach the expected texts of QuestDialog, where 120
  // is written out again; change them together.
  Quest q;
  q.BaseId = base;
  q.TargetFish = fish;
  q.TargetMinLenght = minLength;
  q.TargetCount = count;
  q.PrizeMoney = prize;
  q.Count = 3;  // an offer shows with its count reset
  return q;
}

// One row of the dialog's table: the first fields choose the situation, the rest say what the
// dialog must then show.
struct QuestCase {
  const char* name;
  bool current;       // the base already has an accepted task
  int minLength;
  // True for the special offer, which the test opens by calling the controller directly instead of
  // tapping the task button.
  bool rotan;
  // A function and not a finished string, because the table is built at program start, before an
  // engine or a launched game exists. The test calls it once the dialog is open.
  std::string (*text)(const Quest&);
  // Stands for the cancel button too: the two are expected to appear and go together.
  bool acceptShown;
  bool declineShown;
};

// The catalogue holds a translation key for the fish, not a readable name, so the name goes
// through T as well.
std::string FishName(const Quest& q) { return T(FD::FishArray.ById(q.TargetFish).Name); }
std::string Length(const Quest& q) { return StaticUtils::PrintLength(static_cast<float>(q.TargetMinLenght)); }

// The first four rows cross a new or accepted task with and without a minimum length, and each
// pair has its own text key: a new task with length 0 takes key 1, a new one with 25 takes key 2,
// an accepted one takes key 3 or 4. The last row has a key of its own.
const QuestCase kQuestCases[] = {
    {"new_any_length", false, 0, false,
     [](const Quest& q) {
       // In the texts for a new task the count fills the first slot and the fish the second. The
       // texts for an accepted task number their slots differently.
       return FillPlaceholders(T("LBL_QUEST_TARGET_1"), {{"{1}", std::to_string(q.TargetCount)}, {"{2}", FishName(q)}});
     },
     true, false},
    {"new_min_length", false, 25, false,
     [](const Quest& q) {
       return FillPlaceholders(T("LBL_QUEST_TARGET_2"),
                               {{"{1}", std::to_string(q.TargetCount)}, {"{2}", FishName(q)}, {"{3}", Length(q)}});
     },
     true, false},
    {"current_any_length", true, 0, false,
     [](const Quest& q) {
       // Here the fish comes first, then the progress and the target. The 3 is the Count that
       // Offer() sets, so the default task reads as 3 caught out of 7.
       return FillPlaceholders(T("LBL_QUEST_TARGET_3"),
                               {{"{1}", FishName(q)}, {"{2}", "3"}, {"{3}", std::to_string(q.TargetCount)}});
     },
     false, true},
    {"current_min_length", true, 25, false,
     [](const Quest& q) {
       // With a minimum length the slots shift by one: fish, length, then 3 and 7.
       return FillPlaceholders(
           T("LBL_QUEST_TARGET_4"),
           {{"{1}", FishName(q)}, {"{2}", Length(q)}, {"{3}", "3"}, {"{4}", std::to_string(q.TargetCount)}});
     },
     false, true},
    {"rotan_new", false, 0, true,
     [](const Quest& q) {
       return FillPlaceholders(T("LBL_QUEST_TARGET_1001"),
                               {{"{1}", std::to_string(q.TargetCount)}, {"{2}", FishName(q)}});
     },
     true, false},
};

class QuestDialog : public BaseScreenTest, public testing::WithParamInterface<QuestCase> {};

// Opens the dialog for one row and checks its texts, pictures and buttons. The same Quest object
// is shown by the game and used to build the expected text, so the two cannot drift apart.
TEST_P(QuestDialog, FillsTheTaskThePrizeAndTheButtons) {
  const QuestCase& c = GetParam();
  Launch();
  // The record is changed after Launch(), which creates the manager, and before the scene opens,
  // so the base is set up from the new values.
  GameManager::gUserData.UserTutorial = false;
  const Quest quest = Offer(1, FD::LESHC, c.minLength);
  // The first offer belongs to base 2 and asks for another fish. The player is at base 1, so a
  // dialog that took the first offer instead of the one for this base would fail on the fish name
  // and picture.
  GameManager::QuestList = {Offer(2, FD::OKUN, 0), quest};
  // The matching offer stays in the list, so these rows also show that an accepted task takes
  // precedence over an offer for the same base.
  if (c.current) GameManager::gUserData.UserQuest = std::vector<Quest>{quest};
  Open("2_FishingBase");
  ASSERT_TRUE(Shown("FishingBase/panelLeft/btnQuest"));
  // The task button would open the ordinary dialog, so the special one is asked for by its flag.
  if (c.rotan) {
    Base().ShowNewQuestInfo(true);
  } else {
    ASSERT_TRUE(Run("tap FishingBase/panelLeft/btnQuest\n").ok);
  }
  ASSERT_TRUE(Shown("FishingBase/panelQuest"));
  EXPECT_EQ(TextAt("FishingBase/panelQuest/TargetText"), c.text(quest));
  // The special offer pays with reel 5 whatever PrizeMoney says. The others show the amount
  // followed by the form of the coin word that fits 120, picked from three.
  const std::string prize = c.rotan ? ReelData::GetName(5)
                                    : "120 " + StaticUtils::TranslateNumbers(120, T("CNT_COIN_1"), T("CNT_COIN_2"),
                                                                             T("CNT_COIN_5"));
  EXPECT_EQ(TextAt("FishingBase/panelQuest/PrizeText"), FillPlaceholders(T("LBL_QUEST_PRIZE_1"), {{"{1}", prize}}));
  EXPECT_EQ(At("FishingBase/panelQuest/PrizeImage")->GetComponent<engine::Image>()->sprite,
            c.rotan ? GameManager::GetReelSprite(5) : GameManager::GetSpriteByName("sMoney"));
  EXPECT_EQ(At("FishingBase/panelQuest/FishBg/TargetImage")->GetComponent<engine::Image>()->sprite,
            GameManager::GetFishSprite(FD::LESHC));
  // The title follows the accepted state alone, so the special offer is titled as a new task too.
  EXPECT_EQ(TextAt("FishingBase/panelQuest/labelNewQuest"), T(c.current ? "LBL_CURRENT_QUEST" : "LBL_NEW_QUEST"));
  EXPECT_EQ(Shown("FishingBase/panelQuest/btnQuestAccept"), c.acceptShown);
  EXPECT_EQ(Shown("FishingBase/panelQuest/btnQuestCancel"), c.acceptShown);
  EXPECT_EQ(Shown("FishingBase/panelQuest/btnQuestDecline"), c.declineShown);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuestDialog, testing::ValuesIn(kQuestCases),
                         [](const auto& info) { return std::string(info.param.name); });

class QuestButtons : public BaseScreenTest {
 protected:
  // The order matters: Launch() empties QuestList, so offers set before it would be lost, and the
  // base looks for a task while its scene is set up, so they have to be in place before Open().
  void SetUpBase(std::vector<Quest> offers, std::vector<Quest> tasks = {}, int base = 1) {
    Launch();
    GameManager::gUserData.UserTutorial = false;
    GameManager::gUserData.UserQuest = std::move(tasks);
    GameManager::gUserData.UserCurrentBase = base;
    GameManager::QuestList = std::move(offers);
    Open("2_FishingBase");
  }
};

// The player already holds a task for base 3. The accepted one has to go in front of it, not
// replace it or land at the end.
TEST_F(QuestButtons, AcceptPutsTheOfferFirstQueuesTheNoticeAndSaves) {
  SetUpBase({Offer(1, FD::LESHC, 0)}, {Offer(3, FD::OKUN, 0)});
  ASSERT_TRUE(Run("tap FishingBase/panelLeft/btnQuest\ntap FishingBase/panelQuest/btnQuestAccept\n").ok);
  EXPECT_FALSE(Shown("FishingBase/panelQuest"));
  ASSERT_EQ(GameManager::gUserData.UserQuest->size(), 2u);
  EXPECT_EQ(GameManager::gUserData.UserQuest->front().BaseId, 1);
  // The offer came with a Count of 3. Accepting it has to start the progress from zero.
  EXPECT_EQ(GameManager::gUserData.UserQuest->front().Count, 0);
  EXPECT_EQ(GameManager::glMessage.front().Text, T("MSG_NEW_QUEST_ACCEPTED"));
  // Saved() reads the file back, so this shows that accepting wrote the record and did not only
  // change it in memory.
  EXPECT_EQ(Saved().UserQuest->size(), 2u);
}

// Two of the three tasks are for base 1 and ask for different fish, which shows that declining
// goes by base and not by the task on display.
TEST_F(QuestButtons, DeclineRemovesEveryTaskOfTheBaseAndNoKeepsThem) {
  SetUpBase({Offer(1, FD::LESHC, 0)}, {Offer(1, FD::LESHC, 0), Offer(3, FD::OKUN, 0), Offer(1, FD::KARAS, 0)});
  ASSERT_TRUE(Run("tap FishingBase/panelLeft/btnQuest\ntap FishingBase/panelQuest/btnQuestDecline\nexpect-active FishingBase/panelDeclineQuest\n"
                  "tap FishingBase/panelDeclineQuest/btnDeclineNo\n")
                  .ok);
  EXPECT_FALSE(Shown("FishingBase/panelDeclineQuest"));
  EXPECT_FALSE(Shown("FishingBase/panelQuest"));
  EXPECT_EQ(GameManager::gUserData.UserQuest->size(), 3u);
  // Answering no closed the task dialog along with the question, so the way to the yes button
  // starts again from the task button.
  ASSERT_TRUE(Run("tap FishingBase/panelLeft/btnQuest\ntap FishingBase/panelQuest/btnQuestDecline\ntap FishingBase/panelDeclineQuest/btnDeclineYes\n").ok);
  ASSERT_EQ(GameManager::gUserData.UserQuest->size(), 1u);
  // Both tasks of base 1 are gone, the first and the last in the list, and the one between them is
  // left.
  EXPECT_EQ(GameManager::gUserData.UserQuest->front().BaseId, 3);
  EXPECT_EQ(Saved().UserQuest->size(), 1u);
}

TEST_F(QuestButtons, WithNoTaskAndNoOfferHereTheButtonOpensNothingAndGoes) {
  SetUpBase({Offer(2, FD::LESHC, 0)});  // an offer elsewhere only
  EXPECT_FALSE(Shown("FishingBase/panelLeft/btnQuest"));  // the set-up found none here
  // The button is shown by hand because the set-up hid it. The tap then reaches the handler with
  // nothing to offer, and the handler itself has to hide the button again.
  At("FishingBase/panelLeft/btnQuest")->SetActive(true);
  ASSERT_TRUE(Run("tap FishingBase/panelLeft/btnQuest\n").ok);
  EXPECT_FALSE(Shown("FishingBase/panelQuest"));
  EXPECT_FALSE(Shown("FishingBase/panelLeft/btnQuest"));
}

// Both lists start empty, so the single offer found after opening must have been added by the
// base's own set-up, which also opens the dialog without a tap.
TEST_F(QuestButtons, AtBaseFiveEverySetUpAppendsARotanOfferAndOpensItsDialog) {
  SetUpBase({}, {}, 5);
  ASSERT_EQ(GameManager::QuestList.size(), 1u);
  EXPECT_EQ(GameManager::QuestList[0].BaseId, 5);
  EXPECT_TRUE(Shown("FishingBase/panelQuest"));
  EXPECT_FALSE(Shown("FishingBase/panelQuest/btnQuestDecline"));
  EXPECT_EQ(At("FishingBase/panelQuest/PrizeImage")->GetComponent<engine::Image>()->sprite, GameManager::GetReelSprite(5));
  // Leaving and coming back runs the set-up again. The first offer was neither accepted nor
  // removed, so the list grows from one to two.
  Open("3_Home");
  Open("2_FishingBase");
  EXPECT_EQ(GameManager::QuestList.size(), 2u);  // kept as designed: one more each time
}

struct AdvertCase {
  bool ads;
  int level;
  // Expected requests for each button, 0 or 1. The test taps two buttons and therefore doubles it.
  int expected;
  bool testDevice = false;
};

class QuestAdverts : public BaseScreenTest, public testing::WithParamInterface<AdvertCase> {};

// Counts how many calls reach the recording ad service while the task dialog and the help are
// opened, for one mix of ads setting, level and device.
TEST_P(QuestAdverts, TheQuestAndHelpButtonsAskForAnInterstitialByTheRule) {
  if (GetParam().testDevice) {
    // Without a configured id there is nothing to match the device against, so the row is skipped
    // and not failed.
    if (ConfigManager::testDeviceIds[0].empty()) GTEST_SKIP() << "this build sets no test device";
    std::string id = ConfigManager::testDeviceIds[0];
    // The id is lowered to differ in case from the configured one. The parameter is an unsigned
    // char because std::tolower is undefined for negative values.
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Set before Launch(), so the device already has this id when the game starts.
    Engine().Device().uniqueId = id;  // matched without regard to case
  }
  Launch();
  GameManager::gUserData.UserAds = GetParam().ads;
  GameManager::gUserData.UserLevel = GetParam().level;
  GameManager::gUserData.UserTutorial = false;
  GameManager::QuestList = {Offer(1, FD::LESHC, 0)};
  Open("2_FishingBase");
  Engine().RunForSeconds(15);  // the advert layer refuses interstitials sooner after a load
  // The starting count is taken after the wait, so calls made during launch or on entering the
  // base do not count.
  const int before = Interstitials();
  ASSERT_TRUE(Run("tap FishingBase/panelLeft/btnQuest\nexpect-active FishingBase/panelQuest\ntap FishingBase/panelQuest/btnQuestClose\n"
                  "tap FishingBase/panelTop/btnHelp\nexpect-active FishingBase/oPanelHints\n")
                  .ok);
  // For ads on at level 2 the count must rise by 2 * 1 = 2; for ads on at level 1 on an ordinary
  // device it must not move.
  EXPECT_EQ(Interstitials() - before, 2 * GetParam().expected);
}

// Ads count from level 2; a test device asks at every level, ads on or off,
// and with ads off the advert layer then drops the request. The first request
// orders a load, the second shows it: two calls reach the service.
INSTANTIATE_TEST_SUITE_P(Rule, QuestAdverts,
                         testing::Values(AdvertCase{true, 1, 0}, AdvertCase{true, 2, 1}, AdvertCase{true, 7, 1},
                                         AdvertCase{false, 2, 0}, AdvertCase{false, 1, 0, true},
                                         AdvertCase{true, 1, 1, true}),
                         [](const auto& info) {
                           // Test names within a suite have to be unique. Two rows have ads on at
                           // level 1 and differ only in the device, so the suffix keeps them
                           // apart.
                           return qmtest::CaseName(info.param.ads ? "ads" : "no_ads", "level", info.param.level,
                                                   info.param.testDevice ? "test_device" : "");
                         });

// Checks the link between the built scene and the controller's fields in one place, including
// parts that stay hidden on a normal visit. Without it a missing part would show only in a test
// that happens to use it.
TEST_F(NewPlayerAtTheBase, TheControllerFindsEveryButtonPanelAndLabelOfItsScene) {
  Launch();
  Open("2_FishingBase");
  const FishingBaseController& b = Base();
  for (const engine::Button* button :
       {b.btnToFishingPlace, b.btnToHome, b.btnToShop, b.btnToMarket, b.btnToMenu, b.btnToMap, b.btnQuest, b.btnSave,
        b.btnLoad, b.btnHelp, b.btnCloseHints, b.btnWwwHints, b.btnMenuBases, b.btnMenuBait, b.btnMenuFish,
        b.btnMenuOther, b.btnCloseMessage, b.btnOfferShop, b.btnOfferClose, b.btnQuestAccept, b.btnQuestCancel,
        b.btnQuestClose, b.btnQuestDecline, b.btnDeclineYes, b.btnDeclineNo, b.btnLoadYes, b.bntLoadNo}) {
    EXPECT_NE(button, nullptr);
  }
  for (const engine::GameObject* o : {b.panelLeft, b.panelRight, b.panelTop, b.oTutHandGoFish, b.oTutHandGoMarket,
                                      b.oPanelHints, b.oPanelMenu, b.oScrollInfo, b.oDarkBg, b.oConfirmLoad,
                                      b.panelMessage, b.panelQuest, b.panelDeclineQuest, b.panelOffer, b.HintWrap}) {
    EXPECT_NE(o, nullptr);
  }
  // Each caption is a pair, one label for ordinary text and a twin for right-to-left text, and
  // both halves have to be there whatever the current language is.
  for (const LabelPair& pair :
       {b.labelBaseName, b.labelDateTime, b.textBtnToMenu, b.textBtnToFishingPlace, b.textBtnToHome, b.textBtnToShop,
        b.textBtnQuest, b.textBtnSave, b.textBtnToMarket, b.textBtnToMap, b.textBtnHelp, b.textBtnLoad, b.textOffer,
        b.textOfferShop, b.textOfferClose, b.textBtnMenuBases, b.textBtnMenuBait, b.textBtnMenuFish,
        b.textBtnMenuOther, b.labelComment, b.labelMessage, b.textBtnCloseMessage, b.labelNewQuest,
        b.textBtnQuestAccept, b.textBtnQuestCancel, b.textBtnQuestDecline, b.textBtnDeclineYes, b.textBtnDeclineNo,
        b.labelDecline, b.txtConfirmLoadText, b.txtConfirmLoadYes, b.txtConfirmLoadNo}) {
    EXPECT_TRUE(pair.text != nullptr && pair.rtlText != nullptr);
  }
  EXPECT_TRUE(b.oDarkness && b.oBackground);
  // These parts are looked up by their path under the task panel, so their names and nesting are
  // what is checked.
  for (const char* part : {"TargetText", "TargetTextPro", "PrizeText", "PrizeTextPro", "PrizeImage", "FishBg/TargetImage"}) {
    EXPECT_NE(b.panelQuest->Find(part), nullptr) << part;
  }
  // The title's right-to-left twin carries its white outline.
  EXPECT_FLOAT_EQ(b.labelBaseName.rtlText->outlineWidth, 0.1f);
  EXPECT_EQ(b.labelBaseName.rtlText->outlineColor, (engine::Color{1, 1, 1, 1}));
}

// ---- the announcement panel

using Data = AnnouncementManager::AnnouncementData;
// A key with neither a translation nor a built-in text. The known keys fall back to built-in
// texts, so this one is needed to reach the case with no text at all.
constexpr const char* kUnknown = "ANNOUNCEMENT_NOT_A_KEY";

// The defaults describe an announcement that is shown. Each case changes only the condition it is
// about and the results that follow from it.
struct OfferCase {
  const char* name;
  bool ready = true;
  bool tutorial = false;
  bool messageQueued = false;
  // In order: the id that dismissing stores, the mode, the key of the text, the key of the
  // button's caption and the address to open.
  Data record{5, "dismissible", "ANNOUNCEMENT_3D_SOON", "ANNOUNCEMENT_OK", ""};
  const char* language = "EN";
  // Stores this record's own id as dismissed before the base opens.
  bool dismissedBefore = false;
  // Expected:
  bool shown = true;
  const char* button = "btnOfferClose";  // the visible one
  // Compared in full, while textStart has to match only the beginning of the announcement.
  const char* buttonText = "Got it";
  const char* textStart = "Tarnhollow, a new 3D";
};

// Fills in the name and leaves every other field at its default.
OfferCase Case(const char* name) { return OfferCase{name}; }

// Built once at program start by a lambda that is called on the spot. Each new case assigns a
// fresh Case() to the same variable, so no change carries over from the case before it.
const std::vector<OfferCase> kOfferCases = [] {
  std::vector<OfferCase> cases;
  cases.push_back(Case("dismissible_shows_the_close_button"));
  auto c = Case("not_ready");
  c.ready = false, c.shown = false, cases.push_back(c);
  c = Case("in_the_tutorial");
  c.tutorial = true, c.shown = false, cases.push_back(c);
  c = Case("a_message_queued");
  c.messageQueued = true, c.shown = false, cases.push_back(c);
  c = Case("dismissed_before");
  c.dismissedBefore = true, c.shown = false, cases.push_back(c);
  c = Case("disabled");
  c.record.mode = "disabled", c.shown = false, cases.push_back(c);
  c = Case("permanent_shows_the_open_button_and_the_store_name");
  c.record = Data{6, "permanent", "ANNOUNCEMENT_3D_RELEASED", "ANNOUNCEMENT_DOWNLOAD", "https://example.org/game"};
  c.dismissedBefore = true;  // a permanent one shows whatever was dismissed
  c.button = "btnOfferShop", c.buttonText = "Download game",
  c.textStart = "The first version of Tarnhollow with online tournaments is now available on Google Play.";
  cases.push_back(c);
  // The Russian table has its own text of the first key but lacks the button's.
  c = Case("russian_falls_back_to_the_built_in_texts");
  c.language = "RU", c.buttonText = "Понятно", c.textStart = "В ближайшие два месяца";
  cases.push_back(c);
  c = Case("russian_store_name_in_the_built_in_text");
  c.language = "RU", c.record = Data{6, "permanent", "ANNOUNCEMENT_3D_RELEASED", "ANNOUNCEMENT_DOWNLOAD", "https://x.org"};
  c.button = "btnOfferShop", c.buttonText = "Скачать игру",
  c.textStart = "Первая версия Tarnhollow с онлайн-турнирами уже доступна в Google Play.";
  cases.push_back(c);
  c = Case("an_unknown_missing_key_hides_the_panel");
  // One missing text is enough: the announcement's own key is still valid here, yet the whole
  // panel has to stay away.
  c.record.buttonKey = kUnknown, c.shown = false, cases.push_back(c);
  c = Case("the_store_name_goes_only_into_the_text");
  // The button is given a text with a {0} slot. The slot has to reach the button unfilled, whereas
  // the permanent cases expect the store's name in that place in the announcement.
  c.record.buttonKey = "ANNOUNCEMENT_3D_RELEASED", c.buttonText = "The first version of Tarnhollow with online "
                                                                   "tournaments is now available on {0}. Try it now!";
  cases.push_back(c);
  return cases;
}();

class OfferPanel : public BaseScreenTest, public testing::WithParamInterface<OfferCase> {};

// Puts one record and its conditions in place after the launch, opens the base, and checks first
// whether the panel shows and then what it says.
TEST_P(OfferPanel, ShowsWhenItMayWithTheRightButtonAndTexts) {
  const OfferCase& c = GetParam();
  Launch();
  GameManager::gUserData.UserTutorial = c.tutorial;
  GameManager::gUserData.UserLanguage = c.language;
  if (c.dismissedBefore) Engine().Prefs().SetInt(AnnouncementManager::DismissedKey, c.record.id);
  // Replaces whatever the launch left. Launch() itself asserts IsReady, so the not-ready case can
  // be set only after it.
  AnnouncementManager::Current = std::make_shared<const Data>(c.record);
  AnnouncementManager::IsReady = c.ready;
  Open("2_FishingBase");
  // Opening the scene may queue messages, and a queued message holds the panel back. Clearing them
  // leaves the case's own message as the only one.
  GameManager::glMessage.clear();
  if (c.messageQueued) GameManager::CreateMessage("news");
  Engine().RunForSeconds(1.1);
  // In the tutorial the hint's message holds the panel back too; the rule
  // under test is the tutorial's own, so the queue is kept empty there.
  if (c.tutorial) {
    GameManager::glMessage.clear();
    At("FishingBase/panelMessage")->SetActive(false);
    // A second full wait, since during the first one the hint was still up and could have been the
    // reason for the hidden panel.
    Engine().RunForSeconds(1.1);
  }
  ASSERT_EQ(Shown("FishingBase/panelOffer"), c.shown);
  if (!c.shown) {
    // A hidden panel must not keep a record either, because the buttons act on the record the
    // controller believes is displayed.
    EXPECT_EQ(Base().displayedAnnouncement, nullptr);
    return;
  }
  // Compares shared pointers, so it has to be the very same object and not just an equal record.
  EXPECT_EQ(Base().displayedAnnouncement, AnnouncementManager::Current);
  EXPECT_TRUE(Shown(std::string("FishingBase/panelOffer/") + c.button));
  const bool shop = std::string(c.button) == "btnOfferShop";
  // Two unequal booleans mean that exactly one of the buttons is visible.
  EXPECT_NE(Shown("FishingBase/panelOffer/btnOfferShop"), Shown("FishingBase/panelOffer/btnOfferClose"));
  const char* label = shop ? "FishingBase/panelOffer/btnOfferShop/textOfferShop" : "FishingBase/panelOffer/btnOfferClose/textOfferClose";
  EXPECT_EQ(TextAt(label), c.buttonText);
  // rfind with position 0 can match only at the start, so a result of 0 means that the text begins
  // with textStart.
  EXPECT_EQ(TextAt("FishingBase/panelOffer/textOffer").rfind(c.textStart, 0), 0u) << TextAt("FishingBase/panelOffer/textOffer");
}

INSTANTIATE_TEST_SUITE_P(Cases, OfferPanel, testing::ValuesIn(kOfferCases),
                         [](const auto& info) { return std::string(info.param.name); });

class OfferButtons : public BaseScreenTest {
 protected:
  // Launches the game itself, so a test calls it once and first. It returns with the panel already
  // on screen.
  void ShowRecord(Data record) {
    Launch();
    GameManager::gUserData.UserTutorial = false;
    AnnouncementManager::Current = std::make_shared<const Data>(std::move(record));
    AnnouncementManager::IsReady = true;
    Open("2_FishingBase");
    Engine().RunForSeconds(1.1);
    ASSERT_TRUE(Shown("FishingBase/panelOffer"));
  }
};

// A dialog over the base: the announcement and the message at the bottom
// wait under it, hidden, so its own buttons are the only ones shown; once it
// closes they come back by the usual rule, the message first.
TEST_F(OfferButtons, ADialogOverTheBaseHidesThePanelsAtTheBottomUntilItCloses) {
  struct Case {
    const char* dialog;
    // Scripts that lead from the bare base to the dialog and back. The decline question lies over
    // the task dialog, and its no button closes both.
    std::string open, close;
  };
  const Case cases[] = {
      {"the task offer", "tap FishingBase/panelLeft/btnQuest", "tap FishingBase/panelQuest/btnQuestCancel"},
      {"the decline question", "tap FishingBase/panelLeft/btnQuest\ntap FishingBase/panelQuest/btnQuestDecline",
       "tap FishingBase/panelDeclineQuest/btnDeclineNo"},
      {"the load question", "tap FishingBase/panelRight/btnLoad", "tap FishingBase/oConfirmLoad/bntLoadNo"},
  };
  // One launch serves all three dialogs, so whatever a pass leaves behind has to be set again or
  // removed inside the loop.
  Launch();
  GameManager::gUserData.UserTutorial = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    const bool current = std::string(c.dialog) == "the decline question";
    GameManager::QuestList = {Offer(1, FD::LESHC, 0)};
    // The decline button appears only for an accepted task. The other two dialogs start without
    // one, so that the first opens as an offer.
    GameManager::gUserData.UserQuest = current ? std::vector<Quest>{Offer(1, FD::LESHC, 0)} : std::vector<Quest>{};
    AnnouncementManager::Current = std::make_shared<const Data>(Data{8, "dismissible", "ANNOUNCEMENT_3D_SOON", "ANNOUNCEMENT_OK", ""});
    Open("2_FishingBase");
    Engine().RunForSeconds(1.1);
    ASSERT_TRUE(Shown("FishingBase/panelOffer"));
    // The panel has to go as soon as the dialog opens and still be away 2.1 seconds later, longer
    // than the 1.1 seconds it is given to appear elsewhere.
    ASSERT_TRUE(Run(c.open + "\nexpect-hidden FishingBase/panelOffer\nwait 2.1\nexpect-hidden FishingBase/panelOffer\n").ok);
    GameManager::CreateMessage("news");
    // The message is queued while the dialog is open, and neither panel may show. After closing,
    // the message comes first and still holds the announcement back; only when the message is
    // closed does the announcement return, ready to be dismissed.
    auto result = Run("wait 1.1\nexpect-hidden FishingBase/panelMessage\nexpect-hidden FishingBase/panelOffer\n" + c.close +
                      "\nwait 1.1\nexpect-active FishingBase/panelMessage\nexpect-hidden FishingBase/panelOffer\n"
                      "tap FishingBase/panelMessage/btnCloseMessage\nwait 1.1\nexpect-active FishingBase/panelOffer\n"
                      "tap FishingBase/panelOffer/btnOfferClose\n");
    // A plain expectation, so a failure with one dialog still lets the others run.
    EXPECT_TRUE(result.ok) << result.message;
    EXPECT_EQ(Engine().Prefs().GetInt(AnnouncementManager::DismissedKey), 8);
    // Each pass uses id 8 again. If it stayed stored, the panel would count as dismissed and the
    // next pass would fail at its first check.
    Engine().Prefs().DeleteKey(AnnouncementManager::DismissedKey);
  }
}

TEST_F(OfferButtons, DismissStoresTheIdAndHidesThePanelForGood) {
  ShowRecord(Data{8, "dismissible", "ANNOUNCEMENT_3D_SOON", "ANNOUNCEMENT_OK", ""});
  ASSERT_TRUE(Run("tap FishingBase/panelOffer/btnOfferClose\n").ok);
  EXPECT_EQ(Engine().Prefs().GetInt(AnnouncementManager::DismissedKey), 8);
  EXPECT_FALSE(Shown("FishingBase/panelOffer"));
  // Time passes with the same record still current, to show that the panel does not come back
  // after a moment.
  Engine().RunForSeconds(2);
  EXPECT_FALSE(Shown("FishingBase/panelOffer"));
}

TEST_F(OfferButtons, ThePermanentButtonOpensItsAddressAndThePanelStays) {
  ShowRecord(Data{9, "permanent", "ANNOUNCEMENT_3D_RELEASED", "ANNOUNCEMENT_DOWNLOAD", "https://example.org/get"});
  ASSERT_TRUE(Run("tap FishingBase/panelOffer/btnOfferShop\n").ok);
  // The whole list is compared, so the address must have been opened once and nothing else with
  // it.
  EXPECT_EQ(Backend().OpenedAddresses(), (std::vector<std::string>{"https://example.org/get"}));
  EXPECT_TRUE(Shown("FishingBase/panelOffer"));
  // No id is stored: opening the address does not count as dismissing, which is why the panel
  // stays.
  EXPECT_FALSE(Engine().Prefs().HasKey(AnnouncementManager::DismissedKey));
}

TEST_F(OfferButtons, ANewRecordMeanwhileMakesEitherButtonOnlyRefreshThePanel) {
  ShowRecord(Data{8, "dismissible", "ANNOUNCEMENT_3D_SOON", "ANNOUNCEMENT_OK", ""});
  // The same content, a new object: the panel tells them apart by identity.
  AnnouncementManager::Current = std::make_shared<const Data>(Data{8, "dismissible", "ANNOUNCEMENT_3D_SOON",
                                                                   "ANNOUNCEMENT_OK", ""});
  // The record on display is no longer the current one, so the tap must not count as an answer to
  // it. No id is stored although both records carry 8, and the panel takes up the new object.
  ASSERT_TRUE(Run("tap FishingBase/panelOffer/btnOfferClose\n").ok);
  EXPECT_FALSE(Engine().Prefs().HasKey(AnnouncementManager::DismissedKey));
  EXPECT_TRUE(Shown("FishingBase/panelOffer"));
  EXPECT_EQ(Base().displayedAnnouncement, AnnouncementManager::Current);
}

TEST_F(OfferButtons, ClosingTheMessagePanelBringsThePanelBackAndALanguageChangeRewritesIt) {
  ShowRecord(Data{8, "dismissible", "ANNOUNCEMENT_3D_SOON", "ANNOUNCEMENT_OK", ""});
  // A message arriving while the announcement is on screen pushes it away, not only one that was
  // queued before it.
  GameManager::CreateMessage("news");
  Engine().RunForSeconds(1.1);
  EXPECT_FALSE(Shown("FishingBase/panelOffer"));
  ASSERT_TRUE(Run("tap FishingBase/panelMessage/btnCloseMessage\nwait 1.1\nexpect-active FishingBase/panelOffer\n").ok);
  // Only the record's language is changed, with no call to the controller. The panel has to notice
  // by itself within the wait.
  GameManager::gUserData.UserLanguage = "RU";
  Engine().RunForSeconds(1.1);
  EXPECT_EQ(TextAt("FishingBase/panelOffer/btnOfferClose/textOfferClose"), "Понятно");
  // The controller remembers the language it last wrote the panel in, beside the record shown.
  EXPECT_EQ(Base().displayedAnnouncementLanguage, "RU");
}

// ---- the cloud buttons

class CloudButtons : public BaseScreenTest {
 protected:
  // The queue is emptied last, after the scene has opened, so the message the tests read at the
  // front is the answer to their own cloud request.
  void AtBase() {
    Launch();
    GameManager::gUserData.UserTutorial = false;
    Open("2_FishingBase");
    GameManager::glMessage.clear();
  }
  // The two buttons wait and return together, so either one being blocked counts as no answer.
  bool ButtonsAnswer() {
    return Base().btnSave->interactable && Base().btnLoad->interactable;
  }
};

TEST_F(CloudButtons, AnUploadSucceedsOrFailsWithItsMessage) {
  AtBase();
  // The answer takes half a second, which leaves a gap in which the buttons can be seen waiting
  // and tapped again.
  online_.cloud->Queue(services::BackendOp::UpdateUserData, services::FakeReply::Succeed(0.5));
  ASSERT_TRUE(Run("tap FishingBase/panelRight/btnSave\n").ok);
  EXPECT_FALSE(ButtonsAnswer());  // a slow answer: the buttons wait for it
  // This tap falls into the gap and must send nothing. The wait of one second then outlasts the
  // answer.
  ASSERT_TRUE(Run("tap FishingBase/panelRight/btnSave\nwait 1\n").ok);
  EXPECT_EQ(online_.cloud->Calls(services::BackendOp::UpdateUserData), 1);  // one request at a time
  EXPECT_TRUE(ButtonsAnswer());
  EXPECT_EQ(CloudText(), ConfigManager::GetConfigForSave());
  // Stops the test before front() is called on an empty queue, which would be undefined.
  ASSERT_FALSE(GameManager::glMessage.empty());
  EXPECT_EQ(GameManager::glMessage.front().Text, T("MSG_GAME_SAVE_SUCCESS"));

  // The queued answer served the first upload; from here on the fallback makes the upload fail.
  online_.cloud->SetFallback(services::BackendOp::UpdateUserData,
                             services::FakeReply::Fail(services::BackendErrorKind::Network));
  ASSERT_TRUE(Run("tap FishingBase/panelRight/btnSave\nwait 1\n").ok);
  // The script has not closed the success message, yet the failure is expected at the front, ahead
  // of it.
  EXPECT_EQ(GameManager::glMessage.front().Text, T("MSG_GAME_SAVE_FAIL"));
  EXPECT_TRUE(ButtonsAnswer());
}

// Rewriting the page must not bring the buttons back to life while a request may still be under
// way.
TEST_F(CloudButtons, HidingThenWritingThePageLeavesTheButtonsWaiting) {
  AtBase();
  Base().HideSaveLoadButtons();
  Base().UpdatePage();
  EXPECT_FALSE(ButtonsAnswer());
  // Hiding here means that the buttons stop answering; they stay visible.
  EXPECT_TRUE(Shown("FishingBase/panelRight/btnSave"));
  Base().ShowSaveLoadButtons();
  EXPECT_TRUE(ButtonsAnswer());
}

TEST_F(CloudButtons, ARestoreChangesLanguageAndBaseAndDrawsTheTournamentFishAgain) {
  AtBase();
  // A copy of the current record with two fields changed, so it passes the check on restored
  // records and any difference afterwards comes from the restore.
  ConfigData cloud = GameManager::gUserData;
  cloud.UserLanguage = "RU";
  cloud.UserCurrentBase = 3;
  StoreInCloud(ConfigManager::ZipData(cloud));
  FishingBaseController::FishIdTourBiggest = -1;  // a mark the new draw replaces
  ASSERT_TRUE(Run("tap FishingBase/panelRight/btnLoad\nexpect-active FishingBase/oConfirmLoad\ntap FishingBase/oConfirmLoad/btnLoadYes\nwait 0.5\n").ok);
  EXPECT_EQ(GameManager::gUserData.UserCurrentBase, 3);
  // Read from the file: the restored record has to be saved as well as used.
  EXPECT_EQ(Saved().UserLanguage, std::optional<std::string>("RU"));
  // The scene was not reopened, so the labels have to be rewritten in place for the new base and
  // language.
  EXPECT_EQ(TextAt("FishingBase/panelTop/labelBaseName"), T("LOCATION_BASE") + ": " + T("LOCATION_NAME_3"));
  EXPECT_EQ(TextAt("FishingBase/panelLeft/btnToHome/textBtnToHome"), T("HOME"));
  EXPECT_EQ(GameManager::glMessage.front().Text, T("MSG_GAME_LOAD_SUCCESS"));  // in the restored language
  EXPECT_NE(FishingBaseController::FishIdTourBiggest, -1);
  EXPECT_TRUE(ButtonsAnswer());
  EXPECT_FALSE(Shown("FishingBase/oConfirmLoad"));
}

TEST_F(CloudButtons, ARecordTheCheckRefusesIsNotApplied) {
  AtBase();
  ConfigData cloud = GameManager::gUserData;
  // The level is what makes the check refuse the record. The base of 3 set beside it is a marker:
  // if it still reads 1 afterwards, nothing of the record was taken over.
  cloud.UserLevel = 9000;
  cloud.UserCurrentBase = 3;
  StoreInCloud(ConfigManager::ZipData(cloud));
  ASSERT_TRUE(Run("tap FishingBase/panelRight/btnLoad\ntap FishingBase/oConfirmLoad/btnLoadYes\nwait 0.5\n").ok);
  EXPECT_EQ(GameManager::gUserData.UserCurrentBase, 1);
  EXPECT_EQ(GameManager::glMessage.front().Text, T("MSG_GAME_LOAD_FAIL"));
  EXPECT_TRUE(ButtonsAnswer());
}

TEST_F(CloudButtons, AnAnswerAfterThePlayerLeftTheBaseIsNotApplied) {
  AtBase();
  ConfigData cloud = GameManager::gUserData;
  cloud.UserCurrentBase = 3;
  StoreInCloud(ConfigManager::ZipData(cloud));
  // The answer comes after two seconds, by which time the script has gone home. Its wait of three
  // seconds makes sure that the answer does arrive during the test.
  online_.cloud->SetFallback(services::BackendOp::GetUserData, services::FakeReply::Succeed(2));
  ASSERT_TRUE(Run("tap FishingBase/panelRight/btnLoad\ntap FishingBase/oConfirmLoad/btnLoadYes\ntap FishingBase/panelLeft/btnToHome\nwait 3\n").ok);
  EXPECT_EQ(Engine().ActiveSceneName(), "3_Home");
  // Both the record in memory and the file must keep the old base, so a late answer leaves no
  // trace in either.
  EXPECT_EQ(GameManager::gUserData.UserCurrentBase, 1);
  EXPECT_EQ(Saved().UserCurrentBase, 1);
  // The backend itself answered with success, but the player is told that loading failed because
  // the record was not applied.
  EXPECT_EQ(GameManager::glMessage.front().Text, T("MSG_GAME_LOAD_FAIL"));
}

}  // namespace
