#pragma once

// The seam between the engine's frame loop and a platform. The frame loop asks
// the backend for frame timing and input, and hands it presenting, audio,
// vibration and addresses. The headless backend (HeadlessBackend.h) is one
// implementation; a windowed one sits beside it. Game code never sees this.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Clock.h"
#include "engine/DeviceInfo.h"
#include "engine/Geometry.h"

namespace engine {

class Engine;

struct ScreenInfo {
  int width = 1080;  // pixels
  int height = 1920;
  Rect safeArea{0, 0, 1080, 1920};  // pixels, origin bottom-left
  friend bool operator==(const ScreenInfo&, const ScreenInfo&) = default;
};

// 8-bit RGB pixels, three bytes each, rows from the bottom edge up (as
// screen pixels are counted).
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // width * height * 3 bytes
  std::uint8_t* At(int x, int y) { return rgb.data() + (static_cast<std::size_t>(y) * width + x) * 3; }
  const std::uint8_t* At(int x, int y) const {
    return rgb.data() + (static_cast<std::size_t>(y) * width + x) * 3;
  }
};

// A pointer event in screen pixels (origin bottom-left).
struct PointerInput {
  enum class Kind { Down, Move, Up };
  Kind kind = Kind::Down;
  Vec2 position;
};

struct PlatformInput {
  std::vector<PointerInput> pointer;
  bool back = false;
  bool quit = false;        // the window was closed or the system asked to end
  std::optional<bool> pause;  // the application lost (true) or regained (false) focus
  bool lowMemory = false;
  // Keyboard text for the focused text field, UTF-8; '\b' deletes the last
  // character, '\n' ends the edit.
  std::string typed;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Waits until the next frame is due (at `targetFps`, 0 = as fast as possible)
  // and returns the real seconds since the previous frame.
  virtual double NextFrame(int targetFps) = 0;
  virtual PlatformInput PollInput() = 0;
  virtual void Present(const Engine& engine) = 0;
  virtual ScreenInfo Screen() const = 0;

  virtual void OpenAddress(const std::string& address) = 0;
  virtual void Vibrate() = 0;
  // Replaces the system clipboard's text.
  virtual void SetClipboardText(const std::string& text) = 0;

  // Audio: the engine keeps every source's state; the backend makes it heard.
  virtual void AudioStarted(int sourceId, const std::string& clip, float volume, bool loop) = 0;
  virtual void AudioStopped(int sourceId) = 0;
  virtual void AudioVolume(int sourceId, float effectiveVolume) = 0;

  // Fills the hardware fields of the device information (processor, graphics
  // device, memory) from the machine; a backend without one keeps what it was given.
  virtual void DescribeHardware(DeviceInfo& /*device*/) const {}

  // A wall-clock instant to pin the clock to (deterministic runs), or none for the system's.
  virtual std::optional<DateTime> PinnedWallClock() const { return std::nullopt; }
  // Whether a run must be the same every time: the engine then takes the
  // outcome of every background write in the frame that asked for it (the
  // write still runs on the writer thread), never a frame or two later as the
  // thread happens to finish.
  virtual bool Reproducible() const { return false; }

  // Input a script or test hands in, taken as a person's at a later PollInput.
  virtual void QueuePointer(PointerInput input) = 0;
  virtual void QueueBack() = 0;
  // Keyboard text for the focused field, as PlatformInput::typed carries it.
  virtual void QueueTyping(std::string_view text) = 0;
  // Writes what the screen shows as a PNG; false (nothing written) for a
  // backend that draws nothing.
  virtual bool SaveScreenshot(const Engine& /*engine*/, const std::filesystem::path& /*file*/) { return false; }

  // Asked before a Present whose pixels will be read afterwards.
  virtual void KeepNextPresented() {}
  // The whole screen as the last Present showed it, if that frame was kept;
  // null from a backend that draws nothing.
  virtual const RgbImage* PresentedFrame() const { return nullptr; }
};

}  // namespace engine
