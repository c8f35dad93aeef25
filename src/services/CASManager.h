#pragma once

// The advert layer as the game manager sees it: a component whose one
// instance survives scene loads, asked for banners after every scene load and
// for interstitials. Two implementations: the local stand-in, which shows
// nothing but keeps the banner's state (a build without the ad service), and
// a recording one for tests.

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

 protected:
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
  bool BannerShown() const { return bannerShown_; }

 private:
  engine::Sequence BannerAfter(float delay);
  bool bannerShown_ = false;
};

// Records every request with the real time it came at.
class RecordingAdvertLayer final : public CASManager {
 public:
  struct Call {
    std::string what;  // "banner", "hide", "interstitial" or "dispose"
    float delay;       // banner delay; 0 for the others
    double at;         // real seconds since start
  };
  void ShowBannerWithDelay(float delay) override;
  void HideBanner() override;
  void ShowInterstitial() override;
  void DisposeBanner() override;
  std::vector<Call> calls;
};
