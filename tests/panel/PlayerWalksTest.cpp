// A new player's walks through the panel in the whole game, headless, from
// the menu's Play button on, each played by the scripted driver as taps and
// ending with the exact message the player reads.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "GameSetup.h"
#include "base/FishingBaseController.h"
#include "catalogs/RodData.h"
#include "engine/ScriptDriver.h"
#include "fishing/FishingManager.h"
#include "locations/LocationsData.h"
#include "persistence/ConfigManager.h"
#include "rules/GameRandom.h"
#include "rules/Tournament.h"
#include "shell/ShellFixture.h"
#include "support/HeadlessEngine.h"

namespace {

// Each test builds its own engine, but the game keeps its state in statics that outlive it. That
// is why both ends of the fixture reset them: the constructor guards against what ran before, the
// destructor against what runs next.
class PlayerWalk : public testing::Test {
 protected:
  // The checks here are EXPECT because the ASSERT macros return from the function, which a
  // constructor does not allow. A failed start therefore still runs the test body.
  PlayerWalk() {
    qmtest::ResetShellStatics();
    FishingManager::fishingType = FishingManager::FishingType::Feeder;
    ConfigManager::SetDurableWrites(false);
    quillmere::SetUpGame(e);
    // The frame limit turns a start that never reaches the menu into a failed expectation instead
    // of an endless loop.
    for (int i = 0; i < 200 && !InMenu(); ++i) e.RunFrame();
    EXPECT_TRUE(InMenu());
    // The fresh record goes in after the menu is up, so whatever the start-up loaded or created
    // has no effect on the walk. Tests then change this record before calling To.
    GameManager::gUserData = ConfigManager::CreateDefaultConfig();
    GameManager::gUserData.UserLanguage = "EN";
    StaticUtils::UseRandomSeed(11);
  }
  ~PlayerWalk() override {
    // One test sets fishingState by hand to WaitingForBite. Left in place, it would make gear
    // changes refused in the next test too.
    FishingManager::fishingState = FishingManager::FishingState::NoRod;
    FishingManager::fishingType = FishingManager::FishingType::Feeder;
    FishingBaseController::FishIdTourBiggest = FishingBaseController::FishIdTourWeight =
        FishingBaseController::FishIdTourCount = 0;
    qmtest::ResetShellStatics();
    ConfigManager::SetDurableWrites(true);
  }

  // The instance can still be null before the first frames have run, so it is checked first. The
  // scene name alone is not enough: the scene must also have reached its Run state.
  static bool InMenu() {
    GameManager* m = GameManager::Instance.Get();
    return m != nullptr && m->currentSceneName == "1_Menu" && m->sceneState == GameManager::SceneState::Run;
  }

  // A new driver is made for each call, but it works on the same engine, so a test can change the
  // record between two calls and carry on from the same screen.
  void Play(const std::string& steps) {
    engine::ScriptDriver driver(e, h.Backend());
    std::ostringstream out;
    const engine::ScriptResult result = driver.Run(steps, out);
    // A failed ASSERT leaves Play alone, not the test that called it. The later steps still run
    // and may add failures that merely follow from this first one.
    ASSERT_TRUE(result.ok) << result.message;
  }

  // From the menu to the base, then to a screen of the base, by the buttons'
  // names (their screens own where they sit).
  void To(const std::string& button) {
    Play("tap " + PathOf("btnPlay") + "\nwait 1.5\n");
    // This path is looked up after the first Play has returned, because the button belongs to the
    // screen that the menu opens.
    Play("tap " + PathOf(button) + "\nwait 1.5\n");
    // A new player's first hint at the water covers the panel until closed.
    if (button == "btnToFishingPlace") Play("tap PlayerPanel/panelBigMessage/btnCloseBigMessage\n");
  }
  std::string PathOf(const std::string& name) {
    engine::GameObject* o = e.FindByName(name);
    if (o == nullptr) {
      ADD_FAILURE() << "no " << name << " on screen";
      // The bare name keeps the script well formed after the failure is recorded, so the driver
      // reports the missing button in its own way too.
      return name;
    }
    return o->Path();
  }

  static std::string T(const char* key) { return GameManager::GetTranslate(key); }
  // Wraps a text as a script argument, with a backslash before quotes and backslashes. The text
  // a"b becomes "a\"b", so a translation holding quotes stays one argument.
  static std::string Quoted(const std::string& text) {
    std::string q = "\"";
    for (char c : text) {
      if (c == '"' || c == '\\') q += '\\';
      q += c;
    }
    return q + "\"";
  }

  // Counts the log lines that begin with the clip name and "@". The "@" ends the name, so asking
  // for "Tap" does not count a clip whose name merely starts with Tap.
  int Played(const std::string& clip) {
    int n = 0;
    for (const std::string& line : h.Engine().Sound().Played()) n += line.rfind(clip + "@", 0) == 0 ? 1 : 0;
    return n;
  }

  // The order of these members matters: e refers into h, so h has to be built first. kept_ is
  // built before the constructor body replaces gUserData and destroyed after the destructor body
  // has run.
  qmtest::HeadlessEngine h;
  engine::Engine& e = h.Engine();
  qmtest::KeptUserData kept_;
};

const std::string P = "PlayerPanel/";

TEST_F(PlayerWalk, ANewPlayerOpensEveryTab) {
  To("btnToFishingPlace");
  std::string walk;
  // btnPersonaMain comes last so that the expect-active on oPersonMain below holds. Reordering the
  // list would break that check.
  for (const char* tab : {"btnPersonaStat", "btnPersonaQuest", "btnPersonaSkills", "btnPersonaTournament",
                          "btnPersonaPrizes", "btnPersonaMain"}) {
    if (std::string(tab) == "btnPersonaStat") walk += std::string("tap ") + P + "panelBottomIcons/btnPersona\n";
    walk += std::string("tap ") + P + "panelsArea/panelPersona/" + tab + "\n";
  }
  walk += std::string("expect-active ") + P + "panelsArea/panelPersona/oPersonMain\n";
  walk += std::string("tap ") + P + "panelBottomIcons/btnRods\n";
  for (const char* sub : {"btnRodBobber", "btnRodSpinning", "btnRodFeeder"}) {
    walk += std::string("tap ") + P + "panelsArea/panelRods/" + sub + "\n";
  }
  walk += std::string("tap ") + P + "panelBottomIcons/btnInventory\n" + "expect-active " + P +
          "panelsArea/panelInventory\n" + "tap " + P + "panelBottomIcons/btnQuest\n" +
          // The tournaments tab was the last of the two chosen, so the quest button opens it.
          "expect-active " + P + "panelsArea/panelPersona/oPersonToutnament\n" + "tap " + P + "panelBottomIcons/btnSadok\n" + "expect-text " + P +
          "panelsArea/panelSadok/txtNoSadokItem " + Quoted(T("NO_ONE_SADOK_ITEMS")) + "\n";
  Play(walk);
  // The test makes 17 taps, three in To and 14 in the walk. The bound of 15 leaves room for two
  // that play no Tap clip.
  EXPECT_GE(Played("Tap"), 15);
}

TEST_F(PlayerWalk, CyclesGearThenIsRefusedWhileTheLineIsOut) {
  // The copy has the first rod's Id, so both cards show the same name and the InvId in the title,
  // "#4", is what tells them apart. It starts unselected, so the first tap has a rod to change to.
  GameManager::gUserData.UserInventory->aRods.push_back(GameManager::gUserData.UserInventory->aRods[0]);
  GameManager::gUserData.UserInventory->aRods.back().InvId = 4;
  GameManager::gUserData.UserInventory->aRods.back().Selected = false;
  const std::string card = std::string(P) + "panelsArea/panelRods/oPanelRodFeeder/btnChangeRodFeeder";
  To("btnToFishingPlace");
  Play("tap " + P + "panelBottomIcons/btnRods\n" + "tap " + card + "\n" +
       "expect-text " + card + "/Title \"#4 " + RodData::GetName(1) + "\"\n");
  FishingManager::fishingState = FishingManager::FishingState::WaitingForBite;  // the line is out
  // The title is checked again after the message: a refusal must leave rod 4 on the card, not just
  // say no.
  Play("tap " + card + "\nexpect-text " + P + "messageBg/message " + Quoted(T("MSG_CANNOT_CHANGE_INVENTORY_NOW")) +
       "\n" + "expect-text " + card + "/Title \"#4 " + RodData::GetName(1) + "\"\n");
}

TEST_F(PlayerWalk, EatsASoupAndIsRefusedTheSecond) {
  GameManager::gUserData.UserInventory->iSoupPower = 2;
  const std::string inv = std::string(P) + "panelsArea/panelInventory/";
  To("btnToFishingPlace");
  // The same two taps are played twice. The first round eats a soup and brings the count from 2 to
  // 1. The second is refused with a message, and the confirmation window still closes.
  Play("tap " + P + "panelBottomIcons/btnInventory\n" + "tap " + inv +
       "oBtnSoupPower\n" + "tap " + inv + "oConfirmUseSoup/btnUseSoupYes\n" + "expect-text " + inv +
       "oBtnSoupPower/Count 1\n" + "tap " + inv + "oBtnSoupPower\n" + "tap " + inv +
       "oConfirmUseSoup/btnUseSoupYes\n" + "expect-hidden " + inv + "oConfirmUseSoup\n" + "expect-text " + P +
       "messageBg/message " + Quoted(T("SOUP_ALREADY_USED")) + "\n");
  EXPECT_EQ(GameManager::gUserData.UserInventory->iSoupPower, 1);
  // Exactly one Accept shows that the refused second soup did not play the sound of success.
  EXPECT_EQ(Played("Accept"), 1);
  const auto* picture = e.Find(inv + "oConfirmUseSoup/imgSoup")->GetComponent<engine::Image>();
  EXPECT_EQ(picture->sprite, GameManager::GetSpriteByName("sSPower"));
  // Without this check, two empty sprite names would satisfy the comparison above.
  EXPECT_FALSE(picture->sprite.empty());
}

TEST_F(PlayerWalk, IsRefusedARepairWithNothingWorn) {
  // One kit is owned, so the refusal can come only from there being nothing to repair. The count
  // of 1 at the end shows that the kit was not spent.
  GameManager::gUserData.UserRepairKitCount = 1;
  const std::string inv = std::string(P) + "panelsArea/panelInventory/";
  To("btnToFishingPlace");
  Play("tap " + P + "panelBottomIcons/btnInventory\n" + "tap " + inv + "oBtnRepairs\n" +
       "expect-hidden " + inv + "oConfirmRepair\n" + "expect-text " + P + "messageBg/message " +
       Quoted(T("LBL_REPAIR_NOREPAIR")) + "\n" + "expect-text " + inv + "oBtnRepairs/Count 1\n");
}

TEST_F(PlayerWalk, ReleasesAtHomeAndSeesOnlyTheLogEntry) {
  Sadok& sadok = GameManager::gUserData.UserSadok.value();
  // The count and the length sum below are set by hand to agree with this single item of length
  // 25.
  sadok.aItems.push_back({1, 1, 25, false, 6});
  sadok.FishCount = 1;
  sadok.FishLenghtSum = 25;
  const std::string net = std::string(P) + "panelsArea/panelSadok/";
  To("btnToHome");
  // The refusal shows up in the message log and not as a panel message: messageBg stays hidden and
  // the confirmation window stays open after Yes.
  Play("tap " + P + "panelBottomIcons/btnSadok\n" + "tap " + net + "sadokWrap/Content/Row0\n" +
       "tap " + net + "ConfirmWindow/bg_layer/bg_panel/btnConfirmYes\n" + "expect-active " + net + "ConfirmWindow\n" +
       "expect-hidden " + P + "messageBg\n");
  // This is an ASSERT because front() on an empty container is undefined.
  ASSERT_FALSE(GameManager::glMessage.empty());
  EXPECT_EQ(GameManager::glMessage.front().Text, T("MSG_CANNOT_RELEASE_FISH"));
  EXPECT_EQ(GameManager::gUserData.UserSadok->aItems.size(), 1u);
  EXPECT_EQ(Played("Water2"), 1);
}

TEST_F(PlayerWalk, EditsTheNickname) {
  const std::string main = std::string(P) + "panelsArea/panelPersona/oPersonMain/";
  To("btnToHome");
  // The typed name has spaces at both ends and between its words. The outer ones are dropped and
  // the inner ones stay, both in the log line and in the record.
  Play("tap " + P + "panelBottomIcons/btnPersona\n" + "type " + main +
       "inputNickname \"  Karas the Great   \"\n" + "expect-hidden " + main + "inputNickname/lblNicknamePlaceholder\n" +
       "expect-log \"Nickname saved: Karas the Great\"\n");
  EXPECT_EQ(GameManager::gUserData.UserNickname, "Karas the Great");
}

TEST_F(PlayerWalk, LearnsASkill) {
  // Learning costs 100 of these 150, which is why txtPearlsCount reads 50 afterwards.
  GameManager::gUserData.UserKladSum = 150;
  const std::string skills = std::string(P) + "panelsArea/panelPersona/oPersonSkill/";
  To("btnToHome");
  Play("tap " + P + "panelBottomIcons/btnPersona\n" + "tap " + P +
       "panelsArea/panelPersona/btnPersonaSkills\n" + "tap " + skills + "oSkillSadok/Button\n" + "expect-text " +
       skills + "oPanelMessage/txtSkillMessage " + Quoted(T("SKILL_SUCCESS")) + "\n" + "expect-text " + skills +
       "txtPearlsCount 50\n");
  EXPECT_EQ(GameManager::gUserData.SkillSadok, 100);
}

TEST_F(PlayerWalk, JoinsIsRefusedAndLeavesATournament) {
  GameManager::gUserData.UserLevel = 7;
  GameManager::gUserData.UserMoney = 10;  // the fee is 14
  const std::string tour = std::string(P) + "panelsArea/panelPersona/oPersonToutnament/";
  To("btnToHome");
  Play("tap " + P + "panelBottomIcons/btnPersona\n" + "tap " + P +
       "panelsArea/panelPersona/btnPersonaTournament\n" + "tap " + tour + "oTourAvailListPanel/btnTourJoin1\n" +
       "tap " + tour + "oTourMessage/btnTourConfirmMessage\n" + "expect-text " + tour + "oTourMessage/txtTourMessage " +
       Quoted(T("TOURNAMENT_NO_MONEY")) + "\n" + "tap " + tour + "oTourMessage/btnTourCloseMessage\n");
  // With 20 the same tournament can be joined. The fee leaves 6, and leaving gives nothing back,
  // so the final check still expects 6. The tournament left early counts as played, but neither
  // won nor drawn.
  GameManager::gUserData.UserMoney = 20;
  Play("tap " + tour + "oTourAvailListPanel/btnTourJoin1\n" + "tap " + tour + "oTourMessage/btnTourConfirmMessage\n" +
       "expect-active " + tour + "oTourCurrentPanel\n" + "tap " + tour + "oTourCurrentPanel/btnCancelTour\n" +
       "expect-active " + tour + "oTourMessage/btnYesCancelTour\n" + "expect-hidden " + tour +
       "oTourMessage/btnTourConfirmMessage\n" + "tap " + tour + "oTourMessage/btnYesCancelTour\n" + "expect-active " + tour + "oTourAvailListPanel\n" +
       "expect-text " + tour + "lblTourStat \"Tournaments: 1  Wins: 0  Draws: 0\"\n");
  EXPECT_EQ(GameManager::gUserData.UserMoney, 6);
  EXPECT_FALSE(StaticUtils::IsTournamentRunning());
}

}  // namespace
