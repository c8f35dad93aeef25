#pragma once

// The advert layer: one object that lives across every scene change and
// stands between the game and the ad mediation service. It starts the
// service once per run, keeps banners and interstitials off weak phones,
// shows the banner at the bottom centre, shows interstitials within its
// policy and pays the rewards of rewarded videos. All its timing is real
// time, counted from the shell's scene-loaded time; every wait is a timed
// step sequence, so nothing blocks a frame.

#include <memory>
#include <string>
#include <string_view>

#include "engine/DeviceInfo.h"
#include "engine/InstanceSlot.h"
#include "engine/Object.h"
#include "engine/Sequence.h"
#include "services/AdMediation.h"
#include "services/AdRewardPayee.h"

class CASManager final : public engine::Behaviour {
 public:
  static inline engine::InstanceSlot<CASManager> Instance;
  // Where a rewarded video from the shop, or from the market, is paid.
  static inline AdRewardRoute shopReward;
  static inline AdRewardRoute marketReward;
  // The start-up has been begun in this run; never cleared.
  static inline bool _initialized = false;

  static constexpr float maxRetryDelay = 120;
  static constexpr float kFirstRetryDelay = 10;
  static constexpr double kStartDelaySeconds = 25;
  static constexpr double kCalmAfterSceneLoadSeconds = 15;
  static constexpr double kBannerAfterSceneLoadSeconds = 3;
  static constexpr double kManagerPollSeconds = 2;
  static constexpr double kRewardDelaySeconds = 0.1;
  static constexpr int kLowMemoryMB = 2000;

  // The device rule: true for a phone that gets no banner and no interstitial.
  static bool IsWeakDevice(const engine::DeviceInfo& device);
  bool IsWeakDevice() const;
  // The canvas height of the strip at the bottom of the safe area that every
  // screen leaves free for the banner: the standard banner's while this
  // player gets banners (adverts on, a device that is not weak), else 0.
  static float BannerStripHeight(const engine::DeviceInfo& device);

  // True when the manager exists; otherwise logs its warning.
  bool IsManagerReady();
  void ChangeAppReturnState();

  // ---- banners
  void ShowBanner();
  // Each call waits on its own; none cancels another.
  void ShowBannerWithDelay(float delay);
  void HideBanner();
  // Hides the view, has the service destroy it and forgets it (the game is closing).
  void DisposeBanner();
  void SetBannerSize(ads::AdSize size);
  void CreateBanner(ads::AdSize size);
  void SetBannerPosition(ads::AdPosition position);

  // ---- full-screen adverts
  void ShowInterstitial();
  // Whether a rewarded video is ready; false, silently, before the manager exists.
  bool IsVideoAdsLoaded() const;
  // A ready rewarded video for the market's sale bonus or the shop's free
  // bait; nothing happens while none is ready.
  void ShowVideoAdsForFish();
  void ShowVideoAdsForBait();

  // ---- the service's events
  void OnBannerLoaded(ads::AdBannerView* view);
  void OnBannerFailedToLoad(ads::AdBannerView* view, const ads::AdError& error);
  void OnInterstitialAdLoaded();
  void OnInterstitialAdFailedToLoad(const ads::AdError& error);
  void OnInterstitialAdClosed();
  void OnRewardedAdLoaded();
  void OnRewardedAdFailedToLoad(const ads::AdError& error);
  void OnRewardedAdCompleted();
  void OnRewardedAdClosed();

  // ---- state, as the service and the policies left it
  std::shared_ptr<ads::AdMediationManager> manager;
  std::shared_ptr<ads::AdBannerView> bannerView;
  bool isAppReturnEnable = false;
  bool userRewardEarned = false;
  bool bWeakDevice = false;
  bool isBannerVisible = false;
  float bannerRetryDelay = kFirstRetryDelay;
  float interstitialRetryDelay = kFirstRetryDelay;
  float rewardedRetryDelay = kFirstRetryDelay;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Sequence InitializeCASDelayed();
  engine::Sequence InitializeCAS();
  engine::Sequence ShowBannerDelayed(double delay);
  engine::Sequence PollForManager();
  engine::Sequence DelayedCreateBanner(ads::AdSize size);
  engine::Sequence RetryCreateBannerAfterDelay(ads::AdSize size, double delay);
  engine::Sequence RetryShowBannerAfterDelay(double delay);
  engine::Sequence RetryLoadInterstitialAfterDelay(double delay);
  engine::Sequence RetryLoadRewardedAfterDelay(double delay);
  engine::Sequence ProcessReward();

  void SubscribeManagerEvents();
  void UnsubscribeManagerEvents();
  void AttachBannerHandlers();
  void DetachBannerHandlers();
  void MakeBannerActive();
  void BeginBannerCreation(ads::AdSize size);
  void ShowRewardedFor(bool fromShop);
  double SinceSceneLoad() const;
  static float Doubled(float delay);

  engine::SequenceHandle bannerRetry_;
  engine::SequenceHandle interstitialRetry_;
  engine::SequenceHandle rewardedRetry_;
  // The one 2 s wait for the manager; a new one replaces it.
  engine::SequenceHandle managerPoll_;
  // The banner creation under way; show requests meanwhile begin no second one.
  engine::SequenceHandle bannerCreation_;
  // Whether the layer's own last step on the view was a show (not a hide).
  bool bannerWanted_ = false;

  struct ManagerSubscriptions {
    ads::AdEvent<>::Id interstitialLoaded = 0, interstitialClosed = 0, rewardedLoaded = 0, rewardedCompleted = 0,
                       rewardedClosed = 0;
    ads::AdEvent<ads::AdError>::Id interstitialFailed = 0, rewardedFailed = 0;
  } managerEvents_;
  bool managerSubscribed_ = false;
  ads::AdEvent<ads::AdBannerView*>::Id bannerLoaded_ = 0;
  ads::AdEvent<ads::AdBannerView*, ads::AdError>::Id bannerFailed_ = 0;
};
