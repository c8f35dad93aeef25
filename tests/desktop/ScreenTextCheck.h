#pragma once

// The label audit every window test makes of a drawn frame: for each label
// that holds text, the size it was drawn at, its ink (the extent of its
// letters as drawn), its own box and the box of the widget that holds it (a
// button, a panel, a list row, a dialog), read from the drawer's record of
// the frame (DesktopBackend::RecordDrawing) against the live scene tree.
//
//   backend.RecordDrawing(true);
//   backend.SaveScreenshot(engine, file);
//   EXPECT_THAT(qmtest::TextProblems(engine, backend.LastDrawn()), testing::IsEmpty());
//
// Rules, in window pixels unless told:
// - A label active in the tree, enabled, with text, whose box lies on the
//   canvas and inside the view it scrolls in, must have drawn its text.
// - No text is drawn below engine::kTextFloor canvas units.
// - Its ink lies inside its own box and its holder's box (one pixel of
//   slack for rounding), and inside the canvas.
// - Inside a scrolling view a row partly scrolled out is cut by design; only
//   rows wholly inside the view are held to the rules below.
// - A text covered by an image drawn after it with alpha 0.5 or more (a
//   dialog's backdrop, a full-screen panel) is not seen and not judged; a
//   text such an image covers in part is judged, and the covered part is
//   kept in its record (AuditedLabel::hidden).
// - Two labels' ink overlaps by no more than a pixel.
// - By the label's role (engine::TextRole, set by the ui:: builders from the
//   layout's ui::Title / ui::Small sizes), on the size the layout asks for: a
//   body text, list row or caption at engine::kBodyTextFloor or above; a
//   title larger than every body text of the panel that holds it (its rows
//   and inner panels too, not its buttons' captions); a small caption (a
//   badge's count, a corner note) only under the floor rule.
//
// A further check (contrast of the ink against what lies under it, the
// screen's tour) takes the same AuditedLabel records: AuditLabels gives them
// for any frame, and TextProblems is the place a new rule joins the others.

#include <string>
#include <vector>

#include "engine/desktop/DrawnFrame.h"

namespace engine {
class Engine;
class Label;
}  // namespace engine

namespace qmtest {

// The four window shapes a screen is checked at, 432 pixels wide: 4:3,
// 16:9, 19.5:9 and 21:9.
struct WindowAspect {
  const char* name;
  int width;
  int height;
};
inline constexpr WindowAspect kWindowAspects[] = {
    {"4:3", 432, 576}, {"16:9", 432, 768}, {"19.5:9", 432, 936}, {"21:9", 432, 1008}};

// One drawn label as the audit sees it.
struct AuditedLabel {
  const engine::desktop::DrawnText* drawn = nullptr;
  const engine::Label* label = nullptr;  // the live label; null when it is no longer in the tree
  float canvasSize = 0;        // the size drawn at, in canvas units
  std::string holderPath;      // empty when nothing holds it but the screen
  std::string holderKind;      // "button", "row" or "panel"
  engine::desktop::PixelRect holder;
  // False for a row partly scrolled out of its view and for a text under a
  // panel drawn over it: such a text is not seen whole and not judged.
  bool judged = true;
  // The parts of a judged text's ink under pictures drawn after it with
  // alpha 0.5 or more: a title peeking out from under a dialog shows only
  // the rest, and only the rest is read against its ground.
  std::vector<engine::desktop::PixelRect> hidden;
};

// Every label the frame drew, in drawing order, with its holder.
std::vector<AuditedLabel> AuditLabels(const engine::Engine& engine, const engine::desktop::DrawnFrame& frame);

// One line per problem, naming the label (its object path), what is wrong
// and the numbers (sizes in canvas units, boxes in window pixels).
std::vector<std::string> TextProblems(const engine::Engine& engine, const engine::desktop::DrawnFrame& frame);

// What lies in `strip` (window pixels): every text drawn into it and every
// image drawn into it except those as wide as the canvas (backgrounds and
// backdrops) and the advert banner itself. Empty when the strip is clear.
std::vector<std::string> ThingsInStrip(const engine::desktop::DrawnFrame& frame,
                                       const engine::desktop::PixelRect& strip);

}  // namespace qmtest
