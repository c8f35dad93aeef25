/*
 * Judges the audited labels one by one and returns a line of text for each that falls short of its
 * bar. Colours pass through one chain: ink is blended over its ground to an 8-bit colour, each
 * channel is looked up as linear light, and two luminances make a ratio. A label with a strong
 * enough outline gets a single ratio from its own colours; the others get one per visible pixel,
 * of which a low one is chosen. The shot must share the window pixel coordinates of the drawn
 * boxes.
 */
#include "ScreenContrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "engine/Ui.h"

namespace qmtest {

namespace {

constexpr double kLowShare = 0.1;  // the share of the pixels under a text that may fall below its bar

// A channel's linear light, looked up: the rule reads every pixel under every text.
const std::array<double, 256>& LinearChannels() {
  static const std::array<double, 256> table = [] {
    std::array<double, 256> t{};
    for (int i = 0; i < 256; ++i) {
      const double c = i / 255.0;
      t[static_cast<std::size_t>(i)] = c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return t;
  }();
  return table;
}

// Alpha is ignored here, so a translucent colour has to be blended first.
double Luminance(SDL_Color c) {
  const auto& linear = LinearChannels();
  return 0.2126 * linear[c.r] + 0.7152 * linear[c.g] + 0.0722 * linear[c.b];
}

// Black at alpha 0.5 over a white ground gives 127.5 a channel, rounded to 128.
SDL_Color Blend(const engine::Color& over, SDL_Color under) {
  auto mix = [&](float top, Uint8 bottom) {
    return static_cast<Uint8>(std::lround(std::clamp(top, 0.0f, 1.0f) * 255 * over.a + bottom * (1 - over.a)));
  };
  return SDL_Color{mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b), 255};
}

SDL_Color Opaque(const engine::Color& c) { return Blend(engine::Color{c.r, c.g, c.b, 1}, SDL_Color{0, 0, 0, 255}); }

}  // namespace

double ContrastRatio(SDL_Color a, SDL_Color b) {
  const double la = Luminance(a), lb = Luminance(b);
  // The 0.05 terms keep the divisor above zero: white on black is 1.05 / 0.05 = 21. The order of
  // the arguments does not matter.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<std::string> ContrastProblems(const std::vector<AuditedLabel>& labels, const Shot& under) {
  std::vector<std::string> problems;
  for (const AuditedLabel& a : labels) {
    if (!a.judged || a.label == nullptr || a.drawn == nullptr) continue;
    const engine::Label& label = *a.label;
    const float bar = a.canvasSize >= kLargeText ? kTitleContrast : kBodyContrast;
    double ratio = 0;
    if (label.outlineWidth >= kRimShare && label.outlineColor.a >= 0.99f) {
      ratio = ContrastRatio(Opaque(label.color), Opaque(label.outlineColor));
    } else {
      const engine::desktop::PixelRect seen = a.drawn->ink.Intersect(a.drawn->clip);
      std::vector<double> ratios;
      // Rounds outward to whole pixels and clamps to the shot; an empty rectangle leaves the loops
      // nothing to read.
      const int x0 = std::max(0, static_cast<int>(std::floor(seen.x0)));
      const int y0 = std::max(0, static_cast<int>(std::floor(seen.y0)));
      const int x1 = std::min(under.Width(), static_cast<int>(std::ceil(seen.x1)));
      const int y1 = std::min(under.Height(), static_cast<int>(std::ceil(seen.y1)));
      auto shows = [&](int x, int y) {
        // A pixel counts as hidden when its centre lies in a covering part.
        const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
        return std::none_of(a.hidden.begin(), a.hidden.end(), [&](const engine::desktop::PixelRect& r) {
          return cx >= r.x0 && cx < r.x1 && cy >= r.y0 && cy < r.y1;
        });
      };
      for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
          if (!shows(x, y)) continue;  // the dialog over it is what shows there
          const SDL_Color ground = under.At(x, y);
          ratios.push_back(ContrastRatio(Blend(label.color, ground), ground));
        }
      }
      // With no pixel read there is no ratio to judge, and `low` below would point at the end.
      if (ratios.empty()) continue;
      // The index is cut down to a whole number: 25 ratios give index 2, the third lowest, and
      // fewer than ten give the lowest.
      const auto low = ratios.begin() + static_cast<std::ptrdiff_t>(kLowShare * static_cast<double>(ratios.size()));
      std::nth_element(ratios.begin(), low, ratios.end());
      ratio = *low;
    }
    // The small tolerance lets a ratio that rounding left just under the bar pass.
    if (ratio + 1e-6 < bar) {
      char numbers[64];
      std::snprintf(numbers, sizeof numbers, "%.2f:1, below %.1f:1", ratio, bar);
      problems.push_back(a.drawn->path + ": text \"" + a.drawn->text + "\" (" + std::to_string(std::lround(a.canvasSize)) +
                         " units) has a contrast of " + numbers);
    }
  }
  return problems;
}

}  // namespace qmtest
