/*
 * Saves the shown screen as a small JPEG on command. Awake claims the single instance and
 * registers the command; each run starts CaptureJPG, which waits for the frame's end and hands
 * over to SaveShownScreen. That method checks crop, screen size and file name before it reads
 * pixels, then scales, encodes and writes, logging and giving up at the first step that fails. The
 * static helpers work from their arguments and need no instance.
 */
#include "menu/ScreenshotJPG.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <system_error>

#include "engine/DurableFile.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "menu/JpegEncoder.h"
#include "shell/GameManager.h"

namespace {

std::filesystem::path DefaultFolder(const std::filesystem::path& dataFolder) { return dataFolder / "screenshots"; }

}  // namespace

// A second instance fails the claim and returns before registering, so the command stays bound to
// the first.
void ScreenshotJPG::Awake() {
  if (!Instance.Claim(*this)) return;
  App().KeepAcrossScenes(Object());
  // The command can outlive the object, so it holds a handle and asks it again on each run instead
  // of keeping a raw pointer.
  App().RegisterCommand(std::string(kCommand), [tool = engine::Handle<ScreenshotJPG>(this)] {
    if (ScreenshotJPG* live = tool.Get()) {
      live->StartSequence(live->CaptureJPG());
    } else {
      engine::Log::Write("ScreenshotJPG: the tool is gone; nothing captured");
    }
  });
}

engine::Sequence ScreenshotJPG::CaptureJPG() {
  co_await engine::WaitForEndOfFrame();
  SaveShownScreen();
}

void ScreenshotJPG::SaveShownScreen() {
  using engine::Log;
  // A negative crop would read below the screen's edge.
  if (bottomCrop < 0) {
    Log::Write("ScreenshotJPG: bottomCrop " + std::to_string(bottomCrop) + " is negative; nothing captured");
    return;
  }
  const engine::ScreenInfo screen = App().Screen();
  if (screen.width < 1) {
    Log::Write("ScreenshotJPG: the screen has no width; nothing captured");
    return;
  }
  // Rows count from the bottom. A 1080 x 2400 screen with a crop of 240 leaves 2160 rows, read
  // from row 240 up, and TargetHeight makes that 500 / 1080 * 2160 = 1000.
  const int height = screen.height - bottomCrop;
  if (height < 1) {
    Log::Write("bottomCrop слишком большой, высота <= 0");
    return;
  }
  const auto& language = GameManager::gUserData.UserLanguage;
  const auto name = FileName(language);
  if (!name) {
    Log::Write("ScreenshotJPG: the language code \"" + language.value_or("") +
               "\" is not two letters; nothing captured");
    return;
  }

  auto captured = App().ReadScreenPixels(0, bottomCrop, screen.width, height);
  if (!captured) {
    Log::Write("ScreenshotJPG: the screen could not be read; nothing captured");
    return;
  }
  engine::RgbImage scaled = ResizeTextureBilinear(*captured, kTargetWidth, TargetHeight(screen.width, height));
  // Frees the full-size pixels before encoding; only the scaled picture is needed from here.
  captured.reset();
  std::string jpeg;
  try {
    jpeg = EncodeJpeg(scaled, kJpegQuality);
  } catch (const std::exception& e) {
    Log::Write(std::string("ScreenshotJPG: ") + e.what());
    return;
  }
  scaled = {};

  const std::filesystem::path folder = OutputFolder(engine::ProcessEnv, App().DataFolder());
  const std::filesystem::path file = folder / *name;
  try {
    // The data folder's own is private like all in it; a folder the setting
    // names is the developer's, created owner-only when missing and left as
    // it is otherwise.
    if (folder == DefaultFolder(App().DataFolder())) {
      engine::EnsurePrivateFolder(folder);
    } else {
      engine::CreateFolderDurably(folder);
    }
    // The name depends on the language alone, so a new capture replaces the earlier one for that
    // language.
    engine::ReplaceFileDurably(file, jpeg);
  } catch (const std::exception& e) {
    Log::Write("ScreenshotJPG: cannot write " + file.string() + ": " + e.what());
    return;
  }
  Log::Write("Screenshot saved (JPG): " + file.string());
}

namespace {

// Where target pixel `i` of `count` samples a source row or column of `size`
// pixels: the two neighbours and the weight of the higher one.
struct SamplePoint {
  int low;
  int high;
  float fraction;
};

SamplePoint SampleAt(int i, int count, int size) {
  // The sample point is the target pixel's lower-left corner; the source's
  // pixel centres lie half a pixel in.
  const float t = static_cast<float>(i) * (1.0f / static_cast<float>(count));
  // Shifts from pixel edges to pixel centres and stays inside the source. Going from 1080 to 500,
  // i = 1 gives 2.16 - 0.5 = 1.66: neighbours 1 and 2, weight 0.66. For i = 0 the result would be
  // -0.5 and is held at 0.
  const float at = std::clamp(t * static_cast<float>(size) - 0.5f, 0.0f, static_cast<float>(size - 1));
  const int low = static_cast<int>(at);
  return {low, std::min(low + 1, size - 1), at - static_cast<float>(low)};
}

}  // namespace

engine::RgbImage ScreenshotJPG::ResizeTextureBilinear(const engine::RgbImage& source, int newWidth, int newHeight) {
  engine::RgbImage target;
  target.width = newWidth;
  target.height = newHeight;
  target.rgb.resize(static_cast<std::size_t>(newWidth) * newHeight * 3);
  // SampleAt needs a size of at least 1, since its clamp range ends at size - 1; an empty source
  // returns the target unsampled.
  if (source.width < 1 || source.height < 1) return target;
  for (int y = 0; y < newHeight; ++y) {
    const SamplePoint v = SampleAt(y, newHeight, source.height);
    for (int x = 0; x < newWidth; ++x) {
      const SamplePoint u = SampleAt(x, newWidth, source.width);
      const int x0 = u.low, x1 = u.high, y0 = v.low, y1 = v.high;
      const float fx = u.fraction, fy = v.fraction;
      const std::uint8_t* a = source.At(x0, y0);
      const std::uint8_t* b = source.At(x1, y0);
      const std::uint8_t* c = source.At(x0, y1);
      const std::uint8_t* d = source.At(x1, y1);
      std::uint8_t* out = target.At(x, y);
      for (int k = 0; k < 3; ++k) {
        // Blends along x within each of the two rows first; the value for out[k] then blends the
        // rows along y.
        const float bottom = static_cast<float>(a[k]) + (static_cast<float>(b[k]) - static_cast<float>(a[k])) * fx;
        const float top = static_cast<float>(c[k]) + (static_cast<float>(d[k]) - static_cast<float>(c[k])) * fx;
        out[k] = static_cast<std::uint8_t>(std::lround(std::clamp(bottom + (top - bottom) * fy, 0.0f, 255.0f)));
      }
    }
  }
  return target;
}

int ScreenshotJPG::TargetHeight(int width, int height) {
  const float exact = static_cast<float>(kTargetWidth) / static_cast<float>(width) * static_cast<float>(height);
  // nearbyint keeps the default rounding mode: halves go to the even neighbour.
  // A strip thinner than one row still makes a picture of one row.
  return std::max(1, static_cast<int>(std::nearbyint(exact)));
}

std::optional<std::string> ScreenshotJPG::FileName(const std::optional<std::string>& languageCode) {
  // The size counts bytes, so a single accented letter in UTF-8 can pass this test and is refused
  // by the letter check below. Allowing letters alone also keeps path separators out of the file
  // name.
  if (!languageCode || languageCode->size() != 2) return std::nullopt;
  std::string lower;
  for (const char c : *languageCode) {
    if (c >= 'A' && c <= 'Z') {
      lower += static_cast<char>(c - 'A' + 'a');
    } else if (c >= 'a' && c <= 'z') {
      lower += c;
    } else {
      return std::nullopt;
    }
  }
  return "13_tournaments_" + lower + ".jpg";
}

std::filesystem::path ScreenshotJPG::OutputFolder(const engine::EnvLookup& env, const std::filesystem::path& dataFolder) {
  if (const auto setting = env(kFolderSetting); setting && !setting->empty()) {
    // A relative setting is resolved against the current working directory.
    return std::filesystem::absolute(*setting);
  }
  return DefaultFolder(dataFolder);
}

void ScreenshotJPG::MakeFolderPrivate(const std::filesystem::path& dataFolder) {
  const std::filesystem::path folder = DefaultFolder(dataFolder);
  std::error_code error;
  // symlink_status looks at the link itself, so a link whose target is missing still counts as
  // existing.
  if (!std::filesystem::exists(std::filesystem::symlink_status(folder, error))) return;
  for (const std::string& refused : engine::MakeTreePrivate(folder)) {
    engine::Log::Write("ScreenshotJPG: " + refused + "; it is not used");
  }
}
