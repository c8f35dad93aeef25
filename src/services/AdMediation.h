#pragma once

// The ad mediation service under the advert layer: global test devices, a
// consent flow, and a manager with interstitial and rewarded adverts and
// banner views. Every event reaches its handlers exactly once, on the main
// thread, in a frame after the call that caused it.
//
// Two implementations besides a real kit: the local stand-in (placeholders on
// an overlay above every scene, the game's default) and a scriptable fake for
// tests.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Geometry.h"

namespace ads {

enum class AdType { Interstitial, Rewarded };

// The service's banner sizes; the game uses only the standard one.
enum class AdSize { Banner, AdaptiveBanner, MediumRectangle, Leaderboard };

// The service counts its sizes in its own units; on the game's 1080-wide
// canvas one of them is this many units. The standard 320 x 50 banner is
// 840 x 132 there, its height rounded up to whole units.
inline constexpr float kUnitsToCanvas = 2.625f;

constexpr engine::Vec2 SizeOnCanvas(AdSize size) {
  switch (size) {
    case AdSize::Banner:
    case AdSize::AdaptiveBanner:
      break;
    case AdSize::MediumRectangle:
      return engine::Vec2{300, 250} * kUnitsToCanvas;
    case AdSize::Leaderboard:
      return engine::Vec2{728, 90} * kUnitsToCanvas;
  }
  return engine::Vec2{840, 132};
}

enum class AdPosition { TopCenter, TopLeft, TopRight, BottomCenter, BottomLeft, BottomRight, Center };

struct AdError {
  std::string message;
};

// Handlers that can be removed again by the id Add gave.
template <typename... Args>
class AdEvent {
 public:
  using Id = std::uint64_t;
  Id Add(std::function<void(Args...)> handler) {
    handlers_.emplace_back(++last_, std::move(handler));
    return last_;
  }
  void Remove(Id id) { std::erase_if(handlers_, [id](const auto& h) { return h.first == id; }); }
  std::size_t Count() const { return handlers_.size(); }
  void Invoke(Args... args) {
    const auto copy = handlers_;  // a handler may remove itself
    for (const auto& [id, handler] : copy) {
      if (Contains(id)) handler(args...);
    }
  }

 private:
  bool Contains(Id id) const {
    for (const auto& h : handlers_) {
      if (h.first == id) return true;
    }
    return false;
  }
  std::vector<std::pair<Id, std::function<void(Args...)>>> handlers_;
  Id last_ = 0;
};

class AdBannerView : public std::enable_shared_from_this<AdBannerView> {
 public:
  virtual ~AdBannerView() = default;
  virtual void SetPosition(AdPosition position) = 0;
  virtual void SetActive(bool active) = 0;
  // Gone for good; the view raises nothing more.
  virtual void Destroy() = 0;

  AdEvent<AdBannerView*> OnLoaded;
  AdEvent<AdBannerView*, AdError> OnFailed;
};

class AdMediationManager {
 public:
  virtual ~AdMediationManager() = default;
  virtual bool IsReady(AdType type) const = 0;
  virtual void Load(AdType type) = 0;
  virtual void Show(AdType type) = 0;
  // The same view for the same size; none when the service has none to give.
  virtual std::shared_ptr<AdBannerView> GetBannerView(AdSize size) = 0;
  // Adverts shown when the player comes back to the application.
  virtual void SetAppReturnAds(bool enabled) = 0;

  AdEvent<> OnInterstitialLoaded;
  AdEvent<AdError> OnInterstitialFailedToLoad;
  AdEvent<> OnInterstitialClosed;
  AdEvent<> OnRewardedLoaded;
  AdEvent<AdError> OnRewardedFailedToLoad;
  AdEvent<> OnRewardedCompleted;
  AdEvent<> OnRewardedClosed;
};

// Created enabled or not, with the privacy-policy address its dialog links to.
struct ConsentFlow {
  bool enabled = false;
  std::string privacyPolicyUrl;
};

class AdMediationService {
 public:
  virtual ~AdMediationService() = default;
  virtual void SetTestDeviceIds(std::vector<std::string> ids) = 0;
  // Builds the manager with the consent flow attached.
  virtual std::shared_ptr<AdMediationManager> BuildManager(const ConsentFlow& consent) = 0;

  // The service in use: the local stand-in unless another was set.
  static AdMediationService& Current();
  // nullptr puts the local stand-in back.
  static void Set(std::shared_ptr<AdMediationService> service);
};

}  // namespace ads
