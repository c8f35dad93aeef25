// Windows taller than the screens' tallest layout: the screens lay out in a
// band of that shape, centred in the safe area, and a background picture
// grows to cover the whole canvas above and below it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "shell/ui/CoverCanvas.h"
#include "shell/ui/ScreenLayout.h"
#include "support/HeadlessEngine.h"

namespace {

// Sets a headless engine's screen size and checks, in canvas units, where the screen layout and a
// background land. The first test compares the safe area with a worked rectangle for each shape.
// The second carries one picture through four screen heights, refitting the root and running a
// frame after every change before it measures, so later steps start from the state earlier ones
// left.
engine::ScreenInfo Screen(int width, int height, engine::Rect safe = {}) {
  // Zero width means no safe area was given, so the whole screen is used.
  if (safe.width == 0) safe = {0, 0, static_cast<float>(width), static_cast<float>(height)};
  return {width, height, safe};
}

struct BandCase {
  const char* name;
  engine::ScreenInfo screen;
  engine::Rect expected;  // canvas units
};

TEST(TallScreen, TheScreensLayOutInABandNoTallerThanTheirTallestShape) {
  // The canvas is 1080 wide, so the band stops at 1080 * 12 / 5 = 2592. At 3240 the spare 648 is
  // split into 324 below and above; with only 3040 safe, the spare 448 gives 224.
  const BandCase cases[] = {
      {"16:9 whole", Screen(1080, 1920), {0, 0, 1080, 1920}},
      {"12:5 whole", Screen(1080, 2592), {0, 0, 1080, 2592}},
      {"22:9 centred", Screen(1080, 2640), {0, 24, 1080, 2592}},
      {"3:1 centred", Screen(1080, 3240), {0, 324, 1080, 2592}},
      {"3:1 at half the pixels", Screen(540, 1620), {0, 324, 1080, 2592}},
      {"3:1 with a notch", Screen(1080, 3240, {0, 0, 1080, 3040}), {0, 224, 1080, 2592}},
  };
  for (const BandCase& c : cases) {
    SCOPED_TRACE(c.name);
    qmtest::HeadlessEngine h;
    h.Backend().SetScreen(c.screen);
    const engine::Rect area = ui::SafeArea(h.Engine());
    EXPECT_NEAR(area.x, c.expected.x, 0.01);
    EXPECT_NEAR(area.y, c.expected.y, 0.01);
    EXPECT_NEAR(area.width, c.expected.width, 0.01);
    EXPECT_NEAR(area.height, c.expected.height, 0.01);
  }
}

// A 1080 x 2600 background hung from the band's centre or its bottom edge.
struct CoverCase {
  const char* name;
  engine::Vec2 anchor;
  int height;  // of the screen, 1080 wide
};

TEST(TallScreen, ABackgroundCoversTheCanvasAndGoesBackToItsLayout) {
  const CoverCase cases[] = {
      {"centred 22:9", {0.5f, 0.5f}, 2640}, {"from the bottom 22:9", {0.5f, 0}, 2640},
      {"centred 3:1", {0.5f, 0.5f}, 3240}, {"from the bottom 3:1", {0.5f, 0}, 3240},
      {"centred 4:1", {0.5f, 0.5f}, 4320}, {"from the bottom 4:1", {0.5f, 0}, 4320},
  };
  for (const CoverCase& c : cases) {
    SCOPED_TRACE(c.name);
    qmtest::HeadlessEngine h;
    engine::Engine& e = h.Engine();
    h.Backend().SetScreen(Screen(1080, 1920));
    engine::GameObject& root = e.CreateObject("Screen");
    ui::FitRootTo(root, ui::SafeArea(e));
    engine::GameObject& picture = root.CreateChild("oBackground");
    // Sharing one point for anchor and pivot pins the picture by its centre or its bottom edge
    // while its position stays zero.
    picture.geometry.anchor = picture.geometry.pivot = c.anchor;
    picture.geometry.size = {1080, 2600};
    picture.AddComponent<ui::CoverCanvas>();
    // Bounds of the picture on the canvas from two opposite corners, which is enough while it is
    // not rotated.
    const auto box = [&picture] {
      const engine::Rect r = picture.LocalRect();
      const auto t = picture.CanvasTransform();
      const engine::Vec2 a = t.Apply({r.x, r.y}), b = t.Apply({r.x + r.width, r.y + r.height});
      return engine::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    };
    e.RunFrame();
    // The reference for the last step: the centred picture overhangs, from 960 - 1300 = -340,
    // while the bottom one starts at 0.
    const engine::Rect laidOut = box();
    EXPECT_EQ(picture.geometry.scale, (engine::Vec2{1, 1}));
    // No taller than the picture: it stays as laid out.
    h.Backend().SetScreen(Screen(1080, 2600));
    ui::FitRootTo(root, ui::SafeArea(e));
    e.RunFrame();
    EXPECT_EQ(picture.geometry.scale, (engine::Vec2{1, 1}));
    EXPECT_EQ(picture.geometry.position, (engine::Vec2{0, 0}));

    h.Backend().SetScreen(Screen(1080, c.height));
    ui::FitRootTo(root, ui::SafeArea(e));
    e.RunFrame();
    const engine::Rect grown = box();
    EXPECT_LE(grown.y, 0.01f);
    EXPECT_GE(grown.y + grown.height, static_cast<float>(c.height) - 0.01f);
    EXPECT_LE(grown.x, 0.01f);
    EXPECT_GE(grown.x + grown.width, 1080 - 0.01f);
    EXPECT_FLOAT_EQ(picture.geometry.scale.x, picture.geometry.scale.y) << "grown unevenly";
    // Only the height is held tight. At 4320 the scale is about 4320 / 2600 = 1.66, which makes
    // the width about 1794, well past the sides.
    EXPECT_NEAR(grown.height, static_cast<float>(c.height), 1) << "grown more than covers";

    h.Backend().SetScreen(Screen(1080, 1920));
    ui::FitRootTo(root, ui::SafeArea(e));
    e.RunFrame();
    const engine::Rect back = box();
    EXPECT_EQ(picture.geometry.scale, (engine::Vec2{1, 1}));
    // The scale alone would not reveal a leftover shift, so the box is compared too.
    EXPECT_NEAR(back.y, laidOut.y, 0.01);
    EXPECT_NEAR(back.height, laidOut.height, 0.01);
  }
}

}  // namespace
