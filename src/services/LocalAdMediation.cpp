/*
 * Draws placeholder adverts on an overlay and raises the events a real ad network would.
 * AdMediationService::Current makes the default service, BuildManager gives a manager, and the
 * manager hands out banner views and shows full-screen adverts. Loading, the banner's loaded event
 * and the closing events go through MainThreadReplies::After, so listeners hear of them in a later
 * frame. Those delayed callbacks hold weak pointers or handles, so a manager, view or screen that
 * has gone in the meantime is skipped.
 */
#include "services/LocalAdMediation.h"

#include <map>

#include "engine/Engine.h"
#include "engine/Ui.h"
#include "services/MainThreadReplies.h"
#include "shell/ui/ScreenLayout.h"

using ads::AdPosition;
using ads::AdSize;
using ads::AdType;

namespace {

constexpr engine::Vec2 kStandardBanner = ads::SizeOnCanvas(AdSize::Banner);

constexpr engine::Color kStrip{0.86f, 0.86f, 0.83f, 1};
constexpr engine::Color kText{0.15f, 0.15f, 0.18f, 1};
constexpr engine::Color kScreen{0.12f, 0.13f, 0.16f, 0.96f};
constexpr engine::Color kLightText{0.95f, 0.95f, 0.95f, 1};
constexpr engine::Color kUntinted{1, 1, 1, 1};

// clang-format off
constexpr ui::Element kFullScreenLayout[] = {
    // name,              parent,       kind,               anchor,      position,   size,        picture, colour,          font
    {"FullScreen",        "",           ui::Kind::Backdrop, ui::kCentre, {0, 0},     {0, 0},      "",      kScreen},
    {"Title",             "FullScreen", ui::Kind::Text,     ui::kCentre, {0, 300},   {900, 120},  "",      kLightText,      ui::Title(64)},
    {"Note",              "FullScreen", ui::Kind::Text,     ui::kCentre, {0, 150},   {900, 100},  "",      kLightText,      44},
    {"WatchedToTheEnd",   "FullScreen", ui::Kind::Button,   ui::kCentre, {0, -80},   {640, 140},  "sBtnGreen", kUntinted,  46},
    {"Close",             "FullScreen", ui::Kind::Button,   ui::kCentre, {0, -280},  {640, 140},  "Button", kUntinted,     46},
};
// The label is a child of the strip, so it moves and hides with it. Anchor and pivot both start at
// the bottom centre, which SetPosition later changes together.
constexpr ui::Element kBannerLayout[] = {
    {"Banner",            "",           ui::Kind::Image,    ui::kBottom, {0, 0},     kStandardBanner, "",  kStrip,          40,
     engine::TextAlign::Center, {0.5f, 0}},
    {"Label",             "Banner",     ui::Kind::Text,     ui::kCentre, {0, 0},     {800, 100},  "",      kText,           44},
};
// clang-format on

// The overlay root, made on first use and kept across scenes.
engine::GameObject& Overlay() {
  // Looked up by name rather than through a stored pointer, so if the overlay is ever destroyed
  // the next call builds a new one.
  engine::Engine& app = engine::Engine::Current();
  if (engine::GameObject* found = app.Find(LocalAdMediation::kOverlayName)) return *found;
  // Over the whole safe area: the banner lies in the strip the screens leave free.
  engine::GameObject& root = app.CreateObject(LocalAdMediation::kOverlayName);
  ui::FitRootTo(root, ui::SafeArea(app));
  app.KeepAcrossScenes(root, LocalAdMediation::kOverlayDrawOrder);
  // Kept over the safe area when the window or the phone changes shape.
  engine::Handle<engine::GameObject> handle(&root);
  // Added only when the overlay is made, so repeated calls of Overlay do not pile up listeners.
  // The handle gives null once the overlay has gone, which makes a leftover listener do nothing.
  app.ScreenChanged().Add([handle] {
    if (engine::GameObject* overlay = handle.Get()) ui::FitRootTo(*overlay, ui::SafeArea(overlay->App()));
  });
  return root;
}

// A banner view over one strip on the overlay. It must be owned by a shared_ptr, as GetBannerView
// makes it, because the delayed loaded event depends on weak_from_this.
class StandInBanner final : public ads::AdBannerView {
 public:
  explicit StandInBanner(AdSize size) {
    engine::GameObject& overlay = Overlay();
    // The overlay holds one object named Banner, so the lookups by name below find the new strip.
    // A view whose strip is removed here finds its handle null, and its SetPosition and SetActive
    // then do nothing.
    if (engine::GameObject* old = overlay.Find("Banner")) overlay.App().Destroy(*old);
    ui::Build(overlay, kBannerLayout);
    engine::GameObject& strip = ui::RequireObject(overlay, "Banner");
    // The layout row carries the standard banner's size; the size asked for replaces it here.
    strip.geometry.size = ads::SizeOnCanvas(size);
    ui::FindPair(overlay, "Banner/Label").Write("Advert (stand-in)", true);
    // Hidden until the owner calls SetActive(true), which also starts the wait for the loaded
    // event.
    strip.SetActive(false);
    strip_ = engine::Handle<engine::GameObject>(&strip);
  }

  void SetPosition(AdPosition position) override {
    engine::GameObject* strip = strip_.Get();
    if (strip == nullptr) return;
    const bool top = position == AdPosition::TopCenter || position == AdPosition::TopLeft ||
                     position == AdPosition::TopRight;
    const bool left = position == AdPosition::TopLeft || position == AdPosition::BottomLeft;
    const bool right = position == AdPosition::TopRight || position == AdPosition::BottomRight;
    // Positions not named in these tests fall through to the bottom centre. TopRight gives {1, 1},
    // BottomLeft {0, 0} and Center {0.5, 0.5}.
    const float y = position == AdPosition::Center ? 0.5f : top ? 1.0f : 0.0f;
    const float x = left ? 0.0f : right ? 1.0f : 0.5f;
    strip->geometry.anchor = {x, y};
    // The pivot equals the anchor so that the strip's own edge or corner meets the overlay's: with
    // {1, 1} its top right corner sits in the overlay's top right corner instead of its middle.
    strip->geometry.pivot = {x, y};
  }

  void SetActive(bool active) override {
    engine::GameObject* strip = strip_.Get();
    if (strip == nullptr) return;
    strip->SetActive(active);
    // Hiding the banner and showing it again does not repeat the event, and hiding it before the
    // time is up does not cancel it.
    if (active && !everActive_) {
      everActive_ = true;
      std::weak_ptr<ads::AdBannerView> weak = weak_from_this();
      MainThreadReplies::After(LocalAdMediation::kBannerLoadedSeconds, [weak] {
        auto view = weak.lock();
        // A caller may still hold the view after Destroy, so a successful lock alone does not show
        // that the banner is in use. The cast holds because the weak pointer was taken from this
        // same object.
        if (view && !static_cast<StandInBanner&>(*view).destroyed_) view->OnLoaded.Invoke(view.get());
      });
    }
  }

  void Destroy() override {
    destroyed_ = true;
    if (engine::GameObject* strip = strip_.Get()) strip->App().Destroy(*strip);
  }

  bool Destroyed() const { return destroyed_; }

 private:
  engine::Handle<engine::GameObject> strip_;
  bool everActive_ = false;
  bool destroyed_ = false;
};

// Keeps one readiness flag per advert type: Load sets it after the delay and Show spends it, so
// every showing needs a load of its own. Must be owned by a shared_ptr, as BuildManager makes it.
class StandInManager final : public ads::AdMediationManager, public std::enable_shared_from_this<StandInManager> {
 public:
  // A type that was never loaded has no entry, and at() would throw for it, hence the count first.
  bool IsReady(AdType type) const override { return ready_.count(type) != 0 && ready_.at(type); }

  void Load(AdType type) override {
    std::weak_ptr<StandInManager> weak = weak_from_this();
    MainThreadReplies::After(LocalAdMediation::kLoadSeconds, [weak, type] {
      auto self = weak.lock();
      if (!self) return;
      // Set before the event, so a listener may call Show from inside it.
      self->ready_[type] = true;
      (type == AdType::Interstitial ? self->OnInterstitialLoaded : self->OnRewardedLoaded).Invoke();
    });
  }

  void Show(AdType type) override {
    // Showing an advert that is not ready does nothing and raises no event, so a caller waiting
    // for a closed event must check IsReady first.
    if (!IsReady(type)) return;
    ready_[type] = false;
    engine::GameObject& overlay = Overlay();
    if (engine::GameObject* old = overlay.Find("FullScreen")) overlay.App().Destroy(*old);
    ui::Build(overlay, kFullScreenLayout);
    engine::GameObject& screen = ui::RequireObject(overlay, "FullScreen");
    const bool rewarded = type == AdType::Rewarded;
    ui::FindPair(overlay, "FullScreen/Title").Write("Advert (stand-in)", true);
    ui::FindPair(overlay, "FullScreen/Note").Write(rewarded ? "Rewarded video" : "Interstitial");
    ui::FindPair(overlay, "FullScreen/Close/Text").Write("Close", true);
    ui::FindPair(overlay, "FullScreen/WatchedToTheEnd/Text").Write("Watched to the end", true);
    // The button is built and wired for both types, but an interstitial has it switched off, so
    // only a rewarded video can be completed.
    ui::RequireObject(overlay, "FullScreen/WatchedToTheEnd").SetActive(rewarded);

    engine::Handle<engine::GameObject> handle(&screen);
    std::weak_ptr<StandInManager> weak = weak_from_this();
    // The screen goes at once, while the closed event follows in a later frame, after the click
    // has been handled. The weak pointer keeps the button from prolonging the manager's life.
    ui::Require<engine::Button>(overlay, "FullScreen/Close").onClick.Add([handle, weak, type] {
      Dismiss(handle);
      Raise(weak, [type](StandInManager& m) {
        (type == AdType::Interstitial ? m.OnInterstitialClosed : m.OnRewardedClosed).Invoke();
      });
    });
    ui::Require<engine::Button>(overlay, "FullScreen/WatchedToTheEnd").onClick.Add([handle, weak] {
      Dismiss(handle);
      // Both events come from one callback, so the reward is reported before the closing and
      // nothing runs between the two but the listeners.
      Raise(weak, [](StandInManager& m) {
        m.OnRewardedCompleted.Invoke();
        m.OnRewardedClosed.Invoke();
      });
    });
  }

  std::shared_ptr<ads::AdBannerView> GetBannerView(AdSize size) override {
    // A first request inserts an empty pointer, which the next line fills. Later requests for the
    // same size get the same view back until it is destroyed, and then a new one.
    auto& view = views_[size];
    if (!view || view->Destroyed()) view = std::make_shared<StandInBanner>(size);
    return view;
  }

  void SetAppReturnAds(bool /*enabled*/) override {}

 private:
  static void Dismiss(const engine::Handle<engine::GameObject>& handle) {
    if (engine::GameObject* screen = handle.Get()) screen->App().Destroy(*screen);
  }
  template <typename F>
  static void Raise(const std::weak_ptr<StandInManager>& weak, F raise) {
    MainThreadReplies::After(0, [weak, raise] {
      if (auto self = weak.lock()) raise(*self);
    });
  }

  std::map<AdType, bool> ready_;
  std::map<AdSize, std::shared_ptr<StandInBanner>> views_;
};

// The one place the current service is kept. A static inside the function is made on first use, so
// code that runs during static initialization can reach it too.
std::shared_ptr<ads::AdMediationService>& Slot() {
  static std::shared_ptr<ads::AdMediationService> service;
  return service;
}

}  // namespace

// Each call gives a new manager with its own readiness flags and views, though all of them draw on
// the same overlay.
std::shared_ptr<ads::AdMediationManager> LocalAdMediation::BuildManager(const ads::ConsentFlow& /*consent*/) {
  return std::make_shared<StandInManager>();
}

namespace ads {

AdMediationService& AdMediationService::Current() {
  // Made only when the slot is empty, so a service put in with Set is kept. Set(nullptr) brings a
  // new local service at the next call.
  if (!Slot()) Slot() = std::make_shared<LocalAdMediation>();
  return *Slot();
}

// The slot gives up its share of the former service here, so do not keep a reference from Current
// across a Set.
void AdMediationService::Set(std::shared_ptr<AdMediationService> service) { Slot() = std::move(service); }

}  // namespace ads
