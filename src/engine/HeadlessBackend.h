#pragma once

// The deterministic backend: no window, no sound, no waiting. Every frame
// lasts exactly FrameSeconds() of real time (default 1/30 s), the wall clock is
// pinned, and input comes only from what a test or the script driver queues.
// What would reach the outside (addresses, vibration, audio) is recorded.

#include <deque>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "engine/Backend.h"

namespace engine {

class HeadlessBackend final : public Backend {
 public:
  HeadlessBackend();

  // Throws std::invalid_argument unless `seconds` is positive and finite: a
  // zero-length frame would let game time stand still while frames run.
  void SetFrameSeconds(double seconds);
  double FrameSeconds() const { return frameSeconds_; }

  void SetScreen(ScreenInfo screen) { screen_ = screen; }
  void SetPinnedWallClock(DateTime utc) { wallClock_ = utc; }

  // Queued for the next frame's input.
  void QueuePointer(PointerInput input) override { pending_.pointer.push_back(input); }
  void QueueBack() override { pending_.back = true; }
  void QueueQuit() { pending_.quit = true; }
  void QueuePause(bool paused) { pending_.pause = paused; }
  void QueueLowMemory() { pending_.lowMemory = true; }
  void QueueTyping(std::string_view text) override { pending_.typed += text; }

  const std::vector<std::string>& OpenedAddresses() const { return opened_; }
  int VibrationCount() const { return vibrations_; }
  // Every text put on the clipboard, oldest first.
  const std::vector<std::string>& ClipboardTexts() const { return clipboard_; }
  int PresentCount() const { return presents_; }
  // While on, each present counts the objects a window would draw, by the
  // drawer's rules (ScrollClip.h); off by default, so frames stay free.
  void SetCountingDrawn(bool on) { countingDrawn_ = on; }
  long DrawnCount() const { return drawn_; }
  // "start <id> <clip>", "stop <id>" lines, in order.
  const std::vector<std::string>& AudioEvents() const { return audio_; }

  double NextFrame(int targetFps) override;
  PlatformInput PollInput() override;
  void Present(const Engine& engine) override;
  ScreenInfo Screen() const override { return screen_; }
  void OpenAddress(const std::string& address) override { opened_.push_back(address); }
  void Vibrate() override { ++vibrations_; }
  void SetClipboardText(const std::string& text) override { clipboard_.push_back(text); }
  void AudioStarted(int sourceId, const std::string& clip, float volume, bool loop) override;
  void AudioStopped(int sourceId) override;
  void AudioVolume(int, float) override {}
  std::optional<DateTime> PinnedWallClock() const override { return wallClock_; }
  bool Reproducible() const override { return reproducible_; }
  // Off, background writes are taken when they finish, as in the window: for
  // tests of the engine's own waits for them.
  void SetReproducible(bool on) { reproducible_ = on; }

  // Nothing is drawn here: a test hands in the picture every presented
  // frame stands for (none: reads of the screen find nothing).
  void SetPresentedImage(std::optional<RgbImage> image) { presentedImage_ = std::move(image); }
  const RgbImage* PresentedFrame() const override { return presentedImage_ ? &*presentedImage_ : nullptr; }

 private:
  double frameSeconds_ = 1.0 / 30.0;
  bool reproducible_ = true;
  ScreenInfo screen_;
  DateTime wallClock_;
  PlatformInput pending_;
  std::optional<RgbImage> presentedImage_;
  std::vector<std::string> opened_;
  std::vector<std::string> audio_;
  std::vector<std::string> clipboard_;
  int vibrations_ = 0;
  int presents_ = 0;
  bool countingDrawn_ = false;
  long drawn_ = 0;
};

}  // namespace engine
