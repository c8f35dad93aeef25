// Catches, seen from the side with the head to the left (flatfish and rays
// from above). A body plan gives the outline, the fins and the tail; the art
// row gives the colours, markings and the features of the species.

#include <array>
#include <functional>
#include <vector>

#include "Generator.h"
#include "Style.h"

namespace gen {

namespace {

using assets::FishLook;
using assets::Plan;

// The tail outlines that TailPath can draw. A shape with None gets no tail at all, because
// DrawSideFish skips the call, and the fitting there then leaves the tail out of the height above
// the body.
enum class Tail { Forked, Round, Square, Lunate, Heterocercal, None };

// The proportions of one side-view fish, free of any picture size. Positions run along the body
// from 0 to 1 and heights are shares of the body height, so Body can turn them into coordinates at
// any scale. The defaults serve a plan without a case in ShapeOf, and a case names just the values
// it changes.
struct Shape {
  double peak = 0.35;      // where the body is highest, 0 snout .. 1 tail base
  double noseExp = 0.7;    // 0.4 blunt .. 1.3 pointed
  double peduncle = 0.22;  // tail-base height over body height
  double topShare = 0.52;  // how much of the height is above the centre line
  Tail tail = Tail::Forked;
  double tailLength = 0.24;  // over body length
  double tailSpread = 0.55;  // tail half-height over body height
  // The span is given in body positions and the height is measured up from the back, not from the
  // centre line; the fitting in DrawSideFish relies on that.
  double dorsalFrom = 0.35, dorsalTo = 0.62, dorsalHeight = 0.35;
  bool spinyDorsal = false;  // a first, spiny dorsal before the soft one
  double analFrom = 0.66, analTo = 0.82, analHeight = 0.22;
  bool pelvic = true;
  double eyeAt = 0.1;
};

// Builds the proportions in two passes: the plan's case first, then the species' extras. The order
// matters, because an extra has to win over its plan.
Shape ShapeOf(const FishLook& f) {
  Shape s;
  switch (f.plan) {
    case Plan::Carp:
      s.peak = 0.38, s.noseExp = 0.65, s.dorsalFrom = 0.32, s.dorsalTo = 0.62, s.dorsalHeight = 0.3;
      break;
    case Plan::Bream:
      s.peak = 0.4, s.noseExp = 0.8, s.peduncle = 0.14, s.topShare = 0.55, s.dorsalFrom = 0.42, s.dorsalTo = 0.58,
      s.dorsalHeight = 0.28, s.analFrom = 0.55, s.analTo = 0.9, s.analHeight = 0.14, s.tailSpread = 0.45;
      break;
    case Plan::Perch:
      s.peak = 0.33, s.noseExp = 0.8, s.topShare = 0.56, s.spinyDorsal = true, s.dorsalFrom = 0.22,
      s.dorsalTo = 0.72, s.dorsalHeight = 0.34, s.tail = Tail::Square;
      break;
    case Plan::Pike:
      s.peak = 0.55, s.noseExp = 1.25, s.peduncle = 0.35, s.topShare = 0.48, s.dorsalFrom = 0.72, s.dorsalTo = 0.88,
      s.dorsalHeight = 0.45, s.analFrom = 0.74, s.analTo = 0.88, s.analHeight = 0.38, s.eyeAt = 0.13,
      s.tailLength = 0.18;
      break;
    case Plan::Gar:
      s.peak = 0.6, s.noseExp = 1.3, s.peduncle = 0.45, s.topShare = 0.5, s.dorsalFrom = 0.8, s.dorsalTo = 0.9,
      s.dorsalHeight = 0.5, s.analFrom = 0.8, s.analTo = 0.9, s.analHeight = 0.45, s.eyeAt = 0.2,
      s.tail = Tail::Round, s.tailLength = 0.15;
      break;
    case Plan::Salmon:
      s.peak = 0.4, s.noseExp = 0.9, s.dorsalFrom = 0.38, s.dorsalTo = 0.52, s.dorsalHeight = 0.42,
      s.analFrom = 0.7, s.analTo = 0.82, s.tail = Tail::Square, s.tailSpread = 0.6;
      break;
    case Plan::Cod:
      s.peak = 0.32, s.noseExp = 0.75, s.peduncle = 0.18, s.dorsalFrom = 0.25, s.dorsalTo = 0.85, s.dorsalHeight = 0.3,
      s.analFrom = 0.45, s.analTo = 0.85, s.tail = Tail::Square;
      break;
    case Plan::Catfish:
      s.peak = 0.22, s.noseExp = 0.45, s.peduncle = 0.2, s.topShare = 0.5, s.dorsalFrom = 0.24, s.dorsalTo = 0.32,
      s.dorsalHeight = 0.4, s.analFrom = 0.45, s.analTo = 0.95, s.analHeight = 0.22, s.eyeAt = 0.08;
      break;
    case Plan::Sturgeon:
      s.peak = 0.3, s.noseExp = 1.2, s.peduncle = 0.25, s.topShare = 0.5, s.dorsalFrom = 0.76, s.dorsalTo = 0.86,
      s.dorsalHeight = 0.45, s.analFrom = 0.8, s.analTo = 0.88, s.tail = Tail::Heterocercal, s.eyeAt = 0.14,
      s.tailLength = 0.2;
      break;
    case Plan::Eel:
      s.peak = 0.3, s.noseExp = 0.85, s.peduncle = 0.0, s.topShare = 0.5, s.dorsalFrom = 0.3, s.dorsalTo = 1.0,
      s.dorsalHeight = 0.3, s.analFrom = 0.5, s.analTo = 1.0, s.analHeight = 0.28, s.tail = Tail::None,
      s.pelvic = false, s.eyeAt = 0.06;
      break;
    case Plan::Shark:
      s.peak = 0.32, s.noseExp = 1.1, s.peduncle = 0.16, s.topShare = 0.5, s.dorsalFrom = 0.32, s.dorsalTo = 0.48,
      s.dorsalHeight = 0.75, s.analFrom = 0.78, s.analTo = 0.84, s.tail = Tail::Heterocercal, s.tailLength = 0.3,
      s.tailSpread = 0.9, s.eyeAt = 0.1;
      break;
    case Plan::Billfish:
      s.peak = 0.3, s.noseExp = 1.1, s.peduncle = 0.1, s.dorsalFrom = 0.12, s.dorsalTo = 0.6, s.dorsalHeight = 0.6,
      s.analFrom = 0.62, s.analTo = 0.74, s.analHeight = 0.35, s.tail = Tail::Lunate, s.tailSpread = 1.1,
      s.tailLength = 0.24, s.eyeAt = 0.08;
      break;
    case Plan::Tuna:
      s.peak = 0.38, s.noseExp = 1.0, s.peduncle = 0.1, s.dorsalFrom = 0.3, s.dorsalTo = 0.5, s.dorsalHeight = 0.4,
      s.spinyDorsal = true, s.analFrom = 0.55, s.analTo = 0.66, s.analHeight = 0.3, s.tail = Tail::Lunate,
      s.tailSpread = 0.95;
      break;
    case Plan::Reef:
      s.peak = 0.4, s.noseExp = 0.9, s.peduncle = 0.2, s.topShare = 0.54, s.spinyDorsal = true, s.dorsalFrom = 0.2,
      s.dorsalTo = 0.82, s.dorsalHeight = 0.22, s.analFrom = 0.5, s.analTo = 0.82, s.analHeight = 0.18,
      s.tail = Tail::Square, s.tailSpread = 0.42;
      break;
    case Plan::Forage:
      s.peak = 0.38, s.noseExp = 0.85, s.peduncle = 0.2, s.dorsalFrom = 0.42, s.dorsalTo = 0.56, s.dorsalHeight = 0.32,
      s.analFrom = 0.66, s.analTo = 0.82, s.analHeight = 0.18;
      break;
    default:
      break;
  }
  if (f.extras & assets::kRoundTail) s.tail = Tail::Round;
  // The minimum only ever moves the fin's start forward: a carp's 0.32 becomes 0.3, while a perch
  // keeps its 0.22. The end is set to 0.92 in both cases.
  if (f.extras & assets::kLongDorsal) s.dorsalFrom = std::min(s.dorsalFrom, 0.3), s.dorsalTo = 0.92;
  // Only ever blunts the snout: a carp's 0.65 drops to 0.5, but a catfish stays at 0.45.
  if (f.extras & assets::kBluntHead) s.noseExp = std::min(s.noseExp, 0.5);
  // Comes after the long dorsal, so for a species with both flags the sail's span and height
  // replace that fin's.
  if (f.extras & assets::kSailDorsal) s.dorsalFrom = 0.24, s.dorsalTo = 0.62, s.dorsalHeight = 0.9;
  return s;
}

// The body in picture coordinates: snout at x0, tail base at x1, centre line yc.
struct Body {
  Shape s;
  // In picture units. h is the body's full height at its highest point, where Profile gives 1, and
  // yc is the line that topShare splits it around.
  double x0, x1, yc, h;
  double Len() const { return x1 - x0; }
  // Gives the share of the full height at position t as a rise up to the peak times a fall after
  // it; one of the two is 1 at any t, and both at the peak. The snout gives 0 and the tail base
  // gives the peduncle. With the default peduncle of 0.22, halfway between peak and tail base the
  // cosine is 0 and the result is 0.22 + 0.78 * 0.5 = 0.61.
  double Profile(double t) const {
    // Without the clamp a t below 0 would make the sine negative, and std::pow of a negative base
    // with a fractional exponent is not a number.
    t = std::clamp(t, 0.0, 1.0);
    // A larger exponent gives a thinner, more pointed front. Halfway to the peak the sine is
    // 0.707, which becomes about 0.80 with a carp's 0.65 but about 0.65 with a pike's 1.25.
    const double rise = t < s.peak ? std::pow(std::sin(M_PI / 2 * t / s.peak), s.noseExp) : 1.0;
    const double fall = t > s.peak ? s.peduncle + (1 - s.peduncle) * (0.5 + 0.5 * std::cos(M_PI * (t - s.peak) / (1 - s.peak)))
                                   : 1.0;
    return rise * fall;
  }
  // Not clamped, unlike Profile, so a t outside 0 to 1 lands in front of the snout or behind the
  // tail base.
  double X(double t) const { return x0 + Len() * t; }
  // y grows downwards, so the upper share is subtracted. For a topShare of 0.56 and h = 100 the
  // back peaks 56 above the centre line and the belly reaches 44 below it.
  double Top(double t) const { return yc - h * s.topShare * Profile(t); }
  double Bottom(double t) const { return yc + h * (1 - s.topShare) * Profile(t); }
  // Leaves the closed outline as the current path for the caller to fill, clip or stroke. It runs
  // from the snout along the back to the tail base and returns along the belly, so the body ends
  // in an upright edge as tall as the peduncle.
  void Path(cairo_t* cr) const {
    constexpr int n = 72;
    cairo_new_path(cr);
    cairo_move_to(cr, X(0), yc);
    for (int i = 1; i <= n; ++i) cairo_line_to(cr, X(double(i) / n), Top(double(i) / n));
    for (int i = n; i >= 0; --i) cairo_line_to(cr, X(double(i) / n), Bottom(double(i) / n));
    cairo_close_path(cr);
  }
};

// A fin between two points on an edge, swept back, `side` -1 above, +1 below.
void FinPath(cairo_t* cr, const Body& b, double from, double to, double height, int side, bool spiny,
             double sweep = 0.35) {
  // Both ends of the fin follow the body's own edge, so a fin stays attached whatever the plan's
  // profile.
  const auto edge = [&](double t) { return side < 0 ? b.Top(t) : b.Bottom(t); };
  // The small offset works against `side`, so it pulls the base 2% of the body height into the
  // body. The body is painted later and hides the join.
  const double ax = b.X(from), ay = edge(from) + side * -0.02 * b.h;
  const double bx = b.X(to), by = edge(to) + side * -0.02 * b.h;
  const double hpx = height * b.h;
  cairo_new_path(cr);
  cairo_move_to(cr, ax, ay);
  // A spiny fin is a zigzag. The tips stand at 0.7 of the height at both ends and at the full
  // height in the middle, and lean a little towards the tail.
  if (spiny) {
    const int spikes = 7;
    for (int i = 0; i <= spikes; ++i) {
      const double t = double(i) / spikes;
      const double x = ax + (bx - ax) * t;
      const double y = ay + (by - ay) * t;
      const double hh = hpx * (0.7 + 0.3 * std::sin(M_PI * t));
      cairo_line_to(cr, x + hpx * 0.15, y + side * hh);
      // The notch after a spike lies 60% of the way to the next one, at 60% of its height. The
      // last spike has no neighbour, so its notch is skipped and the path drops straight to the
      // base.
      if (i < spikes) cairo_line_to(cr, x + (bx - ax) / spikes * 0.6, y + side * hh * 0.6);
    }
  } else {
    // One curve makes the soft fin. The sweep carries its rear corner past the end of the base by
    // sweep * 0.6 of the base width: 0.21 for the default 0.35, 0.36 for the pelvic fin's 0.6.
    cairo_curve_to(cr, ax + (bx - ax) * 0.2, ay + side * hpx * 1.05, ax + (bx - ax) * (0.5 + sweep), by + side * hpx * 0.95,
                   bx + (bx - ax) * sweep * 0.6, by + side * hpx * 0.35);
  }
  cairo_line_to(cr, bx, by);
  cairo_close_path(cr);
}

// Leaves a closed tail outline as the current path. It starts at the upper side of the tail base,
// goes round the tips and returns to the lower side; each curve begins where the last one ended,
// so the curves of a case cannot be reordered.
void TailPath(cairo_t* cr, const Body& b) {
  const double x = b.x1, y = b.yc;
  // Half the tail-base height plus a little, so the tail root is slightly taller than the end of
  // the body and leaves no gap. With a peduncle of 0.22 and h = 100 this is 11 + 2 = 13.
  const double ph = b.h * b.s.peduncle * 0.5 + b.h * 0.02;
  const double tl = b.Len() * b.s.tailLength, ts = b.h * b.s.tailSpread;
  cairo_new_path(cr);
  // Starts 5% of the tail length inside the body, which is painted over it later.
  cairo_move_to(cr, x - tl * 0.05, y - ph);
  switch (b.s.tail) {
    case Tail::Forked:
      cairo_curve_to(cr, x + tl * 0.4, y - ph, x + tl * 0.8, y - ts * 0.8, x + tl, y - ts);
      cairo_curve_to(cr, x + tl * 0.75, y - ts * 0.35, x + tl * 0.55, y - ts * 0.1, x + tl * 0.5, y);
      cairo_curve_to(cr, x + tl * 0.55, y + ts * 0.1, x + tl * 0.75, y + ts * 0.35, x + tl, y + ts);
      cairo_curve_to(cr, x + tl * 0.8, y + ts * 0.8, x + tl * 0.4, y + ph, x - tl * 0.05, y + ph);
      break;
    // Compared with the forked tail, the notch cuts deeper, back to 0.3 of the tail length instead
    // of 0.5, and the tips reach 5% further up and down.
    case Tail::Lunate:
      cairo_curve_to(cr, x + tl * 0.3, y - ph, x + tl * 0.7, y - ts * 0.7, x + tl, y - ts * 1.05);
      cairo_curve_to(cr, x + tl * 0.6, y - ts * 0.45, x + tl * 0.35, y - ts * 0.1, x + tl * 0.3, y);
      cairo_curve_to(cr, x + tl * 0.35, y + ts * 0.1, x + tl * 0.6, y + ts * 0.45, x + tl, y + ts * 1.05);
      cairo_curve_to(cr, x + tl * 0.7, y + ts * 0.7, x + tl * 0.3, y + ph, x - tl * 0.05, y + ph);
      break;
    case Tail::Round:
      // A fan: narrow at the base, widest and rounded at its end.
      cairo_curve_to(cr, x + tl * 0.35, y - ph, x + tl * 0.6, y - ts * 0.7, x + tl * 0.85, y - ts * 0.62);
      // Both control points lie at 1.08 but the curve does not touch them; its middle reaches
      // about 1.02 of the tail length.
      cairo_curve_to(cr, x + tl * 1.08, y - ts * 0.45, x + tl * 1.08, y + ts * 0.45, x + tl * 0.85, y + ts * 0.62);
      cairo_curve_to(cr, x + tl * 0.6, y + ts * 0.7, x + tl * 0.35, y + ph, x - tl * 0.05, y + ph);
      break;
    case Tail::Square:
      cairo_curve_to(cr, x + tl * 0.4, y - ph, x + tl * 0.7, y - ts * 0.8, x + tl * 0.95, y - ts);
      // Pulls the rear edge in just slightly: its middle lies at about 0.875 of the tail length,
      // against 0.95 at the corners.
      cairo_curve_to(cr, x + tl * 0.85, y - ts * 0.4, x + tl * 0.85, y + ts * 0.4, x + tl * 0.95, y + ts);
      cairo_curve_to(cr, x + tl * 0.7, y + ts * 0.8, x + tl * 0.4, y + ph, x - tl * 0.05, y + ph);
      break;
    case Tail::Heterocercal:
      // The one tail that is not symmetrical: the upper lobe runs to 1.1 of both length and
      // spread, while the lower one stops at 0.45 of the length and 0.5 of the spread.
      cairo_curve_to(cr, x + tl * 0.4, y - ph * 1.2, x + tl * 0.8, y - ts * 0.8, x + tl * 1.1, y - ts * 1.1);
      cairo_curve_to(cr, x + tl * 0.8, y - ts * 0.3, x + tl * 0.6, y, x + tl * 0.55, y + ts * 0.1);
      cairo_curve_to(cr, x + tl * 0.6, y + ts * 0.3, x + tl * 0.55, y + ts * 0.45, x + tl * 0.45, y + ts * 0.5);
      cairo_curve_to(cr, x + tl * 0.3, y + ts * 0.3, x + tl * 0.2, y + ph, x - tl * 0.05, y + ph);
      break;
    case Tail::None:
      cairo_line_to(cr, x + tl * 0.1, y);
      cairo_line_to(cr, x - tl * 0.05, y + ph);
      break;
  }
  cairo_close_path(cr);
}

// Stacks three discs, so the order counts: the iris with its outline, then the pupil, then the
// white glint. Pupil and glint are moved to the left, the way the side-view fish face.
void Eye(cairo_t* cr, double x, double y, double r, bool red, double outline) {
  Circle(cr, x, y, r);
  FillFlat(cr, red ? Hex(0xE8A020) : Hex(0xF4F0E0), outline * 0.6);
  Circle(cr, x - r * 0.1, y, r * 0.58);
  SetColor(cr, Hex(0x101418));
  cairo_fill(cr);
  Circle(cr, x - r * 0.3, y - r * 0.25, r * 0.2);
  SetColor(cr, {1, 1, 1});
  cairo_fill(cr);
}

// Markings clipped to the body.
void Markings(cairo_t* cr, const Body& b, const FishLook& f, Rand& rnd) {
  // The clip belongs to the caller: several shapes below run past the body's edge, so DrawSideFish
  // has to clip to Body::Path first. The blocks run in a fixed order, so a later marking covers an
  // earlier one, and they share one random source, so another draw in one block can shift the
  // markings of the blocks after it.
  const Rgb mark = Hex(f.markColor);
  const double L = b.Len(), H = b.h;
  if (f.marks & assets::kScales) {
    SetColor(cr, Darker(Hex(f.flank), 0.25), 0.35);
    cairo_set_line_width(cr, std::max(1.0, H * 0.012));
    // The floor of 6 keeps the pattern open on a thin fish, where H = 40 would give 4.4, and it
    // also keeps the loops below moving forward.
    const double step = std::max(H * 0.11, 6.0);
    // Starts at 0.2 to leave the head without scales.
    for (double x = b.X(0.2); x < b.x1; x += step) {
      for (double y = b.yc - H; y < b.yc + H; y += step * 0.8) {
        // Shifts odd rows by half a step, like bricks. Above the centre line the remainder is -1
        // and the shift goes left, which gives the same staggering as a shift to the right.
        const double off = (int((y - b.yc) / (step * 0.8)) % 2) * step * 0.5;
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + off, y, step * 0.55, -M_PI * 0.45, M_PI * 0.45);
        cairo_stroke(cr);
      }
    }
  }
  if (f.marks & assets::kBigScales) {
    for (int i = 0; i < 7; ++i) {
      const double t = rnd.Range(0.3, 0.85);
      // The upper limit follows the back at this t, so a scale sits below the edge even where the
      // body narrows.
      const double y = rnd.Range(b.Top(t) + H * 0.08, b.yc + H * 0.1);
      Ellipse(cr, b.X(t), y, H * 0.1, H * 0.08);
      SetColor(cr, Lighter(mark, 0.3), 0.8);
      // The fill keeps the path so that the darker rim below can stroke the same ellipse.
      cairo_fill_preserve(cr);
      SetColor(cr, Darker(mark, 0.4), 0.8);
      cairo_set_line_width(cr, H * 0.015);
      cairo_stroke(cr);
    }
  }
  if (f.marks & assets::kMottled) {
    for (int i = 0; i < 26; ++i) {
      const double t = rnd.Range(0.08, 1.0);
      const double y = rnd.Range(b.Top(t), b.yc + H * 0.15);
      Ellipse(cr, b.X(t), y, rnd.Range(0.04, 0.09) * L, rnd.Range(0.05, 0.1) * H * 1.2, rnd.Range(0, M_PI));
      SetColor(cr, mark, 0.55);
      cairo_fill(cr);
    }
  }
  if (f.marks & assets::kBars) {
    const int bars = f.plan == Plan::Perch ? 6 : 7;
    for (int i = 0; i < bars; ++i) {
      // Centres each bar in an equal slice of the body from 0.26 to 0.92, clear of the head. With
      // 6 bars the first lies at 0.315 and the last at 0.865.
      const double t = 0.26 + 0.66 * (i + 0.5) / bars;
      const double x = b.X(t), w = L * 0.045;
      cairo_new_path(cr);
      // Starts a full body height above the centre line and leaves the cutting at the back to the
      // clip. The lower end at 0.2 of the height keeps the belly free.
      cairo_move_to(cr, x - w, b.yc - H);
      cairo_curve_to(cr, x + w * 0.6, b.yc - H * 0.4, x - w * 0.6, b.yc, x - w * 0.2, b.yc + H * 0.2);
      cairo_line_to(cr, x + w * 0.5, b.yc + H * 0.2);
      cairo_curve_to(cr, x, b.yc, x + w * 1.5, b.yc - H * 0.4, x + w, b.yc - H);
      cairo_close_path(cr);
      SetColor(cr, mark, 0.6);
      cairo_fill(cr);
    }
  }
  if (f.marks & assets::kStripes) {
    cairo_set_line_width(cr, std::max(1.5, H * 0.045));
    SetColor(cr, mark, 0.75);
    for (int k = 0; k < 3; ++k) {
      // Gives -0.32, -0.12 and 0.08 of the body height; negative is above the centre line. Where
      // the loop stops after one stripe, the one left is the highest.
      const double share = -0.32 + 0.2 * k;
      cairo_new_path(cr);
      for (int i = 0; i <= 40; ++i) {
        const double t = 0.2 + 0.78 * i / 40.0;
        // Scaling by the profile draws the stripes together towards the tail, parallel to the
        // body's edge rather than straight.
        const double y = b.yc + share * H * b.Profile(t);
        i == 0 ? cairo_move_to(cr, b.X(t), y) : cairo_line_to(cr, b.X(t), y);
      }
      cairo_stroke(cr);
      if (f.plan == Plan::Tuna || f.plan == Plan::Salmon || f.plan == Plan::Perch) break;  // one bold band
    }
  }
  if (f.marks & assets::kSpots) {
    for (int i = 0; i < 34; ++i) {
      const double t = rnd.Range(0.12, 1.0);
      const double y = rnd.Range(b.Top(t), b.yc + H * 0.2);
      // The radius follows the length, not the height, so a slim fish does not end up with tiny
      // spots.
      Circle(cr, b.X(t), y, rnd.Range(0.018, 0.032) * L);
      SetColor(cr, mark, 0.85);
      cairo_fill(cr);
    }
  }
  if (f.marks & assets::kLateralLine) {
    SetColor(cr, Darker(Hex(f.flank), 0.4), 0.7);
    cairo_set_line_width(cr, std::max(1.5, H * 0.02));
    cairo_new_path(cr);
    for (int i = 0; i <= 40; ++i) {
      const double t = 0.2 + 0.8 * i / 40.0;
      const double y = b.yc - 0.12 * H * b.Profile(t);
      i == 0 ? cairo_move_to(cr, b.X(t), y) : cairo_line_to(cr, b.X(t), y);
    }
    cairo_stroke(cr);
  }
  if (f.marks & assets::kEyeSpot) {
    // An ocellus: at the tail base for drums and bowfins, behind the gill for the rest.
    const bool tail = f.plan == Plan::Salmon;
    const double t = tail ? 0.9 : 0.3;
    const double x = b.X(t), y = tail ? b.yc - H * 0.08 : b.yc - H * 0.1;
    // Works out at 0.08 of the body height at the tail and 0.096 behind the gill. The pale disc,
    // 1.35 times as wide, goes first, so that it shows as a ring around the dark one.
    const double r = (tail ? 0.05 : 0.06) * H * 1.6;
    Circle(cr, x, y, r * 1.35);
    SetColor(cr, Lighter(Hex(f.flank), 0.5), 0.9);
    cairo_fill(cr);
    Circle(cr, x, y, r);
    SetColor(cr, mark);
    cairo_fill(cr);
  }
}

// Resolves the proportions, finds the largest scale that fits, then paints from back to front:
// fins, bill, body with its markings, head details, pectoral fin and eye. Later parts hide the
// roots of earlier ones, so moving a step changes what shows.
void DrawSideFish(cairo_t* cr, int w, int h, const FishLook& f) {
  const Shape shape = ShapeOf(f);
  const double outline = OutlineWidth(w, h);
  // Seeded from the fish's id, so the markings depend on the species and not on the order in which
  // pictures are drawn.
  Rand rnd(static_cast<std::uint64_t>(f.id) * 7919);

  // Fit the fish, fins and tail included, inside the picture with a margin.
  const double snout = (f.plan == Plan::Billfish ? 0.28 : f.plan == Plan::Gar ? 0.12 : 0.0) +
                       ((f.extras & assets::kLongSnout) && f.plan != Plan::Billfish ? 0.05 : 0.0);
  // The picture's width in body lengths: an unchanged default shape needs 1 + 0.24 = 1.24, a
  // billfish 1 + 0.24 + 0.28 = 1.52.
  const double totalLen = 1.0 + shape.tailLength + snout;
  const double marginX = w * 0.05, marginY = h * 0.07;
  double len = (w - 2 * marginX) / totalLen;
  // The reach above the centre line in body heights. The dorsal height counts from the back but
  // the tail spread from the centre line, so topShare comes off the tail before the two are
  // compared and is added back afterwards. For the defaults it is max(0.35, 0.03) + 0.52 = 0.87.
  const double finTop = std::max(shape.dorsalHeight, shape.tail == Tail::None ? 0.0 : shape.tailSpread - shape.topShare) + shape.topShare;
  // The same below the centre line, with 0.1 to spare. The defaults give max(0.22, 0.07) + 0.48 +
  // 0.1 = 0.80.
  const double finBottom = std::max(shape.analHeight, shape.tailSpread - (1 - shape.topShare)) + (1 - shape.topShare) + 0.1;
  double bodyH = len * f.height;
  const double spanY = bodyH * (finTop + finBottom);
  // The length was chosen to fill the width. If the height then does not fit, both are shrunk by
  // the same factor, which keeps the fish's proportions: with h = 256 there is room for about 220,
  // so a span of 300 gives a factor of about 0.73.
  if (spanY > h - 2 * marginY) {
    const double k = (h - 2 * marginY) / spanY;
    len *= k;
    bodyH *= k;
  }
  // The position stays at zero until the lines below fill it in, since it depends on the final
  // scale. Nothing may draw with b before then.
  Body b{shape, 0, 0, 0, bodyH};
  const double totalW = len * totalLen;
  // Centres bill, body and tail as one, then moves the body right by the bill's length so that the
  // bill has its room on the left.
  b.x0 = (w - totalW) / 2 + len * snout;
  b.x1 = b.x0 + len;
  // Centres the fish with its fins, not the bare body. With reaches of 0.87 above and 0.80 below,
  // the centre line moves down by 0.035 of the body height.
  b.yc = h / 2.0 + bodyH * (finTop - finBottom) / 2;

  const Rgb back = Hex(f.back), flank = Hex(f.flank), belly = Hex(f.belly), fins = Hex(f.fins);
  const Rgb finEdge = Darker(fins, 0.5);
  // Fills and outlines whatever path is current and uses it up, so a path has to be built before
  // each call. The gradient spans the body rather than the single fin, so the fins share one
  // light.
  auto fin = [&](double alpha = 0.95) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, b.yc - b.h, 0, b.yc + b.h);
    const Rgb a = Lighter(fins, 0.15), c = Darker(fins, 0.1);
    cairo_pattern_add_color_stop_rgba(g, 0, a.r, a.g, a.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, alpha);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // The context keeps its own reference to the pattern once it is the source, so this one can be
    // released before the stroke.
    cairo_pattern_destroy(g);
    SetColor(cr, finEdge);
    cairo_set_line_width(cr, outline * 0.8);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  };

  // Behind the body: tail, dorsal, anal and pelvic fins.
  if (shape.tail != Tail::None) {
    TailPath(cr, b);
    fin();
  }
  if (shape.spinyDorsal) {
    // The spiny part takes the first 45% of the span. For a perch, 0.22 to 0.72, it ends at 0.445,
    // and the soft part starts at 0.465 with 85% of the height.
    const double mid = shape.dorsalFrom + (shape.dorsalTo - shape.dorsalFrom) * 0.45;
    FinPath(cr, b, shape.dorsalFrom, mid, shape.dorsalHeight, -1, true);
    fin();
    FinPath(cr, b, mid + 0.02, shape.dorsalTo, shape.dorsalHeight * 0.85, -1, false);
    fin();
  } else if (f.plan == Plan::Cod) {
    // Three fins in equal thirds, each filling 85% of its own. With a cod's 0.25 to 0.85 they
    // cover 0.25 to 0.42, 0.45 to 0.62 and 0.65 to 0.82.
    const double span = (shape.dorsalTo - shape.dorsalFrom) / 3;
    for (int i = 0; i < 3; ++i) {
      FinPath(cr, b, shape.dorsalFrom + span * i, shape.dorsalFrom + span * (i + 0.85), shape.dorsalHeight, -1, false);
      fin();
    }
  } else {
    // A sail sweeps back far less, so that it stands upright, and is painted slightly more
    // see-through.
    FinPath(cr, b, shape.dorsalFrom, shape.dorsalTo, shape.dorsalHeight, -1, false,
            (f.extras & assets::kSailDorsal) ? 0.1 : 0.35);
    fin((f.extras & assets::kSailDorsal) ? 0.85 : 0.95);
  }
  if (f.extras & assets::kAdipose) {
    Ellipse(cr, b.X(0.86), b.Top(0.86) - b.h * 0.03, b.Len() * 0.03, b.h * 0.07);
    fin();
  }
  if (f.extras & assets::kFinlets) {
    for (int i = 0; i < 5; ++i) {
      // Five pairs from 0.72 to 0.92, one fin of each pair on the back and one on the belly.
      const double t = 0.72 + i * 0.05;
      for (int side : {-1, 1}) {
        const double y = side < 0 ? b.Top(t) : b.Bottom(t);
        cairo_new_path(cr);
        cairo_move_to(cr, b.X(t) - b.Len() * 0.015, y);
        cairo_line_to(cr, b.X(t) + b.Len() * 0.02, y + side * b.h * 0.1);
        cairo_line_to(cr, b.X(t) + b.Len() * 0.02, y);
        cairo_close_path(cr);
        // If the art row gives fins and back the same colour, the finlets would be lost against
        // the back, so they take a fixed one instead.
        SetColor(cr, f.fins == f.back ? Hex(0xE8C030) : fins);
        cairo_fill(cr);
      }
    }
  }
  FinPath(cr, b, shape.analFrom, shape.analTo, shape.analHeight, 1, false);
  fin();
  if (shape.pelvic) {
    FinPath(cr, b, 0.36, 0.44, 0.28, 1, false, 0.6);
    fin();
  }
  if (f.extras & assets::kSpines) {
    for (int i = 0; i < 3; ++i) {
      const double t = 0.25 + i * 0.09;
      Line(cr, b.X(t), b.Top(t), b.X(t) + b.Len() * 0.03, b.Top(t) - b.h * 0.32, finEdge, outline * 0.7);
    }
  }

  // The bill or beak in front of the body.
  if (f.plan == Plan::Billfish || f.plan == Plan::Gar) {
    // The same share that was set aside when fitting, so the tip ends exactly at the left end of
    // the centred width. The base lies inside the body and is covered by it.
    const double blen = len * snout;
    const double thick = f.plan == Plan::Billfish && (f.extras & assets::kLongSnout) ? b.h * 0.08 : b.h * 0.05;
    cairo_new_path(cr);
    cairo_move_to(cr, b.X(0.04), b.yc - thick * 1.6);
    cairo_line_to(cr, b.x0 - blen, b.yc - thick * 0.2);
    cairo_line_to(cr, b.X(0.05), b.yc + thick * 1.4);
    cairo_close_path(cr);
    FillFlat(cr, Darker(back, 0.1), outline * 0.8);
  }

  // The body: back to flank to belly, then its markings and the light.
  b.Path(cr);
  // Runs from the highest point of the back to the lowest of the belly. The flank colour holds
  // from 0.45 to 0.62, which gives a flat band with soft changes on both sides.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, b.yc - b.h * shape.topShare, 0, b.yc + b.h * (1 - shape.topShare));
  cairo_pattern_add_color_stop_rgb(g, 0, back.r, back.g, back.b);
  cairo_pattern_add_color_stop_rgb(g, 0.45, flank.r, flank.g, flank.b);
  cairo_pattern_add_color_stop_rgb(g, 0.62, flank.r, flank.g, flank.b);
  cairo_pattern_add_color_stop_rgb(g, 1, belly.r, belly.g, belly.b);
  cairo_set_source(cr, g);
  // Keeps the path, because the clip below needs the same outline.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  // Saved so that the restore further down lifts the clip; the head details, the pectoral fin and
  // the outline must not be cut by it.
  cairo_save(cr);
  cairo_clip(cr);
  // Zero means that the species has no separate head colour, so pure black cannot be asked for
  // here. The patch goes on before the markings, which may run over it.
  if (f.head != 0) {
    cairo_rectangle(cr, b.x0 - 10, b.yc - b.h, b.Len() * 0.24 + 10, b.h * 2);
    SetColor(cr, Hex(f.head), 0.9);
    cairo_fill(cr);
  }
  Markings(cr, b, f, rnd);
  Gleam(cr, b.x0, b.yc - b.h * 0.6, b.Len() * 0.8, b.h * 0.7, 0.28);
  // The belly's shadow, for the light comes from above.
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, b.yc, 0, b.yc + b.h * 0.6);
  cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0.18);
  cairo_set_source(cr, shade);
  // Paints the whole clipped area. Above the centre line the gradient is still fully transparent,
  // so only the lower half darkens.
  cairo_paint(cr);
  cairo_pattern_destroy(shade);
  cairo_restore(cr);
  // The clip used up the first path, so the outline is built again. Stroked after the restore, the
  // line keeps its full width instead of losing its outer half.
  b.Path(cr);
  SetColor(cr, Darker(back, 0.55));
  cairo_set_line_width(cr, outline);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);

  // The head: gill cover, mouth, eye, barbels and the plan's own details.
  const double gillT = f.plan == Plan::Eel ? 0.12 : f.plan == Plan::Pike || f.plan == Plan::Gar ? 0.28 : 0.24;
  // Also the anchor for the pectoral fin, so moving the gill moves that fin with it. The usual
  // 0.24 matches the rear edge of the head patch.
  const double gx = b.X(gillT);
  SetColor(cr, Darker(flank, 0.45), 0.8);
  cairo_set_line_width(cr, outline * 0.8);
  cairo_new_path(cr);
  if (f.plan == Plan::Shark) {
    for (int i = 0; i < 5; ++i) {
      // Five slits from 0.2 to 0.3 of the body, collected in one path and drawn by the single
      // stroke after the branch.
      const double x = b.X(0.2 + i * 0.025);
      cairo_move_to(cr, x, b.yc - b.h * 0.2);
      cairo_curve_to(cr, x - b.h * 0.04, b.yc, x - b.h * 0.02, b.yc + b.h * 0.1, x - b.h * 0.05, b.yc + b.h * 0.2);
    }
  } else {
    cairo_move_to(cr, gx - b.Len() * 0.04, b.Top(gillT) + b.h * 0.1);
    cairo_curve_to(cr, gx + b.Len() * 0.02, b.yc - b.h * 0.1, gx + b.Len() * 0.02, b.yc + b.h * 0.15,
                   gx - b.Len() * 0.03, b.Bottom(gillT) - b.h * 0.05);
  }
  cairo_stroke(cr);

  const bool bigMouth = f.extras & assets::kBigMouth;
  // The mouth sits low on a sturgeon or shark. The barbels of the other plans start from this
  // height as well.
  const double mouthY = f.plan == Plan::Sturgeon || f.plan == Plan::Shark ? b.yc + b.h * 0.3 : b.yc + b.h * 0.05;
  cairo_new_path(cr);
  cairo_move_to(cr, b.X(0.0) + outline, mouthY - (f.plan == Plan::Sturgeon ? 0 : b.h * 0.02));
  cairo_line_to(cr, b.X(bigMouth ? 0.12 : 0.06), mouthY + b.h * (bigMouth ? 0.06 : 0.02));
  SetColor(cr, Darker(back, 0.6));
  cairo_set_line_width(cr, outline * 0.7);
  cairo_stroke(cr);

  if (f.extras & assets::kBarbels) {
    const Rgb barbel = Darker(flank, 0.3);
    const int n = f.plan == Plan::Sturgeon ? 4 : f.plan == Plan::Catfish ? 3 : 2;
    for (int i = 0; i < n; ++i) {
      const double bx = f.plan == Plan::Sturgeon ? b.X(0.05 + i * 0.012) : b.X(0.02 + i * 0.02);
      const double by = f.plan == Plan::Sturgeon ? b.Bottom(0.06) : mouthY;
      // A catfish has one long barbel of half the body length and two of a quarter; the other
      // plans get short ones of 0.12.
      const double reach = (f.plan == Plan::Catfish ? (i == 0 ? 0.5 : 0.25) : 0.12) * b.Len();
      SetColor(cr, barbel);
      cairo_set_line_width(cr, outline * (f.plan == Plan::Catfish && i == 0 ? 0.9 : 0.6));
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_new_path(cr);
      cairo_move_to(cr, bx, by);
      if (f.plan == Plan::Sturgeon) {
        cairo_line_to(cr, bx + reach * 0.1, by + b.h * 0.18);
      } else {
        cairo_curve_to(cr, bx - reach * 0.2, by + reach * 0.3, bx + reach * 0.3, by + reach * 0.6, bx + reach * 0.4,
                       by + reach * 0.7);
      }
      cairo_stroke(cr);
    }
  }
  if (f.plan == Plan::Sturgeon) {
    // Rows of bony scutes along the back and the flank.
    for (int row = 0; row < 2; ++row) {
      for (int i = 0; i < 12; ++i) {
        // Twelve diamonds per row, from 0.22 to 0.825 of the body, which leaves the head and the
        // tail base free.
        const double t = 0.22 + i * 0.055;
        const double y = row == 0 ? b.Top(t) + b.h * 0.04 : b.yc - b.h * 0.02;
        cairo_new_path(cr);
        cairo_move_to(cr, b.X(t) - b.h * 0.05, y);
        cairo_line_to(cr, b.X(t), y - b.h * 0.05);
        cairo_line_to(cr, b.X(t) + b.h * 0.05, y);
        cairo_line_to(cr, b.X(t), y + b.h * 0.05);
        cairo_close_path(cr);
        FillFlat(cr, Lighter(flank, 0.35), outline * 0.4);
      }
    }
  }
  if (f.extras & assets::kHammerHead) {
    // Painted over the finished snout and mouth. The eye further down moves to its upper end, 0.38
    // of the body height above the centre line.
    Ellipse(cr, b.X(0.02), b.yc - b.h * 0.05, b.Len() * 0.035, b.h * 0.42);
    FillShaded(cr, back, b.yc - b.h * 0.5, b.yc + b.h * 0.4, outline);
  }

  // The pectoral fin lies over the body.
  cairo_new_path(cr);
  const double px = gx + b.Len() * 0.02, py = b.yc + b.h * 0.12;
  const double plen = (f.plan == Plan::Shark || f.plan == Plan::Billfish ? 0.2 : 0.12) * b.Len();
  cairo_move_to(cr, px, py - b.h * 0.05);
  cairo_curve_to(cr, px + plen * 0.5, py - b.h * 0.12, px + plen, py + b.h * 0.05, px + plen, py + b.h * 0.14);
  cairo_curve_to(cr, px + plen * 0.6, py + b.h * 0.12, px + plen * 0.2, py + b.h * 0.06, px, py + b.h * 0.05);
  cairo_close_path(cr);
  fin(0.9);

  // Keeps the eye readable on a thin fish and in bounds on a deep one. std::clamp needs its lower
  // limit not to exceed the upper one, which holds for pictures at least 43 high.
  const double er = std::clamp(b.h * (f.plan == Plan::Eel ? 0.16 : f.plan == Plan::Catfish ? 0.07 : 0.11), 3.0, h * 0.07);
  const double ex = (f.extras & assets::kHammerHead) ? b.X(0.02) : b.X(shape.eyeAt);
  // Takes the lower of two places, so that the eye does not poke out of a narrow snout. On a pike
  // with h = 100 the back at the eye is just 13.5 above the centre line, so with a radius of 11
  // the eye lands 0.8 below that line instead of 22 above it.
  const double ey = (f.extras & assets::kHammerHead) ? b.yc - b.h * 0.38
                                                     : std::max(b.Top(shape.eyeAt) + er * 1.3, b.yc - b.h * 0.22);
  Eye(cr, ex, ey, er, f.extras & assets::kRedEye, outline);
}

// -- Plans seen from above, and the catches that are not fish -------------

void DrawFlatfish(cairo_t* cr, int w, int h, const FishLook& f) {
  // Layers the tail, a larger fin-coloured oval and the body oval, so that only a rim of the
  // larger one shows as the fringe. The random blots come from the fish's id.
  const double outline = OutlineWidth(w, h);
  Rand rnd(static_cast<std::uint64_t>(f.id) * 31);
  // Placed left of the middle to leave room for the tail: the fringe starts at about 0.09 of the
  // width and the tail ends at about 0.91.
  const double cx = w * 0.45, cy = h * 0.5, rx = w * 0.33, ry = h * 0.36;
  // The fringe fin around the oval, the tail at the right.
  cairo_new_path(cr);
  cairo_move_to(cr, cx + rx * 0.9, cy - ry * 0.25);
  cairo_curve_to(cr, cx + rx * 1.25, cy - ry * 0.7, cx + rx * 1.35, cy - ry * 0.7, cx + rx * 1.38, cy);
  cairo_curve_to(cr, cx + rx * 1.35, cy + ry * 0.7, cx + rx * 1.25, cy + ry * 0.7, cx + rx * 0.9, cy + ry * 0.25);
  cairo_close_path(cr);
  FillFlat(cr, Hex(f.fins), outline * 0.8);
  Ellipse(cr, cx, cy, rx * 1.08, ry * 1.12);
  FillFlat(cr, Hex(f.fins), outline * 0.8);
  Ellipse(cr, cx, cy, rx, ry);
  // The light centre is moved up and to the left, so the flank colour glows there and fades to the
  // back colour at the rim.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - rx * 0.3, cy - ry * 0.3, 0, cx, cy, rx);
  const Rgb a = Hex(f.flank), b = Hex(f.back);
  cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  for (int i = 0; i < 30; ++i) {
    // Sizes are written for a picture 256 wide and scaled from there, so a width of 512 doubles
    // them. Blots that cross the edge are cut by the clip.
    Ellipse(cr, rnd.Range(cx - rx, cx + rx), rnd.Range(cy - ry, cy + ry), rnd.Range(4, 12) * w / 256.0,
            rnd.Range(4, 10) * w / 256.0);
    SetColor(cr, Hex(f.markColor), 0.5);
    cairo_fill(cr);
  }
  // Save and restore do not cover the path in cairo, so the oval built here outlives the restore
  // and is stroked without the clip.
  Ellipse(cr, cx, cy, rx, ry);
  cairo_restore(cr);
  SetColor(cr, Darker(b, 0.55));
  cairo_set_line_width(cr, outline);
  cairo_stroke(cr);
  Line(cr, cx - rx * 0.55, cy, cx + rx * 0.95, cy, Darker(a, 0.35), outline * 0.6, 0.7);
  // Both eyes lie on the upper side near the left end, one further back than the other.
  Eye(cr, cx - rx * 0.72, cy - ry * 0.28, ry * 0.1, false, outline);
  Eye(cr, cx - rx * 0.6, cy - ry * 0.05, ry * 0.1, false, outline);
}

// Draws the tail first so that the disc covers its root, then speckles the disc inside a clip. The
// right-hand part of the width is left for the tail, which ends at 0.96.
void DrawRay(cairo_t* cr, int w, int h, const FishLook& f) {
  const double outline = OutlineWidth(w, h);
  Rand rnd(static_cast<std::uint64_t>(f.id) * 17);
  const double cx = w * 0.36, cy = h * 0.5, rx = w * 0.27, ry = h * 0.42;
  // The whip tail first.
  cairo_new_path(cr);
  cairo_move_to(cr, cx + rx * 0.6, cy - h * 0.02);
  cairo_curve_to(cr, cx + rx * 1.4, cy - h * 0.05, cx + rx * 2.0, cy + h * 0.08, w * 0.96, cy + h * 0.02);
  cairo_curve_to(cr, cx + rx * 2.0, cy + h * 0.1, cx + rx * 1.4, cy + h * 0.04, cx + rx * 0.6, cy + h * 0.02);
  cairo_close_path(cr);
  FillFlat(cr, Hex(f.fins), outline * 0.8);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - rx, cy);
  cairo_curve_to(cr, cx - rx * 0.6, cy - ry * 0.2, cx - rx * 0.2, cy - ry * 1.05, cx + rx * 0.1, cy - ry);
  cairo_curve_to(cr, cx + rx * 0.6, cy - ry * 0.6, cx + rx * 0.9, cy - ry * 0.2, cx + rx * 0.8, cy);
  cairo_curve_to(cr, cx + rx * 0.9, cy + ry * 0.2, cx + rx * 0.6, cy + ry * 0.6, cx + rx * 0.1, cy + ry);
  cairo_curve_to(cr, cx - rx * 0.2, cy + ry * 1.05, cx - rx * 0.6, cy + ry * 0.2, cx - rx, cy);
  cairo_close_path(cr);
  // A copy of the outline, so that the clip can use it again after the fill. It is owned here and
  // has to be destroyed at the end.
  cairo_path_t* disc = cairo_copy_path(cr);
  FillShaded(cr, Hex(f.flank), cy - ry, cy + ry, outline);
  cairo_save(cr);
  cairo_append_path(cr, disc);
  cairo_clip(cr);
  for (int i = 0; i < 24; ++i) {
    Circle(cr, rnd.Range(cx - rx, cx + rx), rnd.Range(cy - ry, cy + ry), rnd.Range(2.5, 6) * w / 256.0);
    SetColor(cr, Hex(f.markColor), 0.6);
    cairo_fill(cr);
  }
  Gleam(cr, cx - rx, cy - ry, rx * 2, ry * 2, 0.25);
  cairo_restore(cr);
  cairo_path_destroy(disc);
  Eye(cr, cx - rx * 0.45, cy - ry * 0.16, ry * 0.07, false, outline);
  Eye(cr, cx - rx * 0.45, cy + ry * 0.16, ry * 0.07, false, outline);
}

// Samples a waving centre line with a half-thickness around it. The same outline is drawn twice,
// first widened as the fin and then plain as the body on top.
void DrawEelBody(cairo_t* cr, int w, int h, const FishLook& f) {
  // A long body in a gentle wave, with one continuous fin round its rear.
  const double outline = OutlineWidth(w, h);
  Rand rnd(static_cast<std::uint64_t>(f.id) * 13);
  const double x0 = w * 0.06, x1 = w * 0.95;
  // The thickness follows the species but stops at a fifth of the picture height. At 512 by 256
  // the length is about 456, so a height of 0.06 gives 38, while 0.1 would give 64 and is held at
  // 51.
  const double thick = std::min(h * 0.2, (x1 - x0) * f.height * 1.4);
  // A little over one full wave from head to tail, swinging 12% of the picture height to each
  // side.
  auto centre = [&](double t) { return h * 0.5 + std::sin(t * M_PI * 2.2) * h * 0.12; };
  auto half = [&](double t) {
    // Rounds the snout over the first 8% of the length, from zero to full thickness. The taper on
    // the next line leaves about 72% at the middle and 15% at the tail tip.
    const double nose = std::pow(std::min(1.0, t / 0.08), 0.6);
    return thick * 0.5 * nose * (1 - 0.85 * std::pow(t, 1.6));
  };
  constexpr int n = 80;
  // `grow` widens the outline only where the fin runs and shrinks to half towards the tail; zero
  // gives the bare body.
  auto outlinePath = [&](double grow) {
    cairo_new_path(cr);
    for (int i = 0; i <= n; ++i) {
      const double t = double(i) / n;
      // The upper fin starts at 0.35 of the length, or at 0.05 with the long dorsal flag. The
      // lower one starts at 0.45.
      const double y = centre(t) - half(t) - grow * (t > (f.plan == Plan::Eel && (f.extras & assets::kLongDorsal) ? 0.05 : 0.35) ? 1 : 0) * (1 - t * 0.5);
      i == 0 ? cairo_move_to(cr, x0 + (x1 - x0) * t, y) : cairo_line_to(cr, x0 + (x1 - x0) * t, y);
    }
    for (int i = n; i >= 0; --i) {
      const double t = double(i) / n;
      const double y = centre(t) + half(t) + grow * (t > 0.45 ? 1 : 0) * (1 - t * 0.5);
      cairo_line_to(cr, x0 + (x1 - x0) * t, y);
    }
    cairo_close_path(cr);
  };
  outlinePath(thick * 0.28);
  FillFlat(cr, Hex(f.fins), outline * 0.8);
  outlinePath(0);
  // Copied before the fill clears it, since the clip and the final outline both need it again. It
  // is released after the last use.
  cairo_path_t* body = cairo_copy_path(cr);
  // Fixed to the picture and not to the wave, so the crests show more of the back colour and the
  // troughs more of the belly colour.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, h * 0.35, 0, h * 0.65);
  const Rgb a = Hex(f.back), b = Hex(f.flank), c = Hex(f.belly);
  cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(g, 0.5, b.r, b.g, b.b);
  cairo_pattern_add_color_stop_rgb(g, 1, c.r, c.g, c.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_save(cr);
  cairo_append_path(cr, body);
  cairo_clip(cr);
  if (f.marks & assets::kSpots) {
    for (int i = 0; i < 70; ++i) {
      const double t = rnd.Uniform();
      // The offset is scaled by the half-thickness at this t, so a spot's centre stays inside the
      // body along the whole taper.
      Circle(cr, x0 + (x1 - x0) * t, centre(t) + rnd.Range(-1, 1) * half(t), rnd.Range(1.5, 3.5) * w / 256.0);
      SetColor(cr, Hex(f.markColor), 0.85);
      cairo_fill(cr);
    }
  }
  Gleam(cr, x0, h * 0.3, (x1 - x0) * 0.6, h * 0.3, 0.25);
  cairo_restore(cr);
  cairo_append_path(cr, body);
  SetColor(cr, Darker(a, 0.55));
  cairo_set_line_width(cr, outline);
  cairo_stroke(cr);
  cairo_path_destroy(body);
  // Gill slit, mouth, eye.
  const double hx = x0 + (x1 - x0) * 0.09;
  Line(cr, hx, centre(0.09) - half(0.09) * 0.3, hx + 2, centre(0.09) + half(0.09) * 0.5, Darker(b, 0.4), outline * 0.6);
  Line(cr, x0 + outline, centre(0.0) + half(0.02) * 0.2, x0 + (x1 - x0) * ((f.extras & assets::kBigMouth) ? 0.05 : 0.03),
       centre(0.03) + half(0.03) * 0.3, Darker(a, 0.6), outline * 0.7);
  // Sized from the thickness at the eye, with a floor of 3 so that a thin eel still has a visible
  // one.
  Eye(cr, x0 + (x1 - x0) * 0.035, centre(0.035) - half(0.035) * 0.35, std::max(3.0, half(0.035) * 0.3), false, outline);
}

// Drawn in its own coordinates with the joint at the origin and the tips pointing left, then
// turned and moved into place. An angle of 0.9 points it up and left, and M_PI - 0.9 is the mirror
// image, up and right. The restore undoes the move for the caller.
void Claw(cairo_t* cr, double x, double y, double size, double angle, Rgb c, double outline) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -size * 0.35);
  cairo_curve_to(cr, -size * 0.6, -size * 0.45, -size * 1.1, -size * 0.3, -size * 1.2, -size * 0.05);
  // The inner point of the gap between the two jaws, whose tips lie at 1.2 and 1.1 of the size.
  cairo_line_to(cr, -size * 0.55, -size * 0.02);
  cairo_line_to(cr, -size * 1.1, size * 0.12);
  cairo_curve_to(cr, -size * 0.9, size * 0.4, -size * 0.4, size * 0.4, 0, size * 0.3);
  cairo_close_path(cr);
  FillShaded(cr, c, -size * 0.45, size * 0.4, outline);
  cairo_restore(cr);
}

// Has three drawings in one: crab and squid return early, and the code after them serves shrimp,
// crayfish and lobster.
void DrawCrustacean(cairo_t* cr, int w, int h, const FishLook& f) {
  const double outline = OutlineWidth(w, h);
  const Rgb shell = Hex(f.flank), dark = Hex(f.back), light = Hex(f.belly);
  const double cy = h * 0.52;
  if (f.plan == Plan::Crab) {
    // Both radii come from the picture height, so a wider picture does not stretch the crab.
    const double cx = w * 0.5, rx = h * 0.42, ry = h * 0.26;
    for (int side : {-1, 1}) {
      for (int i = 0; i < 4; ++i) {
        // The leg roots lie at 0.45 to 0.81 of the shell's half-width, under the shell that is
        // painted later.
        const double sx = cx + side * rx * (0.45 + i * 0.12);
        Leg(cr, sx, cy + ry * 0.3, sx + side * rx * 0.45, cy + ry * 0.6, sx + side * rx * (0.55 + i * 0.05),
            cy + ry * 1.4, shell, outline * 1.4);
      }
      // A fin colour of zero means that the arms and claws take the shell's colour.
      Leg(cr, cx + side * rx * 0.5, cy - ry * 0.2, cx + side * rx * 0.9, cy - ry * 0.9, cx + side * rx * 0.75,
          cy - ry * 1.25, f.fins ? Hex(f.fins) : shell, outline * 2.2);
      Claw(cr, cx + side * rx * 0.72, cy - ry * 1.3, h * 0.16, side < 0 ? 0.9 : M_PI - 0.9,
           f.fins ? Hex(f.fins) : shell, outline);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, cx - rx * 1.05, cy - ry * 0.2);
    cairo_curve_to(cr, cx - rx * 0.8, cy - ry * 1.1, cx + rx * 0.8, cy - ry * 1.1, cx + rx * 1.05, cy - ry * 0.2);
    cairo_curve_to(cr, cx + rx * 0.8, cy + ry * 0.9, cx - rx * 0.8, cy + ry * 0.9, cx - rx * 1.05, cy - ry * 0.2);
    cairo_close_path(cr);
    FillShaded(cr, shell, cy - ry, cy + ry, outline);
    Gleam(cr, cx - rx, cy - ry, rx * 2, ry * 2, 0.2);
    for (int side : {-1, 1}) {
      Line(cr, cx + side * rx * 0.12, cy - ry * 0.7, cx + side * rx * 0.16, cy - ry * 1.0, dark, outline);
      Circle(cr, cx + side * rx * 0.16, cy - ry * 1.02, outline * 1.3);
      SetColor(cr, Hex(0x101418));
      cairo_fill(cr);
    }
    (void)light;
    return;
  }
  if (f.plan == Plan::Squid) {
    const double x0 = w * 0.08, x1 = w * 0.94;
    // Arms trailing to the left, the mantle and its fins to the right.
    for (int i = 0; i < 8; ++i) {
      // Spreads eight arms evenly around the centre line, from -0.1225 to 0.1225 of the height.
      // The two outermost are drawn thinner.
      const double dy = (i - 3.5) * h * 0.035;
      SetColor(cr, Darker(shell, 0.15));
      cairo_set_line_width(cr, outline * (i == 0 || i == 7 ? 1.0 : 1.6));
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_move_to(cr, x0 + w * 0.32, cy + dy * 0.5);
      // The sine of the index bends each arm a little differently without a random source, by 8
      // units at most whatever the picture size.
      cairo_curve_to(cr, x0 + w * 0.2, cy + dy * 1.4, x0 + w * 0.1, cy + dy * 0.6 + std::sin(i) * 8, x0, cy + dy * 2.2);
      cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, x1 - w * 0.02, cy);
    cairo_line_to(cr, x1 - w * 0.14, cy - h * 0.3);
    cairo_line_to(cr, x1 - w * 0.22, cy);
    cairo_line_to(cr, x1 - w * 0.14, cy + h * 0.3);
    cairo_close_path(cr);
    FillShaded(cr, Hex(f.fins), cy - h * 0.3, cy + h * 0.3, outline);
    cairo_new_path(cr);
    cairo_move_to(cr, x0 + w * 0.3, cy - h * 0.13);
    cairo_curve_to(cr, x0 + w * 0.5, cy - h * 0.2, x1 - w * 0.1, cy - h * 0.1, x1, cy);
    cairo_curve_to(cr, x1 - w * 0.1, cy + h * 0.1, x0 + w * 0.5, cy + h * 0.2, x0 + w * 0.3, cy + h * 0.13);
    cairo_close_path(cr);
    // Kept so that the speckles can be clipped to the mantle after its fill, and destroyed once
    // they are drawn.
    cairo_path_t* mantle = cairo_copy_path(cr);
    FillShaded(cr, shell, cy - h * 0.2, cy + h * 0.2, outline);
    cairo_save(cr);
    cairo_append_path(cr, mantle);
    cairo_clip(cr);
    Rand rnd(static_cast<std::uint64_t>(f.id));
    for (int i = 0; i < 40; ++i) {
      Circle(cr, rnd.Range(x0 + w * 0.3, x1), rnd.Range(cy - h * 0.2, cy + h * 0.2), rnd.Range(1.5, 3.5) * w / 256.0);
      SetColor(cr, Hex(f.markColor), 0.7);
      cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_path_destroy(mantle);
    Eye(cr, x0 + w * 0.33, cy - h * 0.02, h * 0.06, false, outline);
    return;
  }
  // Shrimp, crayfish and lobster: a segmented tail to the right, a head and
  // legs, claws for crayfish, long feelers for lobster and shrimp.
  const bool shrimp = f.plan == Plan::Shrimp;
  const bool lobster = f.plan == Plan::Lobster;
  const double headX = w * (shrimp ? 0.3 : 0.32), bodyR = h * (shrimp ? 0.14 : 0.17);
  const int segments = 6;
  for (int side : {-1, 1}) {
    for (int i = 0; i < 4; ++i) {
      const double lx = headX + w * (0.02 + i * 0.05);
      Leg(cr, lx, cy, lx + w * 0.02, cy + side * bodyR * 1.4, lx + w * 0.05, cy + side * bodyR * 2.0,
          Darker(shell, 0.1), outline * 0.8);
    }
  }
  // Feelers.
  for (int side : {-1, 1}) {
    SetColor(cr, Darker(shell, 0.2));
    cairo_set_line_width(cr, outline * (lobster ? 1.4 : 0.6));
    cairo_move_to(cr, headX - bodyR * 1.2, cy + side * bodyR * 0.3);
    cairo_curve_to(cr, w * 0.1, cy + side * h * 0.35, w * 0.05, cy + side * h * 0.2, w * 0.02,
                   cy + side * h * (lobster ? 0.45 : 0.3));
    cairo_stroke(cr);
  }
  // The arms belong to crayfish and lobster, and the claw at the end is added for crayfish alone.
  if (!shrimp) {
    for (int side : {-1, 1}) {
      Leg(cr, headX - bodyR * 0.6, cy + side * bodyR * 0.6, headX - bodyR * 1.6, cy + side * bodyR * 1.8,
          headX - bodyR * 2.3, cy + side * bodyR * 1.5, shell, outline * (lobster ? 1.4 : 2.2));
      if (!lobster) Claw(cr, headX - bodyR * 2.2, cy + side * bodyR * 1.5, h * 0.15, side < 0 ? 0.5 : -0.5, shell, outline);
    }
  }
  // Tail segments and fan.
  double x = headX + bodyR * 1.6;
  // Shares out the space up to 0.86 of the width over six segments and part of the fan. The fan is
  // 1.7 segments long, so it ends half a segment beyond that mark.
  const double segW = (w * 0.86 - x) / (segments + 1.2);
  for (int i = 0; i < segments; ++i) {
    // Narrows the tail by 9% per segment, from the full radius down to 0.55.
    const double r = bodyR * (1 - i * 0.09);
    const double sx = x + segW * i;
    // Only the shrimp's tail sags. The drop is zero at the first segment and largest at the fifth,
    // about 3% of the picture height.
    const double bend = shrimp ? std::sin(i * 0.5) * h * 0.05 * i / segments : 0;
    // 15% wider than its spacing, so each segment is overlapped by the next and no gap shows
    // between them.
    RoundedRect(cr, sx, cy - r + bend, segW * 1.15, r * 2, r * 0.6);
    FillShaded(cr, i % 2 ? shell : Lighter(shell, 0.08), cy - r, cy + r, outline * 0.8);
  }
  const double fx = x + segW * segments;
  cairo_new_path(cr);
  cairo_move_to(cr, fx, cy - bodyR * 0.4);
  cairo_line_to(cr, fx + segW * 1.5, cy - bodyR * 1.1);
  cairo_line_to(cr, fx + segW * 1.7, cy);
  cairo_line_to(cr, fx + segW * 1.5, cy + bodyR * 1.1);
  cairo_line_to(cr, fx, cy + bodyR * 0.4);
  cairo_close_path(cr);
  FillShaded(cr, Hex(f.fins), cy - bodyR, cy + bodyR, outline * 0.8);
  // Carapace.
  Ellipse(cr, headX + bodyR * 0.4, cy, bodyR * 1.6, bodyR * 1.05);
  FillShaded(cr, shell, cy - bodyR, cy + bodyR, outline);
  Gleam(cr, headX - bodyR, cy - bodyR, bodyR * 3, bodyR * 2, 0.25);
  if (f.marks & assets::kSpots) {
    Rand rnd(static_cast<std::uint64_t>(f.id));
    for (int i = 0; i < 10; ++i) {
      Circle(cr, rnd.Range(headX - bodyR * 0.6, fx), cy + rnd.Range(-0.6, 0.6) * bodyR, rnd.Range(2, 4) * w / 256.0);
      SetColor(cr, Hex(f.markColor), 0.85);
      cairo_fill(cr);
    }
  }
  if (f.marks & assets::kStripes) {
    for (int i = 0; i < segments; ++i) {
      // One line at the rear edge of each segment's slot, so the last one falls where the fan
      // begins.
      Line(cr, x + segW * (i + 1), cy - bodyR * 0.9, x + segW * (i + 1), cy + bodyR * 0.9, Hex(f.markColor),
           outline * 0.6, 0.7);
    }
  }
  Eye(cr, headX - bodyR * 0.9, cy - bodyR * 0.5, bodyR * 0.22, false, outline);
  (void)dark;
}

// Mirrors the legs with `side` and paints them before the body, which hides where they join.
void DrawFrog(cairo_t* cr, int w, int h, const FishLook& f) {
  const double outline = OutlineWidth(w, h);
  const Rgb skin = Hex(f.flank), back = Hex(f.back), belly = Hex(f.belly);
  const double cx = w * 0.5, cy = h * 0.55;
  // Hind legs folded at the sides, front legs forward: seen from above.
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx + side * w * 0.08, cy + h * 0.15);
    cairo_curve_to(cr, cx + side * w * 0.3, cy + h * 0.0, cx + side * w * 0.36, cy + h * 0.3, cx + side * w * 0.2,
                   cy + h * 0.38);
    cairo_line_to(cr, cx + side * w * 0.3, cy + h * 0.42);
    cairo_line_to(cr, cx + side * w * 0.12, cy + h * 0.42);
    cairo_close_path(cr);
    FillShaded(cr, back, cy, cy + h * 0.4, outline);
    Leg(cr, cx + side * w * 0.07, cy - h * 0.12, cx + side * w * 0.16, cy - h * 0.2, cx + side * w * 0.15,
        cy - h * 0.34, back, outline * 2.0);
  }
  Ellipse(cr, cx, cy, w * 0.13, h * 0.3);
  // Runs across the body, dark at both sides and light in the middle, which makes it look rounded
  // from above.
  cairo_pattern_t* g = cairo_pattern_create_linear(cx - w * 0.13, 0, cx + w * 0.13, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, back.r, back.g, back.b);
  cairo_pattern_add_color_stop_rgb(g, 0.5, skin.r, skin.g, skin.b);
  cairo_pattern_add_color_stop_rgb(g, 1, back.r, back.g, back.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetColor(cr, Darker(back, 0.55));
  cairo_set_line_width(cr, outline);
  cairo_stroke(cr);
  Rand rnd(static_cast<std::uint64_t>(f.id));
  for (int i = 0; i < 8; ++i) {
    Ellipse(cr, cx + rnd.Range(-0.08, 0.08) * w, cy + rnd.Range(-0.15, 0.25) * h, w * 0.018, h * 0.03);
    SetColor(cr, Hex(f.markColor), 0.8);
    cairo_fill(cr);
  }
  for (int side : {-1, 1}) Eye(cr, cx + side * w * 0.07, cy - h * 0.25, h * 0.07, true, outline);
  (void)belly;
}

}  // namespace

// The single way in: picks the drawing from the plan. A plan without a case here is drawn as a
// side-view fish, and if ShapeOf has no case for it either, with the default proportions.
void DrawFish(cairo_t* cr, int w, int h, const FishLook& look) {
  switch (look.plan) {
    case Plan::Flatfish: return DrawFlatfish(cr, w, h, look);
    case Plan::Ray: return DrawRay(cr, w, h, look);
    case Plan::Eel: return DrawEelBody(cr, w, h, look);
    case Plan::Frog: return DrawFrog(cr, w, h, look);
    case Plan::Crayfish:
    case Plan::Crab:
    case Plan::Shrimp:
    case Plan::Lobster:
    case Plan::Squid: return DrawCrustacean(cr, w, h, look);
    default: return DrawSideFish(cr, w, h, look);
  }
}

}  // namespace gen
