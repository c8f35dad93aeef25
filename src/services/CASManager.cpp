#include "services/CASManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "shell/GameManager.h"

void CASManager::Awake() {
  if (!Instance.Claim(*this)) return;
  App().KeepAcrossScenes(Object());
}

void CASManager::ShowVideoAdsForFish() {
  if (!IsVideoAdsLoaded()) return;
  GameManager::bLastRewardVideoFromShop = false;
  ShowRewardedVideo();
}

void CASManager::ShowVideoAdsForBait() {
  if (!IsVideoAdsLoaded()) return;
  GameManager::bLastRewardVideoFromShop = true;
  ShowRewardedVideo();
}

// Every request waits on its own; none cancels another.
void LocalAdvertLayer::ShowBannerWithDelay(float delay) { StartSequence(BannerAfter(delay)); }

engine::Sequence LocalAdvertLayer::BannerAfter(float delay) {
  co_await engine::WaitRealSeconds(delay);
  if (!GameManager::gUserData.UserAds) {
    engine::Log::Write("[Ads] Adverts are off; no banner.");
    co_return;
  }
  bannerShown_ = true;
}

void LocalAdvertLayer::HideBanner() { bannerShown_ = false; }

void LocalAdvertLayer::ShowInterstitial() {}

void LocalAdvertLayer::DisposeBanner() { bannerShown_ = false; }

void RecordingAdvertLayer::ShowBannerWithDelay(float delay) {
  calls.push_back({"banner", delay, App().Time().RealTime()});
}

void RecordingAdvertLayer::HideBanner() { calls.push_back({"hide", 0, App().Time().RealTime()}); }

void RecordingAdvertLayer::ShowInterstitial() { calls.push_back({"interstitial", 0, App().Time().RealTime()}); }

void RecordingAdvertLayer::DisposeBanner() { calls.push_back({"dispose", 0, App().Time().RealTime()}); }
void RecordingAdvertLayer::ShowRewardedVideo() { calls.push_back({"video", 0, App().Time().RealTime()}); }
