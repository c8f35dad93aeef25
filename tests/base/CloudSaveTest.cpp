// The cloud save from the base screen and the level-up, played through the
// base screen's buttons over the scriptable sign-in and backend, and once end
// to end over the local store.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>

#include "BaseFixture.h"
#include "catalogs/RodData.h"
#include "engine/DurableFile.h"
#include "engine/Log.h"
#include "fishing/FishingPlaceScene.h"
#include "inventory/InventoryManager.h"
#include "panel/PlayerPanelScene.h"
#include "services/BackendSettings.h"
#include "services/OnlineServices.h"
#include "services/SaveManager.h"
#include "services/ServiceSettings.h"

namespace {

using services::BackendErrorKind;
using services::BackendOp;
using services::FakeReply;
using services::FakeSignIn;
using services::SignInStatus;

// Tests name the translation key and compare with whatever text GetTranslate returns for it, so no
// expectation spells out a translated message.
std::string T(std::string_view key) { return GameManager::GetTranslate(key); }

// How a request starts. Save and Restore go through the screen's buttons and must end in a
// message; Silent is called directly on the SaveManager and must leave the player without one.
enum class Kind { Save, Silent, Restore };

// Shared steps for the cloud tests. AtBase brings up the screen with a known record, Ask starts a
// request, running the engine lets the scripted answers arrive, and Message, ButtonsAnswer and
// SaveFile read the result. Nothing is answered for the test's benefit inside Ask, so checks
// placed straight after it see the request under way.
class CloudSave : public qmtest::BaseScreenTest {
 protected:
  // Starts the game with a record past the tutorial at level 3 and opens the base. The level
  // matters to the silent upload, which compares it with the cloud copy. Messages and log are
  // emptied last, so later checks see just what the request under test produced.
  void AtBase() {
    Launch();
    GameManager::gUserData.UserTutorial = false;
    GameManager::gUserData.UserLevel = 3;
    // The write may finish after this call returns, so tests that compare or replace the save file
    // call WaitForSave first.
    ConfigManager::SaveConfig();
    Open("2_FishingBase");
    GameManager::glMessage.clear();
    engine::Log::Clear();
  }
  // True when both buttons react. EXPECT_FALSE on it therefore holds as soon as one of them is
  // switched off.
  bool ButtonsAnswer() { return Base().btnSave->interactable && Base().btnLoad->interactable; }
  SaveManager& Cloud() { return *SaveManager::Instance.Get(); }
  // Starts the request and returns without running the engine for the answer. A failed ASSERT_TRUE
  // in here leaves just this function, not the calling test, which then goes on to its own checks.
  void Ask(Kind kind) {
    switch (kind) {
      case Kind::Save: ASSERT_TRUE(Run("tap FishingBase/panelRight/btnSave\n").ok); break;
      case Kind::Silent: Cloud().InitSaveProgressSilent(); break;
      case Kind::Restore:
        // A restore needs two taps: the load button brings up the question, and the yes button
        // starts the request.
        ASSERT_TRUE(Run("tap FishingBase/panelRight/btnLoad\ntap FishingBase/oConfirmLoad/btnLoadYes\n").ok);
        break;
    }
  }
  // Reads the message at the front of the list, or gives "" when there is none. A test that must
  // rule out further messages has to look at glMessage itself.
  std::string Message() const { return GameManager::glMessage.empty() ? "" : GameManager::glMessage.front().Text; }

 public:
  // A cloud record at another base, so a restore shows.
  static std::string CloudRecord(int level = 5) {
    // Changes a copy, so the live record keeps its own level and base. It is built from the live
    // record and so has to be called after AtBase or Launch has set that up. Table rows call it
    // from outside the class, which is why it is public.
    ConfigData cloud = GameManager::gUserData;
    cloud.UserLevel = level;
    cloud.UserCurrentBase = 3;
    return ConfigManager::ZipData(cloud);
  }

 protected:
  std::string SaveFile() { return engine::ReadFileIfPresent(ConfigManager::GetConfigPath()).value_or("<none>"); }
};

// One row of the outcome table: who asks, what goes wrong on the way, and what the player, the
// record and the log must show afterwards.
struct OutcomeCase {
  const char* name;
  Kind kind;
  // Runs after the test has stored a cloud record and before the request starts, so a script can
  // also take that record away.
  std::function<void(services::FakeOnlineServices&)> script;
  const char* message;  // key, or "" for none
  // Picks the base expected at the end: 3 from the cloud record when true, 1 from the live record
  // when false.
  bool restored;
  // Text that must be found in the log once the request has ended.
  const char* logged;
};

class Outcomes : public CloudSave, public testing::WithParamInterface<OutcomeCase> {};

// Runs one row from request to outcome. Failing rows have to meet the same closing checks as
// succeeding ones: the buttons work again and the SaveManager is free for the next request.
TEST_P(Outcomes, MessageButtonsRecordAndLogAsTheTableSays) {
  const OutcomeCase& c = GetParam();
  AtBase();
  StoreInCloud(CloudRecord());
  c.script(online_);
  Ask(c.kind);
  // The state of the buttons during a silent request is left unchecked; for the other two they
  // must be off before any engine time has passed.
  if (c.kind != Kind::Silent) {
    EXPECT_FALSE(ButtonsAnswer());
  }
  Engine().RunForSeconds(1);
  // An empty key stands for no message and is compared with "" directly instead of being looked up
  // as a translation.
  EXPECT_EQ(Message(), *c.message == '\0' ? "" : T(c.message));
  EXPECT_TRUE(ButtonsAnswer());
  EXPECT_EQ(GameManager::gUserData.UserCurrentBase, c.restored ? 3 : 1);
  EXPECT_TRUE(engine::Log::Contains(c.logged)) << testing::PrintToString(engine::Log::Lines());
  EXPECT_FALSE(engine::Log::Contains(online_.signIn->validCode));  // the server code is never logged
  EXPECT_FALSE(Cloud().Busy());
}

// The functions from here to ReadFails are the scripts of the table. Each one changes a single
// point of the path: sign-in, server code, backend login, upload or read.
void Status(services::FakeOnlineServices& f) { f.signIn->status = SignInStatus::Canceled; }
void EmptyCode(services::FakeOnlineServices& f) { f.signIn->code = FakeSignIn::Code::Empty; }
// A missing code and an empty one are separate answers of the sign-in, yet both must end in the
// log line "server code missing".
void NoCode(services::FakeOnlineServices& f) { f.signIn->code = FakeSignIn::Code::Missing; }
void LoginFails(services::FakeOnlineServices& f) {
  // The queued reply is used up by the login call, and its error kind appears in the log as
  // "network: scripted failure".
  f.cloud->Queue(BackendOp::LoginWithServerAuthCode, FakeReply::Fail(BackendErrorKind::Network));
}
void Nothing(services::FakeOnlineServices&) {}
void UploadFails(services::FakeOnlineServices& f) {
  f.cloud->Queue(BackendOp::UpdateUserData, FakeReply::Fail(BackendErrorKind::Network));
}
// Removes the record the test has just stored, so the read succeeds but finds nothing for the
// player.
void NoUserData(services::FakeOnlineServices& f) { f.cloud->userData.clear(); }
void ReadFails(services::FakeOnlineServices& f) {
  f.cloud->Queue(BackendOp::GetUserData, FakeReply::Fail(BackendErrorKind::Network));
}

// The rows cross the kind of request with the point where it breaks. A failed save and a failed
// restore have different messages, a failed silent upload has none, and a restore with a readable
// record is the one row that changes the live record.
INSTANTIATE_TEST_SUITE_P(
    Table, Outcomes,
    testing::Values(
        OutcomeCase{"saveSignInFails", Kind::Save, Status, "MSG_GAME_SAVE_FAIL", false,
                    "SaveManager: game-services sign-in failed: Canceled"},
        OutcomeCase{"silentSignInFails", Kind::Silent, Status, "", false, "++++++++++ OnLoginFailure(), error: null"},
        OutcomeCase{"restoreSignInFails", Kind::Restore, Status, "MSG_GAME_LOAD_FAIL", false,
                    "++++++++++ OnLoginFailure(), error: null"},
        OutcomeCase{"saveEmptyCode", Kind::Save, EmptyCode, "MSG_GAME_SAVE_FAIL", false,
                    "SaveManager: server code missing"},
        OutcomeCase{"silentEmptyCode", Kind::Silent, EmptyCode, "", false, "SaveManager: server code missing"},
        OutcomeCase{"restoreMissingCode", Kind::Restore, NoCode, "MSG_GAME_LOAD_FAIL", false,
                    "SaveManager: server code missing"},
        OutcomeCase{"saveLoginFails", Kind::Save, LoginFails, "MSG_GAME_SAVE_FAIL", false,
                    "++++++++++ OnLoginFailure(), error: network: scripted failure"},
        OutcomeCase{"silentLoginFails", Kind::Silent, LoginFails, "", false,
                    "Cloud backend error (network): scripted failure"},
        OutcomeCase{"restoreLoginFails", Kind::Restore, LoginFails, "MSG_GAME_LOAD_FAIL", false,
                    "++++++++++ OnLoginFailure(), error: network: scripted failure"},
        OutcomeCase{"saveSucceeds", Kind::Save, Nothing, "MSG_GAME_SAVE_SUCCESS", false,
                    "SaveManager: server code received"},
        OutcomeCase{"saveUploadFails", Kind::Save, UploadFails, "MSG_GAME_SAVE_FAIL", false,
                    "SaveManager: upload failed: network: scripted failure"},
        OutcomeCase{"silentUploadFails", Kind::Silent,
                    [](services::FakeOnlineServices& f) {
                      // The stored record is at level 5 and the live one at level 3, so a silent
                      // upload would be skipped before reaching the backend. Clearing the cloud
                      // lets it get as far as the upload that is to fail.
                      f.cloud->userData.clear();
                      UploadFails(f);
                    },
                    "", false, "SaveManager: upload failed: network: scripted failure"},
        OutcomeCase{"restoreReadable", Kind::Restore, Nothing, "MSG_GAME_LOAD_SUCCESS", true,
                    "SaveManager: game-services sign-in succeeded"},
        OutcomeCase{"restoreNoUserData", Kind::Restore, NoUserData, "MSG_GAME_LOAD_FAIL", false,
                    "---- No PlayerData. Load default data."},
        OutcomeCase{"restoreReadFails", Kind::Restore, ReadFails, "MSG_GAME_LOAD_FAIL", false,
                    "SaveManager: read failed: network: scripted failure"}),
    [](const auto& info) { return std::string(info.param.name); });

// One way a restore can get an unusable answer, either through the stored value or through the
// read itself.
struct BadAnswer {
  const char* name;
  // Built when the test runs, because CloudRecord copies the live record and that is not set up
  // yet when the table is created.
  std::function<std::string(CloudSave&)> value;  // "userdata"
  // When set, this reply takes the place of the normal read. When empty, the backend answers with
  // the stored value.
  std::optional<FakeReply> read;
  const char* logged;
};

class BadAnswers : public CloudSave, public testing::WithParamInterface<BadAnswer> {};

// Takes a picture of the live record and the save file before the restore and compares both
// afterwards. A refused answer must not leave a half-applied record in either place.
TEST_P(BadAnswers, LeaveTheRecordAndTheSaveFileAndLogTheCause) {
  const BadAnswer& c = GetParam();
  AtBase();
  StoreInCloud(c.value(*this));
  if (c.read) online_.cloud->Queue(BackendOp::GetUserData, *c.read);
  // AtBase started a write. Unless it has finished, the picture of the file could be an older
  // state and the comparison at the end would fail for the wrong reason.
  ConfigManager::WaitForSave();
  // The zipped text covers the record's saved fields at once, so a change to one of them is
  // noticed without naming it.
  const std::string live = ConfigManager::ZipData(GameManager::gUserData);
  const std::string file = SaveFile();
  Ask(Kind::Restore);
  // A held reply is not released in this test, so that row has to run one second past the client's
  // time limit for the request to give up. The other rows are answered within a second.
  Engine().RunForSeconds(c.read && c.read->kind == FakeReply::Kind::Hold
                             ? ServiceSettings::kClientTimeLimitSeconds + 1
                             : 1);
  EXPECT_EQ(Message(), T("MSG_GAME_LOAD_FAIL"));
  EXPECT_TRUE(ButtonsAnswer());
  EXPECT_EQ(ConfigManager::ZipData(GameManager::gUserData), live);
  // If the restore had wrongly started a write, it would be finished here and show in the
  // comparison.
  ConfigManager::WaitForSave();
  EXPECT_EQ(SaveFile(), file);
  EXPECT_TRUE(engine::Log::Contains(c.logged)) << testing::PrintToString(engine::Log::Lines());
}

// The first four rows store a bad value: broken JSON, a text where a number belongs, text that is
// not a cipher text, and a well-formed record whose level of 9000 fails the check. The last two
// store a good record but let the read fail.
INSTANTIATE_TEST_SUITE_P(
    Table, BadAnswers,
    testing::Values(
        BadAnswer{"malformedJson", [](CloudSave&) { return std::string("{\"ULv\":3,"); }, {},
                  "SaveManager: cloud record refused: save text is not valid JSON"},
        BadAnswer{"wrongTypes", [](CloudSave&) { return std::string(R"({"ULv":"three"})"); }, {},
                  "SaveManager: cloud record refused: "},
        BadAnswer{"undecipherable", [](CloudSave&) { return std::string("not a cipher text"); }, {},
                  "SaveManager: cloud record refused: "},
        BadAnswer{"failsTheRecordCheck", [](CloudSave& t) { return t.CloudRecord(9000); }, {},
                  "SaveManager: cloud record refused: restored record refused: "},
        BadAnswer{"backendError", [](CloudSave& t) { return t.CloudRecord(); },
                  FakeReply::Fail(BackendErrorKind::Store), "SaveManager: read failed: store: scripted failure"},
        BadAnswer{"timeout", [](CloudSave& t) { return t.CloudRecord(); }, FakeReply::Hold(),
                  "SaveManager: read failed: timed out: "}),
    [](const auto& info) { return std::string(info.param.name); });

// The sign-in, the backend login and the stamping of the player id belong to the first save. The
// second reuses the session, so the sign-in counts stay at 1 while the uploads reach 2.
TEST_F(CloudSave, TheFirstSaveSignsInAndStampsThePlayerIdAndTheSecondGoesStraightUp) {
  AtBase();
  Ask(Kind::Save);
  Engine().RunForSeconds(1);
  ASSERT_EQ(Message(), T("MSG_GAME_SAVE_SUCCESS"));
  const std::string id = Cloud().sPlayFabId;
  ASSERT_FALSE(id.empty());
  EXPECT_EQ(GameManager::gUserData.PlayFabId, id);
  // The id must be in the uploaded text itself, not just in the live record, so it has to be
  // stamped before the record is zipped.
  EXPECT_NE(CloudText()->find("\"PF\":\"" + id + "\""), std::string::npos);
  EXPECT_EQ(ConfigManager::UnZipData(*CloudText()).PlayFabId, id);
  EXPECT_EQ(online_.signIn->activations, 1);
  // Comparing with a one-element list checks two things: a server code was asked for once, and
  // without a forced refresh.
  EXPECT_EQ(online_.signIn->forcedRefreshes, std::vector<bool>{false});

  // Without this the first save's message could be taken for the second's.
  GameManager::glMessage.clear();
  Ask(Kind::Save);
  Engine().RunForSeconds(1);
  EXPECT_EQ(Message(), T("MSG_GAME_SAVE_SUCCESS"));
  EXPECT_EQ(online_.signIn->authentications, 1);
  EXPECT_EQ(online_.cloud->Calls(BackendOp::LoginWithServerAuthCode), 1);
  EXPECT_EQ(online_.cloud->Calls(BackendOp::UpdateUserData), 2);
}

// With the live record at level 3, a cloud copy at level 40 blocks the upload, while an equal
// level, a lower one or no record at all lets it through.
TEST_F(CloudSave, ASilentUploadNeverReplacesACloudRecordOfAHigherLevel) {
  struct Case {
    // No value means that the player has nothing in the cloud.
    std::optional<int> cloudLevel;
    bool uploads;
  };
  for (const Case c : {Case{40, false}, Case{3, true}, Case{2, true}, Case{std::nullopt, true}}) {
    SCOPED_TRACE(c.cloudLevel.value_or(0));
    AtBase();
    online_.cloud->userData.clear();
    if (c.cloudLevel) StoreInCloud(CloudRecord(*c.cloudLevel));
    // The fakes outlive each round's scene, so their call counts add up and a round can check only
    // the increase.
    const int before = online_.cloud->Calls(BackendOp::UpdateUserData);
    Ask(Kind::Silent);
    Engine().RunForSeconds(1);
    EXPECT_EQ(online_.cloud->Calls(BackendOp::UpdateUserData), before + (c.uploads ? 1 : 0));
    // The line must be logged exactly when the upload is skipped. AtBase emptied the log, so the
    // line from the level 40 round cannot carry over.
    EXPECT_EQ(engine::Log::Contains("SaveManager: silent upload skipped: the cloud record is at level 40"),
              !c.uploads);
    EXPECT_TRUE(GameManager::glMessage.empty());
    TearDownScene();
  }
}

// A silent upload gives way to a request under way instead of waiting for it. Holding the sign-in
// keeps the restore open long enough for the level-up to fall into it.
TEST_F(CloudSave, ASilentUploadDuringARestoreIsSkippedAndTheRestoreRestores) {
  AtBase();
  StoreInCloud(CloudRecord());
  online_.signIn->holdAuthenticate = true;
  Ask(Kind::Restore);
  Cloud().InitSaveProgressSilent();  // a level-up meanwhile
  EXPECT_TRUE(engine::Log::Contains("SaveManager: silent upload skipped: another request is under way"));
  online_.signIn->holdAuthenticate = false;
  online_.signIn->ReleaseOldest();
  Engine().RunForSeconds(1);
  EXPECT_EQ(Message(), T("MSG_GAME_LOAD_SUCCESS"));
  EXPECT_EQ(GameManager::gUserData.UserCurrentBase, 3);
  EXPECT_EQ(online_.cloud->Calls(BackendOp::UpdateUserData), 0);
  EXPECT_EQ(online_.signIn->authentications, 1);  // never two sign-ins at once
}

// Unlike a silent upload, a request from the buttons is queued. The test holds the silent upload's
// read, presses save meanwhile, and checks that the save starts later with its own message and
// button state.
TEST_F(CloudSave, AForegroundRequestWaitsForTheOneInFlightThenRunsWithItsOwnMarks) {
  AtBase();
  online_.cloud->Queue(BackendOp::GetUserData, FakeReply::Hold());
  Ask(Kind::Silent);  // a level-up's upload, reading the cloud copy first
  Engine().RunForSeconds(1);
  ASSERT_EQ(online_.cloud->HeldCount(), 1u);
  Ask(Kind::Save);
  EXPECT_FALSE(ButtonsAnswer());  // hidden at once
  Engine().RunForSeconds(1);
  // Neither upload may have happened: the silent one still waits for its read, and the save waits
  // for the silent one.
  EXPECT_EQ(online_.cloud->Calls(BackendOp::UpdateUserData), 0);
  EXPECT_TRUE(GameManager::glMessage.empty());
  EXPECT_FALSE(ButtonsAnswer());
  online_.cloud->Release(0);
  Engine().RunForSeconds(1);
  // Nothing was stored in the cloud, so the level check lets the silent upload go ahead. It makes
  // one call and the waiting save makes the second.
  EXPECT_EQ(online_.cloud->Calls(BackendOp::UpdateUserData), 2);
  EXPECT_EQ(GameManager::glMessage.size(), 1u);  // the foreground save's own, not silent
  EXPECT_EQ(Message(), T("MSG_GAME_SAVE_SUCCESS"));
  EXPECT_TRUE(ButtonsAnswer());
  EXPECT_EQ(online_.signIn->authentications, 1);
}

// A backend answer of NotSignedIn must end the remembered session. The first save signs in, the
// second fails on the old session and clears isLogged, and the third signs in again, which brings
// the count to 2.
TEST_F(CloudSave, AfterNotSignedInTheNextRequestSignsInAgain) {
  AtBase();
  Ask(Kind::Save);
  Engine().RunForSeconds(1);
  online_.cloud->Queue(BackendOp::UpdateUserData, FakeReply::Fail(BackendErrorKind::NotSignedIn));
  Ask(Kind::Save);
  Engine().RunForSeconds(1);
  EXPECT_EQ(Message(), T("MSG_GAME_SAVE_FAIL"));
  EXPECT_FALSE(Cloud().isLogged);
  Ask(Kind::Save);
  Engine().RunForSeconds(1);
  EXPECT_EQ(Message(), T("MSG_GAME_SAVE_SUCCESS"));
  EXPECT_EQ(online_.signIn->authentications, 2);
}

// The announcement logs in as a guest on the same backend. If its late answer replaced the
// player's session, the next save would be stored under the guest's id.
TEST_F(CloudSave, ALateGuestLoginLeavesThePlayersSessionAlone) {
  AtBase();
  // Queued before Load, so that the announcement's login is the call that receives the held reply.
  online_.cloud->Queue(BackendOp::LoginWithCustomId, FakeReply::Hold());
  AnnouncementManager::Load();  // its guest login still under way
  Ask(Kind::Save);
  Engine().RunForSeconds(1);
  const std::string id = Cloud().sPlayFabId;
  ASSERT_EQ(online_.cloud->HeldCount(), 1u);
  online_.cloud->Release(0);  // the announcement's guest login, very late
  Engine().RunFrames(2);
  Ask(Kind::Save);
  Engine().RunForSeconds(1);
  EXPECT_EQ(Cloud().sPlayFabId, id);
  EXPECT_EQ(GameManager::gUserData.PlayFabId, id);
  // Records are kept by player id, so a second entry would mean that one of the saves went to
  // another account.
  EXPECT_EQ(online_.cloud->userData.size(), 1u);  // nothing under the guest
  EXPECT_TRUE(online_.cloud->userData.contains(id));
}

// A restore accepts both forms of the record: the plain zipped text used by the other tests and
// the same text enciphered, as here.
TEST_F(CloudSave, AnEncipheredCloudValueIsDecipheredAndApplied) {
  AtBase();
  StoreInCloud(ConfigManager::EncryptString(CloudRecord()));
  Ask(Kind::Restore);
  Engine().RunForSeconds(1);
  EXPECT_EQ(Message(), T("MSG_GAME_LOAD_SUCCESS"));
  EXPECT_EQ(GameManager::gUserData.UserCurrentBase, 3);
  EXPECT_EQ(Saved().UserCurrentBase, 3);
}

// The write is part of the restore: when it fails, the live record must return to what it was, or
// the game would run on a record that the disk does not hold.
TEST_F(CloudSave, ARestoreWhoseWriteFailsPutsThePreviousRecordBack) {
  AtBase();
  StoreInCloud(CloudRecord());
  // A write still under way could put the file back after it is removed below.
  ConfigManager::WaitForSave();
  // A folder where the save file should be: no write can replace it.
  std::filesystem::remove(ConfigManager::GetConfigPath());
  std::filesystem::create_directory(ConfigManager::GetConfigPath());
  Ask(Kind::Restore);
  Engine().RunForSeconds(1);
  EXPECT_EQ(GameManager::gUserData.UserCurrentBase, 1);
  EXPECT_EQ(GameManager::gUserData.UserLevel, 3);
  EXPECT_EQ(Message(), T("MSG_GAME_LOAD_FAIL"));
  EXPECT_TRUE(engine::Log::Contains("SaveManager: cloud record refused: the restored record cannot be saved: "));
  std::filesystem::remove(ConfigManager::GetConfigPath());
}

// Uses Launch instead of AtBase, because AtBase switches the tutorial off and the hand would not
// be there to take away.
TEST_F(CloudSave, ARestoredRecordPastTheTutorialTakesTheTutorialHandAway) {
  Launch();
  ASSERT_TRUE(GameManager::gUserData.UserTutorial);
  Open("2_FishingBase");
  ASSERT_TRUE(Shown("FishingBase/panelLeft/oTutHandGoFish"));
  ConfigData cloud = ConfigManager::UnZipData(CloudRecord());
  cloud.UserTutorial = false;
  // emplace replaces whatever statistics the copied record had with new ones before the fish count
  // is set.
  cloud.UserStatistics.emplace().iTotalFishCount = 12;
  StoreInCloud(ConfigManager::ZipData(cloud));
  GameManager::glMessage.clear();
  Ask(Kind::Restore);
  Engine().RunForSeconds(1);
  ASSERT_EQ(Message(), T("MSG_GAME_LOAD_SUCCESS"));
  EXPECT_FALSE(Shown("FishingBase/panelLeft/oTutHandGoFish"));
  EXPECT_FALSE(Shown("FishingBase/panelRight/oTutHandGoMarket"));
}

// ---- answers that arrive after the player left the base

// Where the player is when a held restore is answered.
struct Elsewhere {
  const char* name;
  const char* script;       // from the base, after the load question was answered
  const char* activeScene;  // the scene in view when the answer arrives
};

class RestoreAnsweredElsewhere : public CloudSave, public testing::WithParamInterface<Elsewhere> {
 protected:
  // Registered in the constructor, so the builder is in place before AtBase launches the game.
  RestoreAnsweredElsewhere() {
    // The fishing place as the game builds it: the water with the player panel and gear controller over it.
    OnSceneBuilt("3_FishingPlace", [](engine::Engine& e) {
      BuildFishingPlace(e);
      PlayerPanelScene::Build(e);
    });
  }
};

// The backend's read is held while the player leaves, then answered. The restore must be dropped,
// because the base screen is no longer there to take it, and the player still gets the failure
// message.
TEST_P(RestoreAnsweredElsewhere, ChangesNothingAndSaysWhy) {
  const Elsewhere& c = GetParam();
  AtBase();
  StoreInCloud(CloudRecord());
  online_.cloud->Queue(BackendOp::GetUserData, FakeReply::Hold());
  Ask(Kind::Restore);
  Engine().RunForSeconds(1);
  ASSERT_EQ(online_.cloud->HeldCount(), 1u);
  ASSERT_TRUE(Run(c.script).ok);
  ASSERT_EQ(Engine().ActiveSceneName(), c.activeScene);
  // The pictures are taken after the journey, so that changes made by leaving the base are not
  // blamed on the late answer.
  ConfigManager::WaitForSave();
  const std::string live = ConfigManager::ZipData(GameManager::gUserData);
  const std::string file = SaveFile();
  GameManager::glMessage.clear();
  engine::Log::Clear();

  online_.cloud->Release(0);
  Engine().RunFrames(3);
  EXPECT_EQ(ConfigManager::ZipData(GameManager::gUserData), live);
  EXPECT_EQ(GameManager::gUserData.UserCurrentBase, 1);
  ConfigManager::WaitForSave();
  EXPECT_EQ(SaveFile(), file);
  // Collects the whole list rather than the front entry, since exactly one message is allowed.
  std::vector<std::string> messages;
  for (const auto& m : GameManager::glMessage) messages.push_back(m.Text);
  EXPECT_EQ(messages, std::vector<std::string>{T("MSG_GAME_LOAD_FAIL")});
  EXPECT_TRUE(engine::Log::Contains("SaveManager: restore not applied: the base screen is not shown"))
      << testing::PrintToString(engine::Log::Lines());
  EXPECT_FALSE(Cloud().Busy());
}

// The first two rows wait three seconds for the new scene. The last has no wait, so the base is
// still the active scene and the restore must be refused because the player is already leaving.
INSTANTIATE_TEST_SUITE_P(
    Table, RestoreAnsweredElsewhere,
    testing::Values(
        Elsewhere{"atTheFishingPlace", "tap FishingBase/panelLeft/btnToFishingPlace\nwait 3\n", "3_FishingPlace"},
        Elsewhere{"atHome", "tap FishingBase/panelLeft/btnToHome\nwait 3\n", "3_Home"},
        // Still on screen, but the player has already chosen to go.
        Elsewhere{"leavingTheBase", "tap FishingBase/panelLeft/btnToFishingPlace\n", "2_FishingBase"}),
    [](const auto& info) { return std::string(info.param.name); });

// A gear controller alive during a restore points into the record that was
// replaced; it must resolve its gear afresh from the restored one.
TEST_F(CloudSave, ARestoreMakesTheGearControllerLetGoOfTheReplacedRecordsGear) {
  AtBase();
  ConfigData cloud = ConfigManager::UnZipData(CloudRecord());
  // A reference into the cloud copy, so the new Id below ends up in the text that is stored.
  Rod& cloudRod = cloud.UserInventory->aRods.at(0);
  ASSERT_EQ(cloudRod.Type, RodData::TypeFeeder);
  cloudRod.Id = 2;  // another feeder rod than the live record's first
  StoreInCloud(ConfigManager::ZipData(cloud));
  InventoryManager& gear = Engine().CreateObject("Gear").AddComponent<InventoryManager>();
  // These calls make the controller resolve its gear in the old record. Without them there would
  // be nothing to let go of.
  ASSERT_EQ(gear.GetActiveRodFeeder()->Id, 1);
  ASSERT_NE(gear.GetActiveReelFeeder(), nullptr);

  Ask(Kind::Restore);
  Engine().RunForSeconds(1);
  ASSERT_EQ(Message(), T("MSG_GAME_LOAD_SUCCESS"));
  // Checked before the getters are called again, because a getter resolves the gear anew and would
  // hide a pointer that had been kept.
  EXPECT_TRUE(gear.activeRodFeeder.Unresolved());
  EXPECT_TRUE(gear.activeReelFeeder.Unresolved());
  Inventory& restored = GameManager::gUserData.UserInventory.value();
  // Compares addresses, not just ids: the gear has to lie in the restored inventory itself.
  EXPECT_EQ(gear.GetActiveRodFeeder(), &restored.aRods.at(0));
  EXPECT_EQ(gear.GetActiveRodFeeder()->Id, 2);
  EXPECT_EQ(gear.GetActiveReelFeeder(), &restored.aReels.at(0));
}

// ---- end to end over the local store

TEST_F(CloudSave, TheLocalStoreKeepsTheRecordAcrossSavesRestoresAndRuns) {
  // Takes the scriptable services out before the game launches, so the requests reach the local
  // store.
  services::OnlineServices::Use(nullptr, nullptr);
  AtBase();
  GameManager::gUserData.UserMoney = 50;
  Ask(Kind::Save);
  Engine().RunForSeconds(1);
  ASSERT_EQ(Message(), T("MSG_GAME_SAVE_SUCCESS"));
  const std::string id = Cloud().sPlayFabId;
  // The local store keeps one JSON file per player, named by the player id, in a folder for the
  // backend title.
  const auto file = headless_.DataFolder() / "cloud" / std::string(services::settings::kBackendTitleId) /
                    "players" / (id + ".json");
  const auto stored = nlohmann::json::parse(engine::ReadFileIfPresent(file).value());
  // The record is a text inside the JSON, so after the file is parsed the value still has to go
  // through UnZipData.
  const ConfigData uploaded = ConfigManager::UnZipData(stored.at("userdata").get<std::string>());
  EXPECT_FLOAT_EQ(uploaded.UserMoney, 50);
  EXPECT_EQ(uploaded.PlayFabId, id);

  GameManager::gUserData.UserMoney = 99;
  Ask(Kind::Restore);
  Engine().RunForSeconds(1);
  EXPECT_EQ(Message(), T("MSG_GAME_LOAD_SUCCESS"));
  EXPECT_FLOAT_EQ(GameManager::gUserData.UserMoney, 50);

  TearDownScene();  // a second run on the same data folder
  AtBase();
  GameManager::gUserData.UserMoney = 7;
  Ask(Kind::Restore);
  Engine().RunForSeconds(1);
  EXPECT_EQ(Message(), T("MSG_GAME_LOAD_SUCCESS"));
  EXPECT_FLOAT_EQ(GameManager::gUserData.UserMoney, 50);
  // The second run must sign in as the same player, or it would look for a file that does not
  // exist.
  EXPECT_EQ(Cloud().sPlayFabId, id);
}

}  // namespace
