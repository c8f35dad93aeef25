#pragma once

// Lays out a label's text for drawing: bidirectional levels (FriBidi), runs
// of one direction, script and font, line breaking in logical order (Unicode
// line breaking through ICU), then the visual order of each line's runs. Shaping inside a run is the drawing
// side's job (HarfBuzz through SDL_ttf), given the run's direction and script.
//
// European and Arabic-Indic digits inside right-to-left text resolve to an
// even level, so a number keeps its written order ("250", not "052").

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::desktop {

enum class BaseDirection { LeftToRight, RightToLeft };

// What the layout asks of the fonts: which font draws a character, and how
// wide a run is once shaped.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // Index of the font that draws `c` (the first one of the chain that has it).
  virtual int FontFor(char32_t c) = 0;
  virtual float Width(std::u32string_view text, int font, bool rightToLeft, std::uint32_t script) = 0;
};

struct TextRun {
  std::u32string text;  // logical order; a right-to-left run is shaped right to left
  bool rightToLeft = false;
  int font = 0;
  std::uint32_t script = 0;  // ISO 15924 tag as HarfBuzz packs it ('Arab'); 0 when unknown
  float width = 0;
};

struct TextLine {
  std::vector<TextRun> runs;  // visual order, left to right
  float width = 0;
};

// `maxWidth` <= 0 keeps each paragraph ("\n" separated) on one line.
// `language` is the label's language code: it picks the line-break rules
// (Japanese by phrase, Korean at blanks only, Chinese at word ends).
std::vector<TextLine> LayoutText(std::u32string_view text, BaseDirection base, float maxWidth,
                                 TextMeasure& measure, std::string_view language = {});

// Where a line of one paragraph may end under the rules of `language`: each
// index i (0 < i < size) lets a line end before text[i]. A line never ends
// inside a word of any script, nor at a no-break space.
std::vector<std::size_t> LineBreakOpportunities(std::u32string_view text, std::string_view language = {});

// The characters of a line as they appear from left to right (each
// right-to-left run reversed), for tests and logs.
std::u32string VisualText(const TextLine& line);

std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine::desktop
