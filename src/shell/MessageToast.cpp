/*
 * Runs the toast as a sequence: Show stops whatever is running and starts ShowAndHide, which
 * places the toast, fills the labels, fades in, waits, fades out and switches the object off.
 * shown_ holds the text from placement until the hide, and Withdraw compares against it. Bind has
 * to come first, since ShowAndHide ends at once without both images.
 */
#include "shell/MessageToast.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "shell/GameManager.h"
#include "shell/ui/ScreenLayout.h"
#include "shell/ui/ScreenRatioBands.h"

void MessageToast::Bind(engine::Image& background, engine::Image& picture, engine::Label* text,
                        engine::Label* rtlText) {
  background_ = &background;
  picture_ = &picture;
  text_ = text;
  rtlText_ = rtlText;
}

float MessageToast::VerticalPosition(bool shop, float screenRatio) {
  if (shop) return -702;
  static constexpr std::array<float, ScreenRatioBands::kBandCount> kByBand{850, 750, 700, 660, 585};
  return ScreenRatioBands::Pick(screenRatio, kByBand);
}

void MessageToast::Show(const std::string& text, bool shop) {
  StopEarlierToast();
  running_ = StartSequence(ShowAndHide(text, shop));
}

void MessageToast::Withdraw(const std::string& text) {
  engine::Image* background = background_.Get();
  if (background == nullptr || !running_.Running() || shown_ != text) return;
  // Stopping leaves the labels, the object and shown_ as they were, so the three steps below do
  // the clean-up that the stopped sequence no longer reaches.
  StopEarlierToast();
  GameManager::LocalizeUniversal(text_.Get(), rtlText_.Get(), "", false);
  background->Object().SetActive(false);
  shown_.clear();
}

void MessageToast::StopEarlierToast() {
  running_.Stop();
  // The fades belong to the tweener, not to the sequence, so they are stopped separately.
  if (engine::Image* background = background_.Get()) App().Tweening().KillAll(background->Object(), false);
  if (engine::Image* picture = picture_.Get()) App().Tweening().KillAll(picture->Object(), false);
}

// The text is taken by value: the sequence outlives the call to Show, and the caller's string may
// be gone by then.
engine::Sequence MessageToast::ShowAndHide(std::string text, bool shop) {
  engine::Image* background = background_.Get();
  engine::Image* picture = picture_.Get();
  if (background == nullptr || picture == nullptr) co_return;

  engine::GameObject& toast = background->Object();
  // The heights suit a screen with no banner strip; under one the toast
  // keeps its distance from the top (the shop's from the bottom).
  const float strip = ui::BottomStrip(App());
  // With a strip of 100, the shop's -702 becomes -652 and a height of 850 becomes 800.
  float y = VerticalPosition(shop, GameManager::fScreenRatio) + (shop ? strip : -strip) / 2;
  // The heights by ratio band leave a short screen's top bar under the toast:
  // there it comes down just below the bar.
  if (const engine::GameObject* parent = toast.Parent(); parent != nullptr && !shop && keepBelowTop_ > 0) {
    // With a parent 1600 high, 120 kept free and a toast 200 high, the limit is 800 - 120 - 100 =
    // 580, so 750 comes down to 580.
    y = std::min(y, parent->geometry.size.y / 2 - keepBelowTop_ - toast.geometry.size.y / 2);
  }
  toast.geometry.position = {0, y};
  shown_ = text;
  GameManager::LocalizeUniversal(text_.Get(), rtlText_.Get(), text, false);
  toast.SetActive(true);

  auto& tweens = App().Tweening();
  const engine::TweenHandle fadeIn = tweens.Fade(*background, 1, kFadeInSeconds);
  tweens.Fade(*picture, 1, kFadeInSeconds);
  // Named first: GCC 12 destroys a lambda temporary twice inside co_await.
  const auto fadedIn = [fadeIn] { return !fadeIn.Active(); };
  co_await engine::WaitUntil(fadedIn);
  co_await engine::WaitSeconds(GameManager::gUserData.UserLevel < 2 ? kBeginnerShowSeconds : kShowSeconds);

  // Only the two images are faded, so the labels are emptied before the fade-out starts.
  GameManager::LocalizeUniversal(text_.Get(), rtlText_.Get(), "", false);
  const engine::TweenHandle fadeOut = tweens.Fade(*background, 0, kFadeOutSeconds);
  tweens.Fade(*picture, 0, kFadeOutSeconds);
  const auto fadedOut = [fadeOut] { return !fadeOut.Active(); };
  co_await engine::WaitUntil(fadedOut);
  toast.SetActive(false);
  shown_.clear();
}
