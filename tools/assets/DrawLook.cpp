// The finished look's small pictures: the coin beside money, the pearl, the
// envelope of the messages, the map pin and the badge bubble. Each fills its
// square box, outlined in the style sheet's one dark rim.

#include <stdexcept>

#include "Generator.h"
#include "Style.h"

namespace gen {

namespace {

using assets::LookIcon;
using assets::Picture;
namespace pal = palette;

void Coin(cairo_t* cr, double s, double o) {
  const Rgb gold = Hex(pal::kGold);
  Circle(cr, s * 0.5, s * 0.5, s * 0.44);
  FillShaded(cr, gold, s * 0.06, s * 0.94, o);
  Circle(cr, s * 0.5, s * 0.5, s * 0.32);
  SetColor(cr, Darker(gold, 0.35));
  cairo_set_line_width(cr, o * 0.8);
  cairo_stroke(cr);
  // The coin's mark: a fish on its face.
  cairo_new_path(cr);
  cairo_move_to(cr, s * 0.3, s * 0.5);
  cairo_curve_to(cr, s * 0.4, s * 0.36, s * 0.58, s * 0.36, s * 0.64, s * 0.5);
  cairo_curve_to(cr, s * 0.58, s * 0.64, s * 0.4, s * 0.64, s * 0.3, s * 0.5);
  cairo_close_path(cr);
  cairo_move_to(cr, s * 0.64, s * 0.5);
  cairo_line_to(cr, s * 0.74, s * 0.4);
  cairo_line_to(cr, s * 0.74, s * 0.6);
  cairo_close_path(cr);
  SetColor(cr, Darker(gold, 0.3));
  cairo_fill(cr);
  Gleam(cr, s * 0.1, s * 0.08, s * 0.6, s * 0.5, 0.5);
}

void Pearl(cairo_t* cr, double s, double o) {
  // A sphere of mother-of-pearl: pink to lilac shading, a rim and a bright spot.
  Circle(cr, s * 0.5, s * 0.52, s * 0.4);
  cairo_pattern_t* g = cairo_pattern_create_radial(s * 0.38, s * 0.38, s * 0.04, s * 0.5, s * 0.52, s * 0.42);
  cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(g, 0.45, 0.97, 0.9, 0.93);
  cairo_pattern_add_color_stop_rgb(g, 0.85, 0.78, 0.72, 0.9);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.62, 0.58, 0.78);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetColor(cr, Hex(0x4A3E68));
  cairo_set_line_width(cr, o);
  cairo_stroke(cr);
  Ellipse(cr, s * 0.36, s * 0.36, s * 0.1, s * 0.07, -0.6);
  SetColor(cr, {1, 1, 1}, 0.95);
  cairo_fill(cr);
  Circle(cr, s * 0.62, s * 0.7, s * 0.05);
  SetColor(cr, {1, 1, 1}, 0.5);
  cairo_fill(cr);
}

void Envelope(cairo_t* cr, double s, double o) {
  const double x = s * 0.12, y = s * 0.24, w = s * 0.76, h = s * 0.52;
  const Rgb paper = Hex(0xFFF3D6), fold = Darker(paper, 0.12);
  RoundedRect(cr, x, y, w, h, s * 0.05);
  FillShaded(cr, paper, y, y + h, o);
  // The lower folds, then the closed flap over them, and its seal.
  cairo_new_path(cr);
  cairo_move_to(cr, x + o, y + h - o);
  cairo_line_to(cr, x + w / 2, y + h * 0.48);
  cairo_line_to(cr, x + w - o, y + h - o);
  SetColor(cr, Darker(paper, 0.5));
  cairo_set_line_width(cr, o * 0.7);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, x + o * 0.5, y + o * 0.5);
  cairo_line_to(cr, x + w / 2, y + h * 0.62);
  cairo_line_to(cr, x + w - o * 0.5, y + o * 0.5);
  cairo_close_path(cr);
  FillShaded(cr, fold, y, y + h * 0.62, o * 0.8);
  Circle(cr, x + w / 2, y + h * 0.6, s * 0.08);
  FillShaded(cr, Hex(pal::kRed), y + h * 0.5, y + h * 0.7, o * 0.7);
}

// Light enough that the map's tint colours it (white leaves it as drawn);
// a round head wide enough for two digits, and no dot to show through them.
void Pin(cairo_t* cr, double s, double o) {
  const double cx = s * 0.5, cy = s * 0.38, r = s * 0.34;
  cairo_new_path(cr);
  cairo_move_to(cr, cx, s * 0.97);
  cairo_curve_to(cr, cx - r * 0.45, s * 0.8, cx - r, cy + r * 0.6, cx - r, cy);
  cairo_arc(cr, cx, cy, r, M_PI, 2 * M_PI);
  cairo_curve_to(cr, cx + r, cy + r * 0.6, cx + r * 0.45, s * 0.8, cx, s * 0.97);
  cairo_close_path(cr);
  FillShaded(cr, Hex(0xF8F8F4), cy - r, s * 0.97, o * 1.2, 0.0, 0.12);
  Gleam(cr, cx - r, cy - r, r * 1.4, r * 1.2, 0.4);
}

// A red pill with a white rim across the whole w x h box (a nine-slice).
void Bubble(cairo_t* cr, double w, double h, double o) {
  const double m = o * 1.2, r = h / 2 - m;
  RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, r);
  FillShaded(cr, Hex(0xD8301E), m, h - m, 0, 0.15, 0.1);
  RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, r);
  SetColor(cr, {1, 1, 1});
  cairo_set_line_width(cr, o * 1.6);
  cairo_stroke(cr);
  RoundedRect(cr, h * 0.25, h * 0.14, w - h * 0.5, h * 0.26, h * 0.13);
  SetColor(cr, {1, 1, 1}, 0.3);
  cairo_fill(cr);
}

}  // namespace

void DrawLook(cairo_t* cr, const Picture& p) {
  const double s = std::min(p.width, p.height), o = OutlineWidth(p.width, p.height) * 1.3;
  if (static_cast<LookIcon>(p.id) == LookIcon::Bubble) return Bubble(cr, p.width, p.height, o);
  cairo_save(cr);
  cairo_translate(cr, (p.width - s) / 2, (p.height - s) / 2);
  switch (static_cast<LookIcon>(p.id)) {
    case LookIcon::Coin: Coin(cr, s, o); break;
    case LookIcon::Pearl: Pearl(cr, s, o); break;
    case LookIcon::Envelope: Envelope(cr, s, o); break;
    case LookIcon::Pin: Pin(cr, s, o); break;
    default: throw std::runtime_error(p.name + ": no such look icon " + std::to_string(p.id));
  }
  cairo_restore(cr);
}

}  // namespace gen
