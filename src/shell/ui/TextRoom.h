#pragma once

// The room a text needs, so a layout can give it that room instead of
// shrinking it: a generous estimate of its height once wrapped to a width,
// per script (a Han or Hangul character is about a size wide, a Latin one a
// little over half; Arabic, Devanagari and Thai faces take about twice the
// line height of Latin ones). Headless runs have no fonts to measure with,
// so the estimate is the same in both backends.

#include <string_view>

namespace ui {

// Height in canvas units of `text` at `fontSize` wrapped to `width`.
float TextHeight(std::string_view text, float fontSize, float width);

// The larger of `least` and what `text` needs, plus `padding`.
inline float RoomFor(std::string_view text, float fontSize, float width, float least, float padding = 10) {
  const float needed = TextHeight(text, fontSize, width) + padding;
  return needed > least ? needed : least;
}

}  // namespace ui
