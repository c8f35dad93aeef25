// The screenshot tool in the window: the driver's `run capture-jpg` on the
// menu reads back the frame the window showed, less its bottom 240 rows,
// scaled to 500 pixels wide; and only a frame something waits for is kept.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "GameWindowFixture.h"
#include "engine/ScriptDriver.h"
#include "menu/ScreenshotJPG.h"
#include "support/JpegDecode.h"
#include "support/LogLines.h"

namespace {

class ScreenshotWindow : public qmtest::GameWindowFixture {
 protected:
  engine::ScriptResult Run(const std::string& script) {
    engine::ScriptDriver driver(App(), Backend());
    std::ostringstream out;
    return driver.Run(script, out);
  }
};

// The mean difference per channel between two images of one size.
double MeanDifference(const engine::RgbImage& a, const engine::RgbImage& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.rgb.size(); ++i) sum += std::abs(int{a.rgb[i]} - int{b.rgb[i]});
  return sum / static_cast<double>(a.rgb.size());
}

TEST_F(ScreenshotWindow, AMenuCaptureIsTheShownScreenCroppedAndScaled) {
  Backend().SetPresenting(true);
  GameManager::gUserData.UserLanguage = "EN";
  const auto file = App().DataFolder() / "screenshots" / "13_tournaments_en.jpg";
  for (const qmtest::WindowAspect& aspect : {qmtest::kWindowAspects[1], qmtest::kWindowAspects[2]}) {
    SCOPED_TRACE(aspect.name);
    UseAspect(aspect);
    App().RunFrames(60);  // the menu has slid in
    const auto result = Run("run capture-jpg\n");
    ASSERT_TRUE(result.ok) << result.message;

    const int w = App().Screen().width;
    const int h = App().Screen().height;
    const auto picture = qmtest::ReadJpeg(file);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, 500);
    EXPECT_EQ(picture->height, std::lround(500.0 / w * (h - 240)));

    // The file is the kept frame above the crop, scaled: JPEG loses a little.
    const engine::RgbImage* shown = Backend().PresentedFrame();
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->width, w);
    ASSERT_EQ(shown->height, h);
    const auto above = App().ReadScreenPixels(0, 240, w, h - 240);
    ASSERT_TRUE(above.has_value());
    const auto scaled = ScreenshotJPG::ResizeTextureBilinear(*above, picture->width, picture->height);
    EXPECT_LT(MeanDifference(scaled, *picture), 4.0);
    // The menu is no blank page.
    engine::RgbImage flat = scaled;
    for (std::size_t i = 0; i < flat.rgb.size(); ++i) flat.rgb[i] = flat.rgb[i % 3];
    EXPECT_GT(MeanDifference(flat, *picture), 10.0);
  }
  EXPECT_EQ(qmtest::LogLineCount("Screenshot saved (JPG): " + file.string()), 2);

  // A frame that nothing waits for keeps nothing to read.
  App().RunFrame();
  EXPECT_EQ(Backend().PresentedFrame(), nullptr);
}

// The kept frame is the window's canvas area with rows from the bottom: the
// same drawing written as a PNG, top row first, matches it turned over.
TEST_F(ScreenshotWindow, TheKeptFrameIsTheWindowRowsFromTheBottom) {
  Backend().SetPresenting(true);
  App().RunFrames(60);
  auto& owner = App().CreateObject("reader").AddComponent<engine::Behaviour>();
  bool shown = false;
  auto wait = [&]() -> engine::Sequence {
    co_await engine::WaitForEndOfFrame();
    shown = true;
  };
  owner.StartSequence(wait());
  App().RunFrame();
  ASSERT_TRUE(shown);
  const engine::RgbImage* kept = Backend().PresentedFrame();
  ASSERT_NE(kept, nullptr);

  const auto png = shots_.Path() / "window.png";
  ASSERT_TRUE(Backend().SaveScreenshot(App(), png));
  SDL_Surface* loaded = IMG_Load(png.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(rgb, nullptr);
  // At this aspect the canvas fills the window.
  ASSERT_EQ(rgb->w, kept->width);
  ASSERT_EQ(rgb->h, kept->height);
  int differing = 0;
  for (int y = 0; y < kept->height; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(rgb->pixels) + (kept->height - 1 - y) * rgb->pitch;
    for (int x = 0; x < kept->width; ++x) {
      for (int k = 0; k < 3; ++k) differing += row[x * 3 + k] != kept->At(x, y)[k] ? 1 : 0;
    }
  }
  SDL_FreeSurface(rgb);
  EXPECT_EQ(differing, 0);
}

}  // namespace
