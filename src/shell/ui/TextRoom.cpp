/*
 * Estimates wrapped text height in one walk over the UTF-8 text: character advances add up per
 * newline-separated paragraph, and each paragraph's sum is turned into a number of lines. The
 * tallest line share met anywhere applies to all lines, so one Thai character raises the whole
 * estimate.
 */
#include "shell/ui/TextRoom.h"

#include <algorithm>
#include <cmath>

#include "text/Utf8.h"

namespace ui {

namespace {

// Share of the font size a character advances.
float Advance(char32_t c) {
  if ((c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
      (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF60)) {
    return 1.0f;
  }
  if (c == U' ') return 0.3f;
  if (c >= 0x0600 && c <= 0x06FF) return 0.5f;
  return 0.6f;
}

// Line height as a share of the font size.
float LineShare(char32_t c) {
  if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0900 && c <= 0x097F) || (c >= 0x0E00 && c <= 0x0E7F)) return 2.1f;
  if (Advance(c) >= 1.0f) return 1.5f;
  return 1.3f;
}

char32_t Decode(std::string_view text, std::size_t at, std::size_t length) {
  const auto b = static_cast<unsigned char>(text[at]);
  if (length <= 1) return b;
  // The shifted mask keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07
  // for four.
  char32_t c = b & (0x7F >> length);
  // The size check stops a sequence cut off by the end of the text from reading past it.
  for (std::size_t k = 1; k < length && at + k < text.size(); ++k) {
    c = (c << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
  }
  return c;
}

}  // namespace

float TextHeight(std::string_view text, float fontSize, float width) {
  if (text.empty() || width <= 0) return 0;
  // Lines end at word boundaries, so a line holds less than the full width.
  const float usable = width * 0.85f;
  float lineShare = 1.3f;
  int lines = 0;
  float along = 0;
  bool any = false;
  // The bound includes text.size() so that the last paragraph, which no newline ends, is counted
  // too.
  for (std::size_t at = 0; at <= text.size();) {
    if (at == text.size() || text[at] == '\n') {
      // An empty paragraph still takes one line. Twenty Latin letters at size 40 advance 480; in a
      // width of 400, usable 340, they take two lines, 104 units high.
      lines += std::max(1, static_cast<int>(std::ceil(along / usable)));
      along = 0;
      any = true;
      if (at == text.size()) break;
      ++at;
      continue;
    }
    // At least one byte is consumed each time, or the loop could stand still.
    const std::size_t length = std::max<std::size_t>(1, Utf8SequenceLength(text, at));
    const char32_t c = Decode(text, at, length);
    along += Advance(c) * fontSize;
    lineShare = std::max(lineShare, LineShare(c));
    at += length;
  }
  return any ? static_cast<float>(lines) * lineShare * fontSize : 0;
}

}  // namespace ui
