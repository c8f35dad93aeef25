#pragma once

// The advert layer as the game manager sees it: a component whose one
// instance survives scene loads, asked for banners after every scene load,
// for interstitials, and by the market and the shop for rewarded videos. Two
// implementations: the local stand-in, which shows nothing but keeps the
// banner's state (a build without the ad service), and a recording one for
// tests.

#include <string>
#include <vector>

#include "engine/InstanceSlot.h"
#include "engine/Object.h"

class CASManager : public engine::Behaviour {
 public:
  // None until the advert layer's object has been created.
  static inline engine::InstanceSlot<CASManager> Instance;

  // Asks for the banner once `delay` seconds of real time have passed.
  virtual void ShowBannerWithDelay(float delay) = 0;
  virtual void HideBanner() = 0;
  virtual void ShowInterstitial() = 0;
  // Lets go of the banner view for good (the game is closing).
  virtual void DisposeBanner() = 0;

  // Whether a rewarded video is ready to show.
  virtual bool IsVideoAdsLoaded() const = 0;
  // Show a ready rewarded video for the market's sale bonus or the shop's
  // free bait; the flag they set tells the reward which screen asked.
  // Nothing happens while no video is ready.
  void ShowVideoAdsForFish();
  void ShowVideoAdsForBait();

 protected:
  virtual void ShowRewardedVideo() = 0;

  // Claims the instance (a later copy destroys its object) and keeps the
  // object across scene loads.
  void Awake() override;
};

// Without an ad service: a requested banner counts as shown when adverts are
// on, and nothing is ever drawn.
class LocalAdvertLayer final : public CASManager {
 public:
  void ShowBannerWithDelay(float delay) override;
  void HideBanner() override;
  void ShowInterstitial() override;
  void DisposeBanner() override;
  // No ad service, so never a video.
  bool IsVideoAdsLoaded() const override { return false; }
  bool BannerShown() const { return bannerShown_; }

 protected:
  void ShowRewardedVideo() override {}

 private:
  engine::Sequence BannerAfter(float delay);
  bool bannerShown_ = false;
};

// Records every request with the real time it came at; a test says whether
// a rewarded video is ready.
class RecordingAdvertLayer final : public CASManager {
 public:
  struct Call {
    std::string what;  // "banner", "hide", "interstitial", "dispose" or "video"
    float delay;       // banner delay; 0 for the others
    double at;         // real seconds since start
  };
  void ShowBannerWithDelay(float delay) override;
  void HideBanner() override;
  void ShowInterstitial() override;
  void DisposeBanner() override;
  bool IsVideoAdsLoaded() const override { return videoReady; }
  std::vector<Call> calls;
  bool videoReady = false;

 protected:
  void ShowRewardedVideo() override;
};
