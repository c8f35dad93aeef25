// Every record the game writes passes its own start-up check. Seeded runs of
// random play through the scripted driver (casts kept and sold, stays that run
// out and days bought, houses, soups, flights, tournaments, level-ups) hold
// the save file, after every frame in which the game saved, to the start-up
// path: read back accepted, nothing repaired, the same text written again.
// Now and then the game is quit and started again on the same folder, and
// must come back with the record it saved.

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameSetup.h"
#include "catalogs/ExpData.h"
#include "engine/DurableFile.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Log.h"
#include "engine/ScriptDriver.h"
#include "fishing/FishingManager.h"
#include "fishing/FishingPlaceFixture.h"
#include "persistence/ConfigManager.h"
#include "shell/GameManager.h"
#include "shell/ShellFixture.h"
#include "support/HeadlessEngine.h"
#include "support/SaveReadBack.h"
#include "support/TempFolder.h"

namespace persistence {
namespace {

using State = FishingManager::FishingState;

// Actions of one seeded run: a few game days of play each.
constexpr int kActions = 250;

// Seconds counted per frame by the loops below, so Wait(2) runs about 60 frames. The time limits
// are counts of frames, not readings of a clock.
constexpr double kFrame = 1.0 / 30.0;
const std::string kPanel = "PlayerPanel/";
const std::string kTour = "PlayerPanel/panelsArea/panelPersona/oPersonToutnament/";

// What a run met, so a run that never reached a case cannot pass for one that did.
struct Seen {
  int saves = 0;
  int landed = 0;
  int sales = 0;
  int staysRunOut = 0;
  int levelUps = 0;
  int starts = 0;
};

// Owns one game on one temporary folder and plays it through driver lines. Start and Stop bracket
// a session, Frame and Play move it on, and both end in Check, which examines the save file when
// the save count has changed. The larger moves are built from these and steer by the live fishing
// state and by which objects are active. A broken property or a failed driver line throws and so
// ends the test, while Start reports a record that came back different as a test failure.
class PlayedRecord : public testing::Test {
 protected:
  explicit PlayedRecord(unsigned seed) : random_(seed) {
    engine::Log::SetEcho(false);
    Start();
  }
  ~PlayedRecord() override {
    // The engine goes before the statics are reset, so it is never torn down over blank ones.
    // Durable writes are a process-wide setting and are turned back on for the tests that follow.
    if (engine_) engine_.reset();
    ConfigManager::SetDurableWrites(true);
    qmtest::ResetShellStatics();
    fishtest::ResetFishingStatics();
  }

  // ---- the run

  void Start() {
    // Clearing the statics makes this start like a new process: what the player has must come from
    // the folder, which stays the same between starts. The log is cleared too, so the searches
    // below see only this start's lines.
    qmtest::ResetShellStatics();
    fishtest::ResetFishingStatics();
    engine::Log::Clear();
    // The raw pointer is kept because the script driver needs the backend after its ownership has
    // passed to the engine.
    backend_ = new engine::HeadlessBackend();
    engine_ = std::make_unique<engine::Engine>(
        engine::EngineOptions{folder_.Path(), qmtest::HeadlessEngine::DefaultDevice()},
        std::unique_ptr<engine::Backend>(backend_));
    ConfigManager::SetDurableWrites(false);
    quillmere::SetUpGame(*engine_);
    // Taken before the first frame, so a save made while the menu loads is still noticed by the
    // next Check.
    savesSeen_ = ConfigManager::SaveCount();
    for (int i = 0; i < 300 && !AtRest(GameManager::SCENE_MENU); ++i) engine_->RunFrame();
    if (!AtRest(GameManager::SCENE_MENU)) throw std::runtime_error("the menu never came to rest");
    // The first start has no earlier record to compare with. From the second on, the live record
    // written as text must equal the text made from the file at Stop. The counter goes up only
    // afterwards, hence the + 1 in the messages.
    if (seen_.starts > 0) {
      EXPECT_EQ(ConfigManager::ZipData(User()), lastSaved_) << "start " << seen_.starts + 1;
      EXPECT_FALSE(engine::Log::Contains("repaired")) << "start " << seen_.starts + 1;
      EXPECT_FALSE(engine::Log::Contains("cannot be read")) << "start " << seen_.starts + 1;
    }
    ++seen_.starts;
  }

  void Stop() {
    // Check comes first because it waits for the writer and examines a save not yet looked at. The
    // text to compare with is then taken from the file, not from the live record, so changes that
    // were never saved are not expected back.
    Check("at the end of run " + std::to_string(seen_.starts));
    lastSaved_ = ConfigManager::ZipData(ConfigManager::ReadFromFile());
    engine_.reset();
    backend_ = nullptr;
  }

  // A record the game could have written: a player of some standing, a few
  // minutes from the next level, with short stays left at the bases ahead.
  void MakeAPlayerOfSomeStanding() {
    Play("tap Menu/oPanelButtons/btnPlay");
    Wait(2);
    ConfigData& user = User();
    user.UserTutorial = false;
    user.UserLevel = 12;
    // One point short of the entry at index 13, so that a little experience is enough for the
    // level-up the seeded run requires.
    user.UserExp = ExpData::ExpList[13] - 1;
    user.UserMoney = 4000;
    user.UserCurrentBase = 2;
    // Stays are stored at base number minus one, so index 1 is base 2, the current one. The loop
    // gives bases 3 to 7 stays from 50 to 90.
    user.UserTripEndTimeList[1] = 30;
    for (int base = 3; base <= 7; ++base) user.UserTripEndTimeList[base - 1] = 20 + 10 * base;
    user.UserInventory->iSoupPower = 1;
    user.UserStatistics->iTotalFishCount = 30;
    // The edited record is saved and the game restarted, so play begins from a record that has
    // itself been through the file and the start-up path.
    ConfigManager::SaveConfig();
    Stop();
    Start();
  }

  // One frame; whenever the game saved during it, the file meets the property.
  void Frame() {
    engine_->RunFrame();
    Check(where_);
  }
  void Wait(double seconds) {
    for (double t = 0; t < seconds; t += kFrame) Frame();
  }
  void Check(const std::string& where) {
    // Waiting comes first, since a save may still be with the writer and the file not yet
    // finished. Several saves between two checks count as one here, because only the last file can
    // be read.
    ConfigManager::WaitForSave();
    if (ConfigManager::SaveCount() == savesSeen_) return;
    savesSeen_ = ConfigManager::SaveCount();
    ++seen_.saves;
    const std::string problem = qmtest::SaveReadBackProblem();
    if (!problem.empty()) throw std::runtime_error("after a save " + where + ": " + problem);
    const ConfigData disk = ConfigManager::ReadFromFile();
    for (std::int64_t stay : disk.UserTripEndTimeList) {
      // A negative stay is one that has ended, and it stays negative in later saves. Clearing the
      // flag counts the end once; it counts again only after GoFishing has seen a running stay.
      if (stay < 0 && stayWasRunning_) ++seen_.staysRunOut, stayWasRunning_ = false;
    }
  }
  // Driver lines, each followed by the check.
  void Play(const std::string& script) {
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
      // Set before the line runs, so an error names the line and the scene it began in, as do
      // checks in the frames that follow.
      where_ = "\"" + line + "\" in " + Scene();
      // Each line gets its own driver run, so a save caused by one line is examined before the
      // next line can overwrite it.
      engine::ScriptDriver driver(*engine_, *backend_);
      std::ostringstream out;
      const engine::ScriptResult result = driver.Run(line, out);
      if (!result.ok) throw std::runtime_error(where_ + ": " + result.message);
      Check(where_);
    }
  }
  void TapIfShown(const std::string& path) {
    // Play throws when the driver reports a failure, so buttons that may rightly be absent are
    // looked for first.
    if (Active(path)) Play("tap " + path);
  }
  bool Active(const std::string& path) const {
    const engine::GameObject* o = engine_->Find(path);
    return o != nullptr && o->ActiveInHierarchy();
  }
  std::string PathOf(const std::string& name) const {
    const engine::GameObject* o = engine_->FindByName(name);
    return o == nullptr ? std::string() : o->Path();
  }
  static std::string Scene() {
    const GameManager* m = GameManager::Instance.Get();
    return m == nullptr ? std::string() : m->currentSceneName;
  }
  static bool AtRest(std::string_view scene) {
    const GameManager* m = GameManager::Instance.Get();
    // A scene counts as reached only when it is running and no change to another is pending; the
    // name alone could match while the game is already leaving.
    return m != nullptr && m->sceneState == GameManager::SceneState::Run && m->nextSceneName == m->currentSceneName &&
           m->currentSceneName == scene;
  }
  static ConfigData& User() { return GameManager::gUserData; }
  // Gives 0 to n - 1. All choices draw from the one seeded generator, so adding, removing or
  // reordering a call changes the rest of the run for that seed.
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  void ToBase() {
    // Each pass takes one step towards the base, from the water, the menu or another scene, then
    // gives the change two seconds. Three passes allow for a step that lands somewhere else first.
    for (int i = 0; i < 3 && !AtRest(GameManager::SCENE_FISHING_BASE); ++i) {
      if (Scene() == GameManager::SCENE_FISHING_PLACE) {
        // The success panel and the messages are cleared before the reel is touched. Reeling in
        // may bring up a new catch, so the panel is dealt with again before the rod is put away
        // and the base button tapped.
        DealWithTheCatch(true);
        CloseBigMessages();
        if (FishingManager::fishingState != State::RodTaked && FishingManager::fishingState != State::NoRod) {
          // The line is reeled in, whatever is on it.
          Play("down FishingPlace/btnKatuha");
          for (double t = 0; t < 240 && FishingManager::fishingState != State::RodTaked; t += kFrame) Frame();
          if (Active("FishingPlace/btnKatuha")) Play("up FishingPlace/btnKatuha");
          DealWithTheCatch(true);
        }
        if (FishingManager::fishingState != State::NoRod) TapIfShown("FishingPlace/btnRodOff");
        TapIfShown(kPanel + "oTopBar/btnToBase");
      } else if (Scene() == GameManager::SCENE_MENU) {
        Play("tap Menu/oPanelButtons/btnPlay");
      } else {
        Play("back");
      }
      Wait(2);
    }
    if (!AtRest(GameManager::SCENE_FISHING_BASE)) {
      throw std::runtime_error("the base was not reached from " + Scene() + " (fishing state " +
                               std::to_string(static_cast<int>(FishingManager::fishingState)) + ", success panel " +
                               std::to_string(Active("FishingPlace/oSuccessPanel")) + ", big message " +
                               std::to_string(Active(kPanel + "panelBigMessage")) + ", rod off " +
                               std::to_string(Active("FishingPlace/btnRodOff")) + ", to base " +
                               std::to_string(Active(kPanel + "oTopBar/btnToBase")) + ")");
    }
    // Closes up to four dialogs at the base, one per pass, because closing one may reveal another.
    for (int i = 0; i < 4; ++i) {
      if (Active("FishingBase/panelQuest")) {
        TapIfShown("FishingBase/panelQuest/btnQuestClose");
      } else if (Active("FishingBase/panelMessage")) {
        TapIfShown("FishingBase/panelMessage/btnCloseMessage");
      } else if (Active("FishingBase/panelOffer")) {
        TapIfShown("FishingBase/panelOffer/btnOfferClose");
      } else {
        break;
      }
      Wait(0.5);
    }
  }

  // ---- what a player does at the base

  void GoFishing() {
    Play("tap FishingBase/panelLeft/btnToFishingPlace");
    Wait(2);
    CloseBigMessages();
    if (Pick(3) == 0) JoinATournament();
    static const char* kRods[][3] = {{"btnRodFeeder", "oPanelRodFeeder", "btnTakeRodFeeder"},
                                     {"btnRodBobber", "oPanelRodBobber", "btnTakeRodPoplavok"},
                                     {"btnRodSpinning", "oPanelRodSpinning", "btnTakeRodSpinning"}};
    const auto& rod = kRods[Pick(3)];
    const std::string rods = kPanel + "panelsArea/panelRods/";
    Play("tap " + kPanel + "panelBottomIcons/btnRods\ntap " + rods + rod[0]);
    // The drawn kind of rod may not be on offer; the outing then ends here and the caller goes on
    // from the water.
    if (!Active(rods + rod[1] + "/" + rod[2])) return;
    Play("tap " + rods + rod[1] + "/" + rod[2]);
    if (FishingManager::fishingState != State::RodTaked) return;
    // Raised while the current base still has time left, so that Check can tell a stay ending now
    // from one that ended long ago. A flag raised on an earlier outing is kept.
    stayWasRunning_ = stayWasRunning_ || User().UserTripEndTimeList[User().UserCurrentBase - 1] > 0;
    // Two to five casts, aimed at x from 520 to 599 and y from 650 to 769.
    for (int cast = 0, casts = 2 + Pick(4); cast < casts; ++cast) {
      if (!CastAndLand(520 + Pick(80), 650 + Pick(120))) {
        // With the rod back in hand, a cast without a fish only uses up one try. In another state,
        // such as a lost rod, further casts make no sense and the outing stops.
        if (FishingManager::fishingState == State::RodTaked) continue;
        break;
      }
      ++seen_.landed;
      // Three catches in four are kept, which leaves something for Sell while still exercising the
      // release.
      DealWithTheCatch(Pick(4) != 0);
    }
    // Time at the water with the rod out runs the stay down.
    Wait(5 + Pick(20));
  }

  bool CastAndLand(int x, int y) {
    Play("tap-at " + std::to_string(x) + " " + std::to_string(y));
    Wait(1);
    const State cast = FishingManager::fishingState;
    // A tap that did not put the line out leaves neither waiting state, and there is nothing to
    // reel.
    if (cast != State::WaitingForBite && cast != State::WaitingForStrike) return false;
    const std::string reel = "FishingPlace/btnKatuha";
    const bool spinning = FishingManager::fishingType == FishingManager::FishingType::Spinning;
    if (spinning) Play("down " + reel);
    for (double t = 0; t < 300 && FishingManager::fishingState != State::Bite; t += kFrame) {
      Frame();
      // A spinning rod is reeled during the wait, so the line can come all the way back without a
      // bite. The button must be let go then, or it would still be held at the next cast.
      if (spinning && FishingManager::fishingState == State::RodTaked) {
        if (Active(reel)) Play("up " + reel);
        return false;
      }
    }
    return Fight(spinning);
  }

  // From a bite, or a line still out, until the rod is back in hand.
  bool Fight(bool holding) {
    const std::string reel = "FishingPlace/btnKatuha";
    // CastAndLand may have used up its 300 seconds without a bite. This second wait also stops
    // when the rod is back in hand, which then counts as no fish.
    if (FishingManager::fishingState == State::WaitingForBite || FishingManager::fishingState == State::WaitingForStrike) {
      for (double t = 0; t < 300 && FishingManager::fishingState != State::Bite &&
                         FishingManager::fishingState != State::RodTaked; t += kFrame) {
        Frame();
      }
    }
    if (FishingManager::fishingState != State::Bite) {
      if (holding && Active(reel)) Play("up " + reel);
      return false;
    }
    // The reel held, let go as the needle nears the red, held again once it has fallen back.
    const FishingManager* fm = FishingManager::Instance.Get();
    if (!holding) Play("down " + reel), holding = true;
    for (double t = 0; t < 240 && FishingManager::fishingState == State::Bite; t += kFrame) {
      Frame();
      // Two limits keep the button from flickering: above 85 it is let go, below 45 pressed again,
      // and in between it stays as it was. At 60 a held reel stays held on the way up, and a
      // released one stays released on the way down.
      if (holding && fm->fScaleValue > 85) {
        Play("up " + reel);
        holding = false;
      } else if (!holding && fm->fScaleValue < 45) {
        Play("down " + reel);
        holding = true;
      }
    }
    if (holding && Active(reel)) Play("up " + reel);
    // An empty pull has to play out before the result is read. The rod in hand alone does not mean
    // a fish; only the success panel tells a landed one from a lost one.
    for (double t = 0; t < 60 && FishingManager::fishingState == State::PullEmpty; t += kFrame) Frame();
    return FishingManager::fishingState == State::RodTaked && Active("FishingPlace/oSuccessPanel");
  }

  // The big messages and the dialogs over the water: a task done, the daily
  // bonus, the rating request.
  void CloseBigMessages() {
    // Closes one dialog per pass and looks again from the top, since another may appear behind it.
    // The limit of eight keeps a dialog that will not close from holding the run forever.
    for (int i = 0; i < 8; ++i) {
      if (Active(kPanel + "panelBigMessage")) {
        Play("tap " + kPanel + "panelBigMessage/btnCloseBigMessage");
      } else if (Active("FishingPlace/oQuest/btnOk")) {
        Play("tap FishingPlace/oQuest/btnOk");
      } else if (Active("FishingPlace/oDailyBonus/Button")) {
        Play("tap FishingPlace/oDailyBonus/Button");
      } else if (Active("FishingPlace/oAskRating/btnNo")) {
        Play("tap FishingPlace/oAskRating/btnNo");
      } else {
        return;
      }
      Wait(1.1);
    }
  }
  // The catch on the success panel kept, or let go.
  void DealWithTheCatch(bool keep) {
    // The choice flips after each try, so if the first button leaves the panel open, the other is
    // tried: a fish that cannot be kept is let go. The messages are closed first on each pass, as
    // one may have come up since.
    for (int i = 0; i < 3 && Active("FishingPlace/oSuccessPanel"); ++i) {
      CloseBigMessages();
      const std::string button = keep ? "FishingPlace/oSuccessPanel/btnTakeFish" : "FishingPlace/oSuccessPanel/btnOutFish";
      TapIfShown(button);
      Wait(1.1);
      keep = !keep;
    }
  }

  void JoinATournament() {
    Play("tap " + kPanel + "panelBottomIcons/btnPersona");
    TapIfShown(kPanel + "panelsArea/panelPersona/btnPersonaTournament");
    const std::string join = kTour + "oTourAvailListPanel/btnTourJoin" + std::to_string(1 + Pick(3));
    if (Active(join)) {
      Play("tap " + join);
      TapIfShown(kTour + "oTourMessage/btnTourConfirmMessage");
    }
    TapIfShown(kPanel + "panelsArea/panelPersona/btnClosePerson");
  }

  void Sell() {
    Play("tap FishingBase/panelRight/btnToMarket");
    Wait(1);
    // Half the visits sell everything at once, if that is offered. The others sell one to four
    // items singly and stop early when the list is empty. A sale of everything counts as one in
    // the tally.
    if (Pick(2) == 0 && Active("Market/btnSaleAll")) {
      Play("tap Market/btnSaleAll");
      ++seen_.sales;
      Wait(2);
      return;
    }
    for (int i = 0, n = 1 + Pick(4); i < n && Active("Market/MarketList/marketWrap/MarketItem"); ++i) {
      Play("tap Market/MarketList/marketWrap/MarketItem\ntap Market/oConfirmWindows/bg_layer/bg_panel/btnYes");
      ++seen_.sales;
    }
  }

  void VisitHome() {
    Play("tap FishingBase/panelLeft/btnToHome");
    Wait(1);
    // Nothing here leads back out; the run's ToBase after each action does that, from whichever
    // panel or scene this ends in.
    switch (Pick(3)) {
      case 0:
        TapIfShown("Home/oBtnBG/Buttons/btnContinueTrip");
        break;
      case 1:
        if (Active("Home/oBtnBG/Buttons/btnBuyThisHouse")) {
          Play("tap Home/oBtnBG/Buttons/btnBuyThisHouse");
          TapIfShown("Home/oConfirmWin/btnYes");
        }
        break;
      default:
        if (Active("Home/oBtnBG/Buttons/btnToKitchen")) {
          Play("tap Home/oBtnBG/Buttons/btnToKitchen");
          TapIfShown("Home/panelKitchen/SoupList/soupWrap/btnDoEPower");
          TapIfShown("Home/panelKitchen/btnBackFromKitchen");
        }
        break;
    }
    Wait(1);
  }

  void Fly() {
    Play("tap FishingBase/panelRight/btnToMap");
    Wait(1);
    // The places on the map are looked up by name, and an empty path means no such object. A place
    // that is missing or not active ends the visit without a flight, so a draw may do nothing.
    const std::string location = PathOf("btnLocation" + std::to_string(1 + Pick(7)));
    if (location.empty() || !Active(location)) return;
    Play("tap " + location);
    const std::string air = PathOf("btnGoAir");
    const std::string car = PathOf("btnGoCar");
    // The flight is preferred and the car is the fallback; the start button is looked up only
    // after that choice.
    if (!air.empty() && Active(air)) {
      Play("tap " + air);
    } else if (!car.empty() && Active(car)) {
      Play("tap " + car);
    }
    const std::string go = PathOf("btnStartGo");
    if (!go.empty() && Active(go)) Play("tap " + go);
    Wait(8);
  }

  std::mt19937 random_;
  Seen seen_;

 private:
  // Declared before the engine, so the folder is destroyed after it and still exists while the
  // engine shuts down.
  qmtest::TempFolder folder_;
  engine::HeadlessBackend* backend_ = nullptr;  // owned by engine_
  std::unique_ptr<engine::Engine> engine_;
  std::string lastSaved_;
  std::string where_ = "at the start";
  int savesSeen_ = 0;
  bool stayWasRunning_ = false;
};

class SeededRun : public PlayedRecord, public testing::WithParamInterface<unsigned> {
 protected:
  // PlayedRecord is built before the parameter interface, and its constructor already starts the
  // game. Reading the seed this early works because GetParam is a static function.
  SeededRun() : PlayedRecord(GetParam()) {}
};

class StayRunOut : public PlayedRecord {
 protected:
  StayRunOut() : PlayedRecord(7) {}
  // Index 1 is base 2, where MakeAPlayerOfSomeStanding leaves the player with a stay of 30.
  static std::int64_t Stay(const ConfigData& data) { return data.UserTripEndTimeList[1]; }
};

// The stay at the base runs out at the water and is saved as ended; the rod
// taken out again saves once more, so the backup holds the ended stay too.
// The next start brings back the same player, and the one after that.
TEST_F(StayRunOut, TwoSavesAfterTheStayEndedStartTheSamePlayer) {
  MakeAPlayerOfSomeStanding();
  ToBase();
  Play("tap FishingBase/panelLeft/btnToFishingPlace");
  Wait(2);
  CloseBigMessages();
  const std::string rods = kPanel + "panelsArea/panelRods/";
  Play("tap " + kPanel + "panelBottomIcons/btnRods\ntap " + rods + "btnRodFeeder\ntap " + rods +
       "oPanelRodFeeder/btnTakeRodFeeder");
  ASSERT_EQ(FishingManager::fishingState, State::RodTaked);
  // Longer than the 30 left at this base, so the stay ends while the rod is out.
  Wait(40);
  EXPECT_EQ(Stay(User()), -1);
  EXPECT_EQ(Stay(ConfigManager::ReadFromFile()), -1);
  Play("tap FishingPlace/btnRodOff\ntap " + kPanel + "panelBottomIcons/btnRods\ntap " + rods + "btnRodFeeder\ntap " +
       rods + "oPanelRodFeeder/btnTakeRodFeeder");
  Wait(6);
  ConfigManager::WaitForSave();
  std::vector<FieldRepair> repairs;
  const auto backup = engine::ReadFileIfPresent(ConfigManager::GetBackupPath());
  ASSERT_TRUE(backup.has_value());
  // The backup is read the way a start would read it, and the empty repair list shows that the
  // ended stay is accepted as it stands, not mended.
  EXPECT_EQ(Stay(ConfigManager::ReadRecordToPlay(*backup, repairs)), -1);
  EXPECT_TRUE(repairs.empty());

  const int level = User().UserLevel;
  const float money = User().UserMoney;
  for (int start = 0; start < 2; ++start) {
    Stop();
    Start();
    EXPECT_EQ(User().UserLevel, level);
    EXPECT_NEAR(User().UserMoney, money, 0.005);
    EXPECT_EQ(Stay(User()), -1);
    EXPECT_FALSE(engine::Log::Contains("new player"));
  }
  // One start in the constructor, one in MakeAPlayerOfSomeStanding and two in the loop.
  EXPECT_EQ(seen_.starts, 4);
}

TEST_P(SeededRun, EverySaveOfALongRunPassesTheStartUpCheckUnchanged) {
  MakeAPlayerOfSomeStanding();
  const int firstLevel = User().UserLevel;
  ToBase();
  // Half the draws go fishing: 0 and 1 alone, 5 with a sale straight after, so that fresh catches
  // reach the market. The game restarts after actions 7, 15 and so on up to 247, which is 31
  // times; with the two starts before the loop and the one after it, a full run has 34.
  for (int action = 0; action < kActions; ++action) {
    SCOPED_TRACE("action " + std::to_string(action));
    // The first outing runs the short stay of the base out.
    switch (action == 0 ? 0 : Pick(6)) {
      case 0:
      case 1:
        GoFishing();
        break;
      case 2:
        Sell();
        break;
      case 3:
        VisitHome();
        break;
      case 4:
        Fly();
        break;
      default:
        GoFishing();
        Wait(2);
        ToBase();
        Sell();
        break;
    }
    // Each action begins by tapping something at the base, so the run returns there whatever the
    // last one left open.
    ToBase();
    if (action % 8 == 7) {
      Stop();
      Start();
      ToBase();
    }
  }
  Stop();
  Start();
  // Taken after the last restart, so only levels that came back from the file count.
  seen_.levelUps = User().UserLevel - firstLevel;
  // The run met what it is for.
  EXPECT_GT(seen_.saves, 40);
  EXPECT_GT(seen_.landed, 5);
  EXPECT_GT(seen_.sales, 1);
  EXPECT_GE(seen_.staysRunOut, 1);
  EXPECT_GE(seen_.levelUps, 1);
  std::cout << "seed " << GetParam() << ": " << seen_.saves << " saves, " << seen_.landed << " fish, " << seen_.sales
            << " sales, " << seen_.staysRunOut << " stays run out, " << seen_.levelUps << " level-ups, "
            << seen_.starts << " starts\n";
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededRun, testing::Values(1u, 2u, 3u),
                         [](const auto& info) { return "seed_" + std::to_string(info.param); });

}  // namespace
}  // namespace persistence
