// Windows taller than 21:9: the canvas fills the whole window, with no bars
// above and below; every screen lays out in the middle band it is made for,
// its background picture reaching the window's top and bottom edges, and its
// texts pass the label audit. Each screen's picture is kept in the build
// folder's tests/.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameWindowFixture.h"
#include "Shot.h"
#include "locations/LocationsData.h"
#include "shell/GameManager.h"

namespace {

using engine::desktop::DrawnFrame;
using engine::desktop::PixelRect;

constexpr qmtest::WindowAspect kTallWindows[] = {{"2.55:1", 432, 1100}, {"3:1", 400, 1200}};

// A scene and the picture that is its background (none: a plain backdrop).
struct TallScene {
  const char* scene;
  const char* background;
};
constexpr TallScene kScenes[] = {
    {"1_Menu", "Menu/oBackground"},          {"2_FishingBase", "FishingBase/oBackground"},
    {"3_FishingPlace", "FishingPlace/ImgBg"}, {"3_Home", "Home/oBackground"},
    {"3_Market", "Market/oBackground"},       {"3_Shop", "Shop/oBackground"},
    {"3_Map", "Map/oBackground"},
};

class TallWindow : public qmtest::GameWindowFixture {
 protected:
  void SetUp() override {
    GameWindowFixture::SetUp();
    if (HasFatalFailure()) return;
    GameManager::gUserData.UserTutorial = false;
    LocationsData::LoadCurrentLocation();
  }
  static PixelRect Drawn(const DrawnFrame& frame, const std::string& path) {
    for (const auto& image : frame.images) {
      if (image.path == path) return image.box;
    }
    return {};
  }
  // Pixels of a window row that are pure black, as the bars were.
  static int BlackPixels(const qmtest::Shot& shot, int row, int width) {
    int black = 0;
    for (int x = 0; x < width; ++x) {
      const SDL_Color c = shot.At(x, row);
      if (c.r == 0 && c.g == 0 && c.b == 0) ++black;
    }
    return black;
  }
};

TEST_F(TallWindow, TheCanvasFillsItAndEveryScreenReachesItsEdges) {
  for (const qmtest::WindowAspect& window : kTallWindows) {
    UseAspect(window);
    for (const TallScene& s : kScenes) {
      const std::string where = std::string(s.scene) + " at " + window.name;
      SCOPED_TRACE(where);
      GoTo(s.scene);
      Reload();
      const auto file = std::filesystem::path(QM_BINARY_DIR) / "tests" /
                        ("tall-" + std::string(s.scene) + "-" + std::to_string(window.height) + ".png");
      const DrawnFrame frame = Draw(file);
      EXPECT_EQ(frame.canvas.x0, 0);
      EXPECT_EQ(frame.canvas.y0, 0);
      EXPECT_EQ(frame.canvas.Width(), window.width);
      EXPECT_EQ(frame.canvas.Height(), window.height);
      if (s.background != nullptr) {
        const PixelRect background = Drawn(frame, s.background);
        ASSERT_FALSE(background.Empty()) << "no background drawn";
        EXPECT_TRUE(background.Holds(frame.canvas, 1)) << "the background leaves the window's edge bare: ["
                                                    << background.y0 << " - " << background.y1 << "]";
      }
      // The home's room covers the window as it is: grown, it would lose the
      // window and the kitchen at its sides.
      if (std::string(s.scene) == "3_Home") {
        const PixelRect room = Drawn(frame, s.background);
        EXPECT_LE(room.Width(), window.width + 1) << "the room is cut at the sides";
      }
      const qmtest::Shot shot(file);
      ASSERT_TRUE(shot.Ok());
      EXPECT_LT(BlackPixels(shot, 0, window.width), window.width / 2) << "a black bar at the top";
      EXPECT_LT(BlackPixels(shot, window.height - 1, window.width), window.width / 2) << "a black bar at the bottom";
      EXPECT_THAT(qmtest::TextProblems(App(), frame), testing::IsEmpty());
    }
  }
}

}  // namespace
