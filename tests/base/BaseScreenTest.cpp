// The base screen walked as a player would: a new player's first visit, the
// task dialog, the announcement panel and the cloud buttons.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseFixture.h"
#include "catalogs/FD.h"
#include "catalogs/ReelData.h"
#include "rules/Quests.h"
#include "rules/UnitLabels.h"
#include "shell/ui/FollowPath.h"
#include "text/FillPlaceholders.h"
#include "text/TranslateNumbers.h"

namespace {

using qmtest::BaseScreenTest;
const std::string& T(std::string_view key) { return GameManager::GetTranslate(key); }

class NewPlayerAtTheBase : public BaseScreenTest {};

TEST_F(NewPlayerAtTheBase, FirstVisitTheHandTheMessageTheHelpAndAKitchenWithoutFish) {
  Launch();
  ASSERT_TRUE(GameManager::gUserData.UserTutorial);
  Open("2_FishingBase");
  auto result = Run(
      "wait 1\n"
      "expect-active panelLeft/oTutHandGoFish\n"
      "expect-active panelMessage\n" +
      Says("panelMessage/labelMessage", "MSG_TUTORIAL_START") +
      "expect-text panelTop/labelDateTime \"" + GameManager::GetGameTime(true, false) + "\"\n");
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_FALSE(GameManager::GetGameTime(true, false).empty());
  EXPECT_EQ(At("oDarkness")->GetComponent<engine::Image>()->color.a, 0);  // no darkness in the tutorial
  EXPECT_FALSE(Shown("panelLeft/oTutHandGoMarket"));
  EXPECT_FALSE(Shown("panelOffer"));
  // The panels slid in from outside their edges within about half a second.
  EXPECT_TRUE(At("panelLeft")->GetComponent<FollowPath>()->bStart);
  EXPECT_NEAR(At("panelLeft")->WorldPosition().x, At("pathLeft/To")->WorldPosition().x, 1);
  EXPECT_NEAR(At("panelTop")->WorldPosition().y, At("pathTop/To")->WorldPosition().y, 1);

  result = Run("tap panelMessage/btnCloseMessage\nframes 1\n");
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_TRUE(GameManager::glMessage.empty());
  EXPECT_FALSE(Shown("panelMessage"));

  result = Run(
      "tap panelTop/btnHelp\n"
      "expect-active oPanelHints/oPanelMenu\n"
      "tap oPanelHints/oPanelMenu/btnMenuFish\n"
      "expect-active oPanelHints/oScrollInfo\n");
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_FALSE(Shown("panelLeft/oTutHandGoFish"));
  result = Run("tap oPanelHints/btnCloseHints\nexpect-active oPanelHints/oPanelMenu\ntap oPanelHints/btnCloseHints\n");
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_FALSE(Shown("oPanelHints"));
  result = Run("wait 1.1\nexpect-active panelLeft/oTutHandGoFish\nexpect-active panelMessage\n" +
               Says("panelMessage/labelMessage", "MSG_TUTORIAL_START"));
  ASSERT_TRUE(result.ok) << result.message;
  // Going back to the menu and closing the panels queued the hint twice more.
  EXPECT_EQ(GameManager::glMessage.size(), 2u);

  result = Run("tap panelLeft/btnToHome\nwait 0.5\n");
  ASSERT_TRUE(result.ok) << result.message;
  ASSERT_EQ(Engine().ActiveSceneName(), "3_Home");
  result = Run("tap oBtnBG/Buttons/btnToKitchen\ntap panelKitchen/btnDoEPower\n"
               "expect-active panelKitchen/oKitchenMessage\n" +
               Says("panelKitchen/oKitchenMessage/Text", "SHOP_CREATE_ERROR"));
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(At("panelKitchen/oKitchenMessage/Text")->GetComponent<engine::Label>()->color,
            (engine::Color{1, 0, 0, 1}));
}

// ---- the task dialog

Quest Offer(int base, int fish, int minLength, int count = 7, int prize = 120) {
  Quest q;
  q.BaseId = base;
  q.TargetFish = fish;
  q.TargetMinLenght = minLength;
  q.TargetCount = count;
  q.PrizeMoney = prize;
  q.Count = 3;  // an offer shows with its count reset
  return q;
}

struct QuestCase {
  const char* name;
  bool current;       // the base already has an accepted task
  int minLength;
  bool rotan;
  std::string (*text)(const Quest&);
  bool acceptShown;
  bool declineShown;
};

std::string FishName(const Quest& q) { return T(FD::FishArray.ById(q.TargetFish).Name); }
std::string Length(const Quest& q) { return StaticUtils::PrintLength(static_cast<float>(q.TargetMinLenght)); }

const QuestCase kQuestCases[] = {
    {"new_any_length", false, 0, false,
     [](const Quest& q) {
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
       return FillPlaceholders(T("LBL_QUEST_TARGET_3"),
                               {{"{1}", FishName(q)}, {"{2}", "3"}, {"{3}", std::to_string(q.TargetCount)}});
     },
     false, true},
    {"current_min_length", true, 25, false,
     [](const Quest& q) {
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

TEST_P(QuestDialog, FillsTheTaskThePrizeAndTheButtons) {
  const QuestCase& c = GetParam();
  Launch();
  GameManager::gUserData.UserTutorial = false;
  const Quest quest = Offer(1, FD::LESHC, c.minLength);
  GameManager::QuestList = {Offer(2, FD::OKUN, 0), quest};
  if (c.current) GameManager::gUserData.UserQuest = std::vector<Quest>{quest};
  Open("2_FishingBase");
  ASSERT_TRUE(Shown("panelLeft/btnQuest"));
  if (c.rotan) {
    Base().ShowNewQuestInfo(true);
  } else {
    ASSERT_TRUE(Run("tap panelLeft/btnQuest\n").ok);
  }
  ASSERT_TRUE(Shown("panelQuest"));
  EXPECT_EQ(TextAt("panelQuest/TargetText"), c.text(quest));
  const std::string prize = c.rotan ? ReelData::GetName(5)
                                    : "120 " + StaticUtils::TranslateNumbers(120, T("CNT_COIN_1"), T("CNT_COIN_2"),
                                                                             T("CNT_COIN_5"));
  EXPECT_EQ(TextAt("panelQuest/PrizeText"), FillPlaceholders(T("LBL_QUEST_PRIZE_1"), {{"{1}", prize}}));
  EXPECT_EQ(At("panelQuest/PrizeImage")->GetComponent<engine::Image>()->sprite,
            c.rotan ? GameManager::GetReelSprite(5) : GameManager::GetSpriteByName("sMoney"));
  EXPECT_EQ(At("panelQuest/FishBg/TargetImage")->GetComponent<engine::Image>()->sprite,
            GameManager::GetFishSprite(FD::LESHC));
  EXPECT_EQ(TextAt("panelQuest/labelNewQuest"), T(c.current ? "LBL_CURRENT_QUEST" : "LBL_NEW_QUEST"));
  EXPECT_EQ(Shown("panelQuest/btnQuestAccept"), c.acceptShown);
  EXPECT_EQ(Shown("panelQuest/btnQuestCancel"), c.acceptShown);
  EXPECT_EQ(Shown("panelQuest/btnQuestDecline"), c.declineShown);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuestDialog, testing::ValuesIn(kQuestCases),
                         [](const auto& info) { return std::string(info.param.name); });

class QuestButtons : public BaseScreenTest {
 protected:
  void SetUpBase(std::vector<Quest> offers, std::vector<Quest> tasks = {}, int base = 1) {
    Launch();
    GameManager::gUserData.UserTutorial = false;
    GameManager::gUserData.UserQuest = std::move(tasks);
    GameManager::gUserData.UserCurrentBase = base;
    GameManager::QuestList = std::move(offers);
    Open("2_FishingBase");
  }
};

TEST_F(QuestButtons, AcceptPutsTheOfferFirstQueuesTheNoticeAndSaves) {
  SetUpBase({Offer(1, FD::LESHC, 0)}, {Offer(3, FD::OKUN, 0)});
  ASSERT_TRUE(Run("tap panelLeft/btnQuest\ntap panelQuest/btnQuestAccept\n").ok);
  EXPECT_FALSE(Shown("panelQuest"));
  ASSERT_EQ(GameManager::gUserData.UserQuest->size(), 2u);
  EXPECT_EQ(GameManager::gUserData.UserQuest->front().BaseId, 1);
  EXPECT_EQ(GameManager::gUserData.UserQuest->front().Count, 0);
  EXPECT_EQ(GameManager::glMessage.front().Text, T("MSG_NEW_QUEST_ACCEPTED"));
  EXPECT_EQ(Saved().UserQuest->size(), 2u);
}

TEST_F(QuestButtons, DeclineRemovesEveryTaskOfTheBaseAndNoKeepsThem) {
  SetUpBase({Offer(1, FD::LESHC, 0)}, {Offer(1, FD::LESHC, 0), Offer(3, FD::OKUN, 0), Offer(1, FD::KARAS, 0)});
  ASSERT_TRUE(Run("tap panelLeft/btnQuest\ntap panelQuest/btnQuestDecline\nexpect-active panelDeclineQuest\n"
                  "tap panelDeclineQuest/btnDeclineNo\n")
                  .ok);
  EXPECT_FALSE(Shown("panelDeclineQuest"));
  EXPECT_FALSE(Shown("panelQuest"));
  EXPECT_EQ(GameManager::gUserData.UserQuest->size(), 3u);
  ASSERT_TRUE(Run("tap panelLeft/btnQuest\ntap panelQuest/btnQuestDecline\ntap panelDeclineQuest/btnDeclineYes\n").ok);
  ASSERT_EQ(GameManager::gUserData.UserQuest->size(), 1u);
  EXPECT_EQ(GameManager::gUserData.UserQuest->front().BaseId, 3);
  EXPECT_EQ(Saved().UserQuest->size(), 1u);
}

TEST_F(QuestButtons, WithNoTaskAndNoOfferHereTheButtonOpensNothingAndGoes) {
  SetUpBase({Offer(2, FD::LESHC, 0)});  // an offer elsewhere only
  EXPECT_FALSE(Shown("panelLeft/btnQuest"));  // the set-up found none here
  At("panelLeft/btnQuest")->SetActive(true);
  ASSERT_TRUE(Run("tap panelLeft/btnQuest\n").ok);
  EXPECT_FALSE(Shown("panelQuest"));
  EXPECT_FALSE(Shown("panelLeft/btnQuest"));
}

TEST_F(QuestButtons, AtBaseFiveEverySetUpAppendsARotanOfferAndOpensItsDialog) {
  SetUpBase({}, {}, 5);
  ASSERT_EQ(GameManager::QuestList.size(), 1u);
  EXPECT_EQ(GameManager::QuestList[0].BaseId, 5);
  EXPECT_TRUE(Shown("panelQuest"));
  EXPECT_FALSE(Shown("panelQuest/btnQuestDecline"));
  EXPECT_EQ(At("panelQuest/PrizeImage")->GetComponent<engine::Image>()->sprite, GameManager::GetReelSprite(5));
  Open("3_Home");
  Open("2_FishingBase");
  EXPECT_EQ(GameManager::QuestList.size(), 2u);  // kept as designed: one more each time
}

struct AdvertCase {
  bool ads;
  int level;
  int expected;
};

class QuestAdverts : public BaseScreenTest, public testing::WithParamInterface<AdvertCase> {};

TEST_P(QuestAdverts, TheQuestAndHelpButtonsAskForAnInterstitialByTheRule) {
  Launch();
  GameManager::gUserData.UserAds = GetParam().ads;
  GameManager::gUserData.UserLevel = GetParam().level;
  GameManager::gUserData.UserTutorial = false;
  GameManager::QuestList = {Offer(1, FD::LESHC, 0)};
  Open("2_FishingBase");
  const int before = Interstitials();
  ASSERT_TRUE(Run("tap panelLeft/btnQuest\nexpect-active panelQuest\ntap panelQuest/btnQuestClose\n"
                  "tap panelTop/btnHelp\nexpect-active oPanelHints\n")
                  .ok);
  EXPECT_EQ(Interstitials() - before, 2 * GetParam().expected);
}

// The headless device is not a test device; ads count from level 2.
INSTANTIATE_TEST_SUITE_P(Rule, QuestAdverts,
                         testing::Values(AdvertCase{true, 1, 0}, AdvertCase{true, 2, 1}, AdvertCase{true, 7, 1},
                                         AdvertCase{false, 2, 0}));

// ---- the announcement panel

using Data = AnnouncementManager::AnnouncementData;
constexpr const char* kUnknown = "ANNOUNCEMENT_NOT_A_KEY";

struct OfferCase {
  const char* name;
  bool ready = true;
  bool tutorial = false;
  bool messageQueued = false;
  Data record{5, "dismissible", "ANNOUNCEMENT_3D_SOON", "ANNOUNCEMENT_OK", ""};
  const char* language = "EN";
  bool dismissedBefore = false;
  // Expected:
  bool shown = true;
  const char* button = "btnOfferClose";  // the visible one
  const char* buttonText = "Got it";
  const char* textStart = "Tarnhollow, a new 3D";
};

OfferCase Case(const char* name) { return OfferCase{name}; }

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
  c.record.buttonKey = kUnknown, c.shown = false, cases.push_back(c);
  c = Case("the_store_name_goes_only_into_the_text");
  c.record.buttonKey = "ANNOUNCEMENT_3D_RELEASED", c.buttonText = "The first version of Tarnhollow with online "
                                                                   "tournaments is now available on {0}. Try it now!";
  cases.push_back(c);
  return cases;
}();

class OfferPanel : public BaseScreenTest, public testing::WithParamInterface<OfferCase> {};

TEST_P(OfferPanel, ShowsWhenItMayWithTheRightButtonAndTexts) {
  const OfferCase& c = GetParam();
  Launch();
  GameManager::gUserData.UserTutorial = c.tutorial;
  GameManager::gUserData.UserLanguage = c.language;
  if (c.dismissedBefore) Engine().Prefs().SetInt(AnnouncementManager::DismissedKey, c.record.id);
  AnnouncementManager::Current = std::make_shared<const Data>(c.record);
  AnnouncementManager::IsReady = c.ready;
  Open("2_FishingBase");
  GameManager::glMessage.clear();
  if (c.messageQueued) GameManager::CreateMessage("news");
  Engine().RunForSeconds(1.1);
  // In the tutorial the hint's message holds the panel back too; the rule
  // under test is the tutorial's own, so the queue is kept empty there.
  if (c.tutorial) {
    GameManager::glMessage.clear();
    At("panelMessage")->SetActive(false);
    Engine().RunForSeconds(1.1);
  }
  ASSERT_EQ(Shown("panelOffer"), c.shown);
  if (!c.shown) {
    EXPECT_EQ(Base().displayedAnnouncement, nullptr);
    return;
  }
  EXPECT_EQ(Base().displayedAnnouncement, AnnouncementManager::Current);
  EXPECT_TRUE(Shown(std::string("panelOffer/") + c.button));
  const bool shop = std::string(c.button) == "btnOfferShop";
  EXPECT_NE(Shown("panelOffer/btnOfferShop"), Shown("panelOffer/btnOfferClose"));
  const char* label = shop ? "panelOffer/btnOfferShop/textOfferShop" : "panelOffer/btnOfferClose/textOfferClose";
  EXPECT_EQ(TextAt(label), c.buttonText);
  EXPECT_EQ(TextAt("panelOffer/textOffer").rfind(c.textStart, 0), 0u) << TextAt("panelOffer/textOffer");
}

INSTANTIATE_TEST_SUITE_P(Cases, OfferPanel, testing::ValuesIn(kOfferCases),
                         [](const auto& info) { return std::string(info.param.name); });

class OfferButtons : public BaseScreenTest {
 protected:
  void ShowRecord(Data record) {
    Launch();
    GameManager::gUserData.UserTutorial = false;
    AnnouncementManager::Current = std::make_shared<const Data>(std::move(record));
    AnnouncementManager::IsReady = true;
    Open("2_FishingBase");
    Engine().RunForSeconds(1.1);
    ASSERT_TRUE(Shown("panelOffer"));
  }
};

TEST_F(OfferButtons, DismissStoresTheIdAndHidesThePanelForGood) {
  ShowRecord(Data{8, "dismissible", "ANNOUNCEMENT_3D_SOON", "ANNOUNCEMENT_OK", ""});
  ASSERT_TRUE(Run("tap panelOffer/btnOfferClose\n").ok);
  EXPECT_EQ(Engine().Prefs().GetInt(AnnouncementManager::DismissedKey), 8);
  EXPECT_FALSE(Shown("panelOffer"));
  Engine().RunForSeconds(2);
  EXPECT_FALSE(Shown("panelOffer"));
}

TEST_F(OfferButtons, ThePermanentButtonOpensItsAddressAndThePanelStays) {
  ShowRecord(Data{9, "permanent", "ANNOUNCEMENT_3D_RELEASED", "ANNOUNCEMENT_DOWNLOAD", "https://example.org/get"});
  ASSERT_TRUE(Run("tap panelOffer/btnOfferShop\n").ok);
  EXPECT_EQ(Backend().OpenedAddresses(), (std::vector<std::string>{"https://example.org/get"}));
  EXPECT_TRUE(Shown("panelOffer"));
  EXPECT_FALSE(Engine().Prefs().HasKey(AnnouncementManager::DismissedKey));
}

TEST_F(OfferButtons, ANewRecordMeanwhileMakesEitherButtonOnlyRefreshThePanel) {
  ShowRecord(Data{8, "dismissible", "ANNOUNCEMENT_3D_SOON", "ANNOUNCEMENT_OK", ""});
  // The same content, a new object: the panel tells them apart by identity.
  AnnouncementManager::Current = std::make_shared<const Data>(Data{8, "dismissible", "ANNOUNCEMENT_3D_SOON",
                                                                   "ANNOUNCEMENT_OK", ""});
  ASSERT_TRUE(Run("tap panelOffer/btnOfferClose\n").ok);
  EXPECT_FALSE(Engine().Prefs().HasKey(AnnouncementManager::DismissedKey));
  EXPECT_TRUE(Shown("panelOffer"));
  EXPECT_EQ(Base().displayedAnnouncement, AnnouncementManager::Current);
}

TEST_F(OfferButtons, ClosingTheMessagePanelBringsThePanelBackAndALanguageChangeRewritesIt) {
  ShowRecord(Data{8, "dismissible", "ANNOUNCEMENT_3D_SOON", "ANNOUNCEMENT_OK", ""});
  GameManager::CreateMessage("news");
  Engine().RunForSeconds(1.1);
  EXPECT_FALSE(Shown("panelOffer"));
  ASSERT_TRUE(Run("tap panelMessage/btnCloseMessage\nwait 1.1\nexpect-active panelOffer\n").ok);
  GameManager::gUserData.UserLanguage = "RU";
  Engine().RunForSeconds(1.1);
  EXPECT_EQ(TextAt("panelOffer/btnOfferClose/textOfferClose"), "Понятно");
  EXPECT_EQ(Base().displayedAnnouncementLanguage, "RU");
}

// ---- the cloud buttons

class CloudButtons : public BaseScreenTest {
 protected:
  void AtBase() {
    Launch();
    GameManager::gUserData.UserTutorial = false;
    Open("2_FishingBase");
    GameManager::glMessage.clear();
  }
  bool ButtonsAnswer() {
    return Base().btnSave->interactable && Base().btnLoad->interactable;
  }
};

TEST_F(CloudButtons, AnUploadSucceedsOrFailsWithItsMessage) {
  AtBase();
  cloud_->delaySeconds = 0.5;
  ASSERT_TRUE(Run("tap panelRight/btnSave\n").ok);
  EXPECT_FALSE(ButtonsAnswer());  // a slow answer: the buttons wait for it
  ASSERT_TRUE(Run("tap panelRight/btnSave\nwait 1\n").ok);
  EXPECT_EQ(cloud_->uploads, 1);  // one request at a time
  EXPECT_TRUE(ButtonsAnswer());
  EXPECT_EQ(cloud_->stored, ConfigManager::GetConfigForSave());
  ASSERT_FALSE(GameManager::glMessage.empty());
  EXPECT_EQ(GameManager::glMessage.front().Text, T("MSG_GAME_SAVE_SUCCESS"));

  cloud_->outcome = ScriptedCloudSaveService::Outcome::Failure;
  ASSERT_TRUE(Run("tap panelRight/btnSave\nwait 1\n").ok);
  EXPECT_EQ(GameManager::glMessage.front().Text, T("MSG_GAME_SAVE_FAIL"));
  EXPECT_TRUE(ButtonsAnswer());
}

TEST_F(CloudButtons, HidingThenWritingThePageLeavesTheButtonsWaiting) {
  AtBase();
  Base().HideSaveLoadButtons();
  Base().UpdatePage();
  EXPECT_FALSE(ButtonsAnswer());
  EXPECT_TRUE(Shown("panelRight/btnSave"));
  Base().ShowSaveLoadButtons();
  EXPECT_TRUE(ButtonsAnswer());
}

TEST_F(CloudButtons, ARestoreChangesLanguageAndBaseAndDrawsTheTournamentFishAgain) {
  AtBase();
  ConfigData cloud = GameManager::gUserData;
  cloud.UserLanguage = "RU";
  cloud.UserCurrentBase = 3;
  cloud_->stored = ConfigManager::ZipData(cloud);
  FishingBaseController::FishIdTourBiggest = -1;  // a mark the new draw replaces
  ASSERT_TRUE(Run("tap panelRight/btnLoad\nexpect-active oConfirmLoad\ntap oConfirmLoad/btnLoadYes\nwait 0.5\n").ok);
  EXPECT_EQ(GameManager::gUserData.UserCurrentBase, 3);
  EXPECT_EQ(Saved().UserLanguage, std::optional<std::string>("RU"));
  EXPECT_EQ(TextAt("panelTop/labelBaseName"), T("LOCATION_BASE") + ": " + T("LOCATION_NAME_3"));
  EXPECT_EQ(TextAt("panelLeft/btnToHome/textBtnToHome"), T("HOME"));
  EXPECT_EQ(GameManager::glMessage.front().Text, T("MSG_GAME_LOAD_SUCCESS"));  // in the restored language
  EXPECT_NE(FishingBaseController::FishIdTourBiggest, -1);
  EXPECT_TRUE(ButtonsAnswer());
  EXPECT_FALSE(Shown("oConfirmLoad"));
}

TEST_F(CloudButtons, ARecordTheCheckRefusesIsNotApplied) {
  AtBase();
  ConfigData cloud = GameManager::gUserData;
  cloud.UserLevel = 9000;
  cloud.UserCurrentBase = 3;
  cloud_->stored = ConfigManager::ZipData(cloud);
  ASSERT_TRUE(Run("tap panelRight/btnLoad\ntap oConfirmLoad/btnLoadYes\nwait 0.5\n").ok);
  EXPECT_EQ(GameManager::gUserData.UserCurrentBase, 1);
  EXPECT_EQ(GameManager::glMessage.front().Text, T("MSG_GAME_LOAD_FAIL"));
  EXPECT_TRUE(ButtonsAnswer());
}

TEST_F(CloudButtons, AnAnswerAfterThePlayerLeftTheBaseIsNotApplied) {
  AtBase();
  ConfigData cloud = GameManager::gUserData;
  cloud.UserCurrentBase = 3;
  cloud_->stored = ConfigManager::ZipData(cloud);
  cloud_->delaySeconds = 2;
  ASSERT_TRUE(Run("tap panelRight/btnLoad\ntap oConfirmLoad/btnLoadYes\ntap panelLeft/btnToHome\nwait 3\n").ok);
  EXPECT_EQ(Engine().ActiveSceneName(), "3_Home");
  EXPECT_EQ(GameManager::gUserData.UserCurrentBase, 1);
  EXPECT_EQ(Saved().UserCurrentBase, 1);
  EXPECT_EQ(GameManager::glMessage.front().Text, T("MSG_GAME_LOAD_FAIL"));
}

}  // namespace
