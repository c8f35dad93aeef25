// The home's room: a log cabin's inside, drawn from the floor up, because the
// screen stands it on its bottom edge. The bench on the left and the kitchen
// on the right stand on the floor clear of the player panel's bottom row
// (kBarClear), the window above the bench; the wall to the window's right is
// left plain, for the board of the home's buttons hangs there.

#include "Generator.h"
#include "assets/HomeRoomLayout.h"
#include "Style.h"

namespace gen {

namespace {

namespace pal = palette;

// Heights above the picture's bottom edge.
constexpr double kBarClear = 250;    // the bottom row and the recent messages over it
constexpr double kFloorBack = 560;   // where the floor meets the wall
constexpr double kFeet = 270;        // where the furniture stands
constexpr double kSeat = 440;
constexpr double kCounter = 640;
static_assert(kFeet >= kBarClear, "the furniture stands clear of the bottom row");

struct Room {
  cairo_t* cr;
  double w, h, o;
  // cairo's y of a height above the screen's bottom edge
  double Y(double up) const { return h - assets::kHomeRoomBelow - up; }
};

void Wall(const Room& r) {
  cairo_rectangle(r.cr, 0, 0, r.w, r.Y(kFloorBack));
  FillFlat(r.cr, Hex(0xA8743E), 0);
  for (double y = r.Y(kFloorBack) - 96; y > -96; y -= 96) {  // the logs, from the floor up
    RoundedRect(r.cr, -30, y + 4, r.w + 60, 88, 44);
    FillShaded(r.cr, Hex(0xC08A50), y, y + 92, r.o);
    Circle(r.cr, 20, y + 48, 30);  // the cut ends at the corners
    FillShaded(r.cr, Hex(0xD8A868), y + 18, y + 78, r.o * 0.8);
    Circle(r.cr, r.w - 20, y + 48, 30);
    FillShaded(r.cr, Hex(0xD8A868), y + 18, y + 78, r.o * 0.8);
  }
}

void Floor(const Room& r) {
  cairo_rectangle(r.cr, 0, r.Y(kFloorBack), r.w, r.h - r.Y(kFloorBack));
  FillShaded(r.cr, Hex(0x8A5A30), r.Y(kFloorBack), r.Y(0), 0);
  // Boards running toward the viewer, each reaching x at the screen's edge
  // and going on below it.
  for (double x = -400; x < r.w + 400; x += 150) {
    const double back = r.w / 2 + (x - r.w / 2) * 0.7;
    const double foot = x + (x - back) * (r.h - r.Y(0)) / kFloorBack;
    Line(r.cr, back, r.Y(kFloorBack), foot, r.h, Hex(0x5A3418), 4);
  }
  Line(r.cr, 0, r.Y(kFloorBack), r.w, r.Y(kFloorBack), Hex(0x4A2A12), 14);  // the skirting
  // A rug before the bench and the stove.
  Ellipse(r.cr, r.w / 2, r.Y(kFeet - 40), 380, 90);
  FillShaded(r.cr, Hex(0xB8402E), r.Y(kFeet + 50), r.Y(kFeet - 130), r.o);
  Ellipse(r.cr, r.w / 2, r.Y(kFeet - 40), 300, 62);
  SetColor(r.cr, Hex(0xF2B233));
  cairo_set_line_width(r.cr, 8);
  cairo_stroke(r.cr);
}

void Window(const Room& r) {
  // Over the bench, left of where the home's board hangs.
  const assets::HomeWindow& win = assets::kHomeWindow;
  const double x = win.left + win.frame, w = win.right - win.left - 2 * win.frame;
  const double top = r.Y(win.top), ht = win.top - win.bottom;
  RoundedRect(r.cr, x - 20, top - 20, w + 40, ht + 40, 14);
  FillShaded(r.cr, Hex(pal::kWoodDark), top - 20, top + ht + 20, r.o);
  cairo_rectangle(r.cr, x, top, w, ht);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, top + ht);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.62, 0.83, 0.93);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.85, 0.93, 0.97);
  cairo_set_source(r.cr, g);
  cairo_fill(r.cr);
  cairo_pattern_destroy(g);
  // A far shore of pines through the panes.
  cairo_new_path(r.cr);
  cairo_move_to(r.cr, x, top + ht);
  for (int i = 0; i <= 8; ++i) cairo_line_to(r.cr, x + w * i / 8.0, top + ht * (i % 2 ? 0.55 : 0.72));
  cairo_line_to(r.cr, x + w, top + ht);
  cairo_close_path(r.cr);
  SetColor(r.cr, Hex(0x3C6E4A));
  cairo_fill(r.cr);
  Line(r.cr, x + w / 2, top, x + w / 2, top + ht, Hex(pal::kWoodDark), 14);
  Line(r.cr, x, top + ht / 2, x + w, top + ht / 2, Hex(pal::kWoodDark), 14);
  cairo_rectangle(r.cr, x - 40, top + ht + 14, w + 80, 30);  // the sill
  FillShaded(r.cr, Hex(pal::kWood), top + ht + 14, top + ht + 44, r.o);
}

void Bench(const Room& r) {
  const Rgb wood = Hex(0x9A6A3A);
  for (double x : {70.0, 330.0}) {  // legs
    cairo_rectangle(r.cr, x, r.Y(kSeat), 34, kSeat - kFeet);
    FillShaded(r.cr, Darker(wood, 0.25), r.Y(kSeat), r.Y(kFeet), r.o);
  }
  cairo_rectangle(r.cr, 60, r.Y(kSeat + 260), 26, 260);  // the back's posts and boards
  FillShaded(r.cr, Darker(wood, 0.2), r.Y(kSeat + 260), r.Y(kSeat), r.o);
  cairo_rectangle(r.cr, 334, r.Y(kSeat + 260), 26, 260);
  FillShaded(r.cr, Darker(wood, 0.2), r.Y(kSeat + 260), r.Y(kSeat), r.o);
  for (double up : {kSeat + 120, kSeat + 220}) {
    RoundedRect(r.cr, 44, r.Y(up + 40), 332, 44, 12);
    FillShaded(r.cr, wood, r.Y(up + 40), r.Y(up - 4), r.o);
  }
  RoundedRect(r.cr, 30, r.Y(kSeat + 30), 370, 54, 14);  // the seat
  FillShaded(r.cr, Lighter(wood, 0.1), r.Y(kSeat + 30), r.Y(kSeat - 24), r.o);
  RoundedRect(r.cr, 90, r.Y(kSeat + 100), 200, 80, 30);  // a cushion
  FillShaded(r.cr, Hex(0x3E7AB8), r.Y(kSeat + 100), r.Y(kSeat + 20), r.o);
  Gleam(r.cr, 90, r.Y(kSeat + 100), 200, 80, 0.3);
}

void Kitchen(const Room& r) {
  const double x0 = 700, x1 = 1050;
  // The counter with its two doors, and the stove top with a pot.
  cairo_rectangle(r.cr, x0, r.Y(kCounter), x1 - x0, kCounter - kFeet);
  FillShaded(r.cr, Hex(0xC8925A), r.Y(kCounter), r.Y(kFeet), r.o);
  for (int i = 0; i < 2; ++i) {
    const double dx = x0 + 20 + i * (x1 - x0) / 2;
    RoundedRect(r.cr, dx, r.Y(kCounter - 60), (x1 - x0) / 2 - 40, kCounter - kFeet - 90, 10);
    FillShaded(r.cr, Hex(0xB07A48), r.Y(kCounter - 60), r.Y(kFeet + 30), r.o * 0.8);
    Circle(r.cr, i == 0 ? dx + (x1 - x0) / 2 - 70 : dx + 30, r.Y((kCounter + kFeet) / 2), 10);
    FillFlat(r.cr, Hex(pal::kMetalDark), r.o * 0.5);
  }
  cairo_rectangle(r.cr, x0 - 20, r.Y(kCounter + 30), x1 - x0 + 40, 34);
  FillShaded(r.cr, Hex(0x6A4424), r.Y(kCounter + 30), r.Y(kCounter - 4), r.o);
  RoundedRect(r.cr, x0 + 40, r.Y(kCounter + 150), 170, 120, 24);  // the soup pot
  FillShaded(r.cr, Hex(0x5A646E), r.Y(kCounter + 150), r.Y(kCounter + 30), r.o);
  RoundedRect(r.cr, x0 + 30, r.Y(kCounter + 168), 190, 26, 12);
  FillShaded(r.cr, Hex(0x7A848E), r.Y(kCounter + 168), r.Y(kCounter + 142), r.o);
  for (int i = 0; i < 3; ++i) {  // its steam
    const double sx = x0 + 80 + i * 45;
    cairo_new_path(r.cr);
    cairo_move_to(r.cr, sx, r.Y(kCounter + 180));
    cairo_curve_to(r.cr, sx - 24, r.Y(kCounter + 220), sx + 24, r.Y(kCounter + 250), sx, r.Y(kCounter + 290));
    SetColor(r.cr, {1, 1, 1}, 0.6);
    cairo_set_line_width(r.cr, 8);
    cairo_stroke(r.cr);
  }
  RoundedRect(r.cr, x0 + 250, r.Y(kCounter + 70), 90, 40, 10);  // a cutting board with a fish
  FillShaded(r.cr, Hex(0xD8B078), r.Y(kCounter + 70), r.Y(kCounter + 30), r.o * 0.7);
  // A shelf of jars, and a ladle and a pan on hooks.
  cairo_rectangle(r.cr, x0 - 10, r.Y(kCounter + 420), x1 - x0 + 20, 26);
  FillShaded(r.cr, Hex(0x6A4424), r.Y(kCounter + 420), r.Y(kCounter + 394), r.o);
  const std::uint32_t jars[] = {0xE8A030, 0x6DBE45, 0xD8452E, 0xF4EAD2};
  for (int i = 0; i < 4; ++i) {
    const double jx = x0 + 20 + i * 82;
    RoundedRect(r.cr, jx, r.Y(kCounter + 530), 60, 110, 14);
    FillShaded(r.cr, Hex(jars[i]), r.Y(kCounter + 530), r.Y(kCounter + 420), r.o);
    cairo_rectangle(r.cr, jx + 6, r.Y(kCounter + 548), 48, 22);
    FillShaded(r.cr, Hex(0x8A5A30), r.Y(kCounter + 548), r.Y(kCounter + 526), r.o * 0.7);
  }
  Line(r.cr, x0 + 60, r.Y(kCounter + 380), x0 + 60, r.Y(kCounter + 230), Hex(pal::kMetalDark), 10);
  Ellipse(r.cr, x0 + 60, r.Y(kCounter + 215), 26, 18);
  FillFlat(r.cr, Hex(pal::kMetal), r.o);
  Line(r.cr, x0 + 220, r.Y(kCounter + 380), x0 + 220, r.Y(kCounter + 300), Hex(0x3A3A3A), 12);
  Circle(r.cr, x0 + 220, r.Y(kCounter + 240), 64);
  FillShaded(r.cr, Hex(0x3A3A40), r.Y(kCounter + 304), r.Y(kCounter + 176), r.o);
}

}  // namespace

void DrawHomeRoom(cairo_t* cr, int w, int h) {
  const Room r{cr, static_cast<double>(w), static_cast<double>(h), OutlineWidth(256, 256)};
  Wall(r);
  Floor(r);
  Window(r);
  Bench(r);
  Kitchen(r);
}

}  // namespace gen
