// The announcement request and the replies of online services: answers come
// on the main thread in a later frame, as scripted.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "services/AnnouncementManager.h"
#include "services/CloudSaveManager.h"
#include "services/MainThreadReplies.h"
#include "shell/GameManager.h"
#include "support/FreshUserData.h"
#include "support/HeadlessEngine.h"

namespace {

using Outcome = ScriptedAnnouncementService::Outcome;

class Services : public FreshUserData {
 protected:
  Services() { Reset(); }
  ~Services() override { Reset(); }
  static void Reset() {
    AnnouncementManager::IsReady = false;
    AnnouncementManager::Current.reset();
    AnnouncementManager::SetService(nullptr);
  }
  engine::Engine& Engine() { return headless_.Engine(); }
  qmtest::HeadlessEngine headless_;
};

TEST_F(Services, RepliesComeInALaterFrameAfterTheirRealTimeDelay) {
  int calls = 0;
  MainThreadReplies::After(0, [&] { ++calls; });
  EXPECT_EQ(calls, 0);  // never inside the request
  Engine().RunFrame();
  EXPECT_EQ(calls, 1);

  MainThreadReplies::After(1.0, [&] { ++calls; });
  Engine().Time().SetTimeScale(0);  // real time: a stopped game clock does not hold it back
  Engine().RunForSeconds(0.9);
  EXPECT_EQ(calls, 1);
  Engine().RunForSeconds(0.2);
  EXPECT_EQ(calls, 2);
  Engine().RunForSeconds(2);
  EXPECT_EQ(calls, 2);
}

TEST_F(Services, RepliesSurviveSceneLoads) {
  Engine().RegisterScene("next", [](engine::Engine&) {});
  int calls = 0;
  MainThreadReplies::After(0.5, [&] { ++calls; });
  Engine().LoadSceneAsync("next");
  Engine().RunForSeconds(1);
  EXPECT_EQ(calls, 1);
}

using Data = AnnouncementManager::AnnouncementData;

Data Dismissible(int id) { return Data{id, "dismissible", "ANNOUNCEMENT_3D_SOON", "ANNOUNCEMENT_OK", ""}; }

struct AnnouncementCase {
  Outcome outcome;
  double delay;
  std::optional<Data> record;
  bool ready;                  // after 5 s
  std::optional<int> current;  // the id adopted
};

class Announcement : public Services, public testing::WithParamInterface<AnnouncementCase> {};

TEST_P(Announcement, LoadAnswersAsScriptedAndAdoptsOnlyAValidRecord) {
  const AnnouncementCase& c = GetParam();
  auto service = std::make_shared<ScriptedAnnouncementService>();
  service->outcome = c.outcome;
  service->delaySeconds = c.delay;
  service->announcement = c.record;
  AnnouncementManager::SetService(service);
  AnnouncementManager::Current = std::make_shared<const Data>(Dismissible(99));
  AnnouncementManager::IsReady = true;

  AnnouncementManager::Load();
  EXPECT_FALSE(AnnouncementManager::IsReady);
  EXPECT_FALSE(AnnouncementManager::Current);
  Engine().RunForSeconds(5);
  EXPECT_EQ(AnnouncementManager::IsReady, c.ready);
  EXPECT_EQ(AnnouncementManager::Current ? std::optional<int>(AnnouncementManager::Current->id) : std::nullopt,
            c.current);
  EXPECT_EQ(service->requests, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, Announcement,
    testing::Values(
        AnnouncementCase{Outcome::Success, 0, Dismissible(3), true, 3},
        AnnouncementCase{Outcome::Success, 4.5, Dismissible(3), true, 3},
        AnnouncementCase{Outcome::Success, 6, Dismissible(3), false, std::nullopt},
        AnnouncementCase{Outcome::Success, 1, std::nullopt, true, std::nullopt},
        AnnouncementCase{Outcome::Success, 1, Dismissible(0), true, std::nullopt},  // id below 1
        AnnouncementCase{Outcome::Success, 1, Data{4, "disabled", "", "", ""}, true, 4},
        AnnouncementCase{Outcome::Success, 1, Data{5, "Permanent", "T", "B", "https://x.org"}, true, std::nullopt},
        AnnouncementCase{Outcome::Success, 1, Data{6, "dismissible", " ", "B", ""}, true, std::nullopt},
        AnnouncementCase{Outcome::Success, 1, Data{7, "permanent", "T", "B", "HTTPS://x.org/a"}, true, 7},
        AnnouncementCase{Outcome::Success, 1, Data{8, "permanent", "T", "B", "http://x.org"}, true, std::nullopt},
        AnnouncementCase{Outcome::Success, 1, Data{9, "permanent", "T", "B", "x.org/page"}, true, std::nullopt},
        AnnouncementCase{Outcome::Failure, 2, std::nullopt, true, std::nullopt},
        AnnouncementCase{Outcome::Never, 0, Dismissible(3), false, std::nullopt}));

TEST_F(Services, ShouldShowAndDismissFollowTheModeAndTheStoredId) {
  auto& prefs = Engine().Prefs();
  auto adopt = [](Data d) { AnnouncementManager::Current = std::make_shared<const Data>(std::move(d)); };
  EXPECT_FALSE(AnnouncementManager::ShouldShow());  // none
  AnnouncementManager::Dismiss();                   // nothing to dismiss
  EXPECT_FALSE(prefs.HasKey(AnnouncementManager::DismissedKey));

  adopt(Data{4, "disabled", "", "", ""});
  EXPECT_FALSE(AnnouncementManager::ShouldShow());
  AnnouncementManager::Dismiss();
  EXPECT_FALSE(prefs.HasKey(AnnouncementManager::DismissedKey));

  adopt(Data{5, "permanent", "T", "B", "https://x.org"});
  EXPECT_TRUE(AnnouncementManager::ShouldShow());
  AnnouncementManager::Dismiss();  // a permanent one cannot be dismissed
  EXPECT_FALSE(prefs.HasKey(AnnouncementManager::DismissedKey));
  EXPECT_TRUE(AnnouncementManager::ShouldShow());

  adopt(Dismissible(6));
  EXPECT_TRUE(AnnouncementManager::ShouldShow());
  AnnouncementManager::Dismiss();
  EXPECT_EQ(prefs.GetInt(AnnouncementManager::DismissedKey), 6);
  EXPECT_TRUE(engine::Log::Contains("[Announcement] Dismissed: 6"));
  EXPECT_FALSE(AnnouncementManager::ShouldShow());
  adopt(Dismissible(6));  // the same id again, in a new record: still dismissed
  EXPECT_FALSE(AnnouncementManager::ShouldShow());
  adopt(Dismissible(7));  // a new one shows; one id only is kept
  EXPECT_TRUE(AnnouncementManager::ShouldShow());
  AnnouncementManager::Dismiss();
  EXPECT_EQ(prefs.GetInt(AnnouncementManager::DismissedKey), 7);
  adopt(Dismissible(6));
  EXPECT_TRUE(AnnouncementManager::ShouldShow());
  EXPECT_EQ(AnnouncementManager::MarketName(), "Google Play");
}

TEST_F(Services, TheOfflineServiceFailsInTheNextFrameAndSaysSo) {
  AnnouncementManager::Load();
  EXPECT_FALSE(AnnouncementManager::IsReady);
  Engine().RunFrame();
  EXPECT_TRUE(AnnouncementManager::IsReady);
  EXPECT_TRUE(engine::Log::Contains("[Announcement] Request failed: no announcement backend"));
}

// A late answer to an earlier request must not end a later one.
TEST_F(Services, ALateAnswerToAnEarlierRequestIsIgnored) {
  auto service = std::make_shared<ScriptedAnnouncementService>();
  service->outcome = Outcome::Success;
  service->delaySeconds = 1;
  service->announcement = Dismissible(1);
  AnnouncementManager::SetService(service);
  AnnouncementManager::Load();
  service->outcome = Outcome::Never;
  AnnouncementManager::Load();
  Engine().RunForSeconds(2);
  EXPECT_FALSE(AnnouncementManager::IsReady);
  EXPECT_FALSE(AnnouncementManager::Current);
}

}  // namespace

// ---- cloud save

namespace {

using CloudOutcome = ScriptedCloudSaveService::Outcome;

class CloudSave : public Services {
 protected:
  CloudSave() {
    service_ = std::make_shared<ScriptedCloudSaveService>();
    CloudSaveManager::SetService(service_);
  }
  ~CloudSave() override { CloudSaveManager::SetService(nullptr); }
  CloudSaveManager& Create() { return Engine().CreateObject("CloudSave").AddComponent<CloudSaveManager>(); }
  std::shared_ptr<ScriptedCloudSaveService> service_;
};

struct SignInCase {
  CloudOutcome outcome;
  double delay;
  bool signedIn;       // after 3 s
  bool errorKept;
};

class CloudSignIn : public CloudSave, public testing::WithParamInterface<SignInCase> {};

TEST_P(CloudSignIn, StartsWhenTheManagerIsCreated) {
  service_->outcome = GetParam().outcome;
  service_->delaySeconds = GetParam().delay;
  CloudSaveManager& manager = Create();
  EXPECT_EQ(service_->signIns, 1);
  EXPECT_FALSE(manager.IsSignedIn());
  Engine().RunForSeconds(3);
  EXPECT_EQ(manager.IsSignedIn(), GetParam().signedIn);
  EXPECT_EQ(manager.SignInError().has_value(), GetParam().errorKept);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, CloudSignIn,
                         testing::Values(SignInCase{CloudOutcome::Success, 0, true, false},
                                         SignInCase{CloudOutcome::Success, 2.5, true, false},
                                         SignInCase{CloudOutcome::Success, 4, false, false},
                                         SignInCase{CloudOutcome::Failure, 1, false, true},
                                         SignInCase{CloudOutcome::Never, 0, false, false}));

TEST_F(CloudSave, OneManagerPerRunAndALaterCopyAsksNothing) {
  Engine().RegisterScene("next", [](engine::Engine&) {});
  CloudSaveManager& first = Create();
  Create();
  EXPECT_EQ(service_->signIns, 1);
  Engine().LoadSceneAsync("next");
  Engine().RunFrames(4);
  EXPECT_EQ(CloudSaveManager::Instance.Get(), &first);
}

TEST_F(CloudSave, AnUploadIsWhatTheNextDownloadReturns) {
  std::optional<std::string> downloaded;
  CloudSaveManager::Service().Upload("compact text", [](bool, const std::string&) {});
  CloudSaveManager::Service().Download([&](bool ok, const std::string& text) {
    if (ok) downloaded = text;
  });
  Engine().RunFrame();
  EXPECT_EQ(downloaded, std::optional<std::string>("compact text"));
  EXPECT_EQ(service_->uploads, 1);
  EXPECT_EQ(service_->downloads, 1);
}

TEST_F(CloudSave, TheOfflineServiceRefusesSignInAndSaysSo) {
  CloudSaveManager::SetService(nullptr);
  CloudSaveManager& manager = Create();
  Engine().RunFrame();
  EXPECT_FALSE(manager.IsSignedIn());
  EXPECT_TRUE(engine::Log::Contains("[CloudSave] Sign-in failed: no game services in this build"));
}

}  // namespace
