// The remote announcement: validity, every line of the failure table, the
// cache's text, dismissals across restarts, and a real title-data file of
// the local store.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/HeadlessBackend.h"
#include "engine/Log.h"
#include "services/AnnouncementManager.h"
#include "services/BackendSettings.h"
#include "services/FakeOnlineServices.h"
#include "services/ServiceSettings.h"
#include "support/FreshUserData.h"
#include "support/HeadlessEngine.h"
#include "support/TempFolder.h"

namespace {

using Data = AnnouncementManager::AnnouncementData;
using services::BackendErrorKind;
using services::BackendOp;
using services::FakeReply;

// The ready flag and the current record are static and outlive a test, so the fixtures call this
// to keep one test's announcement out of the next.
void ResetAnnouncement() {
  AnnouncementManager::IsReady = false;
  AnnouncementManager::Current.reset();
}

// Returns an optional, so that "no announcement" and a given id can be checked by the same
// comparison.
std::optional<int> CurrentId() {
  return AnnouncementManager::Current ? std::optional<int>(AnnouncementManager::Current->id) : std::nullopt;
}

// Puts the entry under the market's key exactly as given, without parsing it, so a test can pass a
// broken or mistyped entry.
std::string Config(const std::string& entry) { return "{\"googleplay\":" + entry + "}"; }

struct ValidityCase {
  // Also becomes part of the test's name through the generator at the end of the table, so it must
  // be unique and contain no spaces or punctuation.
  const char* name;
  Data data;
  bool valid;
};

class Validity : public testing::TestWithParam<ValidityCase> {};

TEST_P(Validity, FollowsTheRulesInTheirOrder) {
  EXPECT_EQ(AnnouncementManager::IsValid(&GetParam().data), GetParam().valid) << GetParam().name;
}

// The fields are id, mode, text key, button key and link. The id must be positive and the mode
// spelled exactly. A disabled record needs nothing more. The other two modes need both keys to
// hold more than white space; the no-break and ideographic spaces count as white space, the
// zero-width one does not. A permanent record also needs an absolute https link with a host, and
// the scheme may be in either case.
INSTANTIATE_TEST_SUITE_P(
    Records, Validity,
    testing::Values(
        ValidityCase{"id0", {0, "dismissible", "T", "B", ""}, false},
        ValidityCase{"negative", {-3, "disabled", "", "", ""}, false},
        ValidityCase{"capitalMode", {1, "Dismissible", "T", "B", ""}, false},
        ValidityCase{"unknownMode", {1, "sometimes", "T", "B", ""}, false},
        ValidityCase{"dismissible", {1, "dismissible", "T", "B", ""}, true},
        ValidityCase{"disabledNoKeys", {1, "disabled", "", "", ""}, true},
        ValidityCase{"blankKey", {1, "dismissible", " \t", "B", ""}, false},
        ValidityCase{"ideographicSpaceKey", {1, "dismissible", "T", "\u3000\u00A0", ""}, false},
        ValidityCase{"zeroWidthIsNoWhiteSpace", {1, "dismissible", "T", "\u200B", ""}, true},
        ValidityCase{"https", {1, "permanent", "T", "B", "https://example.org/game"}, true},
        ValidityCase{"httpsAnyCase", {1, "permanent", "T", "B", "HTTPS://example.org"}, true},
        ValidityCase{"httpsPort", {1, "permanent", "T", "B", "https://example.org:8443/x?y#z"}, true},
        ValidityCase{"http", {1, "permanent", "T", "B", "http://example.org"}, false},
        ValidityCase{"relative", {1, "permanent", "T", "B", "/store/page"}, false},
        ValidityCase{"noScheme", {1, "permanent", "T", "B", "example.org"}, false},
        ValidityCase{"noUrl", {1, "permanent", "T", "B", ""}, false},
        ValidityCase{"noHost", {1, "permanent", "T", "B", "https:///path"}, false},
        ValidityCase{"opaque", {1, "permanent", "T", "B", "https:example.org"}, false},
        ValidityCase{"blankInside", {1, "permanent", "T", "B", "https://exa mple.org"}, false},
        ValidityCase{"permanentBlankKey", {1, "permanent", "", "B", "https://example.org"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- a fetch over the fakes

class Announcement : public FreshUserData {
 protected:
  Announcement() { ResetAnnouncement(); }
  ~Announcement() override { ResetAnnouncement(); }
  engine::Engine& Engine() { return headless_.Engine(); }
  engine::Preferences& Prefs() { return Engine().Prefs(); }
  // Replaces the whole map, so no other key is present beside this one.
  void Publish(const std::string& value) { fakes_.cloud->titleData = services::DataMap{{"AnnouncementV2", value}}; }

  qmtest::HeadlessEngine headless_;
  services::FakeOnlineServices fakes_;
};

// The cached record has id 8 while published ones have 9 or 10, so the current id alone tells
// where the record came from.
constexpr const char* kCached = R"({"id":8,"mode":"dismissible","textKey":"ANNOUNCEMENT_3D_SOON","buttonKey":"ANNOUNCEMENT_OK","url":""})";

struct EventCase {
  const char* name;
  const char* cache;                 // the preference before the fetch ("" none)
  std::optional<FakeReply> login;    // none: succeeds
  std::optional<FakeReply> titleData;
  std::optional<std::string> value;  // of "AnnouncementV2"; none: the key is missing
  bool noMap;                        // the backend sends no map at all
  const char* logged;                // "" for nothing of the announcement's
  std::optional<int> current;
  bool cacheReplaced;
};

class FailureTable : public Announcement, public testing::WithParamInterface<EventCase> {};

// Drives one fetch from a prepared cache, login answer and title data, then checks the log, the
// current record, the stored text and the calls made. The main rule is that a failure after a good
// cache leaves both the record and its stored text as they were.
TEST_P(FailureTable, EveryEventLogsAndKeepsWhatTheTableSays) {
  const EventCase& c = GetParam();
  if (*c.cache != '\0') Prefs().SetString(AnnouncementManager::CacheKey, c.cache);
  if (c.login) fakes_.cloud->Queue(BackendOp::LoginWithCustomId, *c.login);
  if (c.titleData) fakes_.cloud->Queue(BackendOp::GetTitleData, *c.titleData);
  // The order gives the three situations: an empty map without the key, then the published value
  // in its place, and last no map at all, which overrides the rest.
  fakes_.cloud->titleData = services::DataMap{};
  if (c.value) Publish(*c.value);
  if (c.noMap) fakes_.cloud->titleData.reset();

  AnnouncementManager::Load();
  // Load returns before the backend's answer is handled, so the flag can turn true only while the
  // engine runs.
  EXPECT_FALSE(AnnouncementManager::IsReady);
  // One second past the client's time limit, so that a login which is held without an answer also
  // reaches its end.
  Engine().RunForSeconds(ServiceSettings::kClientTimeLimitSeconds + 1);
  EXPECT_TRUE(AnnouncementManager::IsReady);
  if (*c.logged != '\0') {
    EXPECT_TRUE(engine::Log::Contains(c.logged)) << testing::PrintToString(engine::Log::Lines());
  }
  for (const char* line : {"[Announcement] Cache error", "[Announcement] Login error", "[Announcement] TitleData",
                           "[Announcement] Invalid", "[Announcement] JSON error", "[Announcement] Loaded"}) {
    // A bad cache and a failed login each log a line in the same fetch, but a row names one of
    // them. The login line is therefore not treated as unexpected when the login is set to fail.
    const bool loginFails = c.login && c.login->kind != FakeReply::Kind::Succeed;
    if (loginFails && std::string(line) == "[Announcement] Login error") continue;
    // Compares the beginning alone, so "[Announcement] TitleData" stands for both the error line
    // and the missing-key line.
    if (std::string(c.logged).rfind(line, 0) != 0) {
      EXPECT_FALSE(engine::Log::Contains(line)) << line;
    }
  }
  EXPECT_EQ(CurrentId(), c.current);
  const std::string cache = Prefs().GetString(AnnouncementManager::CacheKey);
  if (c.cacheReplaced) {
    // The stored text must be exactly what the current record serializes to.
    EXPECT_EQ(cache, AnnouncementManager::ToJson(*AnnouncementManager::Current));
  } else {
    // For a row without a cache this compares empty with empty: the failed fetch must not have
    // created an entry.
    EXPECT_EQ(cache, c.cache);
  }
  // A single login for one Load, so a failed one is not repeated.
  EXPECT_EQ(fakes_.cloud->Calls(BackendOp::LoginWithCustomId), 1);
  EXPECT_EQ(fakes_.cloud->Calls(BackendOp::UpdateUserData), 0);  // nothing is written under the guest
}

const char* const kValid9 = R"({"id":9,"mode":"dismissible","textKey":"T","buttonKey":"B","url":""})";

// An empty third or fourth column lets that call succeed. An invalid cached record is dropped
// without a line of its own, while an unreadable one logs a cache error. The id 4294967305 is 2^32
// + 9: cut to 32 bits it would pass as 9, so it has to be rejected as too large. In the last row a
// disabled record is valid; it replaces the cached one and is stored, and simply is not shown.
INSTANTIATE_TEST_SUITE_P(
    Events, FailureTable,
    testing::Values(
        EventCase{"noCacheNoNetwork", "", FakeReply::Fail(BackendErrorKind::Network), {}, {}, false,
                  "[Announcement] Login error: Cloud backend error (network)", std::nullopt, false},
        EventCase{"cacheInvalid", R"({"id":0,"mode":"dismissible","textKey":"T","buttonKey":"B","url":""})",
                  FakeReply::Fail(BackendErrorKind::Network), {}, {}, false, "[Announcement] Login error: ",
                  std::nullopt, false},
        EventCase{"cacheUnreadable", "{\"id\":", FakeReply::Fail(BackendErrorKind::Network), {}, {}, false,
                  "[Announcement] Cache error: ", std::nullopt, false},
        EventCase{"cacheIdAsText", R"({"id":"8","mode":"dismissible","textKey":"T","buttonKey":"B","url":""})",
                  FakeReply::Fail(BackendErrorKind::Network), {}, {}, false,
                  "[Announcement] Cache error: member \"id\" is not an integer", std::nullopt, false},
        EventCase{"loginTimesOut", kCached, FakeReply::Hold(), {}, {}, false,
                  "[Announcement] Login error: Cloud backend error (timed out)", 8, false},
        EventCase{"titleDataFails", kCached, {}, FakeReply::Fail(BackendErrorKind::Network), {}, false,
                  "[Announcement] TitleData error: Cloud backend error (network)", 8, false},
        EventCase{"keyMissing", kCached, {}, {}, {}, false, "[Announcement] TitleData key not found: AnnouncementV2",
                  8, false},
        EventCase{"noMap", kCached, {}, {}, {}, true, "[Announcement] TitleData key not found: AnnouncementV2", 8,
                  false},
        EventCase{"entryInvalid", kCached, {}, {}, Config(R"({"id":9,"mode":"permanent","textKey":"T","buttonKey":"B","url":"http://x.org"})"),
                  false, "[Announcement] Invalid configuration for googleplay", 8, false},
        EventCase{"noEntry", kCached, {}, {}, std::string("{}"), false,
                  "[Announcement] Invalid configuration for googleplay", 8, false},
        EventCase{"valueUnreadable", kCached, {}, {}, std::string("{\"googleplay\":"), false,
                  "[Announcement] JSON error: ", 8, false},
        EventCase{"valueNotAnObject", kCached, {}, {}, std::string("[1]"), false, "[Announcement] JSON error: ", 8,
                  false},
        EventCase{"idAsText", kCached, {}, {}, Config(R"({"id":"9","mode":"disabled"})"), false,
                  "[Announcement] JSON error: member \"id\" is not an integer", 8, false},
        EventCase{"idBeyond32Bits", kCached, {}, {}, Config(R"({"id":4294967305,"mode":"disabled"})"), false,
                  "[Announcement] JSON error: member \"id\" is beyond 32 bits", 8, false},
        EventCase{"modeAsNumber", kCached, {}, {}, Config(R"({"id":9,"mode":1})"), false,
                  "[Announcement] JSON error: member \"mode\" is not a string", 8, false},
        EventCase{"entryValid", kCached, {}, {}, Config(kValid9), false,
                  "[Announcement] Loaded: market=googleplay, id=9, mode=dismissible, show=True", 9, true},
        EventCase{"disabledReplacesACachedOne", kCached, {}, {}, Config(R"({"id":10,"mode":"disabled"})"), false,
                  "[Announcement] Loaded: market=googleplay, id=10, mode=disabled, show=False", 10, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Announcement, AValidCacheIsAdoptedAtOnceAndLogged) {
  Prefs().SetString(AnnouncementManager::CacheKey, kCached);
  // The login is held, so what is seen below can have come from the cache alone; no frame is run
  // either.
  fakes_.cloud->Queue(BackendOp::LoginWithCustomId, FakeReply::Hold());
  AnnouncementManager::Load();
  EXPECT_EQ(CurrentId(), 8);
  EXPECT_TRUE(engine::Log::Contains("[Announcement] Cache loaded: id=8, mode=dismissible, show=True"));
  EXPECT_FALSE(AnnouncementManager::IsReady);
}

TEST_F(Announcement, TheCacheTextIsTheRecordsCompactJsonInFieldOrder) {
  // The published entry has its members in another order and one that the record does not know.
  // The stored text must have the fixed order and leave the extra member out.
  Publish(Config(R"({"url":"https://example.org/x","buttonKey":"ANNOUNCEMENT_DOWNLOAD","textKey":"ANNOUNCEMENT_3D_RELEASED","mode":"permanent","id":8,"extra":true})"));
  AnnouncementManager::Load();
  Engine().RunFrames(3);
  EXPECT_EQ(Prefs().GetString(AnnouncementManager::CacheKey),
            R"({"id":8,"mode":"permanent","textKey":"ANNOUNCEMENT_3D_RELEASED","buttonKey":"ANNOUNCEMENT_DOWNLOAD","url":"https://example.org/x"})");
}

TEST_F(Announcement, AnAnswerAfterTheLaunchDeadlineStillReplacesTheCurrentOne) {
  Prefs().SetString(AnnouncementManager::CacheKey, kCached);
  Publish(Config(kValid9));
  // The login answers after 12 s: the check at 10 s still sees the cached record, the one at 13 s
  // the new one.
  fakes_.cloud->Queue(BackendOp::LoginWithCustomId, FakeReply::Succeed(12));
  AnnouncementManager::Load();
  // Holds on to the cached record, so the later comparison is between two live objects and not
  // between reused addresses.
  const AnnouncementManager::Record cached = AnnouncementManager::Current;
  Engine().RunForSeconds(10);
  AnnouncementManager::IsReady = true;  // as the launch sequence does at its deadline
  EXPECT_EQ(AnnouncementManager::Current, cached);
  Engine().RunForSeconds(3);
  EXPECT_EQ(CurrentId(), 9);
  EXPECT_NE(AnnouncementManager::Current, cached);
}

// A late answer to an earlier fetch must not change a later one.
TEST_F(Announcement, ALateAnswerToAnEarlierFetchIsIgnored) {
  Publish(Config(kValid9));
  // The first login answers after 1 s and the second stays open. After 2 s the earlier fetch has
  // its answer, but the later one owns the state, so nothing may be adopted or marked as ready.
  fakes_.cloud->Queue(BackendOp::LoginWithCustomId, FakeReply::Succeed(1));
  fakes_.cloud->Queue(BackendOp::LoginWithCustomId, FakeReply::Hold());
  AnnouncementManager::Load();
  AnnouncementManager::Load();
  Engine().RunForSeconds(2);
  EXPECT_FALSE(AnnouncementManager::IsReady);
  EXPECT_FALSE(AnnouncementManager::Current);
}

TEST_F(Announcement, ShouldShowAndDismissFollowTheModeAndTheStoredId) {
  // Sets the record directly, without a fetch, so the mode and the stored id are the only things
  // that decide.
  auto adopt = [](Data d) { AnnouncementManager::Current = std::make_shared<const Data>(std::move(d)); };
  EXPECT_FALSE(AnnouncementManager::ShouldShow());  // none
  AnnouncementManager::Dismiss();                   // nothing to dismiss
  EXPECT_FALSE(Prefs().HasKey(AnnouncementManager::DismissedKey));
  adopt(Data{4, "disabled", "", "", ""});
  EXPECT_FALSE(AnnouncementManager::ShouldShow());
  AnnouncementManager::Dismiss();
  EXPECT_FALSE(Prefs().HasKey(AnnouncementManager::DismissedKey));
  adopt(Data{5, "permanent", "T", "B", "https://x.org"});
  EXPECT_TRUE(AnnouncementManager::ShouldShow());
  AnnouncementManager::Dismiss();  // a permanent one cannot be dismissed
  EXPECT_FALSE(Prefs().HasKey(AnnouncementManager::DismissedKey));
  // Dismissing stores the id, here 6, and ShouldShow then refuses a record with that id.
  adopt(Data{6, "dismissible", "T", "B", ""});
  AnnouncementManager::Dismiss();
  EXPECT_EQ(Prefs().GetInt(AnnouncementManager::DismissedKey), 6);
  EXPECT_TRUE(engine::Log::Contains("[Announcement] Dismissed: 6"));
  EXPECT_FALSE(AnnouncementManager::ShouldShow());
  EXPECT_EQ(AnnouncementManager::MarketName(), "Google Play");
}

// ---- across restarts, on the local store

class Restarts : public FreshUserData {
 protected:
  ~Restarts() override { ResetAnnouncement(); }
  // One run of the game on the same data folder: the fetch, then `during`.
  void RunOnce(const std::function<void()>& during) {
    ResetAnnouncement();
    // A new engine on the same folder acts as a restart: with the static state cleared, only what
    // lies on disk can carry over. The checks are passed in as a function because the engine ends
    // when this method returns.
    engine::Engine engine(engine::EngineOptions{folder_.Path(), qmtest::HeadlessEngine::DefaultDevice()},
                          std::make_unique<engine::HeadlessBackend>());
    AnnouncementManager::Load();
    engine.RunFrames(5);
    during();
  }
  void Publish(const std::string& entry) {
    const auto file =
        folder_.Path() / "cloud" / std::string(services::settings::kBackendTitleId) / "title-data.json";
    // Writing a file does not create its folders, so they are made first. The stored value is
    // itself JSON text inside a JSON string, as the fakes publish it. The stream closes at the end
    // of its statement, so the file is complete before a run reads it.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << nlohmann::json{{"AnnouncementV2", Config(entry)}}.dump();
  }
  qmtest::TempFolder folder_;
};

// Leaves the link out; a dismissible record is accepted without that member.
std::string DismissibleEntry(int id) {
  return R"({"id":)" + std::to_string(id) +
         R"(,"mode":"dismissible","textKey":"ANNOUNCEMENT_3D_SOON","buttonKey":"ANNOUNCEMENT_OK"})";
}

TEST_F(Restarts, ARealTitleDataFileIsAdoptedCachedAndShownOfflineNextTime) {
  Publish(DismissibleEntry(3));
  RunOnce([] {
    EXPECT_TRUE(AnnouncementManager::IsReady);
    EXPECT_EQ(CurrentId(), 3);
    EXPECT_TRUE(engine::Log::Contains("[Announcement] Loaded: market=googleplay, id=3, mode=dismissible, show=True"));
  });
  // With the file gone the second run finds no announcement key, so id 3 can come only from the
  // preference saved by the first run.
  std::filesystem::remove(folder_.Path() / "cloud" / std::string(services::settings::kBackendTitleId) /
                          "title-data.json");
  RunOnce([] {
    EXPECT_EQ(CurrentId(), 3);  // from the cache
    EXPECT_TRUE(engine::Log::Contains("[Announcement] TitleData key not found: AnnouncementV2"));
  });
}

TEST_F(Restarts, OnlyTheLastDismissedIdStaysDismissed) {
  struct Step {
    int published;
    bool shownAtStart;
  };
  // Dismiss 7, then 8, then 7 is published again: it shows again.
  for (const Step step : {Step{7, true}, Step{7, false}, Step{8, true}, Step{7, true}}) {
    SCOPED_TRACE(step.published);
    Publish(DismissibleEntry(step.published));
    RunOnce([&] {
      ASSERT_EQ(CurrentId(), step.published);
      EXPECT_EQ(AnnouncementManager::ShouldShow(), step.shownAtStart);
      AnnouncementManager::Dismiss();
      EXPECT_FALSE(AnnouncementManager::ShouldShow());
    });
  }
}

}  // namespace
