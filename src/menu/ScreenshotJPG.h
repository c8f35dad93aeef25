#pragma once

// The development screenshot tool: one object kept across scenes that saves
// the shown screen, less a strip at its bottom edge, as a JPEG 500 pixels
// wide named after the language, into the screenshot folder. Nothing in the
// game starts it; a developer does, with the scripted step `run capture-jpg`.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Backend.h"
#include "engine/DataFolder.h"
#include "engine/InstanceSlot.h"
#include "engine/Object.h"
#include "engine/Sequence.h"

class ScreenshotJPG final : public engine::Behaviour {
 public:
  static inline engine::InstanceSlot<ScreenshotJPG> Instance;

  // The driver's command that starts one capture.
  static constexpr std::string_view kCommand = "capture-jpg";
  static constexpr int kTargetWidth = 500;
  static constexpr int kJpegQuality = 90;
  // Where the files go: this setting when it names a folder, else
  // "screenshots" in the data folder.
  static constexpr const char* kFolderSetting = "QUILLMERE_SCREENSHOT_DIR";

  // Pixel rows at the bottom edge of the screen that a capture leaves out.
  std::int32_t bottomCrop = 240;

  // Waits until the frame has been shown, then captures, scales, encodes and
  // writes one image (or logs why not).
  engine::Sequence CaptureJPG();

  // A new image of the new size, each pixel the bilinear sample of the
  // source at its lower-left corner (x / new width, y / new height).
  static engine::RgbImage ResizeTextureBilinear(const engine::RgbImage& source, int newWidth, int newHeight);
  // 500 / width * height in single precision, halves to the even neighbour.
  static int TargetHeight(int width, int height);
  // "13_tournaments_" + the code in lower case + ".jpg"; none unless the code
  // is two ASCII letters (a restored record could carry anything).
  static std::optional<std::string> FileName(const std::optional<std::string>& languageCode);
  static std::filesystem::path OutputFolder(const engine::EnvLookup& env, const std::filesystem::path& dataFolder);
  // At start: the data folder's "screenshots", when it exists, and all in it
  // made owner-only; what cannot be is logged and left alone.
  static void MakeFolderPrivate(const std::filesystem::path& dataFolder);

 protected:
  void Awake() override;

 private:
  void SaveShownScreen();
};
