// The fishing place's moving pictures beside the rod and float: what flies
// from the rod tip in a cast, the splash where it lands, and the rings that
// come and go on the water; and the bubble of the bottom row's counts,
// which the fishing place's badges need most.

#include <stdexcept>

#include "Generator.h"
#include "Style.h"

namespace gen {

namespace {

using assets::Picture;
using assets::Recipe;

void FlyingFeeder(cairo_t* cr, double w, double h, double o) {
  // A wire cage packed with groundbait, its weight at the front.
  RoundedRect(cr, w * 0.28, h * 0.2, w * 0.44, h * 0.6, w * 0.12);
  FillShaded(cr, Hex(0xB07A3A), h * 0.2, h * 0.8, o);
  for (int i = 1; i < 4; ++i) Line(cr, w * 0.28, h * (0.2 + 0.15 * i), w * 0.72, h * (0.2 + 0.15 * i), Hex(0x30363C), o);
  Line(cr, w * 0.5, h * 0.2, w * 0.5, h * 0.8, Hex(0x30363C), o);
  Circle(cr, w * 0.5, h * 0.86, w * 0.1);
  FillShaded(cr, Hex(palette::kMetalDark), h * 0.76, h * 0.96, o);
}

void FlyingFloat(cairo_t* cr, double w, double h, double o) {
  // The float as it flies, leaning: a glowing tip, a white band, a dark body.
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  cairo_rotate(cr, 0.6);
  RoundedRect(cr, -w * 0.07, -h * 0.46, w * 0.14, h * 0.34, w * 0.07);
  FillShaded(cr, Hex(0xFF4A14), -h * 0.46, -h * 0.12, o);
  cairo_rectangle(cr, -w * 0.07, -h * 0.14, w * 0.14, h * 0.08);
  FillFlat(cr, Hex(0xFFFFFF), o * 0.6);
  Ellipse(cr, 0, h * 0.12, w * 0.17, h * 0.24);
  FillShaded(cr, Hex(0x2A2A2A), -h * 0.1, h * 0.36, o);
  cairo_restore(cr);
}

void FlyingLure(cairo_t* cr, double w, double h, double o) {
  // A spoon lure flashing in the air, its hook trailing.
  Ellipse(cr, w * 0.5, h * 0.42, w * 0.2, h * 0.3, 0.4);
  FillShaded(cr, Hex(0xE8E2C8), h * 0.12, h * 0.72, o);
  Ellipse(cr, w * 0.46, h * 0.36, w * 0.07, h * 0.12, 0.4);
  SetColor(cr, Hex(0xFFFFFF), 0.85);
  cairo_fill(cr);
  Ellipse(cr, w * 0.56, h * 0.5, w * 0.08, h * 0.1, 0.4);
  FillFlat(cr, Hex(palette::kRed), o * 0.5);
  cairo_new_path(cr);
  cairo_arc(cr, w * 0.62, h * 0.8, w * 0.08, 0, M_PI);
  SetColor(cr, Hex(0x30363C));
  cairo_set_line_width(cr, o * 1.2);
  cairo_stroke(cr);
}

void CastFlight(cairo_t* cr, const Picture& p) {
  const double w = p.width, h = p.height, o = OutlineWidth(p.width, p.height);
  switch (p.id) {
    case 0: return FlyingFeeder(cr, w, h, o);
    case 1: return FlyingFloat(cr, w, h, o);
    default: return FlyingLure(cr, w, h, o);
  }
}

void SplashFrame(cairo_t* cr, const Picture& p) {
  // Frame b of the splash (0 the still picture): a crown of water thrown up
  // and falling back, with rings spreading on the surface.
  const double w = p.width, h = p.height;
  const int frame = p.b == 0 ? 3 : static_cast<int>(p.b);
  const double t = frame / 6.0;  // 0..1 through the splash
  const double water = h * 0.78;
  for (int ring = 0; ring < 2; ++ring) {
    const double k = std::min(1.0, t * (1.4 - 0.5 * ring));
    Ellipse(cr, w / 2, water, w * (0.12 + 0.36 * k), h * (0.05 + 0.12 * k));
    SetColor(cr, {1, 1, 1}, 0.85 * (1 - 0.7 * t));
    cairo_set_line_width(cr, 4 - ring);
    cairo_stroke(cr);
  }
  const double rise = std::sin(std::min(1.0, t * 1.3) * M_PI);  // up, then back down
  for (int i = 0; i < 7; ++i) {
    const double a = M_PI * (0.15 + 0.7 * i / 6.0);
    const double reach = (0.18 + 0.08 * (i % 2)) * w;
    const double x = w / 2 - std::cos(a) * reach * (0.5 + t);
    const double y = water - std::sin(a) * h * 0.62 * rise;
    Circle(cr, x, y, w * (0.03 - 0.012 * t));
    SetColor(cr, Hex(0xE8F6FF), 0.95 * (1 - 0.6 * t));
    cairo_fill(cr);
  }
  Ellipse(cr, w / 2, water - h * 0.22 * rise, w * 0.08, h * 0.26 * rise + 1);
  SetColor(cr, Hex(0xFFFFFF), 0.8 * (1 - t));
  cairo_fill(cr);
}

void WaterRipple(cairo_t* cr, const Picture& p) {
  // Two light rings flattened by the view across the water, the inner one brighter.
  const double w = p.width, h = p.height;
  for (int ring = 0; ring < 2; ++ring) {
    const double k = ring == 0 ? 0.46 : 0.28;
    Ellipse(cr, w / 2, h / 2, w * k, h * k * 0.95);
    SetColor(cr, {1, 1, 1}, ring == 0 ? 0.3 : 0.45);
    cairo_set_line_width(cr, ring == 0 ? 1.5 : 2);
    cairo_stroke(cr);
  }
  Line(cr, w * 0.4, h * 0.5, w * 0.52, h * 0.5, {1, 1, 1}, 1.5, 0.5);  // a glint at the middle
}

}  // namespace

void DrawFishingPlace(cairo_t* cr, const Picture& p) {
  switch (p.recipe) {
    case Recipe::CastFlight: return CastFlight(cr, p);
    case Recipe::SplashFrame: return SplashFrame(cr, p);
    case Recipe::WaterRipple: return WaterRipple(cr, p);
    default: throw std::runtime_error(p.name + ": no fishing-place drawing for its recipe");
  }
}

}  // namespace gen
