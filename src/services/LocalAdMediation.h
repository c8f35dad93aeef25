#pragma once

// The ad mediation service the game runs on by default: no network and no
// adverts, only plainly marked placeholders on an overlay that survives scene
// loads and lies above every scene, so the whole advert layer can be played.
//
// - Loads of interstitials and rewarded videos succeed 1 s after they are
//   ordered; a banner view is always given.
// - A banner is a strip at the bottom centre, "Advert (stand-in)"; its loaded
//   event comes once, 0.5 s after it is first made active.
// - An interstitial covers the screen with "Close" (closed); a rewarded video
//   with "Close" (closed, no reward) and "Watched to the end" (completed,
//   then closed).
// It collects nothing.

#include <memory>
#include <string>
#include <vector>

#include "services/AdMediation.h"

class LocalAdMediation final : public ads::AdMediationService {
 public:
  static constexpr const char* kOverlayName = "AdStandIn";
  static constexpr double kLoadSeconds = 1;
  static constexpr double kBannerLoadedSeconds = 0.5;
  // Above every scene and above the game's own kept roots.
  static constexpr int kOverlayDrawOrder = 1000;

  void SetTestDeviceIds(std::vector<std::string> ids) override { testDeviceIds_ = std::move(ids); }
  std::shared_ptr<ads::AdMediationManager> BuildManager(const ads::ConsentFlow& consent) override;

 private:
  std::vector<std::string> testDeviceIds_;
};
