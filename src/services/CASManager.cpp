/*
 * Runs the game's adverts: a banner strip, interstitials and rewarded videos. After a calm start
 * InitializeCAS builds the mediation manager, subscribes to its events and begins the first loads.
 * From then on the show methods ask the manager, and its events come back to the handlers here,
 * which reset or double the retry delays and start the next load. Delays and retries run as
 * sequences whose handles are stopped before a new one replaces them. Weak devices and players
 * with adverts turned off get no interstitials, while rewarded videos stay available to both.
 */
#include "services/CASManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "persistence/ConfigManager.h"
#include "services/ServiceSettings.h"
#include "shell/GameManager.h"

using ads::AdPosition;
using ads::AdSize;
using ads::AdType;

namespace {

// The device rule's texts: a phone whose lower-cased text contains any of a
// row's words counts against it.
enum class DeviceText { Processor, Graphics, Model };
struct WeakWords {
  DeviceText text;
  // The model row below fills all 11 places, so a further word there needs a larger array.
  std::array<std::string_view, 11> words;  // unused places stay empty
};
constexpr std::array<WeakWords, 3> kWeakDeviceWords{{
    {DeviceText::Processor, {"a53", "mt6735", "sc7731", "sd410"}},
    {DeviceText::Graphics, {"powervr", "mali-400", "mali-450"}},
    {DeviceText::Model,
     {"redmi 9a", "redmi 9c", "redmi a3", "redmi a5", "rmx3834", "spark go", "tecno-kl4", "redmi go", "nokia 1", "itel",
      "infinix"}},
}};
constexpr int kAlwaysWeakMemoryMB = 1200;
constexpr int kWeakWithPartsMemoryMB = 2000;

// Whether `text` holds `word` (lower case) in any letter case. The screens
// ask for the banner's strip every frame, so this allocates nothing.
bool ContainsAnyCase(std::string_view text, std::string_view word) {
  // The unused places of a row are empty words; without this test each would match any text. The
  // length test also keeps the search window inside the text.
  if (word.empty() || word.size() > text.size()) return false;
  const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
  for (std::size_t at = 0; at + word.size() <= text.size(); ++at) {
    // Only the text's side is lowered, so a word written with a capital in the table would never
    // match.
    if (std::equal(word.begin(), word.end(), text.begin() + static_cast<std::ptrdiff_t>(at),
                   [&](char w, char t) { return w == lower(t); })) {
      return true;
    }
  }
  return false;
}

bool Matches(const engine::DeviceInfo& device, DeviceText which) {
  const std::string_view text = which == DeviceText::Processor  ? device.processorType
                                : which == DeviceText::Graphics ? device.graphicsDeviceName
                                                                : device.model;
  for (const auto& row : kWeakDeviceWords) {
    if (row.text != which) continue;
    for (std::string_view word : row.words) {
      if (ContainsAnyCase(text, word)) return true;
    }
  }
  return false;
}

constexpr const char* kManagerMissing = "CAS: manager is not initialized yet.";

}  // namespace

// ---- the device rule

bool CASManager::IsWeakDevice(const engine::DeviceInfo& device) {
  // A listed model is weak whatever its memory. For the others 1200 MB or less is weak, 1800 MB is
  // weak only with a listed processor or graphics chip, and 3000 MB is not weak.
  if (Matches(device, DeviceText::Model)) return true;
  if (device.systemMemoryMB <= kAlwaysWeakMemoryMB) return true;
  return device.systemMemoryMB <= kWeakWithPartsMemoryMB &&
         (Matches(device, DeviceText::Processor) || Matches(device, DeviceText::Graphics));
}

bool CASManager::IsWeakDevice() const { return IsWeakDevice(App().Device()); }

float CASManager::BannerStripHeight(const engine::DeviceInfo& device) {
  // Judges the given device directly, not through bWeakDevice, so the height is right even before
  // InitializeCAS has set that field. The result is 0 or the standard banner's 132 canvas units.
  if (!GameManager::gUserData.UserAds || IsWeakDevice(device)) return 0;
  return ads::SizeOnCanvas(AdSize::Banner).y;
}

// ---- lifetime and start-up

void CASManager::Awake() {
  if (Instance.Claim(*this)) {
    App().KeepAcrossScenes(Object());
  }
}

void CASManager::Start() {
  // An object that is not the claimed instance starts nothing, so one set of adverts is run at a
  // time.
  if (Instance.Get() != this || _initialized) return;
  _initialized = true;
  StartSequence(InitializeCASDelayed());
}

// The event handlers capture this object, and the manager and the banner view are shared and may
// outlive it, so the handlers are removed here. The pending waits are stopped for the same reason.
void CASManager::OnDestroy() {
  bannerRetry_.Stop();
  interstitialRetry_.Stop();
  rewardedRetry_.Stop();
  managerPoll_.Stop();
  bannerCreation_.Stop();
  UnsubscribeManagerEvents();
  DetachBannerHandlers();
}

double CASManager::SinceSceneLoad() const { return App().Time().RealTime() - GameManager::SceneLoadedTime; }

// The growth of the retry delays: 10 becomes 20, then 40, until maxRetryDelay caps it. Each
// successful load puts the delay back to kFirstRetryDelay.
float CASManager::Doubled(float delay) { return std::min(delay * 2, maxRetryDelay); }

engine::Sequence CASManager::InitializeCASDelayed() {
  co_await engine::WaitRealSeconds(kStartDelaySeconds);
  co_await engine::WaitFor(StartSequence(InitializeCAS()));
}

engine::Sequence CASManager::InitializeCAS() {
  // A SceneLoadedTime of 0 means no scene load has been noted yet; the time since it would then be
  // the whole running time and end the wait too early.
  co_await engine::WaitUntil([this] { return GameManager::SceneLoadedTime > 0 && SinceSceneLoad() >= kCalmAfterSceneLoadSeconds; });

  UnsubscribeManagerEvents();
  // Decided once, before the manager exists. Banner creation, interstitials and the banner's load
  // event read this field later.
  bWeakDevice = IsWeakDevice();
  if (bWeakDevice) engine::Log::Write("CAS: слабое устройство – баннер/интер отключены, rewarded разрешён");
  co_await engine::WaitRealSeconds(1);

  ads::AdMediationService& service = ads::AdMediationService::Current();
  const ads::ConsentFlow consent{true, std::string(ServiceSettings::kPrivacyPolicyAddress)};
  service.SetTestDeviceIds(std::vector<std::string>(ConfigManager::testDeviceIds.begin(),
                                                    ConfigManager::testDeviceIds.end()));
  manager = service.BuildManager(consent);
  // Subscribed before the first Load, so no event of that load can be missed.
  SubscribeManagerEvents();
  co_await engine::WaitRealSeconds(1);

  if (!bWeakDevice && GameManager::gUserData.UserAds) BeginBannerCreation(AdSize::Banner);
  // Asked for without regard to bWeakDevice or UserAds: rewarded videos are the player's own
  // choice and stay available.
  if (IsManagerReady()) manager->Load(AdType::Rewarded);
}

bool CASManager::IsManagerReady() {
  if (manager) return true;
  engine::Log::Write(kManagerMissing);
  return false;
}

// The flag keeps a second call from adding the manager's handlers twice; doubled handlers would
// pay a reward twice. The ids are kept because UnsubscribeManagerEvents can remove a handler only
// by its id.
void CASManager::SubscribeManagerEvents() {
  if (!manager) return;
  if (!managerSubscribed_) {
    managerEvents_.interstitialLoaded = manager->OnInterstitialLoaded.Add([this] { OnInterstitialAdLoaded(); });
    managerEvents_.interstitialFailed =
        manager->OnInterstitialFailedToLoad.Add([this](const ads::AdError& e) { OnInterstitialAdFailedToLoad(e); });
    managerEvents_.interstitialClosed = manager->OnInterstitialClosed.Add([this] { OnInterstitialAdClosed(); });
    managerEvents_.rewardedLoaded = manager->OnRewardedLoaded.Add([this] { OnRewardedAdLoaded(); });
    managerEvents_.rewardedFailed =
        manager->OnRewardedFailedToLoad.Add([this](const ads::AdError& e) { OnRewardedAdFailedToLoad(e); });
    managerEvents_.rewardedCompleted = manager->OnRewardedCompleted.Add([this] { OnRewardedAdCompleted(); });
    managerEvents_.rewardedClosed = manager->OnRewardedClosed.Add([this] { OnRewardedAdClosed(); });
    managerSubscribed_ = true;
  }
  if (bannerView) AttachBannerHandlers();
}

void CASManager::UnsubscribeManagerEvents() {
  if (!manager || !managerSubscribed_) return;
  manager->OnInterstitialLoaded.Remove(managerEvents_.interstitialLoaded);
  manager->OnInterstitialFailedToLoad.Remove(managerEvents_.interstitialFailed);
  manager->OnInterstitialClosed.Remove(managerEvents_.interstitialClosed);
  manager->OnRewardedLoaded.Remove(managerEvents_.rewardedLoaded);
  manager->OnRewardedFailedToLoad.Remove(managerEvents_.rewardedFailed);
  manager->OnRewardedCompleted.Remove(managerEvents_.rewardedCompleted);
  manager->OnRewardedClosed.Remove(managerEvents_.rewardedClosed);
  managerSubscribed_ = false;
}

// Removed first, so each handler is attached exactly once.
void CASManager::AttachBannerHandlers() {
  DetachBannerHandlers();
  bannerFailed_ = bannerView->OnFailed.Add(
      [this](ads::AdBannerView* view, const ads::AdError& e) { OnBannerFailedToLoad(view, e); });
  bannerLoaded_ = bannerView->OnLoaded.Add([this](ads::AdBannerView* view) { OnBannerLoaded(view); });
}

// Must run while bannerView still points to the view that gave the ids, since ids are counted
// separately in each event. They start at 1, so 0 stands for no handler and removing it changes
// nothing.
void CASManager::DetachBannerHandlers() {
  if (!bannerView) return;
  bannerView->OnFailed.Remove(bannerFailed_);
  bannerView->OnLoaded.Remove(bannerLoaded_);
  bannerFailed_ = 0;
  bannerLoaded_ = 0;
}

void CASManager::ChangeAppReturnState() {
  // Without a manager the switch keeps its state, so isAppReturnEnable stays equal to what the
  // service was last told.
  if (!IsManagerReady()) return;
  isAppReturnEnable = !isAppReturnEnable;
  manager->SetAppReturnAds(isAppReturnEnable);
}

// ---- banners

void CASManager::ShowBannerWithDelay(float delay) { StartSequence(ShowBannerDelayed(delay)); }

engine::Sequence CASManager::ShowBannerDelayed(double delay) {
  co_await engine::WaitRealSeconds(delay);
  ShowBanner();
}

// One wait for the manager at a time: every show request that finds it
// missing would otherwise start an endless loop of its own.
engine::Sequence CASManager::PollForManager() {
  co_await engine::WaitRealSeconds(kManagerPollSeconds);
  ShowBanner();
}

// Needs an existing view. bannerWanted_ records that the layer wants a banner, isBannerVisible
// that the view was last set active; OnBannerLoaded uses the first to decide whether it may set
// the second.
void CASManager::MakeBannerActive() {
  bannerView->SetActive(true);
  bannerWanted_ = true;
  isBannerVisible = true;
  bannerRetryDelay = kFirstRetryDelay;
}

void CASManager::ShowBanner() {
  if (!GameManager::gUserData.UserAds) {
    engine::Log::Write("CAS: ShowBanner() UserAds == false");
    return;
  }
  const double elapsed = SinceSceneLoad();
  if (elapsed < kBannerAfterSceneLoadSeconds) {
    // Waits out the rest of the calm time plus a tenth of a second, so a call 2 s too early comes
    // back after 2.1 s. ShowBanner then checks everything again, and a scene loaded meanwhile
    // starts a new wait.
    StartSequence(ShowBannerDelayed(kBannerAfterSceneLoadSeconds - elapsed + 0.1));
    return;
  }
  if (!IsManagerReady()) {
    managerPoll_.Stop();
    // PollForManager calls ShowBanner again, so the wait renews itself until the manager exists or
    // UserAds is turned off.
    managerPoll_ = StartSequence(PollForManager());
    return;
  }
  if (bannerView) {
    bannerView->SetPosition(AdPosition::BottomCenter);
    // A visible banner only has its place set again, which makes repeated calls cheap.
    if (isBannerVisible) return;
    MakeBannerActive();
    return;
  }
  BeginBannerCreation(AdSize::Banner);
}

void CASManager::BeginBannerCreation(AdSize size) {
  // A creation already under way is left to finish, and the size asked for here is then dropped.
  if (bannerCreation_.Running()) return;
  bannerCreation_ = StartSequence(DelayedCreateBanner(size));
}

engine::Sequence CASManager::DelayedCreateBanner(AdSize size) {
  if (bWeakDevice) {
    engine::Log::Write("CAS: не создаём баннер (слабое устройство)");
    co_return;
  }
  // A device with little memory gets a longer pause before the view is built.
  co_await engine::WaitRealSeconds(App().Device().systemMemoryMB < kLowMemoryMB ? 2 : 1);
  HideBanner();
  if (!IsManagerReady()) co_return;
  // The old view's handlers go before bannerView is replaced; afterwards their ids would be used
  // on the wrong view.
  DetachBannerHandlers();
  bannerView = manager->GetBannerView(size);
  if (!bannerView) {
    bannerRetry_.Stop();
    // The delay is handed over before it is doubled, so this retry waits the current delay and the
    // next one twice as long.
    bannerRetry_ = StartSequence(RetryCreateBannerAfterDelay(size, bannerRetryDelay));
    bannerRetryDelay = Doubled(bannerRetryDelay);
    co_return;
  }
  AttachBannerHandlers();
  bannerView->SetPosition(AdPosition::BottomCenter);
  MakeBannerActive();
  ShowBannerWithDelay(1);
}

engine::Sequence CASManager::RetryCreateBannerAfterDelay(AdSize size, double delay) {
  co_await engine::WaitRealSeconds(delay);
  // The creation this retry follows has ended; one begun meanwhile is not doubled.
  if (!bannerCreation_.Running()) bannerCreation_ = StartSequence(DelayedCreateBanner(size));
  co_await engine::WaitFor(bannerCreation_);
}

engine::Sequence CASManager::RetryShowBannerAfterDelay(double delay) {
  co_await engine::WaitRealSeconds(delay);
  // The view may have been disposed during the wait; then a new one is created instead of showing
  // the old.
  if (!bannerView) {
    if (!bannerCreation_.Running()) bannerCreation_ = StartSequence(DelayedCreateBanner(AdSize::Banner));
    co_await engine::WaitFor(bannerCreation_);
  } else {
    ShowBanner();
  }
}

// A retry still waiting is replaced, so several failures in a row leave one pending retry with the
// latest delay.
void CASManager::OnBannerFailedToLoad(ads::AdBannerView* /*view*/, const ads::AdError& error) {
  engine::Log::Write("CAS: Banner failed to load: " + error.message);
  bannerRetry_.Stop();
  bannerRetry_ = StartSequence(RetryShowBannerAfterDelay(bannerRetryDelay));
  bannerRetryDelay = Doubled(bannerRetryDelay);
}

// A loaded event places the banner; it shows it again only where the layer
// would show it itself, so a hidden banner or one with adverts off stays hidden.
void CASManager::OnBannerLoaded(ads::AdBannerView* view) {
  // Any successful load ends the growth of the delay, even when the banner then stays hidden.
  bannerRetryDelay = kFirstRetryDelay;
  if (view == nullptr) return;
  view->SetPosition(AdPosition::BottomCenter);
  if (!GameManager::gUserData.UserAds || bWeakDevice || !bannerWanted_) return;
  view->SetActive(true);
  isBannerVisible = true;
}

// The view is hidden but kept, so ShowBanner can bring it back without a new creation. Clearing
// bannerWanted_ stops a later load event from showing it again.
void CASManager::HideBanner() {
  if (!bannerView) return;
  bannerWanted_ = false;
  if (!isBannerVisible) return;
  bannerView->SetActive(false);
  isBannerVisible = false;
}

// Unlike HideBanner this gives the view up, so the next ShowBanner starts a new creation. The
// handlers are removed first, while the view can still be reached.
void CASManager::DisposeBanner() {
  if (!bannerView) return;
  DetachBannerHandlers();
  bannerView->SetActive(false);
  bannerView->Destroy();
  bannerView.reset();
  isBannerVisible = false;
  bannerWanted_ = false;
}

void CASManager::SetBannerSize(AdSize size) {
  // Takes effect only while there is no view; an existing banner keeps its size until
  // DisposeBanner drops it.
  if (!bannerView) CreateBanner(size);
}

// Asks for the view at once, without the pause of DelayedCreateBanner. An existing view is
// switched on again and its size left as it is.
void CASManager::CreateBanner(AdSize size) {
  if (!IsManagerReady()) return;
  if (bannerView) {
    bannerView->SetActive(true);
    bannerWanted_ = true;
    isBannerVisible = true;
    AttachBannerHandlers();
    return;
  }
  bannerView = manager->GetBannerView(size);
  if (!bannerView) return;
  AttachBannerHandlers();
  // Leaves it to ShowBanner to apply the UserAds and calm-time rules before the new view becomes
  // active.
  ShowBanner();
}

void CASManager::SetBannerPosition(AdPosition position) {
  // The place is not remembered: ShowBanner and a load event put the banner back at the bottom
  // centre.
  if (IsManagerReady() && bannerView) bannerView->SetPosition(position);
}

// ---- interstitials

void CASManager::ShowInterstitial() {
  if (!GameManager::gUserData.UserAds) return;
  if (bWeakDevice) {
    engine::Log::Write("CAS: межстраничная реклама отключена (слабое устройство)");
    return;
  }
  // Early calls are dropped, not postponed as in ShowBanner, so the caller has to ask again later.
  if (SinceSceneLoad() < kCalmAfterSceneLoadSeconds) {
    engine::Log::Write("CAS: слишком рано после загрузки сцены — реклама отменена");
    return;
  }
  if (!manager) {
    engine::Log::Write("CAS: manager ещё не инициализирован, реклама не может быть показана.");
    return;
  }
  // Start-up loads no interstitial, so the first call usually just begins a load and the player
  // sees nothing. A later call shows the advert once it is ready.
  if (manager->IsReady(AdType::Interstitial)) {
    manager->Show(AdType::Interstitial);
  } else {
    manager->Load(AdType::Interstitial);
  }
}

void CASManager::OnInterstitialAdLoaded() {
  engine::Log::Write("CAS: Interstitial loaded successfully");
  interstitialRetryDelay = kFirstRetryDelay;
  interstitialRetry_.Stop();
  interstitialRetry_ = {};
}

void CASManager::OnInterstitialAdFailedToLoad(const ads::AdError& error) {
  // Without a manager no retry is started, since it would have nothing to load from.
  if (!IsManagerReady()) return;
  engine::Log::Write("CAS: Interstitial failed to load: " + error.message);
  interstitialRetry_.Stop();
  interstitialRetry_ = StartSequence(RetryLoadInterstitialAfterDelay(interstitialRetryDelay));
  interstitialRetryDelay = Doubled(interstitialRetryDelay);
}

engine::Sequence CASManager::RetryLoadInterstitialAfterDelay(double delay) {
  co_await engine::WaitRealSeconds(delay);
  if (IsManagerReady()) manager->Load(AdType::Interstitial);
}

void CASManager::OnInterstitialAdClosed() {
  // The next advert is loaded as soon as one closes, so it can be ready at the following request.
  if (IsManagerReady()) manager->Load(AdType::Interstitial);
}

// ---- rewarded videos

bool CASManager::IsVideoAdsLoaded() const { return manager && manager->IsReady(AdType::Rewarded); }

void CASManager::ShowVideoAdsForFish() { ShowRewardedFor(false); }
void CASManager::ShowVideoAdsForBait() { ShowRewardedFor(true); }

void CASManager::ShowRewardedFor(bool fromShop) {
  if (!IsManagerReady() || !manager->IsReady(AdType::Rewarded)) return;
  // Cleared before the video starts; a value left from the previous one would make
  // OnRewardedAdClosed skip the reload after a video broken off early.
  userRewardEarned = false;
  // Remembers who asked, because ProcessReward chooses between the shop and the market by this
  // flag after the video has ended.
  GameManager::bLastRewardVideoFromShop = fromShop;
  manager->Show(AdType::Rewarded);
}

void CASManager::OnRewardedAdLoaded() {
  engine::Log::Write("CAS: Rewarded loaded successfully");
  rewardedRetryDelay = kFirstRetryDelay;
  rewardedRetry_.Stop();
  rewardedRetry_ = {};
}

void CASManager::OnRewardedAdFailedToLoad(const ads::AdError& error) {
  if (!IsManagerReady()) return;
  engine::Log::Write("CAS: Rewarded failed to load: " + error.message);
  rewardedRetry_.Stop();
  rewardedRetry_ = StartSequence(RetryLoadRewardedAfterDelay(rewardedRetryDelay));
  rewardedRetryDelay = Doubled(rewardedRetryDelay);
}

engine::Sequence CASManager::RetryLoadRewardedAfterDelay(double delay) {
  co_await engine::WaitRealSeconds(delay);
  if (IsManagerReady()) manager->Load(AdType::Rewarded);
}

void CASManager::OnRewardedAdCompleted() {
  // Set at once, not after the pause in ProcessReward, so a close event arriving in between
  // already finds the reward earned.
  userRewardEarned = true;
  StartSequence(ProcessReward());
}

void CASManager::OnRewardedAdClosed() {
  // After an earned reward ProcessReward loads the next video itself; this path serves videos
  // closed without one. The retry delay is used but not doubled, since closing a video is no
  // failure.
  if (!IsManagerReady() || userRewardEarned) return;
  rewardedRetry_.Stop();
  rewardedRetry_ = StartSequence(RetryLoadRewardedAfterDelay(rewardedRetryDelay));
}

// The screen that asked may have closed during the video: the reward is then
// paid on the save record alone, by the same rule, without its screen steps.
engine::Sequence CASManager::ProcessReward() {
  co_await engine::WaitRealSeconds(kRewardDelaySeconds);
  (GameManager::bLastRewardVideoFromShop ? shopReward : marketReward).Pay();
  GameManager::gUserData.UserVideoAdsCnt += 1;
  // Saved after the payment and the count, so the written record holds both.
  ConfigManager::SaveConfig();
  if (IsManagerReady()) manager->Load(AdType::Rewarded);
}
