// The sign-in and backend clients: the one reply wrapper, the local store on
// disk, and the scriptable fakes.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/DurableFile.h"
#include "services/BackendSettings.h"
#include "services/FakeOnlineServices.h"
#include "services/LocalOnlineServices.h"
#include "services/MainThreadReplies.h"
#include "services/OnlineServices.h"
#include "services/ServiceSettings.h"
#include "support/CaseNames.h"
#include "support/HeadlessEngine.h"

namespace {

namespace fs = std::filesystem;
using services::BackendError;
using services::BackendErrorKind;
using services::BackendOp;
using services::DataMap;
using services::FakeReply;

// What one call answered, and in which frame.
struct Answer {
  // Successes and failures raise the same counter, so a count of 1 proves that exactly one of the
  // two callbacks ran, and ran once.
  int count = 0;
  // Stays -1 until a callback runs, which is below the frame of a real answer.
  std::int64_t frame = -1;
  std::optional<BackendError> error;
  // Empty both before an answer and after an answer that carried no map, so a test that expects no
  // map must check count as well.
  std::optional<DataMap> data;
  std::string playerId;
};

// The callbacks made here keep a reference to the Answer they fill. That Answer must therefore
// live until its reply has run, which is why the tests declare it as a local and run frames before
// leaving the scope.
class Clients : public testing::Test {
 protected:
  engine::Engine& Engine() { return headless_.Engine(); }
  std::int64_t Frame() { return Engine().Time().FrameCount(); }

  services::CloudBackend::LoginCallback OnLogin(Answer& a) {
    return [this, &a](const services::LoginResult& r) {
      ++a.count;
      a.frame = Frame();
      a.playerId = r.playFabId;
    };
  }
  services::CloudBackend::DataCallback OnData(Answer& a) {
    return [this, &a](const std::optional<DataMap>& d) {
      ++a.count;
      a.frame = Frame();
      a.data = d;
    };
  }
  services::CloudBackend::DoneCallback OnDone(Answer& a) {
    return [this, &a] {
      ++a.count;
      a.frame = Frame();
    };
  }
  services::CloudBackend::ErrorCallback OnError(Answer& a) {
    return [this, &a](const BackendError& e) {
      ++a.count;
      a.frame = Frame();
      a.error = e;
    };
  }

  qmtest::HeadlessEngine headless_;
};

// ---- the reply wrapper

class Wrapper : public Clients {
 protected:
  // While this member exists, the clients that OnlineServices hands out are driven by these fakes.
  // Tests ask through the ordinary client and script or inspect the other end here. Fixtures
  // without it get the store on disk.
  services::FakeOnlineServices fakes_;
};

TEST_F(Wrapper, AnAnswerGivenInsideTheCallArrivesOnceInALaterFrame) {
  auto client = services::OnlineServices::NewBackend();
  Answer a;
  const auto asked = Frame();
  client->LoginWithCustomId("guest", true, OnLogin(a), OnError(a));
  EXPECT_EQ(a.count, 0);
  Engine().RunFrame();
  EXPECT_EQ(a.count, 1);
  EXPECT_GT(a.frame, asked);
  // Running past the limit gives a timeout left armed after the answer the chance to fire. It
  // would show as a second count and a filled error.
  Engine().RunForSeconds(ServiceSettings::kClientTimeLimitSeconds + 1);
  EXPECT_EQ(a.count, 1);  // the time limit never answers an answered call
  EXPECT_FALSE(a.error);
}

TEST_F(Wrapper, ACallAskedFromAnUpdateStillAnswersInTheNextFrame) {
  // A timer due at once set up before the timer phase would run in that frame.
  struct Asker : engine::Behaviour {
    std::function<void()> ask;
    void Update() override {
      // The exchange empties ask before calling it, so the request goes out in one Update only,
      // although three frames run.
      if (ask) std::exchange(ask, nullptr)();
    }
  };
  auto client = services::OnlineServices::NewBackend();
  Answer a;
  // Set inside Update rather than here, because the comparison below needs the frame in which the
  // call was really made.
  std::int64_t asked = -1;
  auto& asker = Engine().CreateObject("Asker").AddComponent<Asker>();
  asker.ask = [&] {
    asked = Frame();
    client->LoginWithCustomId("guest", true, OnLogin(a), OnError(a));
  };
  Engine().RunFrames(3);
  ASSERT_EQ(a.count, 1);
  EXPECT_GT(a.frame, asked);
}

// The two runs bracket the limit: half a second before it nothing has arrived, and half a second
// after it the error has. The late release must then change nothing, since a call has one answer
// whichever side gives it first.
TEST_F(Wrapper, AHeldCallTimesOutAfterTheClientLimitAndItsLateAnswerIsDropped) {
  fakes_.cloud->Queue(BackendOp::LoginWithCustomId, FakeReply::Hold());
  auto client = services::OnlineServices::NewBackend();
  Answer a;
  client->LoginWithCustomId("guest", true, OnLogin(a), OnError(a));
  Engine().RunForSeconds(ServiceSettings::kClientTimeLimitSeconds - 0.5);
  EXPECT_EQ(a.count, 0);
  Engine().RunForSeconds(1);
  ASSERT_EQ(a.count, 1);
  ASSERT_TRUE(a.error);
  EXPECT_EQ(a.error->kind, BackendErrorKind::TimedOut);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // rest of the text is left open.
  EXPECT_EQ(a.error->Printable().rfind("timed out: ", 0), 0u);

  // Index 0 is the held login. The fake now answers it with success, which would raise count to 2
  // if the wrapper passed it on.
  fakes_.cloud->Release(0);
  Engine().RunFrames(3);
  EXPECT_EQ(a.count, 1);
  EXPECT_TRUE(a.error);
}

// Neither sign-in call takes an error callback, so a timeout has to travel through the normal one:
// as a status value for Authenticate, and as an empty optional for the code.
TEST_F(Wrapper, TheSignInTimesOutAsAStatusAndAsAMissingCode) {
  fakes_.signIn->holdAuthenticate = true;
  fakes_.signIn->holdCode = true;
  auto signIn = services::OnlineServices::NewSignIn();
  std::optional<services::SignInStatus> status;
  int codes = 0;
  // Starts with a value so that an empty optional at the end proves that the callback delivered
  // it.
  std::optional<std::string> code = "unset";
  signIn->Authenticate([&](services::SignInStatus s) { status = s; });
  signIn->RequestServerSideAccess(false, [&](const std::optional<std::string>& c) {
    ++codes;
    code = c;
  });
  Engine().RunForSeconds(ServiceSettings::kClientTimeLimitSeconds + 0.5);
  EXPECT_EQ(status, services::SignInStatus::TimedOut);
  EXPECT_EQ(services::SignInStatusName(*status), "TimedOut");
  EXPECT_EQ(codes, 1);
  EXPECT_EQ(code, std::nullopt);
  // Two releases, one for each held call. Both late answers must be dropped, leaving the status
  // and the number of codes as the timeout left them.
  fakes_.signIn->ReleaseOldest();
  fakes_.signIn->ReleaseOldest();
  Engine().RunFrames(2);
  EXPECT_EQ(status, services::SignInStatus::TimedOut);
  EXPECT_EQ(codes, 1);
}

TEST_F(Wrapper, EveryNewClientCarriesTheTitleIdOfTheBuildSetting) {
  auto client = services::OnlineServices::NewBackend();
  EXPECT_EQ(client->TitleId(), services::settings::kBackendTitleId);
  Answer a;
  client->LoginWithCustomId("guest", true, OnLogin(a), OnError(a));
  // No frame has run yet, so the fake notes the title id during the call itself, while only the
  // answer waits. The size is asserted first because the next line indexes the list.
  ASSERT_EQ(fakes_.cloud->titleIdsSeen.size(), 1u);
  EXPECT_EQ(fakes_.cloud->titleIdsSeen[0], services::settings::kBackendTitleId);
}

// ---- the fakes

TEST_F(Wrapper, HeldCallsAnswerInTheOrderTheTestReleasesThem) {
  // Replies are scripted per operation, so the two holds wait for the GetTitleData calls and leave
  // the login untouched.
  for (int i = 0; i < 2; ++i) fakes_.cloud->Queue(BackendOp::GetTitleData, FakeReply::Hold());
  fakes_.cloud->Queue(BackendOp::LoginWithCustomId, FakeReply::Succeed());
  auto client = services::OnlineServices::NewBackend();
  Answer login, first, second;
  client->LoginWithCustomId("guest", true, OnLogin(login), OnError(login));
  client->GetTitleData({"K"}, OnData(first), OnError(first));
  client->GetTitleData({"K"}, OnData(second), OnError(second));
  ASSERT_EQ(fakes_.cloud->HeldCount(), 2u);
  // Index 1 is the second held request, and it is answered first, with a failure. The first
  // request keeps index 0 for the release further down.
  fakes_.cloud->Release(1, BackendErrorKind::Network);
  Engine().RunFrame();
  EXPECT_EQ(second.count, 1);
  EXPECT_EQ(first.count, 0);
  // The data is set after the request was made but before its release, and it still arrives. The
  // fake thus builds the answer on release, and it keeps only the requested key: K comes back,
  // Other does not.
  fakes_.cloud->titleData = DataMap{{"K", "v"}, {"Other", "w"}};
  fakes_.cloud->Release(0);
  Engine().RunFrame();
  ASSERT_EQ(first.count, 1);
  EXPECT_EQ(first.data, (DataMap{{"K", "v"}}));
  EXPECT_EQ(second.error->kind, BackendErrorKind::Network);
  EXPECT_EQ(fakes_.cloud->Calls(BackendOp::GetTitleData), 2);
}

TEST_F(Wrapper, EachClientHasItsOwnSession) {
  auto player = services::OnlineServices::NewBackend();
  auto guest = services::OnlineServices::NewBackend();
  Answer p, g, update, read;
  player->LoginWithServerAuthCode("code", true, OnLogin(p), OnError(p));
  guest->LoginWithCustomId("guest", true, OnLogin(g), OnError(g));
  // Sent before any frame has delivered the login's answer. The text still ends up under the
  // player's id, so a request may follow its login directly without waiting for the callback.
  player->UpdateUserData({{"userdata", "text"}}, OnDone(update), OnError(update));
  Engine().RunFrame();
  ASSERT_NE(p.playerId, g.playerId);
  EXPECT_EQ(fakes_.cloud->userData.at(p.playerId).at("userdata"), "text");
  EXPECT_FALSE(fakes_.cloud->userData.contains(g.playerId));
  guest->GetUserData(OnData(read), OnError(read));
  Engine().RunFrame();
  // A signed-in player without records gets an empty map, which is different from no map at all.
  EXPECT_EQ(read.data, DataMap{});
}

// ---- the local store

class LocalStore : public Clients {
 protected:
  // Each client starts without a login, and what two of them share is the files in the data
  // folder. A second client can therefore play the part of a later run.
  std::unique_ptr<services::CloudBackend> Client() { return services::OnlineServices::NewBackend(); }
  fs::path Title() const {
    return headless_.DataFolder() / "cloud" / std::string(services::settings::kBackendTitleId);
  }
  // The Answer is local, so the frame must run before returning: it delivers the reply while the
  // reference is still valid. The streamed error text is evaluated only if the expectation fails,
  // which is when there is an error to print.
  std::string Login(services::CloudBackend& client, const std::string& code = "local-player") {
    Answer a;
    client.LoginWithServerAuthCode(code, true, OnLogin(a), OnError(a));
    Engine().RunFrame();
    EXPECT_FALSE(a.error) << a.error->Printable();
    return a.playerId;
  }
  // Replaces the whole file, creating its folder if needed. Binary mode keeps the bytes as given
  // for later comparison, and the temporary stream closes at the end of the statement, so the next
  // reader sees the full text.
  static void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  // The marker is not valid JSON, so a missing file also fails the tests that parse the result.
  static std::string Read(const fs::path& file) { return engine::ReadFileIfPresent(file).value_or("<none>"); }
};

// Three logins with two different codes must leave two entries. The second client knows nothing of
// the first, so it can find the same id only through accounts.json, where the key is the code
// behind a "GameServices:" prefix.
TEST_F(LocalStore, ALoginMakesOneAccountAndTheSameLoginFindsItAgain) {
  auto client = Client();
  const std::string id = Login(*client);
  EXPECT_TRUE(services::LocalCloudBackend::IsStoreMadeId(id)) << id;
  EXPECT_EQ(Login(*Client()), id);
  EXPECT_NE(Login(*Client(), "another-player"), id);
  const auto accounts = nlohmann::json::parse(Read(Title() / "accounts.json"));
  EXPECT_EQ(accounts.size(), 2u);
  EXPECT_EQ(accounts.at("GameServices:local-player"), id);
  // Owner-only: the store holds every local player's records.
  for (const fs::path& folder : {Title().parent_path(), Title()}) {
    // The mask drops the set-id and sticky bits, so just the nine read, write and execute bits are
    // compared.
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all) << folder;
  }
}

TEST_F(LocalStore, UserDataIsWrittenUnderThePlayersIdAndReadBack) {
  auto client = Client();
  const std::string id = Login(*client);
  Answer update, second, read;
  client->UpdateUserData({{"userdata", "{\"ULv\":7}"}}, OnDone(update), OnError(update));
  // An update merges into the stored record: this one names only "other", and "userdata" must
  // survive it. Values are stored as strings, even when their text is itself JSON.
  client->UpdateUserData({{"other", "x"}}, OnDone(second), OnError(second));
  Engine().RunFrame();
  ASSERT_FALSE(update.error);
  const fs::path file = Title() / "players" / (id + ".json");
  EXPECT_EQ(nlohmann::json::parse(Read(file)), (nlohmann::json{{"userdata", "{\"ULv\":7}"}, {"other", "x"}}));
  EXPECT_EQ(fs::status(file.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);

  auto later = Client();  // a later run on the same data folder
  Login(*later);
  later->GetUserData(OnData(read), OnError(read));
  Engine().RunFrame();
  EXPECT_EQ(read.data, (DataMap{{"userdata", "{\"ULv\":7}"}, {"other", "x"}}));
}

TEST_F(LocalStore, RequestsWithoutALoginFailAsNotSignedIn) {
  auto client = Client();
  Answer update, read, title;
  client->UpdateUserData({{"userdata", "x"}}, OnDone(update), OnError(update));
  client->GetUserData(OnData(read), OnError(read));
  client->GetTitleData({"AnnouncementV2"}, OnData(title), OnError(title));
  Engine().RunFrame();
  for (const Answer* a : {&update, &read, &title}) {
    ASSERT_TRUE(a->error);
    EXPECT_EQ(a->error->kind, BackendErrorKind::NotSignedIn);
  }
  // Refused requests, the update included, must not create the title's folder.
  EXPECT_FALSE(fs::exists(Title()));
}

TEST_F(LocalStore, TitleDataGivesTheKeysAskedForOrNoMapWithoutAFile) {
  auto client = Client();
  Login(*client);
  Answer none, some;
  client->GetTitleData({"AnnouncementV2"}, OnData(none), OnError(none));
  Engine().RunFrame();
  EXPECT_EQ(none.count, 1);
  EXPECT_FALSE(none.error);
  // A missing file counts as a successful answer without a map, not as an error.
  EXPECT_EQ(none.data, std::nullopt);
  // Written after the same client has already found no file, so the store must look again for each
  // request. Of the two keys asked for next, Missing is simply left out, and the unrequested Other
  // is not returned.
  Write(Title() / "title-data.json", R"({"AnnouncementV2": "{}", "Other": "x"})");
  client->GetTitleData({"AnnouncementV2", "Missing"}, OnData(some), OnError(some));
  Engine().RunFrame();
  EXPECT_EQ(some.data, (DataMap{{"AnnouncementV2", "{}"}}));
}

struct BrokenFile {
  const char* name;      // below the title folder; "PLAYER" stands for the player's file
  const char* contents;
  const char* fault;     // in the error text
};

class BrokenStore : public LocalStore, public testing::WithParamInterface<BrokenFile> {};

// A file that cannot be read fails the request clearly and stays as it was.
TEST_P(BrokenStore, FailsWithTheFileAndTheFaultAndLeavesTheFileAlone) {
  const BrokenFile& c = GetParam();
  auto client = Client();
  // This login has to come before the file is broken: it supplies the id for the player's file
  // name, and it gives the client a session that the later requests need.
  const std::string id = Login(*client);
  std::string name = c.name;
  if (name == "PLAYER") name = "players/" + id + ".json";
  const fs::path file = Title() / name;
  Write(file, c.contents);

  Answer login, update, read, title;
  // A fresh client makes the store look the account up again. The client is destroyed at the end
  // of this statement, before the frame runs, and its answer must still arrive.
  Client()->LoginWithServerAuthCode("local-player", true, OnLogin(login), OnError(login));
  client->UpdateUserData({{"userdata", "x"}}, OnDone(update), OnError(update));
  client->GetUserData(OnData(read), OnError(read));
  client->GetTitleData({"AnnouncementV2"}, OnData(title), OnError(title));
  Engine().RunFrame();
  // Picks the request that depends on the broken file. A row for accounts.json looks at the login,
  // one for title-data.json at the title request, and a player's file, by then named
  // "players/<id>.json", falls through to the update.
  const Answer* hit = name == "accounts.json" ? &login : name == "title-data.json" ? &title : &update;
  ASSERT_TRUE(hit->error) << name;
  EXPECT_EQ(hit->error->kind, BackendErrorKind::Store);
  EXPECT_NE(hit->error->message.find(file.string()), std::string::npos) << hit->error->message;
  EXPECT_NE(hit->error->message.find(c.fault), std::string::npos) << hit->error->message;
  // Both requests use the player's file, so the read must fail together with the update.
  if (hit == &update) {
    EXPECT_TRUE(read.error);
  }
  // The update tried to store "x" under userdata. Even for the row where that would replace the
  // faulty number 5, the file must keep its exact bytes.
  EXPECT_EQ(Read(file), c.contents);
}

// The rows cover broken syntax, a wrong outer type, a wrong member type and a refused id. Test
// names are built from the file name and the fault, and they must be unique, so a new row needs a
// pair not used yet.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenStore,
    testing::Values(BrokenFile{"PLAYER", "{\"userdata\": ", "is not valid JSON"},
                    BrokenFile{"PLAYER", "[\"userdata\"]", "is not a JSON object"},
                    BrokenFile{"PLAYER", "{\"userdata\": 5}", "member \"userdata\" is not a string"},
                    BrokenFile{"accounts.json", "{\"GameServices:local-player\": 12}", "is not a string"},
                    // A hand-edited id must never become a path.
                    BrokenFile{"accounts.json", "{\"GameServices:local-player\": \"../../escape\"}",
                               "not one this store makes"},
                    BrokenFile{"title-data.json", "{\"AnnouncementV2\": {\"googleplay\": {}}}", "is not a string"},
                    BrokenFile{"title-data.json", "", "is not valid JSON"}),
    [](const auto& info) { return qmtest::CaseName(info.param.name, info.param.fault); });

TEST_F(LocalStore, OnlyACheckedTitleIdNamesAFolder) {
  // Among these are a step to the parent folder, a path separator, a letter outside ASCII and an
  // id of 33 characters. SetTitleId takes each without an answer; the refusal arrives with the
  // login, as BadRequest.
  for (const char* title : {"../escape", "", "a/b", "T\xC3\xA9", "123456789012345678901234567890123"}) {
    auto client = Client();
    client->SetTitleId(title);
    Answer a;
    client->LoginWithCustomId("guest", true, OnLogin(a), OnError(a));
    Engine().RunFrame();
    ASSERT_TRUE(a.error) << title;
    EXPECT_EQ(a.error->kind, BackendErrorKind::BadRequest) << title;
  }
  // Not even the parent folder of the titles may appear, so the id is checked before anything is
  // created on disk.
  EXPECT_FALSE(fs::exists(headless_.DataFolder() / "cloud"));
  EXPECT_FALSE(fs::exists(headless_.DataFolder().parent_path() / "escape"));
  EXPECT_TRUE(services::LocalCloudBackend::IsCheckedTitleId("5E1F3"));
}

TEST_F(LocalStore, TheLocalSignInAlwaysSignsInTheAccountOfTheSetting) {
  auto signIn = services::OnlineServices::NewSignIn();
  signIn->Activate();
  std::optional<services::SignInStatus> status;
  std::optional<std::string> code;
  signIn->Authenticate([&](services::SignInStatus s) { status = s; });
  // Asked before the sign-in has answered; one frame then delivers both replies. The code is the
  // account name from the settings, which the local backend accepts as a login code.
  signIn->RequestServerSideAccess(false, [&](const std::optional<std::string>& c) { code = c; });
  EXPECT_FALSE(status);
  Engine().RunFrame();
  EXPECT_EQ(status, services::SignInStatus::Success);
  EXPECT_EQ(code, std::string(ServiceSettings::kLocalSignInAccount));
}

}  // namespace
