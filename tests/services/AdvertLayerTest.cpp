// The advert layer over the scripted ad service, on the headless clock: its
// start-up, the device rule, banners, interstitials, rewarded videos and
// their rewards, and its log lines.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "persistence/ConfigManager.h"
#include "rules/FishEconomics.h"
#include "services/CASManager.h"
#include "services/ScriptedAdMediation.h"
#include "services/ServiceSettings.h"
#include "shell/GameManager.h"
#include "shell/ui/ScreenLayout.h"
#include "support/FakeAdverts.h"
#include "support/FreshUserData.h"
#include "support/HeadlessEngine.h"
#include "support/LogLines.h"

namespace {

using ads::AdType;
using Load = ScriptedAdMediation::Load;
using Reward = ScriptedAdMediation::Reward;

// One frame at 30 frames per second, about 0.033 s. Waits end on a frame, so the tests compare
// times with a tolerance of two frames, about 0.067 s.
constexpr double kFrame = 1.0 / 30.0;
// The lines as the layer must log them, in UTF-8 bytes: the weak-device line
// carries an en dash (E2 80 93), the too-early line an em dash (E2 80 94).
constexpr const char* kManagerMissing = "CAS: manager is not initialized yet.";
// Written as byte escapes, so the comparison does not depend on the encoding assumed for this
// source file.
constexpr const char* kTooEarly = "CAS: \xD1\x81\xD0\xBB\xD0\xB8\xD1\x88\xD0\xBA\xD0\xBE\xD0\xBC \xD1\x80\xD0\xB0\xD0\xBD\xD0\xBE \xD0\xBF\xD0\xBE\xD1\x81\xD0\xBB\xD0\xB5 \xD0\xB7\xD0\xB0\xD0\xB3\xD1\x80\xD1\x83\xD0\xB7\xD0\xBA\xD0\xB8 \xD1\x81\xD1\x86\xD0\xB5\xD0\xBD\xD1\x8B \xE2\x80\x94 \xD1\x80\xD0\xB5\xD0\xBA\xD0\xBB\xD0\xB0\xD0\xBC\xD0\xB0 \xD0\xBE\xD1\x82\xD0\xBC\xD0\xB5\xD0\xBD\xD0\xB5\xD0\xBD\xD0\xB0";
constexpr const char* kWeakDevice = "CAS: \xD1\x81\xD0\xBB\xD0\xB0\xD0\xB1\xD0\xBE\xD0\xB5 \xD1\x83\xD1\x81\xD1\x82\xD1\x80\xD0\xBE\xD0\xB9\xD1\x81\xD1\x82\xD0\xB2\xD0\xBE \xE2\x80\x93 \xD0\xB1\xD0\xB0\xD0\xBD\xD0\xBD\xD0\xB5\xD1\x80/\xD0\xB8\xD0\xBD\xD1\x82\xD0\xB5\xD1\x80 \xD0\xBE\xD1\x82\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87\xD0\xB5\xD0\xBD\xD1\x8B, rewarded \xD1\x80\xD0\xB0\xD0\xB7\xD1\x80\xD0\xB5\xD1\x88\xD1\x91\xD0\xBD";
constexpr const char* kNoWeakBanner = "CAS: \xD0\xBD\xD0\xB5 \xD1\x81\xD0\xBE\xD0\xB7\xD0\xB4\xD0\xB0\xD1\x91\xD0\xBC \xD0\xB1\xD0\xB0\xD0\xBD\xD0\xBD\xD0\xB5\xD1\x80 (\xD1\x81\xD0\xBB\xD0\xB0\xD0\xB1\xD0\xBE\xD0\xB5 \xD1\x83\xD1\x81\xD1\x82\xD1\x80\xD0\xBE\xD0\xB9\xD1\x81\xD1\x82\xD0\xB2\xD0\xBE)";
constexpr const char* kWeakInterstitial = "CAS: \xD0\xBC\xD0\xB5\xD0\xB6\xD1\x81\xD1\x82\xD1\x80\xD0\xB0\xD0\xBD\xD0\xB8\xD1\x87\xD0\xBD\xD0\xB0\xD1\x8F \xD1\x80\xD0\xB5\xD0\xBA\xD0\xBB\xD0\xB0\xD0\xBC\xD0\xB0 \xD0\xBE\xD1\x82\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87\xD0\xB5\xD0\xBD\xD0\xB0 (\xD1\x81\xD0\xBB\xD0\xB0\xD0\xB1\xD0\xBE\xD0\xB5 \xD1\x83\xD1\x81\xD1\x82\xD1\x80\xD0\xBE\xD0\xB9\xD1\x81\xD1\x82\xD0\xB2\xD0\xBE)";
constexpr const char* kNoManagerForAdvert = "CAS: manager \xD0\xB5\xD1\x89\xD1\x91 \xD0\xBD\xD0\xB5 \xD0\xB8\xD0\xBD\xD0\xB8\xD1\x86\xD0\xB8\xD0\xB0\xD0\xBB\xD0\xB8\xD0\xB7\xD0\xB8\xD1\x80\xD0\xBE\xD0\xB2\xD0\xB0\xD0\xBD, \xD1\x80\xD0\xB5\xD0\xBA\xD0\xBB\xD0\xB0\xD0\xBC\xD0\xB0 \xD0\xBD\xD0\xB5 \xD0\xBC\xD0\xBE\xD0\xB6\xD0\xB5\xD1\x82 \xD0\xB1\xD1\x8B\xD1\x82\xD1\x8C \xD0\xBF\xD0\xBE\xD0\xBA\xD0\xB0\xD0\xB7\xD0\xB0\xD0\xBD\xD0\xB0.";
constexpr const char* kAdsOff = "CAS: ShowBanner() UserAds == false";

// Fixture that joins the scripted service, the headless engine and the real layer. Tests move the
// engine's clock, then read what the service recorded and when. SceneLoadedTime is a static that
// the layer's waits depend on, so it is cleared before and after a test and does not leak into the
// next one.
class AdvertLayer : public FreshUserData {
 public:
  AdvertLayer() {
    GameManager::SceneLoadedTime = 0;
    GameManager::bLastRewardVideoFromShop = false;
    // A frame runs before the scene load is stamped, so the stamp is taken from a clock that has
    // already started.
    Engine().RunFrame();
    LoadScene();
  }
  ~AdvertLayer() override { GameManager::SceneLoadedTime = 0; }

  engine::Engine& Engine() { return headless_.Engine(); }
  double Now() { return Engine().Time().RealTime(); }
  ScriptedAdMediation& Service() { return *adverts_.service; }
  // What the shell does on every scene load.
  void LoadScene() { GameManager::SceneLoadedTime = static_cast<float>(Now()); }

  // The layer's object, its first run in the next frame; the time of that run.
  CASManager& Create() {
    CASManager& layer = qmtest::FakeAdverts::CreateLayer(Engine());
    Engine().RunFrame();
    // The start-up tests measure from this moment, not from the creation of the object one frame
    // earlier.
    firstRun_ = Now();
    return layer;
  }
  // The layer once its own start-up has built the manager and made its first requests.
  CASManager& Started() {
    CASManager& layer = Create();
    // The build comes 26 s after the first run, the rewarded order at 27 s and the banner view at
    // 28 s, which leaves about 3 s for what follows the creation.
    Engine().RunForSeconds(31);  // past the creation's own show request too
    EXPECT_TRUE(layer.manager);
    return layer;
  }
  // Takes a point on the engine's clock, not a duration, so a test can name its times from one
  // base without adding up rounding. The point has to lie ahead of Now().
  void RunUntil(double realTime) { Engine().RunForSeconds(realTime - Now()); }

 protected:

  // Declared before the engine, so the scripted service exists before the engine is made and
  // outlives it on the way down.
  qmtest::FakeAdverts adverts_;
  qmtest::HeadlessEngine headless_;
  double firstRun_ = 0;
};

// ---- the device rule

struct DeviceCase {
  const char* what;
  const char* model;
  const char* processor;
  const char* graphics;
  int memoryMB;
  bool weak;
};

TEST(DeviceRule, WeakPhonesAreKnownByModelMemoryAndParts) {
  // The rows sit on both sides of the limits. Memory alone makes a phone weak up to 1200 MB, and
  // 1201 is ordinary. A weak processor or graphics part counts up to 2000 MB: the Mali-400 at 2000
  // is weak, the A53 at 2001 is not. The upper-case rows show that letter case does not matter.
  const DeviceCase cases[] = {
      {"itel anywhere in the model", "Super itel P55", "Kryo", "Adreno 610", 8000, true},
      {"infinix", "Infinix HOT 30", "Kryo", "Adreno 610", 8000, true},
      {"upper-case model", "REDMI 9A", "Kryo", "Adreno 610", 8000, true},
      {"1200 MB alone", "Pixel", "Kryo", "Adreno 610", 1200, true},
      {"1201 MB, ordinary parts", "Pixel", "Kryo", "Adreno 610", 1201, false},
      {"2000 MB and a Mali-400", "Pixel", "Kryo", "ARM Mali-400 MP", 2000, true},
      {"2001 MB and an a53", "Pixel", "Cortex-A53", "Adreno 610", 2001, false},
      {"2000 MB and an upper-case A53", "Pixel", "CORTEX-A53", "Adreno 610", 2000, true},
      {"2000 MB and PowerVR", "Pixel", "Kryo", "PowerVR Rogue GE8320", 2000, true},
      {"2000 MB, ordinary parts", "Pixel", "Kryo", "Adreno 610", 2000, false},
  };
  for (const DeviceCase& c : cases) {
    // A new record for each row, so a field the table does not set keeps its default and nothing
    // carries over from the row before.
    engine::DeviceInfo device;
    device.model = c.model;
    device.processorType = c.processor;
    device.graphicsDeviceName = c.graphics;
    device.systemMemoryMB = c.memoryMB;
    EXPECT_EQ(CASManager::IsWeakDevice(device), c.weak) << c.what;
  }
  EXPECT_FALSE(CASManager::IsWeakDevice(engine::DeviceInfo{}));  // the headless defaults are an ordinary phone
}

// ---- the strip kept for the banner

TEST(BannerStrip, ScreensLeaveTheBannersHeightFreeAtTheBottomOnlyWhileBannersCanShow) {
  struct Case {
    const char* what;
    bool adverts;
    const char* model;
    float strip;
  };
  const Case cases[] = {
      {"adverts on", true, "Pixel", 132},
      {"adverts off", false, "Pixel", 0},
      {"a weak phone", true, "Infinix HOT 30", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qmtest::KeptUserData kept;
    GameManager::gUserData.UserAds = c.adverts;
    engine::DeviceInfo device = qmtest::HeadlessEngine::DefaultDevice();
    device.model = c.model;
    qmtest::HeadlessEngine headless(device);
    engine::Engine& app = headless.Engine();
    // The safe area starts 60 above the bottom and is 1500 high, so its top edge is at 1560. With
    // a strip of 132 the screen root starts at 192 and is 1368 high, which ends at 1560 again: the
    // strip is taken from the bottom alone. With a strip of 0 the root equals the safe area.
    headless.Backend().SetScreen({1080, 1620, engine::Rect{0, 60, 1080, 1500}});
    EXPECT_EQ(CASManager::BannerStripHeight(app.Device()), c.strip);
    const engine::Rect safe = ui::SafeArea(app);
    EXPECT_EQ(safe, (engine::Rect{0, 60, 1080, 1500}));
    engine::GameObject& root = ui::CreateScreenRoot(app, "Screen");
    EXPECT_EQ(root.geometry.position, (engine::Vec2{0, 60 + c.strip}));
    EXPECT_EQ(root.geometry.size, (engine::Vec2{1080, 1500 - c.strip}));
  }
}

// ---- start-up

TEST_F(AdvertLayer, TheManagerIsBuiltTwentySixSecondsAfterTheFirstRunAndThenTheFirstRequests) {
  CASManager& layer = Create();
  // Two stops: just before the build is due, where the manager must still be missing, and half a
  // second after the banner view is due at 28 s, so the three start-up steps can be checked
  // together.
  RunUntil(firstRun_ + 25.9);
  EXPECT_FALSE(layer.manager);
  RunUntil(firstRun_ + 28.5);
  ASSERT_EQ(Service().TimesOf("build").size(), 1u);
  EXPECT_NEAR(Service().TimesOf("build")[0] - firstRun_, 26, 2 * kFrame);
  // The test devices and the consent flow go to the service before the build.
  EXPECT_EQ(Service().calls[0].what, "testDevices");
  EXPECT_EQ(Service().calls[0].detail, ConfigManager::testDeviceIds[0] + "," + ConfigManager::testDeviceIds[1] + "," +
                                           ConfigManager::testDeviceIds[2] + "," + ConfigManager::testDeviceIds[3]);
  EXPECT_EQ(Service().calls[1].detail, "enabled " + std::string(ServiceSettings::kPrivacyPolicyAddress));
  // One second later: the banner creation begins (1 s wait at 4096 MB) and a rewarded video is ordered.
  ASSERT_EQ(Service().TimesOf("load", "rewarded").size(), 1u);
  EXPECT_NEAR(Service().TimesOf("load", "rewarded")[0] - firstRun_, 27, 2 * kFrame);
  ASSERT_EQ(Service().TimesOf("bannerView").size(), 1u);
  EXPECT_NEAR(Service().TimesOf("bannerView")[0] - firstRun_, 28, 2 * kFrame);
  EXPECT_TRUE(layer.isBannerVisible);
  // The start-up must not ask for the manager before it has built it, since such a question would
  // log this warning.
  EXPECT_EQ(qmtest::LogLineCount(kManagerMissing), 0);
}

TEST_F(AdvertLayer, ASceneLoadDuringTheWaitMovesTheStartOn) {
  Create();
  // A load 20 s into the wait moves the build from 26 s to 36 s. The wait is therefore not begun
  // again in full, which would give 46 s.
  RunUntil(firstRun_ + 20);
  LoadScene();
  RunUntil(firstRun_ + 37);
  ASSERT_EQ(Service().TimesOf("build").size(), 1u);
  EXPECT_NEAR(Service().TimesOf("build")[0] - firstRun_, 36, 2 * kFrame);
}

TEST_F(AdvertLayer, WithAdvertsOffOrOnAWeakDeviceTheManagerComesButNoBanner) {
  for (const bool weak : {false, true}) {
    SCOPED_TRACE(weak ? "weak device" : "adverts off");
    // Both passes share one fixture. The static flag has to be cleared for the second layer to go
    // through its start-up, and the log and the recorded calls are emptied so the counts below
    // belong to this pass.
    CASManager::_initialized = false;
    engine::Log::Clear();
    Service().calls.clear();
    // One cause at a time: the first pass has adverts off on a 4096 MB phone, the second has
    // adverts on with 1024 MB, which is weak by memory alone.
    User().UserAds = weak;
    Engine().Device().systemMemoryMB = weak ? 1024 : 4096;
    CASManager& layer = Started();
    EXPECT_EQ(Service().Count("build"), 1);
    // Rewarded videos stay available in both situations, so the manager is still built and a video
    // still ordered.
    EXPECT_EQ(Service().Count("load", "rewarded"), 1);
    EXPECT_EQ(Service().Count("bannerView"), 0);
    EXPECT_EQ(layer.bWeakDevice, weak);
    EXPECT_EQ(qmtest::LogLineCount(kWeakDevice), weak ? 1 : 0);
    // An explicit request is refused as well. The log was cleared before the start-up, so a count
    // of one also shows that the start-up did not write this line itself.
    layer.ShowBanner();
    Engine().RunForSeconds(3);
    EXPECT_EQ(Service().Count("bannerView"), 0);
    EXPECT_EQ(qmtest::LogLineCount(weak ? kNoWeakBanner : kAdsOff), 1);
    // The object must be gone before the next pass, because a layer that finds another one alive
    // destroys itself.
    Engine().Destroy(layer.Object());
    Engine().RunFrame();
  }
}

TEST_F(AdvertLayer, ASecondLayerDestroysItselfAndLeavesTheFirstAlone) {
  CASManager& first = Started();
  auto& copy = Engine().CreateObject("CASManager copy").AddComponent<CASManager>();
  (void)copy;
  Engine().RunFrames(2);
  EXPECT_EQ(Engine().Find("CASManager copy"), nullptr);
  EXPECT_EQ(CASManager::Instance.Get(), &first);
  EXPECT_EQ(Service().Count("build"), 1);  // no second start-up
  // The first layer still hears its manager.
  const int heard = qmtest::LogLineCount("CAS: Rewarded loaded successfully");
  // Exactly one more line is expected. None would mean that the copy's removal had cut the first
  // layer off from its manager, and two that the copy had subscribed as well.
  first.manager->Load(AdType::Rewarded);
  Engine().RunFrames(2);
  EXPECT_EQ(qmtest::LogLineCount("CAS: Rewarded loaded successfully"), heard + 1);
}

TEST_F(AdvertLayer, BeforeTheManagerEveryAskWarnsButTheVideoCheckIsSilent) {
  CASManager& layer = Create();
  EXPECT_FALSE(layer.IsManagerReady());
  // Asked a second time on purpose: the warning belongs to each question and is not limited to the
  // first.
  EXPECT_FALSE(layer.IsManagerReady());
  EXPECT_EQ(qmtest::LogLineCount(kManagerMissing), 2);
  EXPECT_FALSE(layer.IsVideoAdsLoaded());
  // Still two lines with the layer's prefix, so the video check between the counts wrote nothing
  // at all.
  EXPECT_EQ(qmtest::LogCount("CAS: "), 2);
  // A market video that is shown sets this flag to false, so it starts as true here; otherwise a
  // wrong change could not be seen.
  GameManager::bLastRewardVideoFromShop = true;
  layer.ShowVideoAdsForFish();
  EXPECT_TRUE(GameManager::bLastRewardVideoFromShop);  // nothing was shown, nothing marked
}

// ---- banners

TEST_F(AdvertLayer, ABannerAskedForSoonAfterALoadIsAskedForAgainLater) {
  CASManager& layer = Started();
  // Without a view the next show has to create one, and the service records that with a time the
  // test can measure.
  layer.DisposeBanner();
  LoadScene();
  const double load = Now();
  RunUntil(load + 1);
  layer.ShowBanner();
  RunUntil(load + 5);
  // 3 - 1 + 0.1 s later the policy runs again: no view, so a creation with its 1 s wait.
  ASSERT_EQ(Service().TimesOf("bannerView").size(), 2u);
  // 1 s passes before the request, 2.1 s until the policy runs again and 1 s inside the creation,
  // together 4.1 s after the load.
  EXPECT_NEAR(Service().TimesOf("bannerView")[1] - load, 4.1, 2 * kFrame);
}

TEST_F(AdvertLayer, AnEarlyRequestWaitsForTheManagerInOnePollAndLeadsToOneCreation) {
  CASManager& layer = Create();
  layer.ShowBannerWithDelay(8.1f);
  layer.ShowBannerWithDelay(9.1f);  // a second request joins the one poll
  // By 12 s both delays, 8.1 and 9.1 s, are over and the poll is running. The 12 s up to the next
  // stop then hold 12 / 2 = 6 warnings; a poll for each request would give 12. The manager comes
  // at 26 s, after the counting ends.
  RunUntil(firstRun_ + 12);
  const int early = qmtest::LogLineCount(kManagerMissing);
  RunUntil(firstRun_ + 24);
  EXPECT_EQ(qmtest::LogLineCount(kManagerMissing) - early, 6);  // one warning every 2 s
  RunUntil(firstRun_ + 40);
  // The layer's own start-up wants a banner too, so one view here means that its request and the
  // early ones were merged.
  EXPECT_EQ(Service().Count("bannerView"), 1);
  EXPECT_TRUE(layer.isBannerVisible);
}

TEST_F(AdvertLayer, ACreationWaitsLongerOnASmallMemory) {
  for (const auto& [memory, wait] : {std::pair{1999, 2.0}, std::pair{2000, 1.0}}) {
    SCOPED_TRACE(memory);
    // The start-up runs at 4096 MB and the memory changes afterwards, so the value under test
    // affects just the creation asked for below. At 1999 MB that creation waits 2 s, at 2000 MB it
    // waits 1 s.
    Engine().Device().systemMemoryMB = 4096;
    CASManager& layer = Started();
    Engine().Device().systemMemoryMB = memory;
    layer.DisposeBanner();
    // Taken after the start-up, whose own view is already in the list.
    const auto before = Service().TimesOf("bannerView").size();
    const double asked = Now();
    layer.ShowBanner();
    Engine().RunForSeconds(3);
    ASSERT_EQ(Service().TimesOf("bannerView").size(), before + 1);
    EXPECT_NEAR(Service().TimesOf("bannerView").back() - asked, wait, 2 * kFrame);
    Engine().Destroy(layer.Object());
    Engine().RunFrame();
    CASManager::_initialized = false;
  }
}

TEST_F(AdvertLayer, FailedCreationsAndFailedLoadsBackOffToTwoMinutes) {
  // The service hands out no view, so each creation fails and the layer has to schedule the next
  // try by itself.
  Service().giveBannerView = false;
  CASManager& layer = Started();
  // The six gaps below add up to 396 s, which fits in 500 s.
  RunUntil(Now() + 500);
  // Each retry waits the delay, then the creation's own 1 s.
  const std::vector<double> tries = Service().TimesOf("bannerView");
  // The delay doubles from 10 s and stops at 120: 10, 20, 40, 80, 120, 120, with one second added
  // to each for the creation.
  const double expected[] = {11, 21, 41, 81, 121, 121};
  // Six gaps need seven recorded times, and the loop reads one entry past its index.
  ASSERT_GE(tries.size(), std::size(expected) + 1);
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_NEAR(tries[i + 1] - tries[i], expected[i], 2 * kFrame) << i;
  }

  Service().giveBannerView = true;
  // Longer than the longest gap of 121 s, so at least one try falls into the time in which the
  // service gives a view again.
  RunUntil(Now() + 130);
  ASSERT_TRUE(layer.bannerView);
  EXPECT_EQ(layer.bannerRetryDelay, 10);  // a shown banner resets it
  auto view = Service().BannerView();
  // From the reset value of 10 the first failure already leaves 20, and the fourth leaves 120
  // instead of 160. Two frames between failures are far too short for a scheduled retry to run and
  // disturb the sequence.
  const float delays[] = {20, 40, 80, 120, 120};
  for (float delay : delays) {
    view->RaiseFailed("no fill");
    Engine().RunFrames(2);
    EXPECT_EQ(layer.bannerRetryDelay, delay);
  }
  EXPECT_EQ(qmtest::LogLineCount("CAS: Banner failed to load: no fill"), 5);
  // A loaded event resets the delay too, not just a newly created banner.
  view->RaiseLoaded();
  Engine().RunFrames(2);
  EXPECT_EQ(layer.bannerRetryDelay, 10);
}

TEST_F(AdvertLayer, ALoadedEventShowsTheBannerOnlyWhereTheLayerWouldShowIt) {
  CASManager& layer = Started();
  auto view = Service().BannerView();
  ASSERT_TRUE(view && view->active);

  // The same view reports a load in three situations: hidden by the layer, wanted with adverts
  // off, and wanted with adverts on. Only the last may switch it on.
  layer.HideBanner();
  view->RaiseLoaded();
  Engine().RunFrames(2);
  EXPECT_FALSE(view->active);  // hidden stays hidden
  EXPECT_EQ(view->position, ads::AdPosition::BottomCenter);

  layer.ShowBanner();
  EXPECT_TRUE(view->active);
  User().UserAds = false;
  // Switched off behind the layer's back, so that if the view is active later, the loaded event
  // must have done it.
  view->SetActive(false);
  view->RaiseLoaded();
  Engine().RunFrames(2);
  EXPECT_FALSE(view->active);  // adverts off: never shown

  User().UserAds = true;
  view->RaiseLoaded();
  Engine().RunFrames(2);
  EXPECT_TRUE(view->active);
  // A show request on a shown view only places it.
  const int before = static_cast<int>(Service().calls.size());
  layer.ShowBanner();
  // Counting all the service's calls shows that the request caused neither a second activation nor
  // a new creation.
  ASSERT_EQ(static_cast<int>(Service().calls.size()), before + 1);
  EXPECT_EQ(Service().calls.back().what, "position");
}

TEST_F(AdvertLayer, ADisposedBannerIsDestroyedAndTheNextShowAsksForANewView) {
  CASManager& layer = Started();
  auto old = Service().BannerView();
  ASSERT_TRUE(old);
  layer.DisposeBanner();
  EXPECT_TRUE(old->destroyed);
  EXPECT_FALSE(old->active);
  // The test still holds the old view, which could raise events later. With no subscribers left,
  // such an event cannot change the state of the banner that replaces it.
  EXPECT_EQ(old->OnLoaded.Count(), 0u);  // its events no longer reach the layer
  EXPECT_EQ(old->OnFailed.Count(), 0u);
  EXPECT_FALSE(layer.bannerView);
  layer.ShowBanner();
  // Covers the one-second wait of a creation at the default memory, with half a second to spare.
  Engine().RunForSeconds(1.5);
  EXPECT_EQ(Service().Count("bannerView"), 2);
  ASSERT_TRUE(layer.bannerView);
  EXPECT_NE(layer.bannerView.get(), old.get());
  EXPECT_TRUE(layer.isBannerVisible);
}

// ---- interstitials

struct InterstitialCase {
  const char* what;
  // Receives the fixture as well as the layer, so a case can change the service, the clock or the
  // layer's own state just before the request.
  std::function<void(AdvertLayer&, CASManager&)> arrange;
  const char* line;  // logged by the request, or none
  int loads;
  int shows;
};

TEST_F(AdvertLayer, TheInterstitialPolicy) {
  // Each row is set against a state in which the request would be allowed. Adverts off is refused
  // without a line, while a weak device, a recent load and a missing manager each log one. The row
  // for the recent load has an advert ready, so it is the time that stops it. With none ready the
  // request orders a load and shows nothing.
  const InterstitialCase cases[] = {
      {"adverts off", [](AdvertLayer&, CASManager&) { GameManager::gUserData.UserAds = false; }, nullptr, 0, 0},
      {"weak device", [](AdvertLayer&, CASManager& l) { l.bWeakDevice = true; }, kWeakInterstitial, 0, 0},
      {"14 s after a load, one loaded",
       [](AdvertLayer& t, CASManager&) {
         t.Service().SetReady(AdType::Interstitial, true);
         t.LoadScene();
         t.Engine().RunForSeconds(14);
       },
       kTooEarly, 0, 0},
      {"no manager", [](AdvertLayer&, CASManager& l) { l.manager.reset(); }, kNoManagerForAdvert, 0, 0},
      {"none ready", [](AdvertLayer&, CASManager&) {}, nullptr, 1, 0},
      {"one ready", [](AdvertLayer& t, CASManager&) { t.Service().SetReady(AdType::Interstitial, true); }, nullptr, 0,
       1},
  };
  CASManager& layer = Started();
  // A second reference to the manager, because one row empties the layer's own and the next row
  // needs it back.
  const auto manager = layer.manager;
  for (const InterstitialCase& c : cases) {
    SCOPED_TRACE(c.what);
    User().UserAds = true;
    layer.bWeakDevice = false;
    layer.manager = manager;
    // The load is placed 20 s in the past, outside the time in which a request counts as too
    // early.
    GameManager::SceneLoadedTime = static_cast<float>(Now() - 20);
    Service().SetReady(AdType::Interstitial, false);
    c.arrange(*this, layer);
    // Cleared after the arrangement, which may itself run frames, since the whole log is compared
    // with the one expected line.
    engine::Log::Clear();
    const int loads = Service().Count("load", "interstitial");
    const int shows = Service().Count("show", "interstitial");
    layer.ShowInterstitial();
    EXPECT_EQ(Service().Count("load", "interstitial") - loads, c.loads);
    EXPECT_EQ(Service().Count("show", "interstitial") - shows, c.shows);
    EXPECT_EQ(engine::Log::Lines(), c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{});
  }
}

TEST_F(AdvertLayer, AClosedInterstitialOrdersTheNextAndFailedLoadsBackOff) {
  CASManager& layer = Started();
  Service().SetReady(AdType::Interstitial, true);
  layer.ShowInterstitial();
  // Three failures are scripted; the fourth load gets the default answer, which succeeds.
  Service().loadAnswers[AdType::Interstitial] = {{Load::Failed, "timeout"}, {Load::Failed, "timeout"},
                                                 {Load::Failed, "timeout"}};
  Service().Close(AdType::Interstitial);
  // The three retries take 10 + 20 + 40 = 70 s, so the fourth load falls inside this time.
  RunUntil(Now() + 80);
  const std::vector<double> loads = Service().TimesOf("load", "interstitial");
  // The list goes back to the beginning of the test, so four entries also show that neither the
  // start-up nor the show ordered an interstitial.
  ASSERT_EQ(loads.size(), 4u);  // the one after the close, then a retry after 10, 20 and 40 s
  EXPECT_NEAR(loads[1] - loads[0], 10, 2 * kFrame);
  EXPECT_NEAR(loads[2] - loads[1], 20, 2 * kFrame);
  EXPECT_NEAR(loads[3] - loads[2], 40, 2 * kFrame);
  EXPECT_EQ(qmtest::LogLineCount("CAS: Interstitial failed to load: timeout"), 3);
  EXPECT_EQ(qmtest::LogLineCount("CAS: Interstitial loaded successfully"), 1);
  // Back at its starting value because the fourth load succeeded; after three failures it stood at
  // 80.
  EXPECT_EQ(layer.interstitialRetryDelay, 10);
}

// ---- rewarded videos

TEST_F(AdvertLayer, AVideoWatchedToTheEndPaysOnceInEitherEventOrder) {
  // The service may report the end of a video and its closing in either order. The payment has to
  // come once in both.
  for (const Reward order : {Reward::CompletedThenClosed, Reward::ClosedThenCompleted}) {
    CASManager& layer = Started();
    SCOPED_TRACE(order == Reward::CompletedThenClosed ? "completed first" : "closed first");
    Service().SetReady(AdType::Rewarded, true);
    Service().nextReward = order;
    Service().defaultLoad = {Load::Held, ""};  // the next video does not come at once
    const int saves = ConfigManager::SaveCount();
    const int count = User().UserVideoAdsCnt;
    const int loads = Service().Count("load", "rewarded");
    // No shop screen: the gift goes to the record alone.
    int baitsBefore = 0;
    for (const auto& bait : User().UserInventory->aNazhivka) baitsBefore += bait.Count;
    layer.ShowVideoAdsForBait();
    EXPECT_TRUE(GameManager::bLastRewardVideoFromShop);
    Service().Close(AdType::Rewarded);
    Engine().RunFrames(2);
    EXPECT_EQ(User().UserVideoAdsCnt, count);  // 0.1 s after the completion
    // Takes the clock past the 0.1 s between the completion and the reward.
    Engine().RunForSeconds(0.2);
    int baits = 0;
    for (const auto& bait : User().UserInventory->aNazhivka) baits += bait.Count;
    EXPECT_EQ(baits - baitsBefore, 5);
    EXPECT_EQ(User().UserVideoAdsCnt, count + 1);
    // One save for the whole reward: the baits and the video count go to disk together.
    EXPECT_EQ(ConfigManager::SaveCount(), saves + 1);
    EXPECT_EQ(Service().Count("load", "rewarded") - loads, 1);
    // Closed first also schedules one extra load after the delay, as the rule has it.
    Engine().RunForSeconds(11);
    EXPECT_EQ(Service().Count("load", "rewarded") - loads, order == Reward::ClosedThenCompleted ? 2 : 1);
    EXPECT_EQ(User().UserVideoAdsCnt, count + 1);
    // The static flag, the layer and the service's default answer are all put back, so the second
    // order begins with a full start-up and a video load that succeeds.
    Engine().Destroy(layer.Object());
    Engine().RunFrame();
    CASManager::_initialized = false;
    Service().defaultLoad = {};
  }
}

TEST_F(AdvertLayer, AMarketVideoSellsTheKeptFishWithItsBonusWithoutTheScreen) {
  CASManager& layer = Started();
  SadokItem fish;
  fish.Id = 1;
  fish.FishId = 1;
  fish.FishLenght = 30;
  User().UserSadok->aItems.push_back(fish);
  // The count and the sum of lengths are stored beside the list, so both are set by hand to agree
  // with the one fish of length 30.
  User().UserSadok->FishCount = 1;
  User().UserSadok->FishLenghtSum = 30;
  // Starting from zero, the money afterwards is the sale alone: 1.3 times the price of this fish.
  User().UserMoney = 0;
  Service().SetReady(AdType::Rewarded, true);
  layer.ShowVideoAdsForFish();
  EXPECT_FALSE(GameManager::bLastRewardVideoFromShop);
  Service().Close(AdType::Rewarded);
  Engine().RunForSeconds(0.3);
  EXPECT_EQ(User().UserSadok->FishCount, 0);
  EXPECT_NEAR(User().UserMoney, 1.3f * StaticUtils::GetPrice(1, 30), 0.01);
  EXPECT_EQ(User().UserVideoAdsCnt, 1);
}

TEST_F(AdvertLayer, AVideoClosedBeforeItsEndPaysNothingAndReloadsAfterTheCurrentDelay) {
  CASManager& layer = Started();
  // The paid video comes first to show that its completion is not remembered and paid again for
  // the next one, which is merely closed. Two closes in a row then show that the delay stays at 10
  // s and does not grow as it does after a failed load.
  for (const Reward end : {Reward::CompletedThenClosed, Reward::ClosedOnly, Reward::ClosedOnly}) {
    Service().SetReady(AdType::Rewarded, true);
    Service().nextReward = end;
    const int count = User().UserVideoAdsCnt;
    layer.ShowVideoAdsForBait();
    Service().Close(AdType::Rewarded);
    Engine().RunFrames(2);
    const double closed = Now();
    // Counted after the close has been handled, so the single load found later is the delayed one.
    const int loads = Service().Count("load", "rewarded");
    Engine().RunForSeconds(12);
    EXPECT_EQ(User().UserVideoAdsCnt, count + (end == Reward::ClosedOnly ? 0 : 1));
    if (end == Reward::ClosedOnly) {
      ASSERT_EQ(Service().Count("load", "rewarded"), loads + 1);
      EXPECT_NEAR(Service().TimesOf("load", "rewarded").back() - closed, 10, 2 * kFrame);
      EXPECT_EQ(layer.rewardedRetryDelay, 10);  // not doubled
    }
  }
}

TEST_F(AdvertLayer, FailedRewardedLoadsBackOffAndALoadResetsTheDelay) {
  CASManager& layer = Started();
  // Four retries fail as scripted; the fifth has no scripted answer left and is held by the
  // default, so the test decides when it succeeds.
  Service().loadAnswers[AdType::Rewarded] = {{Load::Failed, "e"}, {Load::Failed, "e"}, {Load::Failed, "e"},
                                             {Load::Failed, "e"}};
  Service().defaultLoad = {Load::Held, ""};
  layer.OnRewardedAdFailedToLoad({"e"});  // as if the start-up's load had failed
  const double failed = Now();
  // The retries take 10 + 20 + 40 + 80 + 120 = 270 s, which leaves 10 s to spare.
  RunUntil(Now() + 280);
  // The start-up's load, then a retry after 10, 20, 40, 80 and 120 s.
  const std::vector<double> loads = Service().TimesOf("load", "rewarded");
  ASSERT_EQ(loads.size(), 6u);
  // Measured from the failure reported by hand, since loads[0] is the start-up's order and lies
  // further back.
  EXPECT_NEAR(loads[1] - failed, 10, 2 * kFrame);
  const double gaps[] = {20, 40, 80, 120};
  for (std::size_t i = 0; i < std::size(gaps); ++i) EXPECT_NEAR(loads[i + 2] - loads[i + 1], gaps[i], 2 * kFrame) << i;
  ASSERT_TRUE(Service().ReleaseHeld(AdType::Rewarded, {}));
  Engine().RunFrames(2);
  EXPECT_EQ(layer.rewardedRetryDelay, 10);
  // One failure reported by hand and four from the script.
  EXPECT_EQ(qmtest::LogLineCount("CAS: Rewarded failed to load: e"), 5);
}

// ---- the log lines, byte for byte

struct LineCase {
  const char* situation;
  std::function<void(AdvertLayer&, CASManager&)> cause;
  std::string line;
};

TEST_F(AdvertLayer, EachLogLineIsWrittenExactly) {
  using T = AdvertLayer;
  // The order of the rows matters once: the failed banner needs the view made at the start-up, so
  // it has to stay above the weak banner, which disposes that view. Lambdas that raise an event on
  // the view run two frames before the log is read, while those that call the layer's handlers
  // need none.
  const LineCase cases[] = {
      {"no manager yet", [](T&, CASManager& l) { l.manager.reset(); l.IsManagerReady(); },
       "CAS: manager is not initialized yet."},
      {"adverts off", [](T&, CASManager& l) { GameManager::gUserData.UserAds = false; l.ShowBanner(); },
       "CAS: ShowBanner() UserAds == false"},
      {"banner failed",
       [](T& t, CASManager&) {
         t.Service().BannerView()->RaiseFailed("no fill");
         t.Engine().RunFrames(2);
       },
       "CAS: Banner failed to load: no fill"},
      {"weak banner",
       [](T& t, CASManager& l) {
         l.bWeakDevice = true;
         l.DisposeBanner();
         l.ShowBanner();
         t.Engine().RunFrame();
       },
       kNoWeakBanner},
      {"weak interstitial", [](T&, CASManager& l) { l.bWeakDevice = true; l.ShowInterstitial(); }, kWeakInterstitial},
      {"too early", [](T& t, CASManager& l) { t.LoadScene(); l.ShowInterstitial(); }, kTooEarly},
      {"interstitial without manager", [](T&, CASManager& l) { l.manager.reset(); l.ShowInterstitial(); },
       kNoManagerForAdvert},
      {"interstitial failed", [](T&, CASManager& l) { l.OnInterstitialAdFailedToLoad({"timeout"}); },
       "CAS: Interstitial failed to load: timeout"},
      {"interstitial loaded", [](T&, CASManager& l) { l.OnInterstitialAdLoaded(); },
       "CAS: Interstitial loaded successfully"},
      {"rewarded failed", [](T&, CASManager& l) { l.OnRewardedAdFailedToLoad({"timeout"}); },
       "CAS: Rewarded failed to load: timeout"},
      {"rewarded loaded", [](T&, CASManager& l) { l.OnRewardedAdLoaded(); }, "CAS: Rewarded loaded successfully"},
  };
  CASManager& layer = Started();
  const auto manager = layer.manager;
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.situation);
    User().UserAds = true;
    layer.bWeakDevice = false;
    layer.manager = manager;
    GameManager::SceneLoadedTime = static_cast<float>(Now() - 20);
    // Cleared before the cause runs, so an extra line written on the way would fail the
    // comparison.
    engine::Log::Clear();
    c.cause(*this, layer);
    EXPECT_EQ(engine::Log::Lines(), std::vector<std::string>{c.line});
  }
  layer.manager = manager;
}

}  // namespace
