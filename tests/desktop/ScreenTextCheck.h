#pragma once

// The one check every screen's window test makes of a drawn frame: each
// label that holds text has it drawn, inside its own box, not cut off, and
// clear of every other label's text. Read from the drawer's record of the
// frame (DesktopBackend::RecordDrawing) against the live scene tree.
//
//   backend.RecordDrawing(true);
//   backend.SaveScreenshot(engine, file);
//   EXPECT_THAT(qmtest::TextProblems(engine, backend.LastDrawn()), testing::IsEmpty());
//
// Rules, in window pixels:
// - A label active in the tree, enabled, with text, whose box lies on the
//   canvas and inside the view it scrolls in, must have drawn its text.
// - Its text lies inside its own box (one pixel of slack for rounding) and
//   inside the canvas.
// - Inside a scrolling view a row partly scrolled out is cut by design; only
//   rows wholly inside the view are held to the rules below.
// - A text covered by an image drawn after it with alpha 0.5 or more (a
//   dialog's backdrop, a full-screen panel) is not seen and not judged.
// - Two labels' texts overlap by no more than a pixel.

#include <string>
#include <vector>

#include "engine/desktop/DrawnFrame.h"

namespace engine {
class Engine;
}

namespace qmtest {

// The four window shapes a screen is checked at, 432 pixels wide: 4:3,
// 16:9, 20:9 and 21:9.
struct WindowAspect {
  const char* name;
  int width;
  int height;
};
inline constexpr WindowAspect kWindowAspects[] = {
    {"4:3", 432, 576}, {"16:9", 432, 768}, {"20:9", 432, 960}, {"21:9", 432, 1008}};

// One line per problem, naming the label (its object path) and what is wrong.
std::vector<std::string> TextProblems(const engine::Engine& engine, const engine::desktop::DrawnFrame& frame);

// What lies in `strip` (window pixels): every text drawn into it and every
// image drawn into it except those as wide as the canvas (backgrounds and
// backdrops) and the advert banner itself. Empty when the strip is clear.
std::vector<std::string> ThingsInStrip(const engine::desktop::DrawnFrame& frame,
                                       const engine::desktop::PixelRect& strip);

}  // namespace qmtest
