/*
 * Plays an ad mediation service from a script, recording the calls it gets. BuildManager hands out
 * a Manager that turns each load into the next scripted answer, while the test itself ends adverts
 * with Close, answers held loads with ReleaseHeld and raises banner events on the View. Manager
 * and views point back to the script weakly, and the script holds its manager weakly too, so none
 * of these links keeps the other side alive. Events pass through MainThreadReplies and are dropped
 * if their manager or view is gone by then.
 */
#include "services/ScriptedAdMediation.h"

#include "engine/Engine.h"
#include "services/MainThreadReplies.h"

using ads::AdType;

// The result also serves as the detail of recorded "load" and "show" calls, so counts by type
// depend on these exact words.
std::string_view AdTypeName(AdType type) { return type == AdType::Interstitial ? "interstitial" : "rewarded"; }

class ScriptedAdMediation::Manager final : public ads::AdMediationManager {
 public:
  // The weak link is valid only if the script itself is owned by a shared_ptr; otherwise lock
  // gives null and the manager does nothing.
  explicit Manager(ScriptedAdMediation& owner) : owner_(owner.weak_from_this()) {}

  bool IsReady(AdType type) const override {
    auto owner = owner_.lock();
    return owner && owner->Ready(type);
  }
  void Load(AdType type) override {
    auto owner = owner_.lock();
    if (!owner) return;
    owner->Record("load", std::string(AdTypeName(type)));
    auto& answers = owner->loadAnswers[type];
    LoadAnswer answer = owner->defaultLoad;
    // With Failed and Held queued and a default of Loaded, the first load fails, the second is
    // held and every later one succeeds.
    if (!answers.empty()) {
      answer = answers.front();
      answers.pop_front();
    }
    if (answer.outcome == Load::Held) {
      // Only the number of held loads is kept; their answer comes with ReleaseHeld.
      ++owner->held_[type];
      return;
    }
    owner->Answer(type, answer);
  }
  void Show(AdType type) override {
    auto owner = owner_.lock();
    if (!owner) return;
    owner->Record("show", std::string(AdTypeName(type)));
    // An advert is used up by showing it, so IsReady is false until a load succeeds or the test
    // sets it again.
    owner->SetReady(type, false);
  }
  std::shared_ptr<ads::AdBannerView> GetBannerView(ads::AdSize size) override {
    auto owner = owner_.lock();
    if (!owner) return nullptr;
    owner->Record("bannerView");
    if (!owner->giveBannerView) return nullptr;
    auto& view = owner->views_[size];
    // Each size keeps one view, handed out again until it is destroyed. It must be made by
    // make_shared, because the Raise methods take a weak pointer to it.
    if (!view || view->destroyed) view = std::make_shared<View>(*owner);
    return view;
  }
  void SetAppReturnAds(bool enabled) override {
    if (auto owner = owner_.lock()) owner->Record("appReturn", enabled ? "on" : "off");
  }

 private:
  std::weak_ptr<ScriptedAdMediation> owner_;
};

namespace {

// Raises an event of the manager in a later frame, unless the manager is gone by then.
template <typename Manager, typename Raise>
void Later(double delay, const std::shared_ptr<Manager>& manager, Raise raise) {
  std::weak_ptr<Manager> weak = manager;
  MainThreadReplies::After(delay, [weak, raise] {
    if (auto m = weak.lock()) raise(*m);
  });
}

}  // namespace

bool ScriptedAdMediation::Ready(AdType type) const {
  // A lookup with find adds no entry; a type never set counts as not ready.
  auto it = ready_.find(type);
  return it != ready_.end() && it->second;
}

void ScriptedAdMediation::Answer(AdType type, const LoadAnswer& answer) {
  auto manager = manager_.lock();
  if (!manager) return;
  std::weak_ptr<ScriptedAdMediation> self = weak_from_this();
  // The answer is captured by value, since the caller's copy is gone when the timer runs.
  Later(replyDelay, manager, [self, type, answer](Manager& m) {
    auto owner = self.lock();
    if (answer.outcome == Load::Loaded) {
      // Ready is set before the event, so a listener that asks IsReady or shows the advert at once
      // finds it ready.
      if (owner) owner->SetReady(type, true);
      (type == AdType::Interstitial ? m.OnInterstitialLoaded : m.OnRewardedLoaded).Invoke();
    } else {
      (type == AdType::Interstitial ? m.OnInterstitialFailedToLoad : m.OnRewardedFailedToLoad)
          .Invoke(ads::AdError{answer.message});
    }
  });
}

bool ScriptedAdMediation::ReleaseHeld(AdType type, LoadAnswer answer) {
  // With two loads held, the first two calls return true and the third false.
  if (held_[type] == 0) return false;
  --held_[type];
  Answer(type, answer);
  return true;
}

void ScriptedAdMediation::Close(AdType type) {
  auto manager = manager_.lock();
  if (!manager) return;
  if (type == AdType::Interstitial) {
    Later(replyDelay, manager, [](Manager& m) { m.OnInterstitialClosed.Invoke(); });
    return;
  }
  // The ending is chosen when Close is called, so nextReward may still be changed while the advert
  // is on show.
  switch (nextReward) {
    case Reward::CompletedThenClosed:
      // Both events share one timer, which fixes their order and keeps them in the same frame.
      Later(replyDelay, manager, [](Manager& m) {
        m.OnRewardedCompleted.Invoke();
        m.OnRewardedClosed.Invoke();
      });
      break;
    case Reward::ClosedThenCompleted:
      Later(replyDelay, manager, [](Manager& m) {
        m.OnRewardedClosed.Invoke();
        m.OnRewardedCompleted.Invoke();
      });
      break;
    case Reward::ClosedOnly:
      Later(replyDelay, manager, [](Manager& m) { m.OnRewardedClosed.Invoke(); });
      break;
  }
}

std::shared_ptr<ScriptedAdMediation::View> ScriptedAdMediation::BannerView() const {
  // A destroyed view is still returned until GetBannerView replaces it.
  auto it = views_.find(ads::AdSize::Banner);
  return it == views_.end() ? nullptr : it->second;
}

// An empty detail matches all details. After one interstitial and one rewarded load, Count("load")
// is 2 and Count("load", "rewarded") is 1.
int ScriptedAdMediation::Count(std::string_view what, std::string_view detail) const {
  int n = 0;
  for (const auto& call : calls) n += call.what == what && (detail.empty() || call.detail == detail) ? 1 : 0;
  return n;
}

// Matches as Count does and keeps the order of the calls, so neighbouring values give the waits
// between them.
std::vector<double> ScriptedAdMediation::TimesOf(std::string_view what, std::string_view detail) const {
  std::vector<double> times;
  for (const auto& call : calls) {
    if (call.what == what && (detail.empty() || call.detail == detail)) times.push_back(call.at);
  }
  return times;
}

void ScriptedAdMediation::Record(std::string what, std::string detail) {
  // Reads the engine's clock, so even recording a call needs a running engine.
  calls.push_back({std::move(what), std::move(detail), engine::Engine::Current().Time().RealTime()});
}

void ScriptedAdMediation::SetTestDeviceIds(std::vector<std::string> ids) {
  std::string joined;
  // The ids "a" and "b" are recorded as "a,b".
  for (const auto& id : ids) joined += (joined.empty() ? "" : ",") + id;
  Record("testDevices", joined);
}

std::shared_ptr<ads::AdMediationManager> ScriptedAdMediation::BuildManager(const ads::ConsentFlow& consent) {
  Record("consent", (consent.enabled ? "enabled " : "disabled ") + consent.privacyPolicyUrl);
  Record("build");
  auto manager = std::make_shared<Manager>(*this);
  // The caller owns the manager. A further build redirects Answer and Close to the new one.
  manager_ = manager;
  return manager;
}

// ---- the banner view

void ScriptedAdMediation::View::SetPosition(ads::AdPosition to) {
  position = to;
  if (auto owner = owner_.lock()) owner->Record("position", to == ads::AdPosition::BottomCenter ? "bottom" : "other");
}

void ScriptedAdMediation::View::SetActive(bool on) {
  active = on;
  if (auto owner = owner_.lock()) owner->Record("active", on ? "on" : "off");
}

void ScriptedAdMediation::View::Destroy() {
  // The view stays in the script's map, but this mark stops its pending events and makes the next
  // request for its size create a new view.
  destroyed = true;
  active = false;
  if (auto owner = owner_.lock()) owner->Record("destroy");
}

void ScriptedAdMediation::View::RaiseLoaded() {
  auto owner = owner_.lock();
  std::weak_ptr<ads::AdBannerView> weak = weak_from_this();
  MainThreadReplies::After(owner ? owner->replyDelay : 0, [weak] {
    // Checked when the timer runs, not when it is set, so a view destroyed in between stays quiet.
    // The cast is sound because the pointer was taken from a View.
    auto view = weak.lock();
    if (view && !static_cast<View&>(*view).destroyed) view->OnLoaded.Invoke(view.get());
  });
}

void ScriptedAdMediation::View::RaiseFailed(std::string message) {
  auto owner = owner_.lock();
  std::weak_ptr<ads::AdBannerView> weak = weak_from_this();
  // If the script is already gone, the delay falls back to 0 and the event still comes in a later
  // frame.
  MainThreadReplies::After(owner ? owner->replyDelay : 0, [weak, message] {
    auto view = weak.lock();
    if (view && !static_cast<View&>(*view).destroyed) view->OnFailed.Invoke(view.get(), ads::AdError{message});
  });
}
