#pragma once

// The one style sheet every picture is drawn in: flat vector shapes with a
// dark outline of one width, soft vertical shading, light from the top left,
// rounded corners of one radius rule, and one palette.

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace gen {

struct Rgb {
  double r, g, b;
};

inline Rgb Hex(std::uint32_t c) {
  return {((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0};
}
inline Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
inline Rgb Darker(Rgb c, double k) { return {c.r * (1 - k), c.g * (1 - k), c.b * (1 - k)}; }
inline Rgb Lighter(Rgb c, double k) { return Mix(c, {1, 1, 1}, k); }

// Palette shared by the scenes and the items.
namespace palette {
inline constexpr std::uint32_t kInk = 0x1E2830;        // outlines of neutral things
inline constexpr std::uint32_t kWood = 0x9A6A3A;
inline constexpr std::uint32_t kWoodDark = 0x6A4424;
inline constexpr std::uint32_t kMetal = 0xB8C0C8;
inline constexpr std::uint32_t kMetalDark = 0x6A747E;
inline constexpr std::uint32_t kGold = 0xF2B233;
inline constexpr std::uint32_t kCream = 0xF4EAD2;
inline constexpr std::uint32_t kWater = 0x2E7FA8;
inline constexpr std::uint32_t kWaterDeep = 0x1A4E70;
inline constexpr std::uint32_t kSky = 0x9FD4EE;
inline constexpr std::uint32_t kGrass = 0x5E9E3A;
inline constexpr std::uint32_t kGrassDark = 0x3C6E26;
inline constexpr std::uint32_t kSand = 0xD8C08A;
inline constexpr std::uint32_t kRock = 0x7A7C80;
inline constexpr std::uint32_t kRed = 0xD8452E;
inline constexpr std::uint32_t kWhite = 0xFFFFFF;
}  // namespace palette

// The outline width for a picture of this size (pixels).
inline double OutlineWidth(int width, int height) { return std::max(2.0, std::min(width, height) / 52.0); }
// The corner radius for a box of this size.
inline double CornerRadius(double w, double h) { return std::min(w, h) * 0.16; }

inline void SetColor(cairo_t* cr, Rgb c, double alpha = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

inline void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// Fills the current path with the colour shaded from light (top) to dark
// (bottom) across y0..y1, strokes it with the outline and keeps no path.
inline void FillShaded(cairo_t* cr, Rgb base, double y0, double y1, double outline, double lightK = 0.22,
                       double darkK = 0.18) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  const Rgb top = Lighter(base, lightK), bottom = Darker(base, darkK);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 0.55, base.r, base.g, base.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  if (outline > 0) {
    SetColor(cr, Darker(base, 0.55));
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  } else {
    cairo_new_path(cr);
  }
}

// Fills and outlines the current path in one flat colour.
inline void FillFlat(cairo_t* cr, Rgb c, double outline, double alpha = 1) {
  SetColor(cr, c, alpha);
  cairo_fill_preserve(cr);
  if (outline > 0) {
    SetColor(cr, Darker(c, 0.55), alpha);
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  } else {
    cairo_new_path(cr);
  }
}

inline void Line(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c, double width, double alpha = 1) {
  SetColor(cr, c, alpha);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
}

// A jointed limb: the two strokes through three points, a darker one `rim`
// wider first as its outline, then the limb in its colour.
inline void Leg(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, Rgb c, double width,
                double rim = 3) {
  const auto stroke = [&](double lineWidth) {
    cairo_set_line_width(cr, lineWidth);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_stroke(cr);
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColor(cr, Darker(c, 0.5));
  stroke(width + rim);
  SetColor(cr, c);
  stroke(width);
}

inline void Circle(cairo_t* cr, double x, double y, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_close_path(cr);
}

// A closed outline through points given as fractions of a w x h box.
inline void Polygon(cairo_t* cr, double w, double h, std::initializer_list<std::array<double, 2>> points) {
  bool first = true;
  for (const auto& [x, y] : points) {
    first ? cairo_move_to(cr, w * x, h * y) : cairo_line_to(cr, w * x, h * y);
    first = false;
  }
  cairo_close_path(cr);
}

inline void Ellipse(cairo_t* cr, double x, double y, double rx, double ry, double angle = 0) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  cairo_restore(cr);
}

// The light from the top left: a soft white gleam over a shape's box.
inline void Gleam(cairo_t* cr, double x, double y, double w, double h, double strength = 0.35) {
  cairo_pattern_t* g = cairo_pattern_create_radial(x + w * 0.3, y + h * 0.25, 0, x + w * 0.3, y + h * 0.25,
                                                   std::max(w, h) * 0.6);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, strength);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
  cairo_set_source(cr, g);
  Ellipse(cr, x + w / 2, y + h / 2, w / 2, h / 2);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// A small deterministic random source (the same pictures every build).
class Rand {
 public:
  explicit Rand(std::uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}
  std::uint64_t Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 7;
    s_ ^= s_ << 17;
    return s_;
  }
  double Uniform() { return static_cast<double>(Next() >> 11) / 9007199254740992.0; }
  double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }

 private:
  std::uint64_t s_;
};

}  // namespace gen
