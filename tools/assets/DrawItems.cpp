// Gear, baits and the single pictures: one square icon each, the item large
// in the middle, drawn in the common style.

#include <array>

#include "Generator.h"
#include "Style.h"

namespace gen {

namespace {

using assets::FishLook;
using assets::Plan;
using assets::Recipe;
namespace pal = palette;

// Item `id` of a table of `count` as 0..1, for "finer with price".
double Grade(int id, int count) { return count <= 1 ? 0 : double(id - 1) / (count - 1); }

// Draws a catch into a box of the icon (for baits that are whole creatures).
void CreatureIn(cairo_t* cr, double x, double y, double w, double h, const FishLook& look) {
  // The translation makes the box's corner the origin for DrawFish, and the restore takes it away
  // again, so later shapes are back in icon coordinates. The box size is cut down to whole pixels:
  // a width of 245.76 becomes 245.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  DrawFish(cr, static_cast<int>(w), static_cast<int>(h), look);
  cairo_restore(cr);
}

// One line guide of a rod: a ring that is stroked and not filled, so what lies behind it shows
// through. DrawRod calls this in the rod's own rotated coordinates.
void Guide(cairo_t* cr, double x, double y, double r, double outline) {
  Circle(cr, x, y, r);
  SetColor(cr, Hex(pal::kMetalDark));
  cairo_set_line_width(cr, outline * 0.8);
  cairo_stroke(cr);
}

// A small spinning reel seen from the side, centred at (x, y).
void SmallReel(cairo_t* cr, double x, double y, double s, Rgb body, double outline) {
  // The parts are painted back to front and all scale with s. The foot ends at y while the body
  // ellipse starts at y - 0.05 s, so the body covers the joint between them.
  RoundedRect(cr, x - s * 0.12, y - s * 0.5, s * 0.24, s * 0.5, s * 0.08);  // foot
  FillShaded(cr, Hex(pal::kMetalDark), y - s * 0.5, y, outline * 0.7);
  Ellipse(cr, x, y + s * 0.25, s * 0.42, s * 0.3);  // body
  FillShaded(cr, body, y, y + s * 0.55, outline);
  RoundedRect(cr, x - s * 0.55, y + s * 0.1, s * 0.35, s * 0.32, s * 0.06);  // spool
  FillShaded(cr, Hex(pal::kMetal), y + s * 0.1, y + s * 0.42, outline);
  // The crank ends at (0.55 s, 0.05 s) from the centre, and the knob is painted after it around
  // nearly the same point, hiding the line's end.
  Line(cr, x + s * 0.3, y + s * 0.25, x + s * 0.55, y + s * 0.05, Hex(pal::kMetalDark), outline * 1.2);
  Circle(cr, x + s * 0.58, y + s * 0.02, s * 0.08);
  FillFlat(cr, Hex(pal::kInk), 0);
}

// Draws a rod from an id that counts from 1. The id is split into a type and a place from 1 to 8
// within that type; the type picks the proportions and fittings, the place picks colours and
// thickness. The rod is built along a rotated x axis, then the reel is added in plain icon
// coordinates.
void DrawRod(cairo_t* cr, int w, int h, int id) {
  const double o = OutlineWidth(w, h);
  // Integer division makes the groups: ids 1 to 8 give 0, 9 to 16 give 1, 17 to 24 give 2. Id 20,
  // for example, is type 2 at place 4.
  const int type = (id - 1) / 8;  // feeder, float, spinning: eight of each
  // The grade runs from 0 to 1 inside each type, in steps of 1/7. Id 20 has place 4, so its grade
  // is 3/7, about 0.43.
  const double g = Grade((id - 1) % 8 + 1, 8);
  const bool premium = (id - 1) % 8 == 7;
  static constexpr std::uint32_t kBlanks[] = {0x7A4A2A, 0x4A6A3A, 0x2A5A7A, 0x3A3A6A, 0x5A2A3A, 0x2A2A2A, 0x1A1A24, 0x2A2418};
  const Rgb blank = Hex(kBlanks[(id - 1) % 8]);
  // The premium test must come first, because place 8 has grade 1 and would also pass the test for
  // 0.6. Places 6 and 7 (0.71 and 0.86) get the silver trim, places 1 to 5 the bronze one.
  const Rgb trim = premium ? Hex(pal::kGold) : g > 0.6 ? Hex(0xC8CCD4) : Hex(0xB07840);
  // The length is along the diagonal. At 45 degrees 1.22 w covers about 0.86 w sideways, so from
  // the start at 0.12 w the tip ends near 0.98 w, just inside the icon. A longer rod would be cut
  // off; the spinning rods stop near 0.86 w.
  const double len = w * (type == 2 ? 1.05 : 1.22);
  cairo_save(cr);
  // The origin moves to the lower left, and the negative angle turns the x axis up to the right,
  // as y grows downwards in cairo. Until the restore, x runs along the rod from butt to tip and y
  // runs across it.
  cairo_translate(cr, w * 0.12, h * 0.88);
  cairo_rotate(cr, -M_PI / 4);
  // Half the thickness at the butt, in pixels of an icon 256 wide, which is why its uses in the
  // geometry are multiplied by w / 256. It goes from 5.5 down to 4, or from 6.5 down to 5 on the
  // spinning rods.
  const double butt = 5.5 - 1.5 * g + (type == 2 ? 1 : 0);  // thinner with price
  const double tip = 1.4;
  // Blank: a long taper.
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -butt * w / 256);
  cairo_line_to(cr, len, -tip * w / 256);
  cairo_line_to(cr, len, tip * w / 256);
  cairo_line_to(cr, 0, butt * w / 256);
  cairo_close_path(cr);
  FillShaded(cr, blank, -butt, butt, o * 0.7, 0.4);
  if (type == 0) {  // feeder: a bright quiver tip
    // The first rectangle colours the last 18% of the blank and the red one then covers the last
    // 8%, so 10% of the first colour stays visible. Both are 1.4 times as thick as the tip, which
    // hides the blank beneath.
    cairo_rectangle(cr, len * 0.82, -tip * 1.4 * w / 256, len * 0.18, tip * 2.8 * w / 256);
    FillFlat(cr, Hex(g > 0.5 ? 0xF0F0F0 : 0xF08A20), o * 0.4);
    cairo_rectangle(cr, len * 0.92, -tip * 1.4 * w / 256, len * 0.08, tip * 2.8 * w / 256);
    FillFlat(cr, Hex(pal::kRed), 0);
  }
  // Handle: cork or foam, split on the spinning rods.
  const double hl = len * (type == 2 ? 0.3 : 0.26);
  // Half the thickness of the grip, tied to the butt so that a thinner rod also gets a thinner
  // handle.
  const double hr = butt * 1.7 * w / 256;
  // Only spinning rods change to the dark grip, and they do so from place 4 on, whose grade of
  // 0.43 is the first above 0.4.
  const Rgb grip = type == 2 && g > 0.4 ? Hex(0x2A2A2A) : Hex(0xC89A60);
  if (type == 2) {
    // The two grip pieces cover 0 to 0.35 and 0.6 to 1 of the handle length. The gap between them
    // is exactly where the reel seat goes, so these fractions have to change together with those
    // of the seat.
    RoundedRect(cr, 0, -hr, hl * 0.35, hr * 2, hr * 0.6);
    FillShaded(cr, grip, -hr, hr, o * 0.8);
    RoundedRect(cr, hl * 0.6, -hr, hl * 0.4, hr * 2, hr * 0.6);
    FillShaded(cr, grip, -hr, hr, o * 0.8);
  } else {
    RoundedRect(cr, 0, -hr, hl, hr * 2, hr * 0.6);
    FillShaded(cr, grip, -hr, hr, o * 0.8);
  }
  // The seat is 15% thicker than the grip and painted after it, so on the one-piece handles it
  // lies over the cork like a sleeve.
  RoundedRect(cr, hl * 0.35, -hr * 1.15, hl * 0.25, hr * 2.3, hr * 0.3);  // reel seat
  FillShaded(cr, trim, -hr, hr, o * 0.7);
  // Guides, more and smaller on the float rods.
  const int guides = type == 1 ? 8 : type == 0 ? 6 : 5;
  // The first guide sits at 0.36 of the length and the last at 0.96. The exponent of 0.9 makes the
  // gaps shrink slightly towards the tip: with six guides the second lands at about 0.50, not at
  // 0.48. The divisor is safe from zero as there are at least five guides.
  for (int i = 0; i < guides; ++i) {
    const double t = 0.36 + 0.6 * std::pow(double(i) / (guides - 1), 0.9);
    // The rings shrink along the rod, from about 0.78 of the base radius at the first guide to
    // 0.42 at the last. On a 256 pixel feeder or float rod that is from 3.5 down to 1.9 pixels.
    const double r = (type == 2 ? 7.0 : 4.5) * (1 - t * 0.6) * w / 256;
    // The centre is raised by the ring's own radius plus butt * (1 - t). That is a little less
    // than the blank's half thickness at this point, which also contains tip * t, so the ring
    // sinks slightly into the blank and no gap shows.
    Guide(cr, len * t, -r - butt * (1 - t) * w / 256, r, o);
  }
  // The rotation ends here, so the reel is drawn upright. Its place therefore has to be worked out
  // by hand below: a third of the length along the diagonal from the butt, with the sine
  // subtracted because y grows downwards. A feeder rod in a 256 pixel icon gets it at about (106,
  // 160).
  cairo_restore(cr);
  // The reel on its seat.
  SmallReel(cr, w * 0.12 + len * 0.33 * std::cos(M_PI / 4) + w * 0.01, h * 0.88 - len * 0.33 * std::sin(M_PI / 4) + h * 0.03,
            w * 0.16, trim, o);
}

// Draws one of six reels. The id must be from 1 to 6, since it indexes the colour table directly.
// The parts are laid from back to front around one centre, and every offset is a fraction of s, so
// a dearer reel is larger with unchanged proportions.
void DrawReel(cairo_t* cr, int w, int h, int id) {
  const double o = OutlineWidth(w, h);
  const double g = Grade(id, 6);
  static constexpr std::uint32_t kBodies[] = {0x5A6A7A, 0x3A7A4A, 0x2A4A8A, 0x8A2A2A, 0x2A2A2A, 0xB08A2A};
  const Rgb body = Hex(kBodies[id - 1]);
  // The size goes from 0.55 w for id 1 to 0.67 w for id 6. At the largest, the spool's left edge
  // is near 0.10 w and the knob's right edge near 0.95 w, so there is little room for a bigger
  // factor.
  const double s = w * (0.55 + 0.12 * g);
  const double cx = w * 0.52, cy = h * 0.55;
  // Foot and stem.
  RoundedRect(cr, cx - s * 0.3, cy - s * 0.62, s * 0.6, s * 0.09, s * 0.04);
  FillShaded(cr, Hex(pal::kMetalDark), cy - s * 0.62, cy - s * 0.53, o);
  RoundedRect(cr, cx - s * 0.07, cy - s * 0.56, s * 0.14, s * 0.36, s * 0.05);
  FillShaded(cr, body, cy - s * 0.56, cy - s * 0.2, o);
  // Body and rotor.
  Ellipse(cr, cx + s * 0.05, cy, s * 0.34, s * 0.3);
  FillShaded(cr, body, cy - s * 0.3, cy + s * 0.3, o);
  Gleam(cr, cx - s * 0.3, cy - s * 0.3, s * 0.6, s * 0.6, 0.3);
  // Spool with line.
  RoundedRect(cr, cx - s * 0.62, cy - s * 0.2, s * 0.34, s * 0.4, s * 0.08);
  FillShaded(cr, Hex(pal::kMetal), cy - s * 0.2, cy + s * 0.2, o);
  // The wound line is inset from the spool's edges above and below, so the metal stays visible as
  // two flanges.
  RoundedRect(cr, cx - s * 0.58, cy - s * 0.14, s * 0.26, s * 0.28, s * 0.04);
  FillShaded(cr, Hex(0xE8E0C0), cy - s * 0.14, cy + s * 0.14, o * 0.6);
  // The lighter rim spans 0.30 s to 0.23 s left of the centre and overlaps the spool's right edge
  // at 0.28 s, which closes the seam between spool and body.
  RoundedRect(cr, cx - s * 0.3, cy - s * 0.26, s * 0.07, s * 0.52, s * 0.03);
  FillShaded(cr, Lighter(body, 0.2), cy - s * 0.26, cy + s * 0.26, o * 0.8);
  // Handle arm and knob.
  Line(cr, cx + s * 0.15, cy, cx + s * 0.5, cy + s * 0.32, Darker(body, 0.5), o * 2.6);
  // The same segment is drawn again, thinner. What remains of the first stroke is a dark edge of
  // 0.6 outline widths on each side, so the two calls must keep their order and their end points.
  Line(cr, cx + s * 0.15, cy, cx + s * 0.5, cy + s * 0.32, Hex(pal::kMetal), o * 1.4);
  RoundedRect(cr, cx + s * 0.44, cy + s * 0.28, s * 0.2, s * 0.14, s * 0.06);
  FillShaded(cr, Hex(id == 6 ? pal::kGold : 0x2A2A2A), cy + s * 0.28, cy + s * 0.42, o);
  Circle(cr, cx + s * 0.05, cy, s * 0.07);
  FillFlat(cr, Hex(pal::kMetal), o * 0.6);
}

// Draws a hook with three points hanging down from (x, y), where s is the scale of its height.
// Colour, line width and the round cap are set without a save, so they stay in force for the
// caller; the lures call it as their last step.
void TrebleHook(cairo_t* cr, double x, double y, double s, double o) {
  SetColor(cr, Hex(pal::kMetalDark));
  cairo_set_line_width(cr, o * 0.9);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x, y + s * 0.5);
  cairo_stroke(cr);
  // The left and right bends mirror each other through side. For the middle one side is 0 and its
  // sideways terms vanish, which would leave a straight line going down and back, so it gets fixed
  // offsets of 0.2 s and 0.22 s to open it into a bend.
  for (int side : {-1, 0, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + s * 0.5);
    cairo_curve_to(cr, x + side * s * 0.05, y + s * 0.8, x + side * s * 0.35 + (side == 0 ? s * 0.2 : 0), y + s * 0.85,
                   x + side * s * 0.3 + (side == 0 ? s * 0.22 : 0), y + s * 0.55);
    cairo_stroke(cr);
  }
}

// Draws a lure in one of three ways by id range: 1 to 6, 7 to 11 and 12 to 15. Each branch
// subtracts its first id to index its own colour table, so adding a lure means moving the limits,
// the subtracted numbers and the tables together. Id 13 takes entry 1 of kSoft.
void DrawLure(cairo_t* cr, int w, int h, int id) {
  const double o = OutlineWidth(w, h);
  const double cx = w * 0.5;
  if (id <= 6) {  // spinners: a blade turning round a wire with a body and a treble
    static constexpr std::uint32_t kBlades[] = {0xD8DCE0, 0xE8C050, 0xC87840, 0xD8DCE0, 0x2A2A2A, 0xC8E040};
    static constexpr std::uint32_t kBodies[] = {0xD83A2A, 0x2A2A2A, 0xE8C050, 0xE8E8E8, 0xE8C050, 0xD83A2A};
    // The wire goes first because blade, body and hook are all painted over it. It runs to 0.7 h
    // and the hook starts at 0.66 h, so the two overlap and look joined.
    Line(cr, cx, h * 0.06, cx, h * 0.7, Hex(pal::kMetalDark), o * 0.7);
    Circle(cr, cx, h * 0.06, w * 0.03);
    SetColor(cr, Hex(pal::kMetalDark));
    cairo_set_line_width(cr, o * 0.7);
    cairo_stroke(cr);
    Ellipse(cr, cx + w * 0.12, h * 0.3, w * 0.13, h * 0.2, 0.35);
    FillShaded(cr, Hex(kBlades[id - 1]), h * 0.1, h * 0.5, o);
    Gleam(cr, cx, h * 0.12, w * 0.25, h * 0.35, 0.5);
    // Ids 1 and 4 share the same blade colour; the three red dots, stepping down to the right
    // across the blade, help to tell this one apart.
    if (id == 4) {
      for (int i = 0; i < 3; ++i) {
        Circle(cr, cx + w * (0.08 + i * 0.04), h * (0.24 + i * 0.05), w * 0.018);
        FillFlat(cr, Hex(pal::kRed), 0);
      }
    }
    // Three overlapping beads that narrow downwards, with half widths of 0.05, 0.042 and 0.034 w.
    // All are shaded over the same span from 0.45 h to 0.65 h, so the light runs through them as
    // through one body.
    for (int i = 0; i < 3; ++i) {
      Ellipse(cr, cx, h * (0.5 + i * 0.06), w * (0.05 - i * 0.008), h * 0.035);
      FillShaded(cr, Hex(kBodies[id - 1]), h * 0.45, h * 0.65, o * 0.7);
    }
    TrebleHook(cr, cx, h * 0.66, h * 0.28, o);
  } else if (id <= 11) {  // spoons: a curved oval of metal
    static constexpr std::uint32_t kSpoons[] = {0xD8DCE0, 0xE8C050, 0xD8DCE0, 0xC87840, 0x9AB040};
    const Rgb metal = Hex(kSpoons[id - 7]);
    cairo_new_path(cr);
    // The outline runs clockwise from the top, down the right side, round the bottom and up the
    // left. The last curve ends on the starting point, so closing the path adds no visible edge.
    cairo_move_to(cr, cx, h * 0.1);
    cairo_curve_to(cr, cx + w * 0.2, h * 0.12, cx + w * 0.24, h * 0.5, cx + w * 0.06, h * 0.68);
    cairo_curve_to(cr, cx - w * 0.02, h * 0.72, cx - w * 0.18, h * 0.6, cx - w * 0.16, h * 0.4);
    cairo_curve_to(cr, cx - w * 0.14, h * 0.2, cx - w * 0.08, h * 0.1, cx, h * 0.1);
    cairo_close_path(cr);
    // The outline is needed twice, once for the fill and once as a clip, and painting uses up the
    // current path. The copy belongs to this function and has to be released with
    // cairo_path_destroy once the clip is set.
    cairo_path_t* spoon = cairo_copy_path(cr);
    FillShaded(cr, metal, h * 0.1, h * 0.7, o);
    // A cairo clip can only be made smaller, so the way back is the restore. Without this pair the
    // ring and the hook, which reach beyond the metal, would be cut off as well.
    cairo_save(cr);
    cairo_append_path(cr, spoon);
    cairo_clip(cr);
    // The bars are plain rectangles across the full width at 0.22, 0.38 and 0.54 h; the clip trims
    // them to the curved edge. Id 11 does the same with upright bars over the full height, at 70%
    // opacity so that the shaded metal shows through.
    if (id == 9) {
      for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, 0, h * (0.22 + i * 0.16), w, h * 0.07);
        SetColor(cr, Hex(pal::kRed));
        cairo_fill(cr);
      }
    } else if (id == 11) {
      for (int i = 0; i < 4; ++i) {
        cairo_rectangle(cr, cx - w * 0.2 + i * w * 0.1, 0, w * 0.04, h);
        SetColor(cr, Hex(0x2A3A18), 0.7);
        cairo_fill(cr);
      }
    }
    Gleam(cr, cx - w * 0.15, h * 0.1, w * 0.3, h * 0.4, 0.55);
    cairo_restore(cr);
    cairo_path_destroy(spoon);
    Circle(cr, cx, h * 0.08, w * 0.03);
    SetColor(cr, Hex(pal::kMetalDark));
    cairo_set_line_width(cr, o * 0.7);
    cairo_stroke(cr);
    TrebleHook(cr, cx + w * 0.03, h * 0.68, h * 0.26, o);
  } else {  // soft baits on a jig head: twister and shad tails
    static constexpr std::uint32_t kSoft[] = {0xC8E040, 0xE86A20, 0x8A5AB0, 0xE8E0D0};
    const Rgb soft = Hex(kSoft[id - 12]);
    // The bait is built lying flat around the icon's centre and tilted by half a radian, about 29
    // degrees. The head on the negative x side ends up at the lower left and the tail at the upper
    // right.
    cairo_save(cr);
    cairo_translate(cr, w * 0.5, h * 0.5);
    cairo_rotate(cr, -0.5);
    const double L = w * 0.7;
    cairo_new_path(cr);
    cairo_move_to(cr, -L * 0.4, -h * 0.07);
    cairo_curve_to(cr, -L * 0.1, -h * 0.1, L * 0.2, -h * 0.08, L * 0.3, -h * 0.03);
    // Even ids, 12 and 14, get the curly tail and odd ids, 13 and 15, the paddle. Both branches
    // start at (0.3 L, -0.03 h) and must end at (0.3 L, 0.04 h), because the belly curve after
    // them continues from there.
    if (id % 2 == 0) {  // twister: a curly tail
      cairo_curve_to(cr, L * 0.5, -h * 0.2, L * 0.7, h * 0.1, L * 0.45, h * 0.12);
      cairo_curve_to(cr, L * 0.55, h * 0.02, L * 0.45, -h * 0.04, L * 0.3, h * 0.04);
    } else {  // shad: a paddle tail
      cairo_line_to(cr, L * 0.42, -h * 0.1);
      cairo_line_to(cr, L * 0.46, h * 0.1);
      cairo_line_to(cr, L * 0.3, h * 0.04);
    }
    cairo_curve_to(cr, L * 0.2, h * 0.08, -L * 0.1, h * 0.1, -L * 0.4, h * 0.07);
    cairo_close_path(cr);
    FillShaded(cr, soft, -h * 0.1, h * 0.1, o);
    // Four ribs across the body at -0.1, -0.02, 0.06 and 0.14 L. They reach to 0.07 h on both
    // sides, which keeps them within the body where it is thickest.
    for (int i = 0; i < 4; ++i) Line(cr, -L * 0.1 + i * L * 0.08, -h * 0.07, -L * 0.1 + i * L * 0.08, h * 0.07, Darker(soft, 0.25), o * 0.5);
    // The head is painted after the body because it has to cover the body's blunt front edge at
    // -0.4 L. The eye follows on top.
    Circle(cr, -L * 0.45, 0, h * 0.1);
    FillShaded(cr, Hex(0xD83A2A), -h * 0.1, h * 0.1, o);
    Circle(cr, -L * 0.48, -h * 0.02, h * 0.03);
    FillFlat(cr, Hex(0xF0E040), o * 0.4);
    // The hook is only an arc that leaves the back and returns to it. It is drawn inside the
    // rotation, so it tilts with the bait.
    SetColor(cr, Hex(pal::kMetalDark));
    cairo_set_line_width(cr, o);
    cairo_move_to(cr, -L * 0.1, -h * 0.07);
    cairo_curve_to(cr, -L * 0.05, -h * 0.2, L * 0.05, -h * 0.18, L * 0.05, -h * 0.1);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

// Draws a wavy worm as a line of 30 short segments from x to x + len. The wave makes one and a
// quarter turns with a height of 1.8 times the thickness to either side; phase shifts it, so that
// worms drawn side by side do not run parallel.
void Worm(cairo_t* cr, double x, double y, double len, double thick, double phase, Rgb c, double o) {
  cairo_new_path(cr);
  for (int i = 0; i <= 30; ++i) {
    const double t = i / 30.0;
    const double px = x + len * t, py = y + std::sin(t * M_PI * 2.5 + phase) * thick * 1.8;
    i == 0 ? cairo_move_to(cr, px, py) : cairo_line_to(cr, px, py);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // One path is stroked three times: dark and wide, then the colour, then a narrow highlight.
  // Being 2 * o wider, the first stroke leaves an edge of exactly o on each side. The first two
  // strokes must preserve the path, as a plain stroke would clear it before the next.
  SetColor(cr, Darker(c, 0.5));
  cairo_set_line_width(cr, thick + o * 2);
  cairo_stroke_preserve(cr);
  SetColor(cr, c);
  cairo_set_line_width(cr, thick);
  cairo_stroke_preserve(cr);
  SetColor(cr, Lighter(c, 0.35));
  cairo_set_line_width(cr, thick * 0.3);
  cairo_stroke(cr);
}

// Spreads round baits evenly on a ring about the icon's centre; a single ball would sit in the
// centre itself. Later balls overlap earlier ones where the ring is tight. The generator comes by
// reference, so each ball's size draw moves the caller's sequence on.
void Balls(cairo_t* cr, int w, int h, Rgb c, int count, double r, double o, Rand& rnd) {
  for (int i = 0; i < count; ++i) {
    const double a = i * 2 * M_PI / count + 0.4;
    // Two or three balls need a ring of only 1.05 r: a pair then has its centres about 2.04 r
    // apart, so they nearly touch. Larger groups get 1.3 r to leave more of each ball visible.
    const double d = count == 1 ? 0 : r * (count > 3 ? 1.3 : 1.05);
    // The factor of 0.8 flattens the ring vertically, so the group looks as if it lay on a
    // surface.
    const double x = w / 2.0 + std::cos(a) * d, y = h / 2.0 + std::sin(a) * d * 0.8;
    Circle(cr, x, y, r * rnd.Range(0.92, 1.05));
    FillShaded(cr, c, y - r, y + r, o);
    Gleam(cr, x - r, y - r, r * 2, r * 2, 0.45);
  }
}

// Draws an insect from above with its head up. Wings and legs are painted first and body and head
// last, so that the body hides the places where the limbs meet in the middle.
void Insect(cairo_t* cr, int w, int h, Rgb body, Rgb wing, bool longTail, double o) {
  const double cx = w * 0.5, cy = h * 0.55;
  // The sign of side mirrors both the positions and the tilt of the wings. Each leg ends lower
  // than it starts: the starts are at -0.06, 0 and 0.06 h from the centre, the ends at -0.06, 0.06
  // and 0.18 h, so the legs spread towards the tail.
  for (int side : {-1, 1}) {
    Ellipse(cr, cx + side * w * 0.16, cy - h * 0.16, w * 0.2, h * 0.1, side * 0.5);
    FillFlat(cr, wing, o * 0.6, 0.75);
    for (int i = 0; i < 3; ++i) {
      Line(cr, cx, cy + (i - 1) * h * 0.06, cx + side * w * 0.22, cy + (i - 0.5) * h * 0.12, Darker(body, 0.3), o * 0.8);
    }
  }
  Ellipse(cr, cx, cy, w * 0.07, h * 0.2);
  FillShaded(cr, body, cy - h * 0.2, cy + h * 0.2, o);
  Circle(cr, cx, cy - h * 0.23, w * 0.065);
  FillShaded(cr, Darker(body, 0.2), cy - h * 0.3, cy - h * 0.16, o);
  if (longTail) {
    for (int side : {-1, 0, 1}) Line(cr, cx, cy + h * 0.2, cx + side * w * 0.08, cy + h * 0.42, Darker(body, 0.3), o * 0.6);
  }
}

// Draws a bait by its id, mostly through a few shared helpers: Worm, Balls, Insect and the
// creature lambda. Shapes used by one bait alone are written out in its case. An id without a case
// paints nothing and leaves the icon as it was.
void DrawBait(cairo_t* cr, int w, int h, int id) {
  const double o = OutlineWidth(w, h);
  // The seed depends on the id alone, so the scatter of one bait is not affected by which baits
  // were drawn before it.
  Rand rnd(static_cast<std::uint64_t>(id) * 131);
  // Puts a whole creature into a wide box in the middle of the icon, 0.96 w by 0.6 h. The colours
  // go on in the order back, flank, belly, fins; baits that name no marks, such as the crab, pass
  // 0 for both mark fields.
  const auto creature = [&](Plan plan, double height, std::uint32_t back, std::uint32_t flank, std::uint32_t belly,
                            std::uint32_t fins, unsigned marks = 0, std::uint32_t mark = 0) {
    const FishLook look{0, plan, static_cast<float>(height), back, flank, belly, fins, marks, mark};
    CreatureIn(cr, w * 0.02, h * 0.2, w * 0.96, h * 0.6, look);
  };
  switch (id) {
    case 1:  // worms
      // Each worm gets its own phase, 0, 1.7 and 3.4, so the three waves do not line up.
      for (int i = 0; i < 3; ++i) Worm(cr, w * 0.15, h * (0.32 + i * 0.18), w * 0.7, h * 0.055, i * 1.7, Hex(0xC0645A), o);
      break;
    case 2: {  // bread
      RoundedRect(cr, w * 0.18, h * 0.22, w * 0.64, h * 0.56, w * 0.2);
      FillShaded(cr, Hex(0xC88A40), h * 0.22, h * 0.78, o);
      // The crumb is inset by 0.07 w at the sides and 0.08 h above and below, and what stays
      // visible of the first shape is the crust. The random dots keep to a range inside this inner
      // shape.
      RoundedRect(cr, w * 0.25, h * 0.3, w * 0.5, h * 0.42, w * 0.14);
      FillShaded(cr, Hex(0xF4E4C0), h * 0.3, h * 0.72, o * 0.5);
      for (int i = 0; i < 12; ++i) {
        Circle(cr, rnd.Range(w * 0.3, w * 0.7), rnd.Range(h * 0.35, h * 0.68), w * 0.012);
        FillFlat(cr, Hex(0xD8C090), 0);
      }
      break;
    }
    case 3: creature(Plan::Forage, 0.24, 0x3A5A6A, 0xD8DEE4, 0xF4F4F4, 0xD86040, assets::kLateralLine, 0x9AA0A8); break;
    case 4: {  // a small frog
      // The frog does not go through the lambda because it needs a taller box, 0.8 by 0.8 of the
      // icon.
      const FishLook frog{0, Plan::Frog, 0.6f, 0x3A7A2A, 0x6AA840, 0xE0E0A0, 0x4A8A30, assets::kSpots, 0x244A14};
      CreatureIn(cr, w * 0.1, h * 0.1, w * 0.8, h * 0.8, frog);
      break;
    }
    case 5: Balls(cr, w, h, Hex(0xF0C830), 5, w * 0.11, o, rnd); break;       // corn
    case 6:                                                                    // maggots
      // The tilt goes from -0.6 to 0.6 radians with the middle one upright, which fans the five
      // out, while the sine puts them at uneven heights.
      for (int i = 0; i < 5; ++i) {
        const double x = w * (0.25 + 0.12 * i), y = h * (0.4 + 0.15 * std::sin(i * 2.1));
        Ellipse(cr, x, y, w * 0.05, h * 0.12, 0.3 * (i - 2));
        FillShaded(cr, Hex(0xF0E6C8), y - h * 0.12, y + h * 0.12, o);
      }
      break;
    // Here and in the next three cases two ids share a colour: the odd id shows four balls of
    // radius 0.12 w, the even one after it two balls of 0.2 w. Only number and size tell the pair
    // apart.
    case 7: case 8: Balls(cr, w, h, Hex(0xD86A3A), id == 7 ? 4 : 2, w * (id == 7 ? 0.12 : 0.2), o, rnd); break;
    case 9: case 10: Balls(cr, w, h, Hex(0xE8A830), id == 9 ? 4 : 2, w * (id == 9 ? 0.12 : 0.2), o, rnd); break;
    case 11: case 12: Balls(cr, w, h, Hex(0xF0EAD0), id == 11 ? 4 : 2, w * (id == 11 ? 0.12 : 0.2), o, rnd); break;
    case 13: case 14: Balls(cr, w, h, Hex(0xE84A6A), id == 13 ? 4 : 2, w * (id == 13 ? 0.12 : 0.2), o, rnd); break;
    case 15: {  // grasshopper
      Ellipse(cr, w * 0.5, h * 0.5, w * 0.3, h * 0.1, -0.15);
      FillShaded(cr, Hex(0x6AAA30), h * 0.4, h * 0.6, o);
      Leg(cr, w * 0.55, h * 0.5, w * 0.75, h * 0.28, w * 0.85, h * 0.66, Hex(0x5A9A28), 5, 4);
      Circle(cr, w * 0.22, h * 0.52, w * 0.08);
      FillShaded(cr, Hex(0x5A9A28), h * 0.44, h * 0.6, o);
      Circle(cr, w * 0.2, h * 0.5, w * 0.02);
      FillFlat(cr, Hex(pal::kInk), 0);
      Line(cr, w * 0.18, h * 0.46, w * 0.06, h * 0.25, Hex(0x3A6A18), o * 0.6);
      break;
    }
    case 16: Balls(cr, w, h, Hex(0xF07A20), 7, w * 0.09, o, rnd); break;  // roe
    case 17: Balls(cr, w, h, Hex(0x7AB83A), 5, w * 0.11, o, rnd); break;  // peas
    case 18: {                                                               // bark-beetle larva
      cairo_new_path(cr);
      // Angles grow clockwise on the screen, so the arc starts at the lower right, passes the
      // bottom and the left side and ends at the very top. That end is at 0.5 h - 0.22 w, which is
      // 0.28 h on a square icon, where the head is placed.
      cairo_arc(cr, w * 0.5, h * 0.5, w * 0.22, M_PI * 0.1, M_PI * 1.5);
      SetColor(cr, Darker(Hex(0xF4ECD8), 0.5));
      cairo_set_line_width(cr, w * 0.16 + 2 * o);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke_preserve(cr);
      SetColor(cr, Hex(0xF4ECD8));
      cairo_set_line_width(cr, w * 0.16);
      cairo_stroke(cr);
      Circle(cr, w * 0.5, h * 0.28, w * 0.07);
      FillFlat(cr, Hex(0xB0702A), o);
      break;
    }
    case 19: Insect(cr, w, h, Hex(0xC8A060), Hex(0xE0E8F0), true, o); break;   // mayfly
    case 20: Insect(cr, w, h, Hex(0x3A3A3A), Hex(0xD8E4EC), false, o); break;  // fly
    case 21:                                                                    // bloodworm
      for (int i = 0; i < 5; ++i) Worm(cr, w * 0.2, h * (0.3 + i * 0.1), w * 0.6, h * 0.025, i * 1.3, Hex(0xC02028), o * 0.6);
      break;
    case 22: creature(Plan::Shrimp, 0.35, 0xD8906A, 0xF0C0A0, 0xF8E0D0, 0xE8A080, assets::kStripes, 0xC07050); break;
    case 23: {  // mussel
      // Shell and flesh share centre and tilt, so the smaller ellipse leaves a dark rim of shell
      // all round. A change of the angle has to be made in both.
      Ellipse(cr, w * 0.5, h * 0.5, w * 0.34, h * 0.2, -0.4);
      FillShaded(cr, Hex(0x2A3450), h * 0.3, h * 0.7, o);
      Ellipse(cr, w * 0.5, h * 0.5, w * 0.24, h * 0.11, -0.4);
      FillShaded(cr, Hex(0xE89A70), h * 0.38, h * 0.62, o * 0.6);
      Gleam(cr, w * 0.2, h * 0.3, w * 0.5, h * 0.3, 0.3);
      break;
    }
    case 24:  // squid rings
      for (int i = 0; i < 3; ++i) {
        const double x = w * (0.32 + 0.18 * i), y = h * (0.42 + 0.1 * (i % 2));
        // Both circles go into one path, and the even-odd rule leaves the inner one empty, so
        // rings that overlap show through each other's holes. The rule is part of cairo's state
        // and would affect later fills, so it is set back to winding at once.
        Circle(cr, x, y, w * 0.14);
        Circle(cr, x, y, w * 0.08);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        FillShaded(cr, Hex(0xF4ECE4), y - w * 0.14, y + w * 0.14, o);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
      }
      break;
    case 25: {  // a piece of fish
      cairo_new_path(cr);
      Polygon(cr, w, h, {{0.2, 0.35}, {0.8, 0.3}, {0.75, 0.7}, {0.25, 0.72}});
      FillShaded(cr, Hex(0xE8A08A), h * 0.3, h * 0.72, o);
      cairo_new_path(cr);
      // The skin is a strip along the top of the piece. It repeats the two upper corners of the
      // flesh polygon exactly, so the edges coincide; moving one shape means moving the other.
      Polygon(cr, w, h, {{0.2, 0.35}, {0.8, 0.3}, {0.79, 0.42}, {0.21, 0.46}});
      FillShaded(cr, Hex(0xC8D0D8), h * 0.3, h * 0.46, o * 0.8);
      break;
    }
    case 26:  // dough
      Circle(cr, w * 0.5, h * 0.52, w * 0.27);
      FillShaded(cr, Hex(0xEAD6A8), h * 0.25, h * 0.8, o);
      Gleam(cr, w * 0.23, h * 0.25, w * 0.54, h * 0.55, 0.4);
      break;
    case 27: creature(Plan::Carp, 0.32, 0x3A4A5A, 0xD8DCE0, 0xF4F4F4, 0xD84A30, assets::kScales, 0xB0B8C0); break;
    case 28: creature(Plan::Crab, 0.65, 0xB04A2A, 0xD86A40, 0xF0C0A0, 0xC05030); break;
    case 29: creature(Plan::Crayfish, 0.35, 0x4A3A24, 0x7A6040, 0xB09A70, 0x5A4A30); break;
    default: break;
  }
}

// Draws a filled sack for ids 1 to 5, which index both colour tables directly. The sack, its neck,
// the tie, the band and the round mark are stacked in that order, and crumbs are scattered below
// it at the end.
void DrawGroundbait(cairo_t* cr, int w, int h, int id) {
  const double o = OutlineWidth(w, h);
  // Bags in their flavour's colour: plain, caramel, anise, garlic, bloodworm.
  static constexpr std::uint32_t kBags[] = {0x8A6A40, 0xD08A2A, 0x6A8A3A, 0xE8E0C8, 0xB02A30};
  static constexpr std::uint32_t kBands[] = {0xE8D8B0, 0x6A3A10, 0xE8E8C8, 0x7A8A3A, 0xF0E0D0};
  const Rgb bag = Hex(kBags[id - 1]);
  cairo_new_path(cr);
  // The sides bulge outwards from the mouth to the base and mirror each other about 0.5 w. The
  // mouth, from 0.3 w to 0.7 w at 0.24 h, is where the neck polygon starts, and the tie is painted
  // over that seam.
  cairo_move_to(cr, w * 0.3, h * 0.24);
  cairo_curve_to(cr, w * 0.22, h * 0.4, w * 0.16, h * 0.7, w * 0.2, h * 0.86);
  cairo_line_to(cr, w * 0.8, h * 0.86);
  cairo_curve_to(cr, w * 0.84, h * 0.7, w * 0.78, h * 0.4, w * 0.7, h * 0.24);
  cairo_close_path(cr);
  FillShaded(cr, bag, h * 0.24, h * 0.86, o);
  // The gathered neck and its tie.
  cairo_new_path(cr);
  Polygon(cr, w, h, {{0.3, 0.24}, {0.36, 0.08}, {0.5, 0.14}, {0.64, 0.08}, {0.7, 0.24}});
  FillShaded(cr, Lighter(bag, 0.1), h * 0.08, h * 0.24, o);
  RoundedRect(cr, w * 0.28, h * 0.21, w * 0.44, h * 0.06, h * 0.03);
  FillFlat(cr, Hex(pal::kWoodDark), o * 0.6);
  // A band with the flavour's mark.
  cairo_rectangle(cr, w * 0.21, h * 0.48, w * 0.58, h * 0.2);
  FillFlat(cr, Hex(kBands[id - 1]), o * 0.6);
  Circle(cr, w * 0.5, h * 0.58, h * 0.07);
  // The mark has the bag's own colour, so against the contrasting band it looks like a window to
  // the sack behind.
  FillShaded(cr, bag, h * 0.51, h * 0.65, o * 0.6);
  Gleam(cr, w * 0.2, h * 0.2, w * 0.5, h * 0.5, 0.3);
  Rand rnd(static_cast<std::uint64_t>(id) * 7);
  // The crumbs stay between 0.88 h and 0.95 h, just under the sack's lower edge at 0.86 h. Like
  // the baits, they are seeded by the id alone.
  for (int i = 0; i < 14; ++i) {
    Circle(cr, rnd.Range(w * 0.2, w * 0.8), rnd.Range(h * 0.88, h * 0.95), w * rnd.Range(0.01, 0.02));
    FillFlat(cr, Darker(bag, 0.1), 0);
  }
}

// Draws a chair whose features add up with the id: 1 is a bare stool, 2 has a backrest, 3 gains
// armrests, 4 a padded back and 5 gold fittings. Ids outside 1 to 5 have no seat colour. The legs
// come first so that the seat covers their upper ends.
void DrawChair(cairo_t* cr, int w, int h, int id) {
  const double o = OutlineWidth(w, h);
  static constexpr std::uint32_t kSeats[] = {0x4A7A3A, 0x3A6A8A, 0x6A5A3A, 0x2A4A2A, 0x8A2A2A};
  const Rgb seat = Hex(kSeats[id - 1]);
  const Rgb frame = id == 5 ? Hex(pal::kGold) : Hex(pal::kMetalDark);
  // The frame gets sturdier with the id, from 1.8 outline widths for the stool to 2.6 for id 5.
  const double legW = o * (1.6 + 0.2 * id);
  // Crossed legs.
  Line(cr, w * 0.25, h * 0.9, w * 0.7, h * 0.58, frame, legW);
  Line(cr, w * 0.75, h * 0.9, w * 0.3, h * 0.58, frame, legW);
  if (id == 1) {  // a stool: the seat only
    RoundedRect(cr, w * 0.22, h * 0.5, w * 0.56, h * 0.1, h * 0.04);
    FillShaded(cr, seat, h * 0.5, h * 0.6, o);
    return;
  }
  // Backrest, higher and padded on the better chairs.
  const double top = h * (0.28 - 0.04 * id);
  // The posts lean outwards a little and start at 0.6 h, behind the seat that is painted later.
  // Their top is at 0.2 h for id 2 and rises to 0.08 h for id 5.
  Line(cr, w * 0.3, h * 0.6, w * 0.26, top, frame, legW);
  Line(cr, w * 0.7, h * 0.6, w * 0.74, top, frame, legW);
  // The height works out as 0.54 h - top, so the lower edge is at 0.54 h for every chair and only
  // the top moves. The seat begins at 0.52 h and is painted afterwards, which hides that edge.
  RoundedRect(cr, w * 0.25, top, w * 0.5, h * 0.62 - top - h * 0.08, w * (id >= 4 ? 0.08 : 0.03));
  FillShaded(cr, seat, top, h * 0.55, o);
  if (id >= 4) {
    // Two seams at one third and two thirds of the backrest. They use the same height of 0.54 h -
    // top, so they stay evenly spaced on both padded chairs.
    for (int i = 1; i < 3; ++i) Line(cr, w * 0.27, top + (h * 0.54 - top) * i / 3, w * 0.73, top + (h * 0.54 - top) * i / 3, Darker(seat, 0.3), o * 0.6);
  }
  RoundedRect(cr, w * 0.2, h * 0.52, w * 0.6, h * 0.12, h * 0.05);
  FillShaded(cr, Lighter(seat, 0.1), h * 0.52, h * 0.64, o);
  if (id >= 3) {  // armrests
    // These are the left edges of armrests 0.1 w wide. They cover 0.14 to 0.24 and 0.76 to 0.86,
    // which mirrors them about the middle. The support under each is centred by the extra 0.05.
    for (double x : {0.14, 0.76}) {
      RoundedRect(cr, w * x, h * 0.42, w * 0.1, h * 0.05, h * 0.02);
      FillShaded(cr, id == 5 ? Hex(pal::kGold) : Hex(pal::kWood), h * 0.42, h * 0.47, o * 0.8);
      Line(cr, w * (x + 0.05), h * 0.47, w * (x + 0.05), h * 0.56, frame, legW * 0.7);
    }
  }
  Gleam(cr, w * 0.2, top, w * 0.6, h * 0.5, 0.2);
}

// Draws a keepnet lying on its side, for ids 1 to 3. A faint fill and a clipped mesh make the
// netting, and the rings are then painted over both, outside the clip.
void DrawBasket(cairo_t* cr, int w, int h, int id) {
  // Keepnets A, B, C: a mesh tube on rings, longer with each.
  const double o = OutlineWidth(w, h);
  static constexpr std::uint32_t kNets[] = {0x4A8A3A, 0x2A6A9A, 0x3A3A3A};
  const Rgb net = Hex(kNets[id - 1]);
  // Four, five or six rings. The ends at x0 and x1 are the same for each id; what grows besides
  // the number of rings is the radius of the wide end, from 0.23 h to 0.29 h.
  const int rings = 3 + id;
  const double x0 = w * 0.12, x1 = w * 0.88;
  const double r0 = h * (0.2 + 0.03 * id), r1 = h * 0.12;
  const double cy = h * 0.52;
  // The tube's outline, filled faintly first, then the clip of its mesh.
  const auto tube = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, cy - r0);
    cairo_line_to(cr, x1, cy - r1);
    cairo_line_to(cr, x1, cy + r1);
    cairo_line_to(cr, x0, cy + r0);
    cairo_close_path(cr);
  };
  // The lambda only lays the path and paints nothing. It is called twice because the fill uses the
  // path up before the clip needs it.
  tube();
  FillFlat(cr, net, 0, 0.35);
  cairo_save(cr);
  tube();
  cairo_clip(cr);
  SetColor(cr, Darker(net, 0.2), 0.8);
  cairo_set_line_width(cr, o * 0.45);
  // Two sets of lines at 45 degrees, each going h sideways over the height h. Starting at -w and
  // running to 2 w lets both directions cover the whole width, and the clip drops the rest. They
  // are all stroked as one path, so the 80% colour does not build up where lines cross.
  for (double d = -w; d < w * 2; d += w * 0.05) {
    cairo_move_to(cr, d, 0);
    cairo_line_to(cr, d + h, h);
    cairo_move_to(cr, d, h);
    cairo_line_to(cr, d + h, 0);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  for (int i = 0; i < rings; ++i) {
    // The same t sets place and radius, so the rings follow the straight edges of the tube
    // exactly. With at least four rings the divisor cannot be zero.
    const double t = double(i) / (rings - 1);
    const double x = x0 + (x1 - x0) * t, r = r0 + (r1 - r0) * t;
    // The ring is squeezed to 0.3 of its height, which shows it nearly from the side. A wide dark
    // stroke and a narrower metal one over it give the wire an edge; the first has to preserve the
    // path for the second.
    Ellipse(cr, x, cy, r * 0.3, r);
    SetColor(cr, Darker(net, 0.5));
    cairo_set_line_width(cr, o * 1.4);
    cairo_stroke_preserve(cr);
    SetColor(cr, Hex(pal::kMetal));
    cairo_set_line_width(cr, o * 0.7);
    cairo_stroke(cr);
  }
  // A letter-free badge of its grade: one, two or three dots.
  for (int i = 0; i < id; ++i) {
    // The row of dots is centred on its anchor: for id 3 the steps are -1, 0 and 1, for id 2 they
    // are -0.5 and 0.5. Dividing by 2.0 matters, as integer division would shift the pair to one
    // side. The anchor rises with r0 and so stays above the wide end.
    Circle(cr, x0 + (i - (id - 1) / 2.0) * w * 0.06 + w * 0.02, cy - r0 - h * 0.08, w * 0.025);
    FillFlat(cr, Hex(pal::kGold), o * 0.5);
  }
}

// Draws either kind of wheel. With spokes, a light disc of 0.85 r leaves a thin tyre and eight
// spokes run to its edge; without, a metal disc of half the radius leaves a thick tyre round a
// hub.
void Wheel(cairo_t* cr, double x, double y, double r, double o, bool spokes) {
  Circle(cr, x, y, r);
  FillFlat(cr, Hex(0x2A2A2A), o);
  Circle(cr, x, y, r * (spokes ? 0.85 : 0.5));
  FillFlat(cr, spokes ? Hex(0xF0F0F0) : Hex(pal::kMetal), o * 0.5);
  if (spokes) {
    for (int i = 0; i < 8; ++i) {
      const double a = i * M_PI / 4;
      Line(cr, x, y, x + std::cos(a) * r * 0.85, y + std::sin(a) * r * 0.85, Hex(pal::kMetalDark), o * 0.4);
    }
  }
}

// Draws a vehicle by id; any id other than 1, 2 or 3 gives the jet. The road vehicles are seen
// from the side in icon coordinates, the jet in a rotated frame of its own.
void DrawTransport(cairo_t* cr, int w, int h, int id) {
  const double o = OutlineWidth(w, h);
  switch (id) {
    case 1: {  // bicycle
      const double r = w * 0.17, y = h * 0.66;
      Wheel(cr, w * 0.25, y, r, o, true);
      Wheel(cr, w * 0.75, y, r, o, true);
      const Rgb frame = Hex(0xD8452E);
      // The tubes go from the rear hub round two triangles to the steering head, sharing corners
      // such as (0.45 w, y) and (0.38 w, 0.42 h). Moving a joint means changing every line that
      // ends on it. They are painted after the wheels, so they cross in front of the spokes.
      Line(cr, w * 0.25, y, w * 0.45, y, frame, o * 1.6);
      Line(cr, w * 0.45, y, w * 0.38, h * 0.42, frame, o * 1.6);
      Line(cr, w * 0.25, y, w * 0.38, h * 0.42, frame, o * 1.6);
      Line(cr, w * 0.38, h * 0.42, w * 0.66, h * 0.42, frame, o * 1.6);
      Line(cr, w * 0.45, y, w * 0.66, h * 0.42, frame, o * 1.6);
      Line(cr, w * 0.75, y, w * 0.64, h * 0.34, frame, o * 1.6);
      Line(cr, w * 0.6, h * 0.34, w * 0.7, h * 0.32, Hex(pal::kInk), o * 1.4);
      RoundedRect(cr, w * 0.32, h * 0.36, w * 0.12, h * 0.04, h * 0.02);
      FillFlat(cr, Hex(pal::kInk), 0);
      break;
    }
    case 2: {  // car
      RoundedRect(cr, w * 0.08, h * 0.46, w * 0.84, h * 0.2, h * 0.06);
      FillShaded(cr, Hex(0x2E7FC8), h * 0.46, h * 0.66, o);
      cairo_new_path(cr);
      // The cabin reaches down to 0.47 h, a little below the top of the body at 0.46 h, so no gap
      // opens between them. The window inside it is then split by a pillar in the body colour.
      Polygon(cr, w, h, {{0.24, 0.47}, {0.34, 0.32}, {0.66, 0.32}, {0.78, 0.47}});
      FillShaded(cr, Hex(0x2E7FC8), h * 0.32, h * 0.47, o);
      cairo_new_path(cr);
      Polygon(cr, w, h, {{0.3, 0.46}, {0.37, 0.36}, {0.63, 0.36}, {0.72, 0.46}});
      FillFlat(cr, Hex(0xBFE4F4), o * 0.5);
      Line(cr, w * 0.5, h * 0.36, w * 0.5, h * 0.46, Hex(0x2E7FC8), o);
      // The wheels come after the body and are centred on its lower edge at 0.66 h, so half of
      // each covers the bodywork and no wheel arch has to be drawn.
      Wheel(cr, w * 0.27, h * 0.66, w * 0.09, o, false);
      Wheel(cr, w * 0.73, h * 0.66, w * 0.09, o, false);
      Circle(cr, w * 0.89, h * 0.52, w * 0.025);
      FillFlat(cr, Hex(0xF8E890), o * 0.4);
      break;
    }
    case 3: {  // camper: a minibus with a fridge and a bed
      RoundedRect(cr, w * 0.06, h * 0.28, w * 0.88, h * 0.38, h * 0.07);
      FillShaded(cr, Hex(0xF0EAD8), h * 0.28, h * 0.66, o);
      cairo_rectangle(cr, w * 0.06, h * 0.5, w * 0.88, h * 0.05);
      FillFlat(cr, Hex(0x3A9A6A), 0);
      // The side windows start at 0.12, 0.30 and 0.48 w and the last one ends at 0.62 w, which
      // leaves room for the slanted front window from 0.70 w.
      for (int i = 0; i < 3; ++i) {
        RoundedRect(cr, w * (0.12 + i * 0.18), h * 0.34, w * 0.14, h * 0.12, h * 0.02);
        FillFlat(cr, Hex(0xBFE4F4), o * 0.5);
      }
      cairo_new_path(cr);
      Polygon(cr, w, h, {{0.7, 0.34}, {0.84, 0.34}, {0.9, 0.46}, {0.7, 0.46}});
      FillFlat(cr, Hex(0xBFE4F4), o * 0.5);
      Wheel(cr, w * 0.25, h * 0.66, w * 0.085, o, false);
      Wheel(cr, w * 0.75, h * 0.66, w * 0.085, o, false);
      break;
    }
    default: {  // a private jet
      cairo_save(cr);
      // The jet is built around the origin with its nose towards positive x. The negative angle of
      // about 20 degrees lifts the nose, and the restore at the end of the case undoes both steps.
      cairo_translate(cr, w * 0.5, h * 0.5);
      cairo_rotate(cr, -0.35);
      const Rgb hull = Hex(0xF2F4F6);
      cairo_new_path(cr);  // wings
      // Both wings are a single outline that passes through the centre line and sweeps to 0.34 h
      // on either side. The hull is painted over its middle and makes it look like two separate
      // wings.
      cairo_move_to(cr, -w * 0.05, 0);
      cairo_line_to(cr, w * 0.12, -h * 0.34);
      cairo_line_to(cr, w * 0.2, -h * 0.34);
      cairo_line_to(cr, w * 0.12, 0);
      cairo_line_to(cr, w * 0.2, h * 0.34);
      cairo_line_to(cr, w * 0.12, h * 0.34);
      cairo_close_path(cr);
      FillShaded(cr, Hex(0xC8CED6), -h * 0.34, h * 0.34, o);
      Ellipse(cr, 0, 0, w * 0.42, h * 0.07);
      FillShaded(cr, hull, -h * 0.07, h * 0.07, o);
      cairo_new_path(cr);  // tail fin
      cairo_move_to(cr, -w * 0.3, 0);
      cairo_line_to(cr, -w * 0.42, -h * 0.18);
      cairo_line_to(cr, -w * 0.36, -h * 0.18);
      cairo_line_to(cr, -w * 0.22, 0);
      cairo_close_path(cr);
      FillShaded(cr, Hex(0x2E7FC8), -h * 0.18, 0, o);
      for (int i = 0; i < 5; ++i) {
        Circle(cr, -w * 0.1 + i * w * 0.07, -h * 0.015, w * 0.014);
        FillFlat(cr, Hex(0x2E5A80), 0);
      }
      cairo_restore(cr);
      break;
    }
  }
}

// Draws the soup bowl that five of the single pictures share; they differ only in the soup colour,
// which also returns as a stripe on the bowl.
void Bowl(cairo_t* cr, int w, int h, Rgb soup, double o) {
  // Steam first, then the bowl with its soup.
  for (int i = 0; i < 3; ++i) {
    cairo_new_path(cr);
    const double x = w * (0.36 + i * 0.14);
    cairo_move_to(cr, x, h * 0.42);
    // The two control points lie on opposite sides of x, which bends each wisp into an S.
    cairo_curve_to(cr, x - w * 0.05, h * 0.34, x + w * 0.05, h * 0.26, x, h * 0.16);
    SetColor(cr, Hex(0xFFFFFF), 0.8);
    cairo_set_line_width(cr, o * 1.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  Ellipse(cr, w * 0.5, h * 0.5, w * 0.36, h * 0.08);
  // The whole ellipse of soup is painted, and the bowl then covers its front edge: the bowl's
  // upper rim sags to about 0.575 h in the middle, while the ellipse reaches 0.58 h. If the rim
  // sagged further, the soup's lower outline would show.
  FillShaded(cr, soup, h * 0.42, h * 0.58, o);
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.14, h * 0.5);
  cairo_curve_to(cr, w * 0.16, h * 0.78, w * 0.84, h * 0.78, w * 0.86, h * 0.5);
  cairo_curve_to(cr, w * 0.7, h * 0.6, w * 0.3, h * 0.6, w * 0.14, h * 0.5);
  cairo_close_path(cr);
  FillShaded(cr, Hex(0xF4EFE6), h * 0.5, h * 0.78, o);
  cairo_rectangle(cr, w * 0.2, h * 0.6, w * 0.6, h * 0.03);
  FillFlat(cr, soup, 0, 0.8);
  RoundedRect(cr, w * 0.38, h * 0.76, w * 0.24, h * 0.05, h * 0.02);
  FillShaded(cr, Hex(0xE0D8CC), h * 0.76, h * 0.81, o * 0.8);
}

// Draws the pictures that are not part of a graded table. The number starts at 0 here, unlike the
// other item ids, and anything without a case of its own becomes the travel tickets.
void DrawSingle(cairo_t* cr, int w, int h, int which) {
  const double o = OutlineWidth(w, h);
  switch (which) {
    case 0:  // coins
      // The stack is built from the lowest coin at 0.7 h up to the top one at 0.38 h, so each coin
      // covers the back of the one below. The large coin facing the viewer goes on last.
      for (int i = 0; i < 5; ++i) {
        const double y = h * (0.7 - i * 0.08);
        Ellipse(cr, w * 0.42, y, w * 0.24, h * 0.07);
        FillShaded(cr, Hex(pal::kGold), y - h * 0.07, y + h * 0.07, o);
      }
      Circle(cr, w * 0.66, h * 0.5, w * 0.2);
      FillShaded(cr, Hex(pal::kGold), h * 0.3, h * 0.7, o);
      Circle(cr, w * 0.66, h * 0.5, w * 0.13);
      SetColor(cr, Darker(Hex(pal::kGold), 0.3));
      cairo_set_line_width(cr, o);
      cairo_stroke(cr);
      Gleam(cr, w * 0.46, h * 0.3, w * 0.4, h * 0.4, 0.45);
      break;
    case 1: {  // a feeder cage filled with groundbait
      RoundedRect(cr, w * 0.3, h * 0.24, w * 0.4, h * 0.52, w * 0.08);
      FillShaded(cr, Hex(0x8A6A40), h * 0.24, h * 0.76, 0);
      // The same rounded shape is laid three times: for the fill, for this clip and for the
      // outline. The clip cuts off the grid lines, which run slightly past the lower and right
      // edges. The outline waits for the restore, because the clip would remove the outer half of
      // its stroke.
      cairo_save(cr);
      RoundedRect(cr, w * 0.3, h * 0.24, w * 0.4, h * 0.52, w * 0.08);
      cairo_clip(cr);
      SetColor(cr, Hex(pal::kMetalDark));
      cairo_set_line_width(cr, o * 0.8);
      for (double y = h * 0.24; y < h * 0.78; y += h * 0.07) {
        cairo_move_to(cr, w * 0.3, y);
        cairo_line_to(cr, w * 0.7, y);
      }
      for (double x = w * 0.3; x < w * 0.72; x += w * 0.08) {
        cairo_move_to(cr, x, h * 0.24);
        cairo_line_to(cr, x, h * 0.78);
      }
      cairo_stroke(cr);
      cairo_restore(cr);
      RoundedRect(cr, w * 0.3, h * 0.24, w * 0.4, h * 0.52, w * 0.08);
      SetColor(cr, Hex(pal::kMetalDark));
      cairo_set_line_width(cr, o * 1.3);
      cairo_stroke(cr);
      RoundedRect(cr, w * 0.28, h * 0.7, w * 0.44, h * 0.08, h * 0.03);
      FillShaded(cr, Hex(0x4A4A4A), h * 0.7, h * 0.78, o);
      Line(cr, w * 0.5, h * 0.24, w * 0.5, h * 0.1, Hex(pal::kMetalDark), o);
      Circle(cr, w * 0.5, h * 0.08, w * 0.03);
      SetColor(cr, Hex(pal::kMetalDark));
      cairo_stroke(cr);
      break;
    }
    case 2: {  // depth meter: a sonar with its screen
      RoundedRect(cr, w * 0.2, h * 0.18, w * 0.6, h * 0.6, w * 0.08);
      FillShaded(cr, Hex(0x2A3440), h * 0.18, h * 0.78, o);
      RoundedRect(cr, w * 0.27, h * 0.25, w * 0.46, h * 0.36, w * 0.03);
      FillFlat(cr, Hex(0x7ACCE8), o * 0.6);
      cairo_new_path(cr);
      cairo_move_to(cr, w * 0.27, h * 0.5);
      // Eleven points make the wavy bottom: 10 steps of 0.046 w lead exactly from the screen's
      // left edge at 0.27 w to its right edge at 0.73 w. The two lines after it close the area
      // along the screen's lower edge at 0.61 h.
      for (int i = 0; i <= 10; ++i) cairo_line_to(cr, w * (0.27 + 0.046 * i), h * (0.5 + 0.04 * std::sin(i * 1.3)));
      cairo_line_to(cr, w * 0.73, h * 0.61);
      cairo_line_to(cr, w * 0.27, h * 0.61);
      cairo_close_path(cr);
      FillFlat(cr, Hex(0xC89A40), 0);
      Ellipse(cr, w * 0.42, h * 0.36, w * 0.04, h * 0.02);
      FillFlat(cr, Hex(0xE84A2A), 0);
      for (int i = 0; i < 3; ++i) {
        Circle(cr, w * (0.36 + i * 0.14), h * 0.69, w * 0.035);
        FillShaded(cr, Hex(0x5A6A7A), h * 0.65, h * 0.73, o * 0.6);
      }
      Line(cr, w * 0.5, h * 0.78, w * 0.5, h * 0.9, Hex(pal::kInk), o * 1.2);
      break;
    }
    case 3: {  // climate unit: a box with a fan
      RoundedRect(cr, w * 0.16, h * 0.24, w * 0.68, h * 0.52, w * 0.06);
      FillShaded(cr, Hex(0xE8ECF0), h * 0.24, h * 0.76, o);
      Circle(cr, w * 0.4, h * 0.5, w * 0.17);
      FillShaded(cr, Hex(0x5A6A7A), h * 0.33, h * 0.67, o);
      for (int i = 0; i < 4; ++i) {
        // The blades sit a quarter turn apart. Both offsets use w, so they stay on a true circle
        // like the housing, and the extra 0.6 radians turns each blade out of the radial direction
        // so that the fan seems to spin.
        Ellipse(cr, w * 0.4 + std::cos(i * M_PI / 2) * w * 0.08, h * 0.5 + std::sin(i * M_PI / 2) * w * 0.08, w * 0.07,
                w * 0.035, i * M_PI / 2 + 0.6);
        FillFlat(cr, Hex(0xD8DEE4), o * 0.4);
      }
      RoundedRect(cr, w * 0.64, h * 0.34, w * 0.12, h * 0.1, w * 0.02);
      FillFlat(cr, Hex(0x3AB0E0), o * 0.5);
      RoundedRect(cr, w * 0.64, h * 0.52, w * 0.12, h * 0.1, w * 0.02);
      FillFlat(cr, Hex(0xE86A3A), o * 0.5);
      break;
    }
    case 4: Bowl(cr, w, h, Hex(0xD8452E), o); break;  // power soup
    case 5: Bowl(cr, w, h, Hex(0x3A8AD8), o); break;  // experience soup
    case 6: Bowl(cr, w, h, Hex(0x4AB040), o); break;  // luck soup
    case 7: Bowl(cr, w, h, Hex(0xF0A020), o); break;  // vigour soup
    case 8: Bowl(cr, w, h, Hex(0x9A4AC8), o); break;  // accuracy soup
    case 9: {                                          // repair kit
      RoundedRect(cr, w * 0.14, h * 0.36, w * 0.72, h * 0.42, w * 0.05);
      FillShaded(cr, Hex(0xD8452E), h * 0.36, h * 0.78, o);
      cairo_new_path(cr);
      // The handle is left as an open path and only stroked. Both ends stand on the lid's edge at
      // 0.36 h.
      cairo_move_to(cr, w * 0.36, h * 0.36);
      cairo_line_to(cr, w * 0.38, h * 0.24);
      cairo_line_to(cr, w * 0.62, h * 0.24);
      cairo_line_to(cr, w * 0.64, h * 0.36);
      SetColor(cr, Hex(pal::kInk));
      cairo_set_line_width(cr, o * 1.6);
      cairo_stroke(cr);
      cairo_rectangle(cr, w * 0.14, h * 0.5, w * 0.72, h * 0.04);
      FillFlat(cr, Darker(Hex(0xD8452E), 0.35), 0);
      RoundedRect(cr, w * 0.45, h * 0.47, w * 0.1, h * 0.1, w * 0.02);
      FillFlat(cr, Hex(pal::kMetal), o * 0.6);
      Line(cr, w * 0.6, h * 0.2, w * 0.86, h * 0.5, Hex(pal::kMetalDark), o * 2.2);  // a wrench over it
      Circle(cr, w * 0.6, h * 0.2, w * 0.05);
      FillFlat(cr, Hex(pal::kMetal), o);
      break;
    }
    default: {  // travel tickets
      for (int i = 0; i < 2; ++i) {
        // Each ticket gets its own save and restore; otherwise the second would be turned and
        // moved on top of the first one's transform. The tilts are -0.25 and 0.05 radians, and the
        // gold ticket lies over the blue one.
        cairo_save(cr);
        cairo_translate(cr, w * 0.5, h * 0.5);
        cairo_rotate(cr, -0.25 + i * 0.3);
        RoundedRect(cr, -w * 0.34, -h * 0.16, w * 0.68, h * 0.32, w * 0.03);
        FillShaded(cr, i == 0 ? Hex(0x6ABED8) : Hex(pal::kGold), -h * 0.16, h * 0.16, o);
        // Five dots from -0.12 h to 0.12 h form the tear line, which separates a stub at the right
        // end of the ticket.
        for (int k = 0; k < 5; ++k) {
          Circle(cr, w * 0.16, -h * 0.12 + k * h * 0.06, w * 0.012);
          FillFlat(cr, Darker(Hex(pal::kGold), 0.5), 0);
        }
        RoundedRect(cr, -w * 0.26, -h * 0.06, w * 0.3, h * 0.04, h * 0.02);
        FillFlat(cr, Hex(pal::kCream), 0);
        RoundedRect(cr, -w * 0.26, h * 0.03, w * 0.2, h * 0.04, h * 0.02);
        FillFlat(cr, Hex(pal::kCream), 0);
        cairo_restore(cr);
      }
      break;
    }
  }
}

}  // namespace

// The entry point for this kind of picture: it picks the drawing function by recipe and passes on
// size and id. Any recipe not listed goes to DrawSingle. The ids for the listed recipes must start
// at 1 and fit the tables in the functions, which do not check them.
void DrawItem(cairo_t* cr, const assets::Picture& p) {
  switch (p.recipe) {
    case Recipe::Rod: return DrawRod(cr, p.width, p.height, p.id);
    case Recipe::Reel: return DrawReel(cr, p.width, p.height, p.id);
    case Recipe::Lure: return DrawLure(cr, p.width, p.height, p.id);
    case Recipe::Bait: return DrawBait(cr, p.width, p.height, p.id);
    case Recipe::Groundbait: return DrawGroundbait(cr, p.width, p.height, p.id);
    case Recipe::Chair: return DrawChair(cr, p.width, p.height, p.id);
    case Recipe::Basket: return DrawBasket(cr, p.width, p.height, p.id);
    case Recipe::Transport: return DrawTransport(cr, p.width, p.height, p.id);
    default: return DrawSingle(cr, p.width, p.height, p.id);
  }
}

}  // namespace gen
