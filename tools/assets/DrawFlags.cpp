// The languages' flags, simplified: fields, stripes, crosses and plain
// shapes, no lettering. English takes the British flag; Arabic, spoken in
// many countries, the pan-Arab tricolour with its red hoist triangle.

#include <functional>
#include <map>
#include <stdexcept>

#include "Generator.h"
#include "Style.h"

namespace gen {

namespace {

// Paints a flag by sprite name onto a cairo context. DrawFlag looks the name up in the table from
// Flags(), clips to a rounded cloth and hands the painter a Flag holding the context and the size
// in pixels. Painters then lay shapes back to front, so later ones cover earlier ones and the
// order of calls is part of the picture. Positions are fractions of the width and height, while
// radii are fractions of the height alone, which keeps discs round on an oblong flag. The shapes
// share the context's one current path, so each must leave it empty for the next.
struct Flag {
  cairo_t* cr;
  double w, h;

  // Paints whatever path has been built so far. cairo_fill also clears the path, so the next shape
  // does not inherit this one.
  void Fill(std::uint32_t c) const {
    SetColor(cr, Hex(c));
    cairo_fill(cr);
  }
  void Rect(double x, double y, double rw, double rh, std::uint32_t c) const {
    cairo_rectangle(cr, x * w, y * h, rw * w, rh * h);
    Fill(c);
  }
  void Horizontal(std::initializer_list<std::uint32_t> colours) const {
    const double n = static_cast<double>(colours.size());
    int i = 0;
    // Each stripe runs 0.002 of the height past its share and the next one covers the excess, so
    // no hairline of background shows at the seam. With three colours the second starts at 0.333
    // and is 0.335 high. An empty list draws nothing, and the division by n is never reached.
    for (std::uint32_t c : colours) Rect(0, i++ / n, 1, 1 / n + 0.002, c);
  }
  void Vertical(std::initializer_list<std::uint32_t> colours) const {
    const double n = static_cast<double>(colours.size());
    int i = 0;
    for (std::uint32_t c : colours) Rect(i++ / n, 0, 1 / n + 0.002, 1, c);
  }
  // A Nordic cross, its upright towards the hoist.
  void Nordic(std::uint32_t c, double thick) const {
    Rect(0, 0.5 - thick / 2, 1, thick, c);
    // The factor h / w turns a share of the height into a share of the width, so both arms are
    // equally thick in pixels. At 300 by 200 with thick 0.2, the level arm is 40 pixels high and
    // the upright runs from 88 to 128, also 40.
    Rect(0.36 - thick * h / w / 2, 0, thick * h / w, 1, c);
  }
  // Walks round the centre through points * 2 corners, alternating the outer radius r with an
  // inner one of 0.4 r. A five-pointed star has 10 corners, 36 degrees apart. The turn is in
  // radians.
  void Star(double cx, double cy, double r, std::uint32_t c, double turn = 0, int points = 5) const {
    cairo_new_path(cr);
    for (int i = 0; i < points * 2; ++i) {
      // Because y grows downwards, -M_PI / 2 puts the first point straight up, and a positive turn
      // goes clockwise on the picture.
      const double a = -M_PI / 2 + turn + i * M_PI / points;
      const double rr = (i % 2 == 0 ? r : r * 0.4) * h;
      const double x = cx * w + std::cos(a) * rr, y = cy * h + std::sin(a) * rr;
      i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    Fill(c);
  }
  void Disc(double cx, double cy, double r, std::uint32_t c) const {
    Circle(cr, cx * w, cy * h, r * h);
    Fill(c);
  }
  // A crescent opening to the fly, cut from a disc by a shifted disc.
  void Crescent(double cx, double cy, double r, std::uint32_t c, std::uint32_t field, double shift = 0.25) const {
    Disc(cx, cy, r, c);
    // This disc paints over the first rather than cutting it, so the field colour must match what
    // lies behind. In units of r, the default shift puts its right edge at 0.25 + 0.8 = 1.05, just
    // past the first disc, which opens the crescent. A shift below 0.2 would leave a closed ring.
    Disc(cx + r * shift * h / w * 1.0, cy, r * 0.8, field);
  }
  void Triangle(double x0, double y0, double x1, double y1, double x2, double y2, std::uint32_t c) const {
    cairo_new_path(cr);
    cairo_move_to(cr, x0 * w, y0 * h);
    cairo_line_to(cr, x1 * w, y1 * h);
    cairo_line_to(cr, x2 * w, y2 * h);
    cairo_close_path(cr);
    Fill(c);
  }
};

constexpr std::uint32_t kWhiteF = 0xFFFFFF, kGreenF = 0x009246, kBlackF = 0x111111, kNavy = 0x012169;

void UnionFlag(const Flag& f) {
  cairo_t* cr = f.cr;
  f.Rect(0, 0, 1, 1, kNavy);
  // Strokes both diagonals as one path, with the width given as a share of the height. The stroke
  // clears the path, so the second call starts afresh.
  auto diagonal = [&](double width, std::uint32_t c) {
    SetColor(cr, Hex(c));
    cairo_set_line_width(cr, width * f.h);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, f.w, f.h);
    cairo_move_to(cr, f.w, 0);
    cairo_line_to(cr, 0, f.h);
    cairo_stroke(cr);
  };
  diagonal(0.2, kWhiteF);
  diagonal(0.07, 0xC8102E);
  // The upright cross must follow the diagonals to cover them where they meet. White is 0.34 of
  // the height wide and red 0.2, which leaves a white edge of 0.07 on either side of the red.
  f.Rect(0, 0.5 - 0.17, 1, 0.34, kWhiteF);
  f.Rect(0.5 - 0.17 * f.h / f.w, 0, 0.34 * f.h / f.w, 1, kWhiteF);
  f.Rect(0, 0.5 - 0.1, 1, 0.2, 0xC8102E);
  f.Rect(0.5 - 0.1 * f.h / f.w, 0, 0.2 * f.h / f.w, 1, 0xC8102E);
}

void Shield(const Flag& f, double cx, double cy, double s, std::uint32_t field, std::uint32_t mark) {
  cairo_t* cr = f.cr;
  cairo_new_path(cr);
  cairo_move_to(cr, (cx - s) * f.w, (cy - s * 1.1) * f.h);
  cairo_line_to(cr, (cx + s) * f.w, (cy - s * 1.1) * f.h);
  cairo_line_to(cr, (cx + s) * f.w, (cy + s * 0.2) * f.h);
  // The two curves mirror each other about cx and meet in the point at the bottom.
  cairo_curve_to(cr, (cx + s) * f.w, (cy + s * 0.9) * f.h, (cx + s * 0.2) * f.w, (cy + s * 1.2) * f.h, cx * f.w,
                 (cy + s * 1.4) * f.h);
  cairo_curve_to(cr, (cx - s * 0.2) * f.w, (cy + s * 1.2) * f.h, (cx - s) * f.w, (cy + s * 0.9) * f.h, (cx - s) * f.w,
                 (cy + s * 0.2) * f.h);
  cairo_close_path(cr);
  SetColor(cr, Hex(field));
  // The path is kept so that the white border can be stroked along the same outline. The stroke
  // then clears it before the bars are drawn.
  cairo_fill_preserve(cr);
  SetColor(cr, Hex(kWhiteF));
  cairo_set_line_width(cr, f.h * 0.02);
  cairo_stroke(cr);
  f.Rect(cx - s * 0.12, cy - s * 0.8, s * 0.24, s * 1.7, mark);
  f.Rect(cx - s * 0.55, cy - s * 0.35, s * 1.1, s * 0.22, mark);
}

void Wheel(const Flag& f, double cx, double cy, double r, std::uint32_t c) {
  cairo_t* cr = f.cr;
  Circle(cr, cx * f.w, cy * f.h, r * f.h);
  SetColor(cr, Hex(c));
  cairo_set_line_width(cr, f.h * 0.02);
  cairo_stroke(cr);
  for (int i = 0; i < 24; ++i) {
    // 24 spokes at M_PI / 12, or 15 degrees, make one full turn.
    const double a = i * M_PI / 12;
    Line(cr, cx * f.w, cy * f.h, cx * f.w + std::cos(a) * r * f.h, cy * f.h + std::sin(a) * r * f.h, Hex(c), f.h * 0.008);
  }
}

// The table is built on the first call and shared by later ones, hence the constant reference. The
// keys are the sprite names DrawFlag is given, so a new flag needs only an entry here.
const std::map<std::string, std::function<void(const Flag&)>>& Flags() {
  static const std::map<std::string, std::function<void(const Flag&)>> flags = {
      {"flagGb", UnionFlag},
      {"flagDe", [](const Flag& f) { f.Horizontal({kBlackF, 0xDD0000, 0xFFCE00}); }},
      {"flagEs", [](const Flag& f) {
         // Listing yellow twice gives it two of four equal stripes, so it fills the middle half
         // between two red quarters.
         f.Horizontal({0xAA151B, 0xF1BF00, 0xF1BF00, 0xAA151B});
         cairo_rectangle(f.cr, f.w * 0.25, f.h * 0.36, f.w * 0.1, f.h * 0.28);  // the arms, as a plain shield
         f.Fill(0xAA151B);
       }},
      {"flagIt", [](const Flag& f) { f.Vertical({kGreenF, kWhiteF, 0xCE2B37}); }},
      {"flagFr", [](const Flag& f) { f.Vertical({0x0055A4, kWhiteF, 0xEF4135}); }},
      {"flagPt", [](const Flag& f) {
         f.Rect(0, 0, 0.4, 1, 0x006600);
         f.Rect(0.4, 0, 0.6, 1, 0xFF0000);
         f.Disc(0.4, 0.5, 0.22, 0xFFCC00);
         // The smaller disc covers the middle of the yellow one and leaves a ring 0.1 of the
         // height wide, centred on the seam between the two fields.
         f.Disc(0.4, 0.5, 0.12, 0xFF0000);
       }},
      {"flagNl", [](const Flag& f) { f.Horizontal({0xAE1C28, kWhiteF, 0x21468B}); }},
      {"flagSv", [](const Flag& f) { f.Rect(0, 0, 1, 1, 0x006AA7); f.Nordic(0xFECC00, 0.2); }},
      {"flagDa", [](const Flag& f) { f.Rect(0, 0, 1, 1, 0xC8102E); f.Nordic(kWhiteF, 0.14); }},
      {"flagNo", [](const Flag& f) { f.Rect(0, 0, 1, 1, 0xBA0C2F); f.Nordic(kWhiteF, 0.26); f.Nordic(0x00205B, 0.13); }},
      {"flagFi", [](const Flag& f) { f.Rect(0, 0, 1, 1, kWhiteF); f.Nordic(0x002F6C, 0.24); }},
      {"flagRo", [](const Flag& f) { f.Vertical({0x002B7F, 0xFCD116, 0xCE1126}); }},
      {"flagRu", [](const Flag& f) { f.Horizontal({kWhiteF, 0x0039A6, 0xD52B1E}); }},
      {"flagUa", [](const Flag& f) { f.Horizontal({0x0057B7, 0xFFD700}); }},
      {"flagSk", [](const Flag& f) {
         f.Horizontal({kWhiteF, 0x0B4EA2, 0xEE1C25});
         Shield(f, 0.34, 0.48, 0.2, 0xEE1C25, kWhiteF);
       }},
      {"flagCs", [](const Flag& f) {
         f.Horizontal({kWhiteF, 0xD7141A});
         f.Triangle(0, 0, 0.5, 0.5, 0, 1, 0x11457E);
       }},
      {"flagPl", [](const Flag& f) { f.Horizontal({kWhiteF, 0xDC143C}); }},
      {"flagBg", [](const Flag& f) { f.Horizontal({kWhiteF, 0x00966E, 0xD62612}); }},
      {"flagSr", [](const Flag& f) {
         f.Horizontal({0xC6363C, 0x0C4076, kWhiteF});
         Shield(f, 0.32, 0.46, 0.2, 0xC6363C, kWhiteF);
       }},
      {"flagHr", [](const Flag& f) {
         f.Horizontal({0xFF0000, kWhiteF, 0x171796});
         for (int r = 0; r < 4; ++r) {
           for (int c = 0; c < 4; ++c) {
             // Cells with an even r + c are red, so the top left one is red and neighbours
             // alternate. The sixteen cells span 0.4 to 0.6 of the width and 0.3 to 0.7 of the
             // height.
             f.Rect(0.4 + c * 0.05, 0.3 + r * 0.1, 0.05, 0.1, (r + c) % 2 ? kWhiteF : 0xFF0000);
           }
         }
       }},
      {"flagHu", [](const Flag& f) { f.Horizontal({0xCE2939, kWhiteF, 0x477050}); }},
      {"flagAr", [](const Flag& f) {
         f.Horizontal({kBlackF, 0x007A3D, kWhiteF});
         f.Triangle(0, 0, 0.42, 0.5, 0, 1, 0xCE1126);
       }},
      {"flagTr", [](const Flag& f) {
         f.Rect(0, 0, 1, 1, 0xE30A17);
         f.Crescent(0.38, 0.5, 0.27, kWhiteF, 0xE30A17);
         f.Star(0.6, 0.5, 0.12, kWhiteF, M_PI / 2);
       }},
      {"flagAz", [](const Flag& f) {
         f.Horizontal({0x00B5E2, 0xEF3340, 0x509E2F});
         // The crescent spans 0.38 to 0.62 of the height, inside the middle stripe, so that
         // stripe's red is the right field colour. Moving it over a seam would show the covering
         // disc.
         f.Crescent(0.47, 0.5, 0.12, kWhiteF, 0xEF3340);
         f.Star(0.56, 0.5, 0.06, kWhiteF, 0, 8);
       }},
      {"flagUz", [](const Flag& f) {
         f.Horizontal({0x0099B5, kWhiteF, 0x1EB53A});
         // The thin red bands lie across the stripe seams: this one covers 0.32 to 0.345, with the
         // seam at 0.333.
         f.Rect(0, 0.32, 1, 0.025, 0xCE1126);
         f.Rect(0, 0.655, 1, 0.025, 0xCE1126);
         f.Crescent(0.14, 0.17, 0.12, kWhiteF, 0x0099B5);
         for (int i = 0; i < 4; ++i) f.Star(0.27 + i * 0.06, 0.12, 0.03, kWhiteF);
         // The second row starts one step of 0.06 further in than the first, so both rows end at
         // 0.45 of the width.
         for (int i = 0; i < 3; ++i) f.Star(0.33 + i * 0.06, 0.22, 0.03, kWhiteF);
       }},
      {"flagKk", [](const Flag& f) {
         f.Rect(0, 0, 1, 1, 0x00AFCA);
         for (int i = 0; i < 16; ++i) {
           const double a = i * M_PI / 8;
           // Each ray is a triangle with its tip at radius 0.11 and its wide end at 0.25, and
           // there is one every 22.5 degrees. Only the x offsets take f.h / f.w, which keeps the
           // sun round.
           f.Triangle(0.55 + std::cos(a) * 0.11 * f.h / f.w, 0.42 + std::sin(a) * 0.11,
                      0.55 + std::cos(a + 0.12) * 0.25 * f.h / f.w, 0.42 + std::sin(a + 0.12) * 0.25,
                      0.55 + std::cos(a - 0.12) * 0.25 * f.h / f.w, 0.42 + std::sin(a - 0.12) * 0.25, 0xFEC50C);
         }
         // Drawn after the rays, the disc of radius 0.15 hides their tips at 0.11, so they seem to
         // start at its rim.
         f.Disc(0.55, 0.42, 0.15, 0xFEC50C);
         for (int i = 0; i < 6; ++i) f.Rect(0.05, 0.08 + i * 0.15, 0.05, 0.08, 0xFEC50C);  // the hoist ornament
       }},
      {"flagEl", [](const Flag& f) {
         // Even stripes are blue, so the nine begin and end in blue.
         for (int i = 0; i < 9; ++i) f.Rect(0, i / 9.0, 1, 1 / 9.0 + 0.002, i % 2 ? kWhiteF : 0x0D5EAF);
         f.Rect(0, 0, 0.37, 5 / 9.0, 0x0D5EAF);
         f.Rect(0, 2 / 9.0, 0.37, 1 / 9.0, kWhiteF);
         // The upright is one stripe, a ninth of the height, converted to a share of the width and
         // centred on the blue corner field. It is thus as thick in pixels as the level bar.
         f.Rect(0.37 / 2 - 0.5 / 9.0 * f.h / f.w, 0, 1 / 9.0 * f.h / f.w, 5 / 9.0, kWhiteF);
       }},
      {"flagZh", [](const Flag& f) {
         f.Rect(0, 0, 1, 1, 0xEE1C25);
         f.Star(0.17, 0.27, 0.16, 0xFFFF00);
         f.Star(0.33, 0.1, 0.05, 0xFFFF00, 0.4);
         f.Star(0.4, 0.2, 0.05, 0xFFFF00, 0.9);
         f.Star(0.4, 0.35, 0.05, 0xFFFF00, 0.0);
         f.Star(0.33, 0.45, 0.05, 0xFFFF00, 0.4);
       }},
      {"flagJp", [](const Flag& f) { f.Rect(0, 0, 1, 1, kWhiteF); f.Disc(0.5, 0.5, 0.3, 0xBC002D); }},
      {"flagKr", [](const Flag& f) {
         f.Rect(0, 0, 1, 1, kWhiteF);
         cairo_t* cr = f.cr;
         const double cx = f.w / 2, cy = f.h / 2, r = f.h * 0.25;
         // Moves the origin to the flag's middle for the arcs. The restore further down has to
         // come before the bars, which work out their places from the untouched origin.
         cairo_save(cr);
         cairo_translate(cr, cx, cy);
         cairo_rotate(cr, 0.6);
         // cairo_arc draws a straight line from the current point if there is one, so the path is
         // emptied first.
         cairo_new_path(cr);
         cairo_arc(cr, 0, 0, r, M_PI, 2 * M_PI);
         cairo_arc_negative(cr, r / 2, 0, r / 2, 0, M_PI);
         cairo_arc(cr, -r / 2, 0, r / 2, 0, M_PI);
         cairo_close_path(cr);
         SetColor(cr, Hex(0xCD2E3A));
         cairo_fill(cr);
         cairo_new_path(cr);
         cairo_arc(cr, 0, 0, r, 0, M_PI);
         cairo_arc(cr, -r / 2, 0, r / 2, M_PI, 2 * M_PI);
         cairo_arc_negative(cr, r / 2, 0, r / 2, M_PI, 0);
         cairo_close_path(cr);
         SetColor(cr, Hex(0x0047A0));
         cairo_fill(cr);
         cairo_restore(cr);
         // Four trigrams as plain bars.
         for (int k = 0; k < 4; ++k) {
           const double a = M_PI / 4 + k * M_PI / 2 + 0.1;
           cairo_save(cr);
           // The sideways distance is 0.48 of the height and the downward one 0.4, so the four
           // groups sit on a wide ellipse. The save and restore around each group keep the moves
           // and turns from adding up.
           cairo_translate(cr, cx + std::cos(a) * f.h * 0.4 * 1.2, cy + std::sin(a) * f.h * 0.4);
           cairo_rotate(cr, a + M_PI / 2);
           for (int b = 0; b < 3; ++b) {
             // Factor b - 1 places the bars at -0.04, 0 and 0.04 of the height, and half the
             // thickness, 0.013, centres each on its place. The gaps are 0.014, and one fill
             // paints all three.
             cairo_rectangle(cr, -f.h * 0.1, (b - 1) * f.h * 0.04 - f.h * 0.013, f.h * 0.2, f.h * 0.026);
           }
           SetColor(cr, Hex(kBlackF));
           cairo_fill(cr);
           cairo_restore(cr);
         }
       }},
      {"flagIw", [](const Flag& f) {
         f.Rect(0, 0, 1, 1, kWhiteF);
         f.Rect(0, 0.1, 1, 0.14, 0x0038B8);
         f.Rect(0, 0.76, 1, 0.14, 0x0038B8);
         cairo_t* cr = f.cr;
         for (int k = 0; k < 2; ++k) {
           cairo_new_path(cr);
           for (int i = 0; i < 3; ++i) {
             // Corners are 120 degrees apart. For k = 0 the first points up, and for k = 1 the
             // added M_PI points it down, so the two outlines cross as a six-pointed star.
             const double a = -M_PI / 2 + k * M_PI + i * 2 * M_PI / 3;
             const double x = f.w / 2 + std::cos(a) * f.h * 0.2, y = f.h / 2 + std::sin(a) * f.h * 0.2;
             i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
           }
           cairo_close_path(cr);
           SetColor(cr, Hex(0x0038B8));
           cairo_set_line_width(cr, f.h * 0.035);
           cairo_stroke(cr);
         }
       }},
      {"flagHi", [](const Flag& f) {
         f.Horizontal({0xFF9933, kWhiteF, 0x138808});
         // A radius of 0.13 keeps the wheel between 0.37 and 0.63 of the height, inside the white
         // stripe.
         Wheel(f, 0.5, 0.5, 0.13, 0x000080);
       }},
      {"flagTh", [](const Flag& f) {
         f.Rect(0, 0, 1, 1, 0xA51931);
         // Each band is painted over the middle of the last, which leaves stripes of 1, 1, 2, 1
         // and 1 sixths.
         f.Rect(0, 1 / 6.0, 1, 4 / 6.0, 0xF4F5F8);
         f.Rect(0, 2 / 6.0, 1, 2 / 6.0, 0x2D2A4A);
       }},
      {"flagId", [](const Flag& f) { f.Horizontal({0xCE1126, kWhiteF}); }},
      {"flagMs", [](const Flag& f) {
         for (int i = 0; i < 14; ++i) f.Rect(0, i / 14.0, 1, 1 / 14.0 + 0.002, i % 2 ? kWhiteF : 0xCC0001);
         f.Rect(0, 0, 0.5, 8 / 14.0, 0x010066);
         // The larger shift moves the covering disc further over, for a wider opening than the
         // default gives. The crescent stays within the dark corner field, whose colour it passes.
         f.Crescent(0.2, 4 / 14.0, 0.2, 0xFFCC00, 0x010066, 0.35);
         f.Star(0.34, 4 / 14.0, 0.14, 0xFFCC00, 0, 14);
       }},
      {"flagTl", [](const Flag& f) {
         f.Horizontal({0x0038A8, 0xCE1126});
         f.Triangle(0, 0, 0.45, 0.5, 0, 1, kWhiteF);
         f.Disc(0.15, 0.5, 0.09, 0xFCD116);
         for (int i = 0; i < 8; ++i) {
           const double a = i * M_PI / 4;
           // Line takes pixels, so the fractions are multiplied out here. The rays run from 0.1 to
           // 0.17 of the height, starting just outside the disc of radius 0.09.
           Line(f.cr, (0.15) * f.w + std::cos(a) * f.h * 0.1, 0.5 * f.h + std::sin(a) * f.h * 0.1,
                0.15 * f.w + std::cos(a) * f.h * 0.17, 0.5 * f.h + std::sin(a) * f.h * 0.17, Hex(0xFCD116), f.h * 0.025);
         }
         f.Star(0.05, 0.12, 0.045, 0xFCD116);
         f.Star(0.05, 0.88, 0.045, 0xFCD116);
         f.Star(0.36, 0.5, 0.045, 0xFCD116);
       }},
      {"flagVi", [](const Flag& f) { f.Rect(0, 0, 1, 1, 0xDA251D); f.Star(0.5, 0.5, 0.3, 0xFFFF00); }},
  };
  return flags;
}

}  // namespace

// Draws the named flag over w by h pixels. An unknown name throws before anything is drawn or any
// cairo state is changed.
void DrawFlag(cairo_t* cr, int w, int h, const std::string& sprite) {
  const auto& flags = Flags();
  const auto it = flags.find(sprite);
  if (it == flags.end()) throw std::runtime_error("no flag drawing for " + sprite);
  // The cloth with softly rounded corners, its outline and the light.
  const double o = OutlineWidth(w, h) * 0.7;
  const double r = CornerRadius(w, h) * 0.5;
  // A clip can only be narrowed until the state is restored, so the save must come first. The
  // restore also drops any colour or line width the painter leaves behind.
  cairo_save(cr);
  RoundedRect(cr, o, o, w - 2 * o, h - 2 * o, r);
  cairo_clip(cr);
  // The painter gets the full size, not the inset one, so the clip trims a margin of o from its
  // outer edges.
  it->second(Flag{cr, static_cast<double>(w), static_cast<double>(h)});
  Gleam(cr, 0, 0, w * 0.9, h * 0.9, 0.14);
  cairo_restore(cr);
  // cairo_clip used up the first path, so the outline is built again. It is stroked after the
  // restore because the clip would cut away its outer half.
  RoundedRect(cr, o, o, w - 2 * o, h - 2 * o, r);
  SetColor(cr, Hex(palette::kInk), 0.6);
  cairo_set_line_width(cr, o);
  cairo_stroke(cr);
}

}  // namespace gen
