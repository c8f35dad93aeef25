#pragma once

// The windowed backend: an SDL2 window that shows the 1080-unit canvas,
// turns mouse, touch and keys into the engine's input, and plays clips.
// Nothing of SDL shows through this header.
//
// The window is portrait and resizable. The canvas fills it while its height
// over width is at least kMinRatio (a tablet's), however tall it is, and is
// centred with bars at the sides of a wider one; the engine's screen is that
// area, so a resize that changes it reaches the game as a screen change.

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/desktop/DrawnFrame.h"

namespace engine {

struct DesktopOptions {
  // Sprites are "<name>.png" and clips "<name>.ogg", ".wav" or ".mp3" here.
  std::filesystem::path assetFolder;
  // Window size in window points; 0 fits a portrait window to the display.
  int windowWidth = 0;
  int windowHeight = 0;
  std::string title = "Quillmere";
  bool audio = true;
  // The large pictures the first frame shows: decoded on a thread of their
  // own while the window's renderer is made, in the copy the window's scale
  // asks for.
  std::vector<std::string> firstPictures;
};

class DesktopBackend final : public Backend {
 public:
  static constexpr float kMinRatio = 4.0f / 3.0f;

  // Throws std::runtime_error when no window can be opened (no display).
  explicit DesktopBackend(DesktopOptions options);
  ~DesktopBackend() override;
  DesktopBackend(const DesktopBackend&) = delete;
  DesktopBackend& operator=(const DesktopBackend&) = delete;

  double NextFrame(int targetFps) override;
  PlatformInput PollInput() override;
  void Present(const Engine& engine) override;
  ScreenInfo Screen() const override;
  // The processor's model name, the renderer's name and the memory size.
  void DescribeHardware(DeviceInfo& device) const override;
  void OpenAddress(const std::string& address) override;
  void Vibrate() override;
  void SetClipboardText(const std::string& text) override;
  void AudioStarted(int sourceId, const std::string& clip, float volume, bool loop) override;
  void AudioStopped(int sourceId) override;
  void AudioVolume(int sourceId, float effectiveVolume) override;

  // Scripted input goes in as real SDL mouse and key events at the window
  // point of a screen position, and comes back through PollInput like a
  // person's.
  void QueuePointer(PointerInput input) override;
  void QueueBack() override;
  void QueueTyping(std::string_view text) override;
  void QueueQuit();
  // Resizes the window (window points), as a person dragging its edge would.
  void ResizeWindow(int width, int height);

  // Draws the scene as Present would and writes the window as a PNG (a BMP
  // when the file's name ends in .bmp); false (and a log line) when it cannot.
  bool SaveScreenshot(const Engine& engine, const std::filesystem::path& file) override;
  // A kept frame's canvas area is read back just before it is shown (after
  // the swap the window's buffer holds nothing defined). Kept while the
  // frames are not presented too, drawn for the reading alone.
  void KeepNextPresented() override;
  const RgbImage* PresentedFrame() const override;

  // Off: frames run without being drawn (a test that only looks at the
  // screenshots it takes runs many frames between them). On by default.
  void SetPresenting(bool on);
  // On: every frame lasts exactly one frame of the target rate and none
  // waits for the clock, as in the headless backend. Off by default.
  void SetFixedStep(bool on);
  // Draws the tree once without showing it (for the drawing record).
  void DrawOnce(const Engine& engine);

  // While on, every drawing is recorded (what, where, cut to what); the
  // record of the last one is LastDrawn.
  void RecordDrawing(bool on);
  const desktop::DrawnFrame& LastDrawn() const;

  // Whether a clip was found and is sounding for the source now, and how
  // loud (0..1, master volume included; 0 when it is not sounding).
  bool AudioPlaying(int sourceId) const;
  float AudioLevel(int sourceId) const;
  // Whether a loaded file of that clip name is sounding on a mixer channel now.
  bool ClipSounding(const std::string& clip) const;
  // Placeholders drawn for pictures without art, since the window opened,
  // and the names they stood for.
  long PlaceholderCount() const;
  std::set<std::string> PlaceholderNames() const;
  // Loads a picture as drawing it would; false when there is none.
  bool PreloadPicture(const std::string& sprite);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
