// Interface pictures: nine-slice panels and buttons, tabs, prize badges, the
// hint hand, the tension gauge, travel icons, switches, the animation frames
// of the rod, float and reel handle, and the rest effect's particle.

#include <stdexcept>
#include <utility>
#include <vector>

#include "assets/FishingLooks.h"
#include "Generator.h"
#include "Style.h"

namespace gen {

namespace {

using assets::Picture;
using assets::Recipe;
namespace pal = palette;

// A panel or button: rim, face, inner light. Its corners fit inside the
// nine-slice border so they stay round at any size.
void PanelFace(cairo_t* cr, const Picture& p, bool button) {
  const double w = p.width, h = p.height;
  const double rim = std::max(3.0, std::min(p.border.left, p.border.top) * 0.18);
  const double r = std::min(p.border.left, std::max(p.border.top, p.border.bottom)) * 0.7;
  const Rgb face = Hex(p.a), edge = Hex(p.b);
  if (button) {  // a drop shadow under the button's lower edge
    RoundedRect(cr, 2, 6, w - 4, h - 8, r);
    SetColor(cr, Darker(edge, 0.3));
    cairo_fill(cr);
  }
  RoundedRect(cr, 2, 2, w - 4, h - (button ? 10 : 4), r);
  SetColor(cr, edge);
  cairo_fill(cr);
  RoundedRect(cr, 2 + rim, 2 + rim, w - 4 - 2 * rim, h - (button ? 10 : 4) - 2 * rim, r - rim);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  const Rgb top = Lighter(face, button ? 0.25 : 0.08), bottom = Darker(face, button ? 0.12 : 0.05);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  if (button) {  // the light across the upper half
    RoundedRect(cr, 2 + rim * 2, 2 + rim * 1.5, w - 4 - 4 * rim, (h - 10) * 0.4, r - rim * 2);
    SetColor(cr, {1, 1, 1}, 0.22);
    cairo_fill(cr);
  }
}

// A bar's fill: a rounded strip with a light line along its top.
void BarFill(cairo_t* cr, const Picture& p) {
  const double w = p.width, h = p.height;
  RoundedRect(cr, 1, 4, w - 2, h - 8, (h - 8) / 2);
  FillShaded(cr, Hex(p.a), 4, h - 4, 2, 0.3, 0.2);
  RoundedRect(cr, 6, 8, w - 12, (h - 16) * 0.35, (h - 16) * 0.17);
  SetColor(cr, {1, 1, 1}, 0.35);
  cairo_fill(cr);
}

// A soft glow that fades to nothing at its edges.
void Glow(cairo_t* cr, const Picture& p) {
  const double w = p.width, h = p.height;
  for (int i = 0; i < 12; ++i) {
    const double k = i / 12.0;
    RoundedRect(cr, w * 0.3 * k, h * 0.4 * k, w * (1 - 0.6 * k), h * (1 - 0.8 * k), h * 0.4);
    SetColor(cr, Hex(p.a), 0.05);
    cairo_fill(cr);
  }
}

void Tab(cairo_t* cr, const Picture& p) {
  // A tab: rounded top corners, square bottom that meets its page.
  const double w = p.width, h = p.height, o = OutlineWidth(p.width, p.height);
  const double r = p.border.top * 0.7;
  cairo_new_path(cr);
  cairo_move_to(cr, 2, h);
  cairo_line_to(cr, 2, 2 + r);
  cairo_arc(cr, 2 + r, 2 + r, r, M_PI, 1.5 * M_PI);
  cairo_line_to(cr, w - 2 - r, 2);
  cairo_arc(cr, w - 2 - r, 2 + r, r, 1.5 * M_PI, 2 * M_PI);
  cairo_line_to(cr, w - 2, h);
  cairo_close_path(cr);
  SetColor(cr, Hex(p.b));
  cairo_fill(cr);
  const double rim = 5;
  cairo_new_path(cr);
  cairo_move_to(cr, 2 + rim, h);
  cairo_line_to(cr, 2 + rim, 2 + r);
  cairo_arc(cr, 2 + r, 2 + r, r - rim, M_PI, 1.5 * M_PI);
  cairo_line_to(cr, w - 2 - r, 2 + rim);
  cairo_arc(cr, w - 2 - r, 2 + r, r - rim, 1.5 * M_PI, 2 * M_PI);
  cairo_line_to(cr, w - 2 - rim, h);
  cairo_close_path(cr);
  FillShaded(cr, Hex(p.a), 0, h, 0, 0.15, 0.08);
  (void)o;
}

void Slice(cairo_t* cr, const Picture& p) {
  switch (p.c) {
    case 1: return PanelFace(cr, p, true);
    case 2: return BarFill(cr, p);
    case 3: return Tab(cr, p);
    case 4: return Glow(cr, p);
    default: return PanelFace(cr, p, false);
  }
}

void BigMessage(cairo_t* cr, const Picture& p) {
  // The plain big-message picture: a sealed letter.
  const double w = p.width, h = p.height, o = OutlineWidth(p.width, p.height);
  RoundedRect(cr, w * 0.12, h * 0.18, w * 0.76, h * 0.66, 10);
  FillShaded(cr, Hex(0xFFF6E0), h * 0.18, h * 0.84, o);
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.12, h * 0.2);
  cairo_line_to(cr, w * 0.5, h * 0.56);
  cairo_line_to(cr, w * 0.88, h * 0.2);
  SetColor(cr, Darker(Hex(0xFFF6E0), 0.4));
  cairo_set_line_width(cr, o);
  cairo_stroke(cr);
  Circle(cr, w * 0.5, h * 0.56, h * 0.1);
  FillShaded(cr, Hex(palette::kRed), h * 0.46, h * 0.66, o);
}

void Medal(cairo_t* cr, double cx, double cy, double r, Rgb c, double o) {
  Circle(cr, cx, cy, r);
  FillShaded(cr, c, cy - r, cy + r, o);
  Circle(cr, cx, cy, r * 0.72);
  SetColor(cr, Darker(c, 0.3));
  cairo_set_line_width(cr, o);
  cairo_stroke(cr);
  Gleam(cr, cx - r, cy - r, r * 2, r * 2, 0.45);
}

void Prize(cairo_t* cr, const Picture& p) {
  const double w = p.width, h = p.height, o = OutlineWidth(p.width, p.height);
  const Rgb gold = Hex(pal::kGold);
  switch (p.id) {
    case 1: {  // species count: a medal with a fish on ribbons
      for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, w / 2 + side * w * 0.1, h * 0.05);
        cairo_line_to(cr, w / 2 + side * w * 0.36, h * 0.05);
        cairo_line_to(cr, w / 2 + side * w * 0.12, h * 0.5);
        cairo_line_to(cr, w / 2, h * 0.5);
        cairo_close_path(cr);
        FillShaded(cr, side < 0 ? Hex(0x2E7FC8) : Hex(pal::kRed), 0, h * 0.5, o);
      }
      Medal(cr, w / 2, h * 0.64, w * 0.4, gold, o);
      const assets::FishLook* perch = assets::FindFishLook(5);
      cairo_save(cr);
      cairo_translate(cr, w * 0.22, h * 0.56);
      if (perch) DrawFish(cr, static_cast<int>(w * 0.56), static_cast<int>(h * 0.18), *perch);
      cairo_restore(cr);
      break;
    }
    case 2: {  // catches of one species: a cup
      cairo_new_path(cr);
      cairo_move_to(cr, w * 0.14, h * 0.12);
      cairo_line_to(cr, w * 0.86, h * 0.12);
      cairo_curve_to(cr, w * 0.86, h * 0.5, w * 0.7, h * 0.6, w * 0.5, h * 0.62);
      cairo_curve_to(cr, w * 0.3, h * 0.6, w * 0.14, h * 0.5, w * 0.14, h * 0.12);
      cairo_close_path(cr);
      FillShaded(cr, gold, h * 0.12, h * 0.62, o);
      for (int side : {-1, 1}) {
        Circle(cr, w / 2 + side * w * 0.38, h * 0.26, w * 0.12);
        SetColor(cr, Darker(gold, 0.4));
        cairo_set_line_width(cr, o * 2);
        cairo_stroke(cr);
      }
      cairo_rectangle(cr, w * 0.44, h * 0.6, w * 0.12, h * 0.18);
      FillShaded(cr, gold, h * 0.6, h * 0.78, o);
      RoundedRect(cr, w * 0.2, h * 0.78, w * 0.6, h * 0.14, 6);
      FillShaded(cr, Hex(pal::kWoodDark), h * 0.78, h * 0.92, o);
      Gleam(cr, w * 0.14, h * 0.12, w * 0.5, h * 0.4, 0.5);
      break;
    }
    case 3: {  // tasks done: a scroll with a tick
      RoundedRect(cr, w * 0.12, h * 0.1, w * 0.76, h * 0.8, w * 0.12);
      FillShaded(cr, Hex(pal::kCream), h * 0.1, h * 0.9, o);
      for (int i = 0; i < 4; ++i) Line(cr, w * 0.26, h * (0.24 + i * 0.1), w * 0.74, h * (0.24 + i * 0.1), Hex(0xB8A888), o);
      cairo_new_path(cr);
      cairo_move_to(cr, w * 0.28, h * 0.7);
      cairo_line_to(cr, w * 0.44, h * 0.8);
      cairo_line_to(cr, w * 0.76, h * 0.56);
      SetColor(cr, Hex(0x3AA040));
      cairo_set_line_width(cr, o * 3);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
      break;
    }
    case 4: {  // pearls: an open shell with a pearl
      Ellipse(cr, w * 0.5, h * 0.62, w * 0.42, h * 0.26);
      FillShaded(cr, Hex(0xE8B8C8), h * 0.36, h * 0.88, o);
      for (int i = -3; i <= 3; ++i) Line(cr, w * 0.5, h * 0.86, w * (0.5 + i * 0.11), h * 0.42, Darker(Hex(0xE8B8C8), 0.2), o * 0.6);
      Circle(cr, w * 0.5, h * 0.46, h * 0.16);
      FillShaded(cr, Hex(0xF8F4FF), h * 0.3, h * 0.62, o);
      Gleam(cr, w * 0.4, h * 0.3, h * 0.3, h * 0.3, 0.8);
      break;
    }
    case 5: {  // days in a row: a calendar sheet with a star
      RoundedRect(cr, w * 0.12, h * 0.16, w * 0.76, h * 0.72, w * 0.1);
      FillShaded(cr, Hex(0xFFFFFF), h * 0.16, h * 0.88, o);
      RoundedRect(cr, w * 0.12, h * 0.16, w * 0.76, h * 0.2, w * 0.1);
      FillShaded(cr, Hex(pal::kRed), h * 0.16, h * 0.36, o);
      cairo_new_path(cr);
      for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? h * 0.1 : h * 0.22;
        const double x = w / 2 + std::cos(a) * r, y = h * 0.6 + std::sin(a) * r;
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
      }
      cairo_close_path(cr);
      FillShaded(cr, gold, h * 0.38, h * 0.82, o);
      break;
    }
    default: {  // fish released: a fish over a wave, with a heart
      const assets::FishLook* carp = assets::FindFishLook(12);
      cairo_save(cr);
      cairo_translate(cr, w * 0.06, h * 0.12);
      if (carp) DrawFish(cr, static_cast<int>(w * 0.66), static_cast<int>(h * 0.5), *carp);
      cairo_restore(cr);
      cairo_new_path(cr);
      for (int i = 0; i <= 20; ++i) {
        const double x = w * 0.05 + w * 0.9 * i / 20, y = h * 0.78 + std::sin(i * 1.1) * h * 0.05;
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
      }
      SetColor(cr, Hex(0x3AA8D8));
      cairo_set_line_width(cr, o * 2.4);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
      const double hx = w * 0.84, hy = h * 0.3, s = h * 0.16;
      cairo_new_path(cr);
      cairo_move_to(cr, hx, hy + s);
      cairo_curve_to(cr, hx - s * 1.6, hy - s * 0.2, hx - s * 0.6, hy - s * 1.2, hx, hy - s * 0.3);
      cairo_curve_to(cr, hx + s * 0.6, hy - s * 1.2, hx + s * 1.6, hy - s * 0.2, hx, hy + s);
      cairo_close_path(cr);
      FillShaded(cr, Hex(pal::kRed), hy - s, hy + s, o);
      break;
    }
  }
}

// The prize page's badge: a ribboned rosette around the prize's picture.
void PrizeBadge(cairo_t* cr, const Picture& p) {
  const double w = p.width, h = p.height, o = OutlineWidth(p.width, p.height);
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2 + side * w * 0.08, h * 0.6);
    cairo_line_to(cr, w / 2 + side * w * 0.3, h * 0.97);
    cairo_line_to(cr, w / 2 + side * w * 0.18, h * 0.9);
    cairo_line_to(cr, w / 2 + side * w * 0.1, h * 0.98);
    cairo_line_to(cr, w / 2 - side * w * 0.05, h * 0.62);
    cairo_close_path(cr);
    FillShaded(cr, side < 0 ? Hex(0x2E7FC8) : Hex(palette::kRed), h * 0.6, h, o);
  }
  cairo_new_path(cr);
  for (int i = 0; i < 32; ++i) {
    const double a = i * M_PI / 16, r = (i % 2 ? 0.4 : 0.45) * w;
    const double x = w / 2 + std::cos(a) * r, y = h * 0.46 + std::sin(a) * r;
    i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  FillShaded(cr, Hex(palette::kGold), 0, h * 0.9, o);
  Circle(cr, w / 2, h * 0.46, w * 0.34);
  FillShaded(cr, Hex(palette::kCream), h * 0.12, h * 0.8, o);
  // The prize's own picture inside.
  const int sizes[6][2] = {{129, 166}, {127, 166}, {100, 166}, {170, 166}, {150, 150}, {250, 135}};
  const int pw = sizes[p.id - 1][0], ph = sizes[p.id - 1][1];
  const double k = std::min(w * 0.52 / pw, h * 0.52 / ph);
  cairo_save(cr);
  cairo_translate(cr, w / 2 - pw * k / 2, h * 0.46 - ph * k / 2);
  cairo_scale(cr, k, k);
  Prize(cr, Picture{"", assets::Kind::Icon, pw, ph, Recipe::Prize, p.id, 0, 0, 0, {}});
  cairo_restore(cr);
}

// The symbols of the round buttons and icons, drawn in a unit box (0..1).
void Symbol(cairo_t* cr, int symbol, double s, Rgb ink) {
  const double lw = s * 0.09;
  auto stroke = [&](double width = 0) {
    SetColor(cr, ink);
    cairo_set_line_width(cr, width > 0 ? width : lw);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  };
  auto fill = [&](Rgb c) {
    SetColor(cr, c);
    cairo_fill_preserve(cr);
    SetColor(cr, Darker(c, 0.55));
    cairo_set_line_width(cr, lw * 0.5);
    cairo_stroke(cr);
  };
  switch (symbol) {
    case 0: case 1: {  // arrows
      const double d = symbol == 0 ? -1 : 1;
      cairo_new_path(cr);
      cairo_move_to(cr, s * (0.5 - 0.16 * d), s * 0.25);
      cairo_line_to(cr, s * (0.5 + 0.18 * d), s * 0.5);
      cairo_line_to(cr, s * (0.5 - 0.16 * d), s * 0.75);
      stroke(s * 0.14);
      break;
    }
    case 2: {  // the reel: a spool with a turning handle
      Circle(cr, s * 0.45, s * 0.5, s * 0.22);
      stroke();
      Circle(cr, s * 0.45, s * 0.5, s * 0.06);
      SetColor(cr, ink);
      cairo_fill(cr);
      cairo_move_to(cr, s * 0.45, s * 0.5);
      cairo_line_to(cr, s * 0.74, s * 0.3);
      stroke();
      Circle(cr, s * 0.76, s * 0.28, s * 0.07);
      SetColor(cr, ink);
      cairo_fill(cr);
      break;
    }
    case 3: {  // a wrench
      cairo_move_to(cr, s * 0.3, s * 0.72);
      cairo_line_to(cr, s * 0.62, s * 0.4);
      stroke(s * 0.13);
      Circle(cr, s * 0.68, s * 0.33, s * 0.14);
      stroke(s * 0.08);
      break;
    }
    case 4: {  // rod away: a rod with a cross
      cairo_move_to(cr, s * 0.28, s * 0.78);
      cairo_line_to(cr, s * 0.72, s * 0.22);
      stroke(s * 0.07);
      cairo_move_to(cr, s * 0.3, s * 0.3);
      cairo_line_to(cr, s * 0.7, s * 0.7);
      stroke(s * 0.1);
      break;
    }
    case 5: {  // share: three joined dots
      const double pts[3][2] = {{0.32, 0.5}, {0.68, 0.3}, {0.68, 0.7}};
      cairo_move_to(cr, s * pts[1][0], s * pts[1][1]);
      cairo_line_to(cr, s * pts[0][0], s * pts[0][1]);
      cairo_line_to(cr, s * pts[2][0], s * pts[2][1]);
      stroke(s * 0.06);
      for (const auto& pt : pts) {
        Circle(cr, s * pt[0], s * pt[1], s * 0.1);
        SetColor(cr, ink);
        cairo_fill(cr);
      }
      break;
    }
    case 6: {  // reel speed: a dial with a needle
      cairo_new_path(cr);
      cairo_arc(cr, s * 0.5, s * 0.6, s * 0.26, M_PI, 2 * M_PI);
      stroke();
      cairo_move_to(cr, s * 0.5, s * 0.6);
      cairo_line_to(cr, s * 0.68, s * 0.42);
      stroke();
      break;
    }
    case 7: {  // a letter
      RoundedRect(cr, s * 0.22, s * 0.3, s * 0.56, s * 0.4, s * 0.04);
      fill(Hex(0xFFF6E0));
      cairo_move_to(cr, s * 0.24, s * 0.32);
      cairo_line_to(cr, s * 0.5, s * 0.52);
      cairo_line_to(cr, s * 0.76, s * 0.32);
      stroke(lw * 0.6);
      break;
    }
    case 8: {  // the web: a globe
      Circle(cr, s * 0.5, s * 0.5, s * 0.26);
      stroke(lw * 0.8);
      Ellipse(cr, s * 0.5, s * 0.5, s * 0.11, s * 0.26);
      stroke(lw * 0.6);
      cairo_move_to(cr, s * 0.24, s * 0.5);
      cairo_line_to(cr, s * 0.76, s * 0.5);
      stroke(lw * 0.6);
      break;
    }
    case 9: {  // close
      cairo_move_to(cr, s * 0.32, s * 0.32);
      cairo_line_to(cr, s * 0.68, s * 0.68);
      cairo_move_to(cr, s * 0.68, s * 0.32);
      cairo_line_to(cr, s * 0.32, s * 0.68);
      stroke(s * 0.12);
      break;
    }
    case 10: {  // to the base: a house
      cairo_new_path(cr);
      cairo_move_to(cr, s * 0.22, s * 0.5);
      cairo_line_to(cr, s * 0.5, s * 0.25);
      cairo_line_to(cr, s * 0.78, s * 0.5);
      stroke(s * 0.09);
      cairo_rectangle(cr, s * 0.32, s * 0.48, s * 0.36, s * 0.28);
      stroke(s * 0.08);
      break;
    }
    case 20: {  // the person
      Circle(cr, s * 0.5, s * 0.34, s * 0.14);
      fill(Hex(0xF6C8A0));
      cairo_new_path(cr);
      cairo_move_to(cr, s * 0.22, s * 0.82);
      cairo_curve_to(cr, s * 0.22, s * 0.52, s * 0.78, s * 0.52, s * 0.78, s * 0.82);
      cairo_close_path(cr);
      fill(Hex(0x3E9BD8));
      break;
    }
    case 21: {  // the rods: two crossed rods
      for (int k = 0; k < 2; ++k) {
        cairo_move_to(cr, s * (k ? 0.8 : 0.2), s * 0.82);
        cairo_line_to(cr, s * (k ? 0.3 : 0.7), s * 0.16);
        stroke(s * 0.06);
        Circle(cr, s * (k ? 0.66 : 0.34), s * 0.66, s * 0.07);
        fill(Hex(palette::kMetal));
      }
      break;
    }
    case 22: {  // the inventory: a backpack
      RoundedRect(cr, s * 0.26, s * 0.3, s * 0.48, s * 0.52, s * 0.12);
      fill(Hex(0x6A8A3A));
      RoundedRect(cr, s * 0.34, s * 0.56, s * 0.32, s * 0.18, s * 0.05);
      fill(Hex(0x86A848));
      cairo_new_path(cr);
      cairo_arc(cr, s * 0.5, s * 0.3, s * 0.1, M_PI, 2 * M_PI);
      stroke(lw * 0.7);
      break;
    }
    case 23: {  // the keepnet: rings of mesh
      for (int k = 0; k < 4; ++k) {
        Ellipse(cr, s * (0.3 + k * 0.13), s * 0.5, s * 0.06, s * (0.24 - k * 0.03));
        stroke(lw * 0.6);
      }
      cairo_move_to(cr, s * 0.3, s * 0.26);
      cairo_line_to(cr, s * 0.69, s * 0.35);
      cairo_move_to(cr, s * 0.3, s * 0.74);
      cairo_line_to(cr, s * 0.69, s * 0.65);
      stroke(lw * 0.5);
      break;
    }
    case 24: {  // tasks: a scroll with lines
      RoundedRect(cr, s * 0.28, s * 0.2, s * 0.44, s * 0.6, s * 0.06);
      fill(Hex(0xFFF6E0));
      for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, s * 0.36, s * (0.36 + k * 0.12));
        cairo_line_to(cr, s * 0.64, s * (0.36 + k * 0.12));
      }
      stroke(lw * 0.5);
      break;
    }
    case 26: {  // the level star
      cairo_new_path(cr);
      for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5, r = (i % 2 ? 0.2 : 0.46) * s;
        const double x = s / 2 + std::cos(a) * r, y = s * 0.53 + std::sin(a) * r;
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
      }
      cairo_close_path(cr);
      fill(Hex(palette::kGold));
      Gleam(cr, s * 0.1, s * 0.1, s * 0.8, s * 0.8, 0.4);
      break;
    }
    default:
      throw std::runtime_error("no such symbol " + std::to_string(symbol));
  }
}

void SymbolButton(cairo_t* cr, const Picture& p) {
  const double w = p.width, h = p.height, o = OutlineWidth(p.width, p.height);
  const double s = std::min(w, h);
  const double x = (w - s) / 2, y = (h - s) / 2;
  if (w != h) {  // a tall button: a rounded slab
    RoundedRect(cr, 3, 3, w - 6, h - 6, w * 0.3);
  } else {
    Circle(cr, w / 2, h / 2, s / 2 - 3);
  }
  FillShaded(cr, Hex(p.a), 0, h, o * 1.2);
  Gleam(cr, 0, 0, w, h * 0.7, 0.3);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  Symbol(cr, p.id, s, {1, 1, 1});
  cairo_restore(cr);
}

void SymbolIcon(cairo_t* cr, const Picture& p) {
  const double w = p.width, h = p.height;
  const double s = std::min(w, h);
  cairo_save(cr);
  cairo_translate(cr, (w - s) / 2, (h - s) / 2);
  Symbol(cr, p.id, s, Hex(0xFFFFFF));
  cairo_restore(cr);
}

// The map screen's field: the seven places of one world on land and water.
// A world's lands with the sea left clear: the screen lays the map on its sea
// ("sMapSea"), which takes the height the screen has, so every coast stays
// inside the picture and the lands float in one sea at any aspect.
void MapField(cairo_t* cr, const Picture& p) {
  const double w = p.width, h = p.height, o = OutlineWidth(p.width, p.height);
  Rand rnd(static_cast<std::uint64_t>(p.id) * 313);
  const double margin = 0.03 * w;
  std::vector<std::vector<std::pair<double, double>>> lands;
  for (int i = 0; i < 7; ++i) {
    const double r = rnd.Range(0.12, 0.22) * w;
    const double cx = rnd.Range(1.1 * r + margin, w - 1.1 * r - margin);
    const double cy = rnd.Range(0.88 * r + margin, h - 0.88 * r - margin);
    auto& coast = lands.emplace_back();
    for (int k = 0; k < 16; ++k) {
      const double a = k * M_PI / 8, rr = r * rnd.Range(0.7, 1.1);
      coast.emplace_back(cx + std::cos(a) * rr, cy + std::sin(a) * rr * 0.8);
    }
  }
  const auto trace = [&](const std::vector<std::pair<double, double>>& coast) {
    cairo_new_path(cr);
    for (std::size_t k = 0; k < coast.size(); ++k) {
      k == 0 ? cairo_move_to(cr, coast[k].first, coast[k].second) : cairo_line_to(cr, coast[k].first, coast[k].second);
    }
    cairo_close_path(cr);
  };
  for (const auto& coast : lands) {
    trace(coast);
    FillShaded(cr, p.id == 1 ? Hex(0x8AC05A) : Hex(0xC8B878), 0, h, o * 0.8);
  }
  for (int planted = 0, tries = 0; planted < 30 && tries < 600; ++tries) {  // trees, on land only
    const double x = rnd.Range(0, w), y = rnd.Range(0, h);
    bool onLand = false;
    for (const auto& coast : lands) {
      trace(coast);
      if (cairo_in_fill(cr, x, y - 6)) onLand = true;
    }
    if (!onLand) continue;
    ++planted;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - 18);
    cairo_line_to(cr, x - 10, y + 6);
    cairo_line_to(cr, x + 10, y + 6);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x3C6E26), 0.8);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
}

void HintHand(cairo_t* cr, const Picture& p) {
  // A pointing hand, finger up, for the tutorial's taps.
  const double w = p.width, h = p.height, o = OutlineWidth(p.width, p.height) * 1.4;
  const Rgb skin = Hex(0xF6C8A0);
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.38, h * 0.1);
  cairo_curve_to(cr, w * 0.38, h * 0.02, w * 0.54, h * 0.02, w * 0.54, h * 0.1);  // finger tip
  cairo_line_to(cr, w * 0.54, h * 0.44);
  cairo_curve_to(cr, w * 0.6, h * 0.4, w * 0.7, h * 0.42, w * 0.7, h * 0.48);
  cairo_curve_to(cr, w * 0.76, h * 0.44, w * 0.86, h * 0.48, w * 0.86, h * 0.55);
  cairo_curve_to(cr, w * 0.9, h * 0.53, w * 0.96, h * 0.56, w * 0.95, h * 0.64);
  cairo_line_to(cr, w * 0.92, h * 0.82);
  cairo_curve_to(cr, w * 0.88, h * 0.94, w * 0.76, h * 0.98, w * 0.62, h * 0.98);
  cairo_line_to(cr, w * 0.46, h * 0.98);
  cairo_curve_to(cr, w * 0.32, h * 0.96, w * 0.22, h * 0.86, w * 0.14, h * 0.7);
  cairo_line_to(cr, w * 0.06, h * 0.54);
  cairo_curve_to(cr, w * 0.02, h * 0.46, w * 0.12, h * 0.4, w * 0.2, h * 0.48);
  cairo_line_to(cr, w * 0.38, h * 0.64);
  cairo_close_path(cr);
  SetColor(cr, {1, 1, 1});
  cairo_set_line_width(cr, o * 3);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);  // a white halo keeps it visible on any background
  FillShaded(cr, skin, 0, h, o);
  for (double x : {0.54, 0.7, 0.86}) Line(cr, w * x, h * 0.52, w * x, h * 0.62, Darker(skin, 0.35), o * 0.7);
}

// The tension dial's scale as the needle sweeps it: from straight down at
// no tension, clockwise on the picture through left and up, to straight
// right at full (three quarters of a turn); the red zone is the last part
// past 95.
constexpr double kGaugeStart = M_PI / 2, kGaugeSweep = 1.5 * M_PI;
constexpr double kRedFrom = 0.95;
double GaugeAngle(double share) { return kGaugeStart + share * kGaugeSweep; }

void Gauge(cairo_t* cr, const Picture& p) {
  const double w = p.width, h = p.height, o = OutlineWidth(p.width, p.height) * 1.4;
  const double cx = w / 2, cy = h / 2, r = w * 0.46;
  Circle(cr, cx, cy, r);
  FillShaded(cr, Hex(0x2A3440), cy - r, cy + r, o);
  const int steps = 60;
  for (int i = 0; i < steps; ++i) {
    const double t = double(i) / steps, t1 = double(i + 1) / steps;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.88, GaugeAngle(t), GaugeAngle(t1) + 0.01);
    cairo_arc_negative(cr, cx, cy, r * 0.62, GaugeAngle(t1) + 0.01, GaugeAngle(t));
    cairo_close_path(cr);
    const double m = (t + t1) / 2;
    const Rgb c = m >= kRedFrom ? Hex(0xE01E16)
                  : m < 0.6     ? Mix(Hex(0x4CC04C), Hex(0xF2D630), m / 0.6)
                                : Mix(Hex(0xF2D630), Hex(0xF07820), (m - 0.6) / (kRedFrom - 0.6));
    SetColor(cr, c);
    cairo_fill(cr);
  }
  // The red zone's edge, and a tick every tenth.
  const double red = GaugeAngle(kRedFrom);
  Line(cr, cx + std::cos(red) * r * 0.58, cy + std::sin(red) * r * 0.58, cx + std::cos(red) * r * 0.92,
       cy + std::sin(red) * r * 0.92, Hex(0xFFFFFF), 4);
  for (int i = 0; i <= 10; ++i) {
    const double a = GaugeAngle(i / 10.0);
    Line(cr, cx + std::cos(a) * r * 0.62, cy + std::sin(a) * r * 0.62, cx + std::cos(a) * r * 0.52,
         cy + std::sin(a) * r * 0.52, Hex(0xFFFFFF), 3, 0.8);
  }
  Circle(cr, cx, cy, r * 0.12);
  FillShaded(cr, Hex(palette::kMetal), cy - r * 0.12, cy + r * 0.12, o * 0.6);
  Gleam(cr, cx - r, cy - r, r * 2, r * 2, 0.2);
}

void GaugeNeedle(cairo_t* cr, const Picture& p) {
  // The needle, pointing up from its pivot at the bottom middle.
  const double w = p.width, h = p.height, o = OutlineWidth(p.width, p.height);
  cairo_new_path(cr);
  cairo_move_to(cr, w / 2, 2);
  cairo_line_to(cr, w * 0.8, h * 0.9);
  cairo_line_to(cr, w / 2, h - 2);
  cairo_line_to(cr, w * 0.2, h * 0.9);
  cairo_close_path(cr);
  FillShaded(cr, Hex(0xFF3A2A), 0, h, o);
  Circle(cr, w / 2, h - w / 2, w * 0.42);
  FillShaded(cr, Hex(0xFF3A2A), h - w, h, o);
}

void TravelIcon(cairo_t* cr, const Picture& p) {
  const double w = p.width, h = p.height, o = OutlineWidth(p.width, p.height);
  Circle(cr, w / 2, h / 2, w * 0.46);
  FillShaded(cr, Hex(pal::kCream), 0, h, o);
  if (p.id == 0) {  // walking: a boot print pair
    for (int i = 0; i < 2; ++i) {
      const double x = w * (0.4 + i * 0.2), y = h * (0.58 - i * 0.2);
      Ellipse(cr, x, y, w * 0.08, h * 0.13, 0.2);
      FillFlat(cr, Hex(pal::kWoodDark), 0);
      Ellipse(cr, x + w * 0.02, y + h * 0.17, w * 0.06, h * 0.05, 0.2);
      FillFlat(cr, Hex(pal::kWoodDark), 0);
    }
    return;
  }
  // The bike, car and plane as their transport icons, smaller, inside the disc.
  const Picture inner{"", assets::Kind::Gear, static_cast<int>(w * 0.8), static_cast<int>(h * 0.8), Recipe::Transport,
                      p.id == 1 ? 1 : p.id == 2 ? 2 : 4, 0, 0, 0, {}};
  cairo_save(cr);
  cairo_translate(cr, w * 0.1, h * 0.1);
  DrawItem(cr, inner);
  cairo_restore(cr);
}

void Switch(cairo_t* cr, const Picture& p) {
  const double w = p.width, h = p.height, o = OutlineWidth(p.width, p.height);
  const bool on = p.id == 1;
  RoundedRect(cr, 4, 4, w - 8, h - 8, (h - 8) / 2);
  FillShaded(cr, on ? Hex(0x5AB84A) : Hex(0xA8AEB4), 0, h, o);
  const double cx = on ? w - h / 2 : h / 2;
  Circle(cr, cx, h / 2, h * 0.36);
  FillShaded(cr, Hex(0xFFFFFF), h * 0.14, h * 0.86, o);
}

// -- Animation frames ------------------------------------------------------

// The rod in hand, drawn light grey so the fishing code's tint colours it:
// the butt at the bottom middle of the picture, the tip toward the water;
// its shape comes from the shared pose, so the line hangs from the tip drawn.
void RodPose(cairo_t* cr, int w, int h, int type, const assets::RodBend& pose) {
  const double o = OutlineWidth(w, h) * 0.6;
  auto at = [&](double t, double& x, double& y) {
    const assets::PicturePoint p = assets::RodPoint(w, h, type, pose, t);
    x = p.x;
    y = p.y;
  };
  double bx, by;
  at(0, bx, by);
  // The blank as a tapered stroke of short segments.
  double px = bx, py = by;
  for (int i = 1; i <= 40; ++i) {
    double x, y;
    at(i / 40.0, x, y);
    const double width = (type == 2 ? 14 : 11) * (1 - 0.8 * i / 40.0) + 2;
    Line(cr, px, py, x, y, Hex(0x4A4A4A), width + o * 2);
    Line(cr, px, py, x, y, Hex(0xF0F0F0), width);
    px = x, py = y;
  }
  if (type == 0) {  // the feeder's quiver tip, bright so its quiver shows
    for (int i = 0; i < 8; ++i) {
      double x0, y0, x1, y1;
      at(0.84 + i * 0.02, x0, y0);
      at(0.86 + i * 0.02, x1, y1);
      Line(cr, x0, y0, x1, y1, Hex(0x5A2A00), 9);
      Line(cr, x0, y0, x1, y1, Hex(0xFF9A1A), 6);
    }
  }
  // Guides.
  for (int i = 0; i < 6; ++i) {
    const double t = 0.35 + i * 0.12;
    double x, y;
    at(std::min(t, 0.98), x, y);
    Circle(cr, x, y, 7 - i * 0.6);
    SetColor(cr, Hex(0x3A3A3A));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
  // The handle in dark grey (the tint leaves it dark).
  double hx, hy;
  at(0.22, hx, hy);
  Line(cr, bx, by, hx, hy, Hex(0x2A2A2A), 26);
  Line(cr, bx, by, hx, hy, Hex(0x5A5A5A), 20);
}

void RodFrame(cairo_t* cr, const Picture& p) {
  // a: state (0 the still picture, then the rod states in order); b: frame 1..n.
  RodPose(cr, p.width, p.height, p.id, assets::RodPoseOf(p.id, static_cast<int>(p.a), static_cast<int>(p.b)));
}

void ReelHandleFrame(cairo_t* cr, const Picture& p) {
  // The reel's handle turning: frame n of 8 is 45 degrees on.
  const double w = p.width, h = p.height, o = OutlineWidth(p.width, p.height);
  const double a = (p.b == 0 ? 0 : p.b - 1) * M_PI / 4;
  const double cx = w / 2, cy = h / 2, r = w * 0.34;
  const double kx = cx + std::cos(a) * r, ky = cy + std::sin(a) * r * 0.5;
  Line(cr, cx, cy, kx, ky, Hex(0x2A2A2A), o * 3);
  Line(cr, cx, cy, kx, ky, Hex(pal::kMetal), o * 1.6);
  Circle(cr, cx, cy, w * 0.1);
  FillShaded(cr, Hex(pal::kMetal), cy - w * 0.1, cy + w * 0.1, o);
  RoundedRect(cr, kx - w * 0.08, ky - h * 0.12, w * 0.16, h * 0.24, w * 0.06);
  FillShaded(cr, Hex(0x3A3A3A), ky - h * 0.12, ky + h * 0.12, o);
}

void Float(cairo_t* cr, const Picture& p) {
  // The float on the water: a 1 Idle (bobbing), 2 IdleLie (lying flat),
  // 3 SimpleDown (pulled under in one go), 4 MultiDown (dipped again and
  // again); b the frame. A bright tip over a white band, so it reads on any water.
  const double w = p.width, h = p.height, o = OutlineWidth(p.width, p.height) * 1.4;
  const double water = h * assets::kFloatWaterLine;
  const double fh = h * 0.62;
  const double f = p.b == 0 ? 1 : p.b;
  static constexpr double kDips[] = {0.08, 0.5, 0.12, 0.6, 0.05, 0.45, 0.1, 0.25};
  double sink = 0, tilt = 0;
  switch (p.a) {
    case 1: sink = h * 0.05 * std::sin(f * M_PI / 2); break;
    case 2: tilt = M_PI / 2 - 0.2; break;
    case 3: sink = fh * 1.15 * std::min(1.0, f / 5); break;
    case 4: sink = fh * kDips[(static_cast<int>(f) - 1) % 8]; break;
    default: break;
  }
  // Rings on the water, wider while the float is pulled.
  const double ring = sink > fh * 0.3 ? 0.48 : 0.4;
  Ellipse(cr, w / 2, water, w * ring, h * 0.045);
  SetColor(cr, {1, 1, 1}, 0.75);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  if (p.a == 0) {  // the still picture, while no float state plays (feeder and spinning): rings only
    Ellipse(cr, w / 2, water, w * 0.26, h * 0.03);
    SetColor(cr, {1, 1, 1}, 0.5);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    return;
  }
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, w, water + (tilt > 0 ? h * 0.04 : 0));
  cairo_clip(cr);  // under the water line the float is hidden
  cairo_translate(cr, w / 2, water + sink);
  cairo_rotate(cr, tilt);
  cairo_new_path(cr);  // the antenna: a glowing tip, a white band
  RoundedRect(cr, -w * 0.09, -fh, w * 0.18, fh * 0.46, w * 0.09);
  FillShaded(cr, Hex(0xFF4A14), -fh, -fh * 0.54, o);
  RoundedRect(cr, -w * 0.04, -fh * 0.97, w * 0.05, fh * 0.3, w * 0.025);
  SetColor(cr, Hex(0xFFD8A0), 0.8);
  cairo_fill(cr);
  cairo_rectangle(cr, -w * 0.09, -fh * 0.56, w * 0.18, fh * 0.12);
  FillFlat(cr, Hex(0xFFFFFF), o * 0.6);
  Ellipse(cr, 0, -fh * 0.22, w * 0.24, fh * 0.26);  // the body
  FillShaded(cr, Hex(0x2A2A2A), -fh * 0.5, 0, o);
  cairo_restore(cr);
}

void CastDot(cairo_t* cr, const Picture& p) {
  // A white marker the fishing code tints; ringed so it shows on water.
  const double w = p.width, h = p.height;
  const double cy = h * 0.66, r = w * 0.2;
  Ellipse(cr, w / 2, cy, w * 0.44, h * 0.06);
  SetColor(cr, {1, 1, 1}, 0.8);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  Circle(cr, w / 2, cy, r);
  FillFlat(cr, Hex(0xFFFFFF), 4);
}

void RestParticle(cairo_t* cr, const Picture& p) {
  // A soft glowing "sleep" mote: a ring of light with a bright core.
  const double w = p.width, h = p.height;
  cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w / 2);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.35, 0.85, 0.9, 1, 0.8);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.6, 0.75, 1, 0);
  cairo_set_source(cr, g);
  Circle(cr, w / 2, h / 2, w / 2);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // A small crescent moon inside.
  Circle(cr, w / 2, h / 2, w * 0.2);
  SetColor(cr, Hex(0xFFF0A0));
  cairo_fill(cr);
  Circle(cr, w / 2 + w * 0.09, h / 2 - w * 0.05, w * 0.17);
  SetColor(cr, Hex(0xD8E4FF));
  cairo_fill(cr);
}

void LevelUpParticle(cairo_t* cr, const Picture& p) {
  // A golden five-pointed star in a warm glow.
  const double w = p.width, h = p.height, cx = w / 2, cy = h / 2;
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, w / 2);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.6, 0.9);
  cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 0.8, 0.2, 0.35);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.7, 0.1, 0);
  cairo_set_source(cr, g);
  Circle(cr, cx, cy, w / 2);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  const double outer = w * 0.36, inner = outer * 0.45;
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 == 0 ? outer : inner;
    const double a = -M_PI / 2 + i * M_PI / 5;
    if (i == 0) {
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    } else {
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
  }
  cairo_close_path(cr);
  SetColor(cr, Hex(0xFFD23F));
  cairo_fill_preserve(cr);
  SetColor(cr, Hex(0xC98A00));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

}  // namespace

void DrawInterface(cairo_t* cr, const Picture& p) {
  switch (p.recipe) {
    case Recipe::Panel: return Slice(cr, p);
    case Recipe::BigMessage: return BigMessage(cr, p);
    case Recipe::Prize: return Prize(cr, p);
    case Recipe::PrizeBadge: return PrizeBadge(cr, p);
    case Recipe::SymbolButton: return SymbolButton(cr, p);
    case Recipe::Symbol: return SymbolIcon(cr, p);
    case Recipe::MapField: return MapField(cr, p);
    case Recipe::HintHand: return HintHand(cr, p);
    case Recipe::Gauge: return Gauge(cr, p);
    case Recipe::GaugeNeedle: return GaugeNeedle(cr, p);
    case Recipe::TravelIcon: return TravelIcon(cr, p);
    case Recipe::Switch: return Switch(cr, p);
    case Recipe::RodFrame: return RodFrame(cr, p);
    case Recipe::ReelHandleFrame: return ReelHandleFrame(cr, p);
    case Recipe::FloatFrame: return Float(cr, p);
    case Recipe::CastDot: return CastDot(cr, p);
    case Recipe::RestParticle: return RestParticle(cr, p);
    case Recipe::LevelUpParticle: return LevelUpParticle(cr, p);
    default: throw std::runtime_error(p.name + ": no drawing for its recipe");
  }
}

}  // namespace gen
