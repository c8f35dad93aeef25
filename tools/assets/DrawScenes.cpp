// Whole-screen pictures: the fourteen fishing places, the other scenes'
// backgrounds and the title logo.
//
// A fishing background is anchored at the bottom of the screen. Its water
// covers the five touch rows of the fishing point, whose centres lie 920,
// 795, 670, 545 and 420 canvas units above the bottom edge; the land cells
// of the location's water map are drawn over the water in their columns
// and rows, as bank, reeds or rock.

#include "Generator.h"
#include "Style.h"
#include "locations/LocationBuild.h"

namespace gen {

namespace {

namespace pal = palette;

// Index 0 is the farthest row, and the index is also the row of WaterMap::cells, so the order here
// must match the map. Centres are 125 apart, twice kRowHalf, so the rows meet without gaps: 920 -
// 62.5 and 795 + 62.5 are both 857.5.
constexpr double kRowCentres[5] = {920, 795, 670, 545, 420};  // above the bottom edge
constexpr double kRowHalf = 62.5;

// Picks the branch Silhouettes draws behind the water. Sea and Cliffs also make FishingBackdrop
// leave out the far shore strip.
enum class Far { Hills, Forest, Mountains, SnowPeaks, Sea, Cliffs, DeadTrees, Palms, Mangrove, Bluffs };
// Picks the branch in LandCell. Sand and Snow also make NearBank scatter grains where the other
// kinds get grass blades.
enum class Land { Bank, Reeds, Rock, Sand, Snow, Roots };

// Colours are 0xRRGGBB values passed through Hex. Several double as random seeds: skyTop places
// the clouds, far the skyline, waterFar the ripples and ground the flecks on the near bank.
// Adjusting one of these shades therefore also moves the shapes drawn from it.
struct Place {
  std::uint32_t skyTop, skyLow, far, farBank, waterFar, waterNear, ground, groundDark;
  Far farKind;
  // The pale sun or moon disc, the tint of the clouds and the pumpkins on the near bank all hang
  // on moon. The flag flow adds long slanting streaks to the water.
  Land land;  // how the water map's land cells look here
  bool lilies, moon, flow;
};

// One look per location id, 1 to 14.
constexpr Place kPlaces[14] = {
    {0x7EC6EE, 0xDCF2FA, 0x6AA84A, 0x5E9E3A, 0x4F9FC4, 0x2E6E94, 0x6AB04A, 0x3C7A28, Far::Forest, Land::Bank, true, false, false},
    {0x78BEEA, 0xD8F0FA, 0x3E7A3A, 0x4E8A3A, 0x4A90B4, 0x2A6488, 0x5E9E3A, 0x3A6E26, Far::Forest, Land::Reeds, false, false, true},
    {0x86CCF0, 0xE6F6FC, 0x7AAA50, 0x6A9A40, 0x5A9A8A, 0x3A7060, 0x72A848, 0x46782A, Far::Hills, Land::Reeds, true, false, false},
    {0x6AAEE0, 0xD0EAF8, 0x2E5A3A, 0x3A6A3A, 0x2E6E9E, 0x163E60, 0x5A8A3A, 0x34602A, Far::Forest, Land::Rock, false, false, false},
    {0x2A1A48, 0xE8884A, 0x1E1A24, 0x2E3A22, 0x3A5A4A, 0x1A3028, 0x4A4A2A, 0x2A2A18, Far::DeadTrees, Land::Roots, false, true, false},
    {0x5AA8E8, 0xD8F0FC, 0x8A98A8, 0x3E6A3A, 0x3AAAB0, 0x1A6E80, 0x6A9A4A, 0x3A6A2A, Far::SnowPeaks, Land::Rock, false, false, false},
    {0x80C4EC, 0xE0F4FA, 0x6A9A50, 0x5A8A40, 0x5A9AB0, 0x33708E, 0x6AA84A, 0x3E7A2A, Far::Hills, Land::Bank, false, false, true},
    {0x58B0EC, 0xD8F0FC, 0x3A88C0, 0xD8C08A, 0x3A90C8, 0x1A5E98, 0xE0CC98, 0xB89A60, Far::Sea, Land::Sand, false, false, false},
    {0x5AAAE6, 0xD4EEFA, 0x6A6C70, 0x7A7C80, 0x2A78B8, 0x124A80, 0x8A8A80, 0x5A5A54, Far::Cliffs, Land::Rock, false, false, false},
    {0x7EC0EA, 0xDCF0FA, 0x3A6A44, 0xC8B888, 0x4A8AB8, 0x25587E, 0xC8B888, 0x9A8A5A, Far::Forest, Land::Sand, false, false, false},
    {0x7EBCE6, 0xF0E8D8, 0xB0643A, 0xC08050, 0x5A90A0, 0x30606E, 0xB89060, 0x8A6038, Far::Bluffs, Land::Rock, false, false, false},
    {0x4EB4F0, 0xDCF4FC, 0x3AA8C8, 0xF4EAC8, 0x36C8D4, 0x1890B0, 0xF4E8C0, 0xD8C890, Far::Palms, Land::Sand, false, false, false},
    {0x8AB8DA, 0xE8F2F8, 0xE8F0F6, 0xDCE8F0, 0x4A86A8, 0x24506E, 0xEEF4F8, 0xB8CCDA, Far::SnowPeaks, Land::Snow, false, false, false},
    {0x8CC8E6, 0xF0F4D8, 0x3A6A30, 0x4A6A30, 0x5A7A4A, 0x34502E, 0x5A7A3A, 0x34502A, Far::Mangrove, Land::Roots, true, false, false},
};

// Bundles what the drawing helpers share: the cairo context, which it does not own, the picture
// size and the outline width o. Cairo's y grows downward while the row heights are measured
// upward, so Up converts: on a picture 2400 high, Up(920) is 1480.
struct Canvas {
  cairo_t* cr;
  double w, h;
  double o;
  // Canvas height above the bottom edge -> picture y.
  double Up(double above) const { return h - above; }
};

// Fills from the top edge to just past the horizon, so it has to run before the silhouettes and
// water that cover its lower edge. The sun and clouds are placed relative to the horizon, and a
// scene with a lower horizon gets them lower too.
void SkyAndSun(const Canvas& c, const Place& p, double horizon) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, horizon);
  const Rgb a = Hex(p.skyTop), b = Hex(p.skyLow);
  cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
  cairo_set_source(c.cr, g);
  cairo_rectangle(c.cr, 0, 0, c.w, horizon + 2);
  cairo_fill(c.cr);
  // The context keeps its own reference to a pattern set as its source, so this gives up just the
  // reference held here. Each pattern created in this function needs its matching destroy.
  cairo_pattern_destroy(g);
  // Sun (or moon) high on the left: the light of every picture comes from there.
  const double sx = c.w * 0.22, sy = horizon - 620;
  cairo_pattern_t* glow = cairo_pattern_create_radial(sx, sy, 0, sx, sy, 260);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.9, 0.6);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 0.9, 0);
  cairo_set_source(c.cr, glow);
  // Paints the whole surface, yet nothing changes beyond 260 units from the sun, because the
  // gradient has faded to zero alpha there and gradients extend their last colour outward.
  cairo_paint(c.cr);
  cairo_pattern_destroy(glow);
  Circle(c.cr, sx, sy, 70);
  FillFlat(c.cr, p.moon ? Hex(0xF4F0D0) : Hex(0xFFF4C0), 0);
  // A few flat clouds.
  Rand rnd(p.skyTop);
  for (int i = 0; i < 5; ++i) {
    const double cx = rnd.Range(0, c.w), cy = rnd.Range(horizon - 1300, horizon - 300);
    // Four overlapping puffs make one cloud, at offsets -105, -35, 35 and 105 from its centre,
    // with the second and fourth raised by 30. Each is filled separately, so the overlaps come out
    // denser than the rims.
    for (int k = 0; k < 4; ++k) {
      Ellipse(c.cr, cx + (k - 1.5) * 70, cy - (k % 2) * 30, 90, 45);
      SetColor(c.cr, p.moon ? Hex(0x6A4A7A) : Hex(0xFFFFFF), p.moon ? 0.5 : 0.85);
      cairo_fill(c.cr);
    }
  }
}

// Draws the skyline standing on the horizon. Shapes run down to horizon + 4, so their feet end up
// under the shore strip or the water painted later. The random draws come in a fixed sequence, so
// an extra draw in a branch shifts everything after it in that branch.
void Silhouettes(const Canvas& c, const Place& p, double horizon) {
  cairo_t* cr = c.cr;
  Rand rnd(p.far * 31 + 7);
  const Rgb far = Hex(p.far);
  // Fills a wavy band across the picture. The crest lies between base - amp and base, and jag
  // raises each point by a further random amount. With base at horizon - 60 and amp 120 it runs
  // from 180 to 60 above the horizon. Adding base to the sine's phase keeps two stacked ridges
  // from rising and falling together. A random number is drawn per point even when jag is 0.
  auto ridge = [&](double base, double amp, double wave, Rgb col, double jag) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, horizon + 4);
    for (double x = 0; x <= c.w + 20; x += 20) {
      const double y = base - amp * (0.5 + 0.5 * std::sin(x / wave + base)) - jag * rnd.Range(0, 1);
      cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, c.w, horizon + 4);
    cairo_close_path(cr);
    FillFlat(cr, col, 0);
  };
  switch (p.farKind) {
    case Far::Hills:
      ridge(horizon - 60, 120, 260, Lighter(far, 0.35), 0);
      ridge(horizon - 10, 80, 180, far, 0);
      break;
    case Far::Forest:
      ridge(horizon - 40, 60, 300, Lighter(far, 0.3), 0);
      // Each tree is 68 wide at its foot and the next stands at most 56 further on, so neighbours
      // overlap and the wood has no gaps at the waterline.
      for (double x = -20; x < c.w + 40; x += rnd.Range(34, 56)) {
        const double th = rnd.Range(110, 220);
        cairo_new_path(cr);
        cairo_move_to(cr, x, horizon - th);
        cairo_line_to(cr, x - 34, horizon + 4);
        cairo_line_to(cr, x + 34, horizon + 4);
        cairo_close_path(cr);
        FillFlat(cr, Darker(far, rnd.Range(0, 0.2)), 0);
      }
      break;
    case Far::Mountains:
    case Far::SnowPeaks: {
      // The back layer is lighter and starts at -100; the front layer is darker, a quarter lower
      // and starts 140 further right, so its peaks do not simply repeat the first row. Stepping by
      // 0.7 of a peak's width makes neighbours overlap.
      for (int layer = 0; layer < 2; ++layer) {
        double x = -100 + layer * 140;
        while (x < c.w + 200) {
          const double pw = rnd.Range(320, 520), ph = rnd.Range(380, 700) * (layer ? 0.75 : 1);
          cairo_new_path(cr);
          cairo_move_to(cr, x - pw / 2, horizon + 4);
          cairo_line_to(cr, x, horizon - ph);
          cairo_line_to(cr, x + pw / 2, horizon + 4);
          cairo_close_path(cr);
          FillFlat(cr, layer ? Darker(far, 0.15) : Lighter(far, 0.2), 0);
          cairo_new_path(cr);  // snow cap
          // The cap's outer corners lie on the mountain's flanks: at 0.68 of the height, 0.32 of
          // the half width is left, which is 0.16 of pw. Change one factor without the other and
          // the snow leaves the slope. The two lower points make the ragged edge.
          cairo_move_to(cr, x - pw * 0.16, horizon - ph * 0.68);
          cairo_line_to(cr, x, horizon - ph);
          cairo_line_to(cr, x + pw * 0.16, horizon - ph * 0.68);
          cairo_line_to(cr, x + pw * 0.05, horizon - ph * 0.72);
          cairo_line_to(cr, x - pw * 0.04, horizon - ph * 0.66);
          cairo_close_path(cr);
          FillFlat(cr, Hex(0xF8FCFF), 0);
          x += pw * 0.7;
        }
      }
      for (double x = -20; x < c.w + 40; x += rnd.Range(40, 70)) {  // pines at their feet
        const double th = rnd.Range(80, 160);
        cairo_new_path(cr);
        cairo_move_to(cr, x, horizon - th);
        cairo_line_to(cr, x - 26, horizon + 4);
        cairo_line_to(cr, x + 26, horizon + 4);
        cairo_close_path(cr);
        // The comparison picks out the snowy place by its farBank colour and gives it bluer pines.
        // Changing that colour in kPlaces without changing it here would switch the pines to the
        // other green.
        FillFlat(cr, Hex(p.farBank == 0xDCE8F0 ? 0x2E5A44 : 0x2E5A34), 0);
      }
      break;
    }
    // Sky meets water directly here, so there is nothing to draw.
    case Far::Sea:
      break;
    case Far::Cliffs:
      // The headland has fixed offsets from the left edge and ends at x = 700, whatever the
      // picture width. The bluish ridge comes last so that it passes in front of the cliff's foot
      // as distant sea.
      cairo_new_path(cr);
      cairo_move_to(cr, 0, horizon + 4);
      cairo_line_to(cr, 0, horizon - 620);
      cairo_line_to(cr, 180, horizon - 560);
      cairo_line_to(cr, 300, horizon - 600);
      cairo_line_to(cr, 420, horizon - 380);
      cairo_line_to(cr, 520, horizon - 300);
      cairo_line_to(cr, 640, horizon - 80);
      cairo_line_to(cr, 700, horizon + 4);
      cairo_close_path(cr);
      FillShaded(cr, far, horizon - 620, horizon, c.o);
      cairo_rectangle(cr, 0, horizon - 650, 300, 60);
      FillFlat(cr, Hex(pal::kGrass), 0);
      ridge(horizon - 30, 40, 200, Lighter(Hex(0x3A88C0), 0.3), 0);
      break;
    case Far::DeadTrees:
      ridge(horizon - 30, 70, 240, far, 0);
      for (int i = 0; i < 5; ++i) {
        const double x = rnd.Range(0, c.w), th = rnd.Range(260, 420);
        Line(cr, x, horizon, x + 10, horizon - th, far, 22);
        // Branches alternate left and right, and each starts between 0.4 and 0.95 of the trunk's
        // height, which leaves the lower trunk bare.
        for (int b = 0; b < 4; ++b) {
          const double y = horizon - th * rnd.Range(0.4, 0.95);
          const double dir = b % 2 ? 1 : -1;
          Line(cr, x + 5, y, x + dir * rnd.Range(50, 110), y - rnd.Range(30, 80), far, 9);
        }
      }
      break;
    case Far::Palms:
      for (int i = 0; i < 4; ++i) {
        const double x = 120 + i * c.w / 4 + rnd.Range(-60, 60), th = rnd.Range(260, 380);
        SetColor(cr, Hex(0x8A6A3A));
        cairo_set_line_width(cr, 18);
        cairo_move_to(cr, x, horizon);
        cairo_curve_to(cr, x + 20, horizon - th * 0.5, x + 50, horizon - th * 0.8, x + 40, horizon - th);
        cairo_stroke(cr);
        for (int l = 0; l < 6; ++l) {
          // Six fronds fan over the upper half circle, from -pi (left) to 0 (right) in steps of pi
          // / 5. The angle sets how far each reaches sideways, up to 170, while every tip ends 60
          // below the crown, which gives the droop.
          const double a = -M_PI + l * M_PI / 5;
          cairo_new_path(cr);
          cairo_move_to(cr, x + 40, horizon - th);
          cairo_curve_to(cr, x + 40 + std::cos(a) * 80, horizon - th - 60 + std::sin(a) * 30,
                         x + 40 + std::cos(a) * 150, horizon - th + 20, x + 40 + std::cos(a) * 170, horizon - th + 60);
          SetColor(cr, Hex(0x2E8A3A));
          cairo_set_line_width(cr, 16);
          cairo_stroke(cr);
        }
      }
      break;
    case Far::Mangrove:
      ridge(horizon - 70, 60, 140, Lighter(far, 0.2), 30);
      ridge(horizon - 20, 40, 90, far, 25);
      break;
    case Far::Bluffs:
      ridge(horizon - 120, 120, 340, Lighter(far, 0.25), 0);
      cairo_new_path(cr);
      cairo_move_to(cr, 0, horizon + 4);
      // The remainder term lowers or raises successive points by 0, 12 or 24, breaking the smooth
      // sine into the uneven rim of a worn bluff.
      for (double x = 0; x <= c.w; x += 60) cairo_line_to(cr, x, horizon - 160 - 40 * std::sin(x / 200) - (int(x / 60) % 3) * 12);
      cairo_line_to(cr, c.w, horizon + 4);
      cairo_close_path(cr);
      FillFlat(cr, far, 0);
      for (double y = horizon - 140; y < horizon; y += 36) Line(cr, 0, y, c.w, y + 10, Darker(far, 0.2), 4, 0.6);
      break;
  }
}

// Paints the span from top to bottom with a gradient from waterFar to waterNear, then lays strokes
// over it. Land, pads and banks must be drawn afterwards, since the fill is opaque.
void Water(const Canvas& c, const Place& p, double top, double bottom) {
  cairo_t* cr = c.cr;
  cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
  const Rgb a = Hex(p.waterFar), b = Hex(p.waterNear);
  cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
  cairo_set_source(cr, g);
  cairo_rectangle(cr, 0, top, c.w, bottom - top);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Ripples: short light strokes, smaller and closer together far away.
  Rand rnd(p.waterFar);
  for (int i = 0; i < 260; ++i) {
    // The power pulls values toward 0, the far edge: a draw of 0.5 gives about 0.41, so more
    // ripples land far away. The same t sets length from 20 to 90, width from 2 to 6, and the
    // gradient colour at that depth, which the stroke then lightens.
    const double t = std::pow(rnd.Uniform(), 1.3);
    const double y = top + (bottom - top) * t;
    const double x = rnd.Range(0, c.w), len = 20 + 70 * t;
    Line(cr, x, y, x + len, y, Lighter(Mix(a, b, t), 0.35), 2 + 4 * t, 0.55);
  }
  if (p.flow) {
    for (int i = 0; i < 40; ++i) {
      const double y = rnd.Range(top, bottom), x = rnd.Range(0, c.w);
      Line(cr, x, y, x + 160, y + 6, Lighter(b, 0.25), 3, 0.4);
    }
  }
  // The sun's glitter on the water below it.
  for (int i = 0; i < 60; ++i) {
    const double y = rnd.Range(top + 10, top + (bottom - top) * 0.6);
    // The factor 0.22 is the sun's position in SkyAndSun, and the two must change together. The
    // path of light widens toward the viewer, from 120 either side at the top to nearly 192 at 60
    // percent of the depth.
    const double x = c.w * 0.22 + rnd.Range(-120, 120) * (1 + (y - top) / (bottom - top));
    Line(cr, x, y, x + rnd.Range(10, 40), y, {1, 1, 0.9}, 3, 0.5);
  }
}

// A lily pad as a plant: a round leaf with its notch, a lighter rim, veins
// from the stem, and now and then a flower of layered petals.
void LilyPad(cairo_t* cr, double x, double y, double r, double turn, bool flower, double o) {
  const double flat = 0.55;  // the water seen at a slant flattens the pad
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, 1, flat);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  // The arc leaves out 0.18 radians on either side of turn. As the path starts at the centre,
  // closing it cuts that gap out as a wedge, the notch.
  cairo_arc(cr, 0, 0, r, turn + 0.18, turn + 2 * M_PI - 0.18);
  cairo_close_path(cr);
  cairo_restore(cr);
  FillShaded(cr, Hex(0x4E9A36), y - r * flat, y + r * flat, o * 0.6);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, 1, flat);
  for (int i = 1; i < 9; ++i) {  // veins fanning out from the notch's point
    // The eight veins split the leaf's arc, the full circle less the 0.36 notch, into nine equal
    // parts, so none falls on an edge of the notch.
    const double a = turn + 0.18 + i * (2 * M_PI - 0.36) / 9;
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, std::cos(a) * r * 0.85, std::sin(a) * r * 0.85);
  }
  cairo_restore(cr);
  SetColor(cr, Hex(0x9ED37A), 0.7);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, 1, flat);
  cairo_arc(cr, 0, 0, r * 0.92, turn + 0.3, turn + 2 * M_PI - 0.3);
  cairo_restore(cr);
  SetColor(cr, Hex(0x7CC257), 0.8);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  if (!flower) return;
  const double fx = x + r * 0.15, fy = y - r * 0.25, pr = r * 0.42;
  for (int layer = 0; layer < 2; ++layer) {
    for (int i = 0; i < 6; ++i) {
      // Petals fan about straight up, at most 1.05 radians to either side for the first layer. The
      // second layer is turned by 0.21, half the petal spacing, so its paler petals fill the gaps.
      // Adding pi / 2 to the angle points each ellipse's long axis outward.
      const double a = -M_PI / 2 + (i - 2.5) * 0.42 + layer * 0.21;
      Ellipse(cr, fx + std::cos(a) * pr * 0.55, fy + std::sin(a) * pr * 0.6, pr * 0.22, pr * 0.55, a + M_PI / 2);
      FillShaded(cr, layer == 0 ? Hex(0xF4C4D8) : Hex(0xFFE4EE), fy - pr, fy, o * 0.4);
    }
  }
  Circle(cr, fx, fy - pr * 0.1, pr * 0.16);
  FillFlat(cr, Hex(0xF2C230), o * 0.3);
}

// Nine pads, larger as they lie nearer: the radius grows from 30 at top toward 68 at bottom. Every
// third bears a flower and every second has a smaller pad beside it. The generator is the
// caller's, so these draws also shift the land details that follow.
void LilyPads(const Canvas& c, double top, double bottom, Rand& rnd) {
  for (int i = 0; i < 9; ++i) {
    const double x = rnd.Range(0, c.w), y = rnd.Range(top + 60, bottom - 60);
    const double r = 30 + 38 * (y - top) / (bottom - top);
    LilyPad(c.cr, x, y, r, rnd.Range(0, 2 * M_PI), i % 3 == 0, c.o);
    if (i % 2 == 0) LilyPad(c.cr, x + r * 1.4, y + r * 0.3, r * 0.6, rnd.Range(0, 2 * M_PI), false, c.o);
  }
}

// A land cell of the water map: a patch of bank, reeds or rock over its cell.
void LandCell(const Canvas& c, const Place& p, double x0, double x1, double yTop, double yBottom, Rand& rnd) {
  cairo_t* cr = c.cr;
  const double wcell = x1 - x0;
  const Rgb ground = Hex(p.ground);
  // The shape spreads 20 past both ends and 8 below the row, so land in touching rows joins up. A
  // stretch of 120 or less has no room for the wavy middle: the loop is skipped and the two end
  // curves meet directly.
  auto mound = [&](Rgb col) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0 - 20, yBottom + 8);
    cairo_curve_to(cr, x0 - 10, yTop - 10, x0 + 30, yTop - 10, x0 + 60, yTop - 6);
    for (double x = x0 + 60; x < x1 - 60; x += 40) cairo_line_to(cr, x, yTop - 6 + 8 * std::sin(x / 37));
    cairo_curve_to(cr, x1 - 30, yTop - 10, x1 + 10, yTop - 10, x1 + 20, yBottom + 8);
    cairo_close_path(cr);
    FillShaded(cr, col, yTop - 10, yBottom, c.o);
  };
  switch (p.land) {
    case Land::Bank:
    case Land::Sand:
    case Land::Snow:
      mound(p.land == Land::Bank ? ground : p.land == Land::Sand ? Hex(pal::kSand) : Hex(0xF4F8FC));
      if (p.land == Land::Bank) {
        for (int i = 0; i < 6 * wcell / 94; ++i) {
          const double x = rnd.Range(x0, x1);
          Line(cr, x, yTop + 20, x + rnd.Range(-8, 8), yTop - 10, Hex(p.groundDark), 4);
        }
      }
      break;
    case Land::Reeds:
      mound(Darker(ground, 0.1));
      // Reeds as plants: tapering stems that lean, a blade of leaf beside
      // some, and the brown heads of the bulrush on others.
      for (int i = 0; i < 14 * wcell / 94; ++i) {
        const double x = rnd.Range(x0 - 10, x1 + 10), hgt = rnd.Range(70, 150), lean = rnd.Range(-14, 22);
        const Rgb stem = Mix(Hex(0x4E6E22), Hex(0x7A9A3A), rnd.Uniform());
        for (int k = 0; k < 4; ++k) {  // the stem narrows toward its top
          const double t0 = k / 4.0, t1 = (k + 1) / 4.0;
          // The sideways shift grows with the square of the height, so the stem rises straight and
          // bends toward the top. The four pieces are 6, 4.8, 3.6 and 2.4 wide.
          Line(cr, x + lean * t0 * t0, yBottom - hgt * t0, x + lean * t1 * t1, yBottom - hgt * t1, stem, 6 - k * 1.2);
        }
        if (i % 2 == 1) {  // a leaf blade curving off the stem
          cairo_new_path(cr);
          cairo_move_to(cr, x, yBottom - hgt * 0.2);
          cairo_curve_to(cr, x - 18, yBottom - hgt * 0.5, x - 26, yBottom - hgt * 0.7, x - 34, yBottom - hgt * 0.75);
          cairo_curve_to(cr, x - 20, yBottom - hgt * 0.6, x - 10, yBottom - hgt * 0.45, x + 4, yBottom - hgt * 0.2);
          cairo_close_path(cr);
          FillFlat(cr, Lighter(stem, 0.15), 0);
        }
        if (i % 3 == 0) {
          // The head sits at 0.8 of the stem's height, where the squared lean is 0.64. Both
          // numbers must move together or the head floats beside its stem.
          const double hx = x + lean * 0.64, hy = yBottom - hgt * 0.8;
          RoundedRect(cr, hx - 6, hy - 18, 12, 36, 6);
          FillShaded(cr, Hex(0x6A4424), hy - 18, hy + 18, c.o * 0.4);
        }
      }
      break;
    case Land::Rock:
      // No mound lies under the stones, so water shows between them. With ry at most half of the
      // 125 row height, a stone rises 1.8 times ry, at most 112.5 above the row's bottom, and
      // stays inside its row.
      for (int i = 0; i < 3 * wcell / 94; ++i) {
        const double rx = rnd.Range(30, 45), ry = (yBottom - yTop) * rnd.Range(0.35, 0.5);
        Ellipse(cr, rnd.Range(x0 + 20, x1 - 20), yBottom - ry * 0.8, rx, ry);
        FillShaded(cr, Hex(pal::kRock), yBottom - ry * 2, yBottom, c.o);
      }
      break;
    case Land::Roots:
      mound(Darker(ground, 0.15));
      for (int i = 0; i < 6 * wcell / 94; ++i) {
        const double x = rnd.Range(x0, x1);
        SetColor(cr, Hex(0x4A3A22));
        cairo_set_line_width(cr, 6);
        cairo_move_to(cr, x, yTop);
        cairo_curve_to(cr, x - 20, yTop + 20, x - 30, yBottom - 10, x - 40, yBottom + 6);
        cairo_stroke(cr);
      }
      break;
  }
}

// Covers everything from its wavy edge down to the bottom of the picture, so it has to be drawn
// after the water and land. The edge swings at most 30 to either side of top.
void NearBank(const Canvas& c, const Place& p, double top) {
  cairo_t* cr = c.cr;
  cairo_new_path(cr);
  cairo_move_to(cr, 0, top + 30);
  for (double x = 0; x <= c.w; x += 40) cairo_line_to(cr, x, top + 20 * std::sin(x / 130) + 10 * std::sin(x / 47));
  cairo_line_to(cr, c.w, c.h);
  cairo_line_to(cr, 0, c.h);
  cairo_close_path(cr);
  FillShaded(cr, Hex(p.ground), top - 20, c.h, c.o * 1.5, 0.15, 0.3);
  Rand rnd(p.ground);
  for (int i = 0; i < 140; ++i) {
    // Starting at top + 30, the lowest the wave dips, keeps every grain and blade root on the
    // ground and off the water.
    const double x = rnd.Range(0, c.w), y = rnd.Range(top + 30, c.h);
    if (p.land == Land::Sand || p.land == Land::Snow) {
      Circle(cr, x, y, rnd.Range(2, 5));
      FillFlat(cr, Hex(p.groundDark), 0, 0.6);
    } else {
      Line(cr, x, y, x + rnd.Range(-6, 6), y - rnd.Range(14, 30), Hex(p.groundDark), 4, 0.8);
    }
  }
  // A pumpkin or two at the haunted pond.
  if (p.moon) {
    for (double x : {c.w * 0.15, c.w * 0.82}) {
      Ellipse(cr, x, top + 120, 60, 45);
      FillShaded(cr, Hex(0xE8781A), top + 75, top + 165, c.o);
      Line(cr, x, top + 75, x + 6, top + 55, Hex(0x3A5A1A), 8);
    }
  }
}

// Builds the picture from back to front: sky, skyline, shore, water, pads, land cells, near bank.
// Each step paints over part of the one before, so the order matters. The id must be 1 to 14, as
// it indexes kPlaces and the builders in WaterMapOf.
void FishingBackdrop(cairo_t* cr, int w, int h, int id) {
  const Place& p = kPlaces[id - 1];
  // The outline width is taken for a 256 by 256 picture, not for the real canvas, so strokes do
  // not thicken with the size of the backdrop.
  const Canvas c{cr, static_cast<double>(w), static_cast<double>(h), OutlineWidth(256, 256)};
  // The water begins 1072.5 above the bottom edge (920 + 62.5 + 90), leaving open water beyond the
  // farthest row. Below, waterBottom is at 317.5 (420 - 62.5 - 40), so the near bank starts clear
  // of the nearest row.
  const double waterTop = c.Up(kRowCentres[0] + kRowHalf + 90);
  const double waterBottom = c.Up(kRowCentres[4] - kRowHalf - 40);
  const double horizon = waterTop;
  SetColor(cr, Hex(p.waterNear));  // an opaque ground under everything
  cairo_paint(cr);
  SkyAndSun(c, p, horizon);
  Silhouettes(c, p, horizon);
  // The far shore line.
  if (p.farKind != Far::Sea && p.farKind != Far::Cliffs) {
    // The strip spans 16 above the horizon to 8 below and hides the feet of the skyline. The water
    // starts at horizon + 6 and overlaps its last 2 units, so no seam shows.
    cairo_rectangle(cr, 0, horizon - 16, w, 24);
    FillFlat(cr, Hex(p.farBank), 0);
  }
  Water(c, p, horizon + 6, waterBottom + 140);  // on under the near bank's wavy edge
  Rand rnd(static_cast<std::uint64_t>(id) * 977);
  if (p.lilies) LilyPads(c, horizon + 60, waterBottom - 40, rnd);
  // Land cells of the water map, across the whole scroll width.
  const WaterMap map = WaterMapOf(id);
  // The map's 19 columns share the full picture width, so a cell's drawing stays in line with its
  // column at any width.
  const double colW = c.w / 19.0;
  // Neighbouring land cells of a row make one stretch of land.
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 19;) {
      // A cell of -1 is land; any other value leaves the water showing. Rows go from far to near,
      // so nearer land overlaps farther land.
      if (map.cells[row][col] != -1) {
        ++col;
        continue;
      }
      // The end is exclusive. With land in columns 3, 4 and 5 it stops at 6, and a single LandCell
      // covers 3 * colW to 6 * colW. Drawing cell by cell would instead give each column its own
      // rounded mound.
      int end = col;
      while (end < 19 && map.cells[row][end] == -1) ++end;
      const double yc = c.Up(kRowCentres[row]);
      LandCell(c, p, col * colW, end * colW, yc - kRowHalf, yc + kRowHalf, rnd);
      col = end;
    }
  }
  NearBank(c, p, waterBottom + 40);
}

// -- The other scenes ------------------------------------------------------

void Plank(cairo_t* cr, double x, double y, double w, double h, Rgb c, double o) {
  cairo_rectangle(cr, x, y, w, h);
  FillShaded(cr, c, y, y + h, o);
}

// Here base is the y of the ground line and h the wall height alone. The roof adds 0.55 of h, so a
// cabin with h of 260 stands 403 high, and it overhangs each wall by 30. Window and door come last
// to cover the log lines.
void Cabin(cairo_t* cr, double x, double base, double w, double h, Rgb wall, Rgb roof, double o) {
  cairo_rectangle(cr, x, base - h, w, h);
  FillShaded(cr, wall, base - h, base, o);
  for (double y = base - h + 30; y < base; y += 34) Line(cr, x, y, x + w, y, Darker(wall, 0.25), 3);
  cairo_new_path(cr);
  cairo_move_to(cr, x - 30, base - h);
  cairo_line_to(cr, x + w / 2, base - h - h * 0.55);
  cairo_line_to(cr, x + w + 30, base - h);
  cairo_close_path(cr);
  FillShaded(cr, roof, base - h * 1.55, base - h, o);
  RoundedRect(cr, x + w * 0.15, base - h * 0.7, w * 0.25, h * 0.3, 6);
  FillFlat(cr, Hex(0xF8E8A0), o);
  cairo_rectangle(cr, x + w * 0.6, base - h * 0.6, w * 0.22, h * 0.6);
  FillShaded(cr, Darker(wall, 0.35), base - h * 0.6, base, o);
}

// Chooses a scene by number; whatever is not 0 to 4 becomes the shop. Seeding from the number
// gives each scene its own scatter of details.
void SceneBackdrop(cairo_t* cr, int w, int h, int which) {
  const Canvas c{cr, static_cast<double>(w), static_cast<double>(h), OutlineWidth(256, 256)};
  Rand rnd(static_cast<std::uint64_t>(which) * 4049 + 3);
  switch (which) {
    case 0:    // the fishing base: cabins by the water and a pier
    case 1: {  // the menu: a calm lake at morning
      // Scenes 0 and 1 borrow the looks of locations 1 and 6, so editing those entries in kPlaces
      // changes these pictures too.
      const Place& p = kPlaces[which == 0 ? 0 : 5];
      const double horizon = c.Up(which == 0 ? 1150 : 1000);
      SkyAndSun(c, p, horizon);
      Silhouettes(c, p, horizon);
      Water(c, p, horizon, c.h);
      if (which == 0) {
        // The height reaches past the bottom edge, where the surface clips it. This grass must
        // follow Water, which has filled everything down to the bottom.
        cairo_rectangle(cr, 0, horizon + 240, w, h - horizon);
        FillShaded(cr, Hex(pal::kGrass), horizon + 240, h, c.o);
        Cabin(cr, 90, horizon + 520, 360, 260, Hex(0xB07A48), Hex(0xA03A2A), c.o);
        Cabin(cr, 620, horizon + 470, 300, 220, Hex(0xC8925A), Hex(0x3A5A8A), c.o);
        // Planks are 18 high at steps of 20, leaving narrow gaps. They run from 60 to 238 below
        // the horizon and so reach the grass, which begins at 240.
        for (int i = 0; i < 9; ++i) Plank(cr, 440 + i * 6, horizon + 60 + i * 20, 200 - i * 4, 18, Hex(pal::kWood), c.o * 0.6);
        for (int i = 0; i < 30; ++i) {
          const double x = rnd.Range(0, c.w), y = rnd.Range(horizon + 560, h);
          Line(cr, x, y, x + 4, y - 24, Hex(pal::kGrassDark), 4);
        }
      } else {
        // A little boat out on the lake, off to the right and near the far
        // shore, so the menu's buttons below it never cover it.
        const double by = horizon + 110;
        // Cairo applies the latest transform first: points shift by (240, -60), then shrink to 0.7
        // about (560, horizon). The hull's left corner at (380, horizon + 110) becomes (620,
        // horizon + 50) and ends at (602, horizon + 35). The restore is needed so the grass below
        // is drawn at full scale.
        cairo_save(cr);
        cairo_translate(cr, 560, horizon);
        cairo_scale(cr, 0.7, 0.7);
        cairo_translate(cr, -560, -horizon);
        cairo_translate(cr, 240, -60);
        cairo_new_path(cr);
        cairo_move_to(cr, 380, by);
        cairo_line_to(cr, 700, by);
        cairo_line_to(cr, 650, by + 60);
        cairo_line_to(cr, 430, by + 60);
        cairo_close_path(cr);
        FillShaded(cr, Hex(0xA85A30), by, by + 60, c.o);
        Line(cr, 560, by, 580, by - 180, Hex(pal::kInk), 5);
        Line(cr, 580, by - 180, 760, by - 60, Hex(pal::kInk), 2);
        cairo_restore(cr);
        cairo_rectangle(cr, 0, h - 320, w, 320);
        FillShaded(cr, Hex(pal::kGrass), h - 320, h, c.o);
      }
      break;
    }
    case 2:  // home: inside a log cabin
      // The room is drawn entirely by DrawHomeRoom, so neither the canvas nor the generator set up
      // above plays a part.
      return DrawHomeRoom(cr, w, h);
    case 3: {  // map: a sheet of old paper
      cairo_rectangle(cr, 0, 0, w, h);
      FillFlat(cr, Hex(0xE8D8B0), 0);
      for (int i = 0; i < 8; ++i) {
        Ellipse(cr, rnd.Range(0, w), rnd.Range(0, h), rnd.Range(200, 420), rnd.Range(160, 380), rnd.Range(0, 3));
        SetColor(cr, Hex(0x9AC8D8), 0.55);
        cairo_fill(cr);
      }
      for (int i = 0; i < 260; ++i) {
        Circle(cr, rnd.Range(0, w), rnd.Range(0, h), rnd.Range(1, 4));
        SetColor(cr, Hex(0xB8A070), 0.4);
        cairo_fill(cr);
      }
      SetColor(cr, Hex(0x8A6A40), 0.5);
      cairo_set_line_width(cr, 3);
      for (double x = 0; x < w; x += 180) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, h);
      }
      for (double y = 0; y < h; y += 180) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
      }
      // All grid lines go out in a single stroke. Stroked one at a time at half opacity, they
      // would show darker spots at each crossing.
      cairo_stroke(cr);
      break;
    }
    case 4: {  // market: a fish hall's tiled wall, and the counter along the bottom
      cairo_rectangle(cr, 0, 0, w, h);
      FillFlat(cr, Hex(0xDCE6EA), 0);
      SetColor(cr, Hex(0xB8C8D0));
      cairo_set_line_width(cr, 3);
      for (double x = 0; x <= w; x += 90) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, h);
      }
      // Tile rows are counted up from the bottom edge, so any cut row falls at the top of the
      // wall.
      for (double y = h; y >= 0; y -= 90) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
      }
      cairo_stroke(cr);
      // The counter: crushed ice along its top, then its dark boarded front.
      constexpr double kCounterTop = 360;
      // The ice spans 390 down to 356 above the bottom, and the counter front then covers its last
      // 4 units, closing the joint.
      cairo_rectangle(cr, 0, c.Up(kCounterTop + 30), w, 34);
      FillShaded(cr, Hex(0xEEF6FA), c.Up(kCounterTop + 30), c.Up(kCounterTop - 4), c.o * 0.5);
      cairo_rectangle(cr, 0, c.Up(kCounterTop), w, kCounterTop);
      FillShaded(cr, Hex(0x6A4424), c.Up(kCounterTop), h, c.o);
      for (double x = 0; x < w; x += 135) Line(cr, x, c.Up(kCounterTop), x, h, Hex(0x4A2E18), 5);
      // The lip is drawn after the board seams so that it covers their upper ends.
      cairo_rectangle(cr, 0, c.Up(kCounterTop), w, 26);
      FillShaded(cr, Hex(0x8A5A30), c.Up(kCounterTop), c.Up(kCounterTop - 26), c.o);
      break;
    }
    default: {  // shop: shelves of tackle on a wooden wall
      cairo_rectangle(cr, 0, 0, w, h);
      FillFlat(cr, Hex(0x6A8A9A), 0);
      for (double x = 0; x < w; x += 120) {
        // Boards are 118 wide at steps of 120, and the 2 units left between them show the darker
        // fill beneath as seams.
        cairo_rectangle(cr, x, 0, 118, h);
        FillShaded(cr, Hex(0x7A9AAA), 0, h, 0, 0.1, 0.1);
      }
      for (int s = 0; s < 5; ++s) {
        // Five shelves stand from 2300 down to 860 above the bottom edge. Rods reach 300 above
        // their shelf, while the shelf overhead has its underside at 330, so they fit with 30 to
        // spare.
        const double y = c.Up(2300) + s * 360;
        Plank(cr, 0, y, w, 30, Hex(pal::kWood), c.o);
        for (int r = 0; r < 8; ++r) {
          const double x = 60 + r * 125;
          Line(cr, x, y - 10, x + 30, y - 300, Hex(rnd.Uniform() > 0.5 ? 0x2A4A6A : 0x3A3A3A), 8);
        }
      }
      cairo_rectangle(cr, 0, c.Up(380), w, 380);
      FillShaded(cr, Hex(0x5A4028), c.Up(380), h, c.o);
      break;
    }
  }
}

void Logo(cairo_t* cr, int w, int h) {
  // The title in Noto, heavy, with a leaping fish above its first letters.
  const double o = OutlineWidth(w, h);
  cairo_select_font_face(cr, "Noto Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, h * 0.4);
  const char* title = "Quillmere";
  cairo_text_extents_t ext;
  cairo_text_extents(cr, title, &ext);
  // Shrinks the title when it is wider than 92 percent of the picture and never enlarges it. At w
  // = 1000, a measured width of 1150 gives k = 0.8. The text is then measured again, because
  // centring needs the extents at the final size.
  const double k = std::min(1.0, (w * 0.92) / ext.width);
  cairo_set_font_size(cr, h * 0.4 * k);
  cairo_text_extents(cr, title, &ext);
  // The ink begins x_bearing away from the pen position, so subtracting it centres the visible
  // letters and not the pen.
  const double x = (w - ext.width) / 2 - ext.x_bearing, y = h * 0.78;
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, title);
  // Stroking consumes the current path, so a copy is kept for the fill. The fill then covers the
  // inner half of the dark stroke, leaving a border of o * 2 outside the letters. The copy belongs
  // to this function and has to be destroyed.
  cairo_path_t* text = cairo_copy_path(cr);
  SetColor(cr, Hex(0x123044));
  cairo_set_line_width(cr, o * 4);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_append_path(cr, text);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y - ext.height, 0, y);
  cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.86, 0.4);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.95, 0.55, 0.15);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_path_destroy(text);
  // A water line under the title.
  cairo_new_path(cr);
  for (int i = 0; i <= 40; ++i) {
    const double px = w * 0.08 + w * 0.84 * i / 40.0, py = h * 0.9 + std::sin(i * 0.9) * h * 0.02;
    i == 0 ? cairo_move_to(cr, px, py) : cairo_line_to(cr, px, py);
  }
  SetColor(cr, Hex(0x3AA8D8));
  cairo_set_line_width(cr, o * 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // The fish, leaping from the water over the title.
  const assets::FishLook* trout = assets::FindFishLook(26);
  // The logo is still complete without the fish, so a look that cannot be found merely leaves it
  // out. The origin is moved before rotating, so the tilt turns about the fish's own corner, which
  // lies slightly above the top edge.
  if (trout != nullptr) {
    cairo_save(cr);
    cairo_translate(cr, w * 0.52, h * -0.04);
    cairo_rotate(cr, 0.22);
    DrawFish(cr, static_cast<int>(w * 0.44), static_cast<int>(h * 0.44), *trout);
    cairo_restore(cr);
  }
}

}  // namespace

// Runs the location's builder to make a whole Location, then copies out its 5 by 19 cells, so the
// result does not depend on the temporary. The id must be 1 to 14, and the builder table must stay
// in id order.
WaterMap WaterMapOf(int locationId) {
  using Builder = Location (*)();
  static constexpr Builder kBuilders[14] = {
      LocationBuild::Location01, LocationBuild::Location02, LocationBuild::Location03, LocationBuild::Location04,
      LocationBuild::Location05, LocationBuild::Location06, LocationBuild::Location07, LocationBuild::Location08,
      LocationBuild::Location09, LocationBuild::Location10, LocationBuild::Location11, LocationBuild::Location12,
      LocationBuild::Location13, LocationBuild::Location14,
  };
  const Location location = kBuilders[locationId - 1]();
  WaterMap map{};
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < 19; ++c) map.cells[r][c] = location.WaterMap[r][c];
  }
  return map;
}

// Routes a picture by its recipe. The id means a location number for fishing backdrops but a scene
// number for the other scenes, and the logo ignores it. Any recipe not named here also draws the
// logo.
void DrawBackdrop(cairo_t* cr, const assets::Picture& p) {
  switch (p.recipe) {
    case assets::Recipe::FishingBackdrop: return FishingBackdrop(cr, p.width, p.height, p.id);
    case assets::Recipe::SceneBackdrop: return SceneBackdrop(cr, p.width, p.height, p.id);
    default: return Logo(cr, p.width, p.height);
  }
}

}  // namespace gen
