#include "engine/desktop/TextLayout.h"

#include <fribidi.h>
#include <hb.h>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

namespace engine::desktop {

namespace {

hb_unicode_funcs_t* Unicode() { return hb_unicode_funcs_get_default(); }

bool IsMark(char32_t c) {
  switch (hb_unicode_general_category(Unicode(), c)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
      return true;
    default:
      return false;
  }
}

bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0x3000 ||
         hb_unicode_general_category(Unicode(), c) == HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR;
}

// Characters a CJK line may not start with (closing marks, small kana) or end with (opening marks).
bool NoBreakBefore(char32_t c) {
  static constexpr std::u32string_view kClosing =
      U"、。，．：；！？）］｝」』】〉》〕ー々ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.:;!?)]}%";
  return kClosing.find(c) != std::u32string_view::npos;
}
bool NoBreakAfter(char32_t c) {
  static constexpr std::u32string_view kOpening = U"（［｛「『【〈《〔([{";
  return kOpening.find(c) != std::u32string_view::npos;
}

bool IsHangulOrHan(char32_t c) {
  const hb_script_t s = hb_unicode_script(Unicode(), c);
  return s == HB_SCRIPT_HANGUL || s == HB_SCRIPT_HAN;
}

// How a language's lines break. Japanese breaks between phrases (ICU's
// phrase rules), not between any two characters; Korean keeps its words
// whole and breaks only at blanks, as CSS keep-all does (ICU 72 ignores
// lw=keepall, so the opportunities inside Hangul words are dropped here);
// Chinese breaks only at the word ends of ICU's dictionary.
struct BreakStyle {
  const char* locale;
  bool keepAll = false;
  bool wordEndsOnly = false;
};

BreakStyle BreakStyleFor(std::string_view language) {
  if (language == "JP") return {"ja@lw=phrase"};
  if (language == "KR") return {"ko", true};
  if (language == "ZH") return {"zh", false, true};
  if (language == "TH") return {"th"};
  return {""};
}

// Words ICU's dictionaries cut in two that a reader takes as one: a line
// never ends inside them. Kept here, after ICU's pass, rather than as word
// joiners in the language tables, so the tables hold the texts as written
// and a text found on screen compares equal to its table's.
struct KeptWhole {
  std::string_view language;
  std::u32string_view word;
};
constexpr KeptWhole kKeptWhole[] = {
    {"TH", U"\u0E2D\u0E22\u0E48\u0E32\u0E07\u0E19\u0E49\u0E2D\u0E22"},  // "at least": ICU gives its two halves
};

// The stretches [begin, end) of `text` a line may not end inside, in order.
std::vector<std::pair<std::size_t, std::size_t>> KeptWholeIn(std::u32string_view text, std::string_view language) {
  std::vector<std::pair<std::size_t, std::size_t>> kept;
  for (const KeptWhole& k : kKeptWhole) {
    if (k.language != language) continue;
    for (std::size_t at = text.find(k.word); at != std::u32string_view::npos;
         at = text.find(k.word, at + k.word.size())) {
      kept.emplace_back(at, at + k.word.size());
    }
  }
  std::sort(kept.begin(), kept.end());
  // Of two that overlap, the first stands.
  std::vector<std::pair<std::size_t, std::size_t>> apart;
  for (const auto& k : kept) {
    if (apart.empty() || k.first >= apart.back().second) apart.push_back(k);
  }
  return apart;
}

// One iterator of each kind per locale for the run: building one loads the
// break rules and dictionaries, which is too slow to do per label.
icu::BreakIterator* CachedIterator(const char* locale, bool words) {
  thread_local std::map<std::pair<std::string, bool>, std::unique_ptr<icu::BreakIterator>> iterators;
  auto [it, made] = iterators.try_emplace({locale, words});
  if (made) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale where = *locale == 0 ? icu::Locale::getRoot() : icu::Locale(locale);
    it->second.reset(words ? icu::BreakIterator::createWordInstance(where, status)
                           : icu::BreakIterator::createLineInstance(where, status));
    if (U_FAILURE(status)) it->second.reset();
  }
  return it->second.get();
}

// The break positions of `iterator` over `utf16`, as indices into the text (0 < i < size).
std::vector<std::size_t> Boundaries(icu::BreakIterator& iterator, const icu::UnicodeString& utf16,
                                    const std::vector<std::size_t>& charAt) {
  std::vector<std::size_t> found;
  iterator.setText(utf16);
  for (std::int32_t at = iterator.next(); at != icu::BreakIterator::DONE; at = iterator.next()) {
    if (at <= 0 || static_cast<std::size_t>(at) >= charAt.size()) continue;
    found.push_back(charAt[static_cast<std::size_t>(at)]);
  }
  return found;
}

}  // namespace

namespace {

// The Unicode line-breaking opportunities of the language, which never part
// a no-break space from its neighbours and find Thai word ends by
// dictionary, less those the language's own rule and the CJK start and end
// rules forbid.
std::vector<std::size_t> IcuOpportunities(std::u32string_view text, const BreakStyle& style) {
  std::vector<std::size_t> breaks;
  icu::BreakIterator* lines = CachedIterator(style.locale, false);
  if (lines == nullptr || text.size() < 2) return breaks;
  icu::UnicodeString utf16;
  std::vector<std::size_t> charAt;  // UTF-16 offset -> index into text
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int units = U16_LENGTH(text[i]);
    for (int k = 0; k < units; ++k) charAt.push_back(i);
    utf16.append(static_cast<UChar32>(text[i]));
  }
  std::vector<std::size_t> wordEnds;
  if (style.wordEndsOnly) {
    if (icu::BreakIterator* words = CachedIterator(style.locale, true)) wordEnds = Boundaries(*words, utf16, charAt);
  }
  for (const std::size_t i : Boundaries(*lines, utf16, charAt)) {
    if (NoBreakBefore(text[i]) || NoBreakAfter(text[i - 1])) continue;
    if (style.keepAll && !IsSpace(text[i - 1]) && (IsHangulOrHan(text[i - 1]) || IsHangulOrHan(text[i]))) continue;
    if (style.wordEndsOnly && !std::binary_search(wordEnds.begin(), wordEnds.end(), i)) continue;
    breaks.push_back(i);
  }
  return breaks;
}

bool NoBreakSpace(char32_t c) { return c == 0x00A0 || c == 0x2007 || c == 0x202F; }

}  // namespace

// A word kept whole is a piece of its own: the text between such words is
// broken piece by piece (given the whole, the dictionary misplaces the word
// beside one too: "อย่าง|น้อยห|นึ่ง" for "at least one"), and a line may end
// at a kept word's edge, though not before a blank or after a no-break space.
std::vector<std::size_t> LineBreakOpportunities(std::u32string_view text, std::string_view language) {
  const BreakStyle style = BreakStyleFor(language);
  std::vector<std::size_t> breaks;
  auto piece = [&](std::size_t begin, std::size_t end) {
    for (const std::size_t i : IcuOpportunities(text.substr(begin, end - begin), style)) breaks.push_back(begin + i);
  };
  auto edge = [&](std::size_t at) {
    if (at == 0 || at >= text.size() || (!breaks.empty() && breaks.back() == at)) return;
    const char32_t before = text[at - 1], after = text[at];
    if (IsSpace(after) || NoBreakSpace(before) || NoBreakBefore(after) || NoBreakAfter(before)) return;
    breaks.push_back(at);
  };
  std::size_t from = 0;
  for (const auto& [begin, end] : KeptWholeIn(text, language)) {
    piece(from, begin);
    edge(begin);
    edge(end);
    from = end;
  }
  piece(from, text.size());
  return breaks;
}

namespace {

struct Segment {
  std::size_t begin;
  std::size_t end;
  int level;
  int font;
  std::uint32_t script;
};

// One paragraph with its resolved properties per character.
struct Paragraph {
  std::u32string_view text;
  std::vector<FriBidiLevel> levels;
  std::vector<int> fonts;
  std::vector<std::uint32_t> scripts;
};

Paragraph Analyse(std::u32string_view text, BaseDirection base, TextMeasure& measure) {
  Paragraph p;
  p.text = text;
  const auto n = static_cast<FriBidiStrIndex>(text.size());
  std::vector<FriBidiChar> chars(text.begin(), text.end());
  std::vector<FriBidiCharType> types(text.size());
  std::vector<FriBidiBracketType> brackets(text.size());
  p.levels.assign(text.size(), base == BaseDirection::RightToLeft ? 1 : 0);
  if (n > 0) {
    fribidi_get_bidi_types(chars.data(), n, types.data());
    fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
    FriBidiParType dir = base == BaseDirection::RightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &dir, p.levels.data()) == 0) {
      p.levels.assign(text.size(), base == BaseDirection::RightToLeft ? 1 : 0);
    }
  }

  p.fonts.resize(text.size());
  p.scripts.assign(text.size(), 0);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    p.fonts[i] = (i > 0 && IsMark(c)) ? p.fonts[i - 1] : measure.FontFor(c);
    const hb_script_t s = hb_unicode_script(Unicode(), c);
    if (s != HB_SCRIPT_COMMON && s != HB_SCRIPT_INHERITED && s != HB_SCRIPT_UNKNOWN) p.scripts[i] = s;
  }
  // Blanks, digits and marks take a script from their own level's stretch:
  // the letter before them, else the letter after; a stretch without letters
  // takes the script before it. So a blank between an Arabic word and a
  // Latin one joins the run of its own direction instead of splitting one.
  std::uint32_t before = 0;
  for (std::size_t begin = 0; begin < text.size();) {
    std::size_t end = begin;
    while (end < text.size() && p.levels[end] == p.levels[begin]) ++end;
    std::uint32_t current = 0;
    for (std::size_t i = begin; i < end && current == 0; ++i) current = p.scripts[i];
    if (current == 0) current = before;
    for (std::size_t i = begin; i < end; ++i) {
      if (p.scripts[i] != 0) {
        current = p.scripts[i];
      } else {
        p.scripts[i] = current;
      }
    }
    before = current;
    begin = end;
  }
  return p;
}

std::vector<Segment> Segments(const Paragraph& p, std::size_t begin, std::size_t end) {
  std::vector<Segment> segments;
  for (std::size_t i = begin; i < end; ++i) {
    const int level = p.levels[i];
    if (!segments.empty() && segments.back().level == level && segments.back().font == p.fonts[i] &&
        segments.back().script == p.scripts[i]) {
      segments.back().end = i + 1;
    } else {
      segments.push_back({i, i + 1, level, p.fonts[i], p.scripts[i]});
    }
  }
  return segments;
}

std::size_t TrimEnd(std::u32string_view text, std::size_t begin, std::size_t end) {
  while (end > begin && IsSpace(text[end - 1])) --end;
  return end;
}

float LineWidth(const Paragraph& p, std::size_t begin, std::size_t end, TextMeasure& measure) {
  float width = 0;
  for (const Segment& segment : Segments(p, begin, TrimEnd(p.text, begin, end))) {
    width += measure.Width(p.text.substr(segment.begin, segment.end - segment.begin), segment.font, segment.level % 2 == 1,
                           segment.script);
  }
  return width;
}

TextLine MakeLine(const Paragraph& p, std::size_t begin, std::size_t end, TextMeasure& measure) {
  std::vector<Segment> segments = Segments(p, begin, TrimEnd(p.text, begin, end));
  if (!segments.empty()) {
    int highest = 0;
    int lowestOdd = 1000;
    for (const Segment& segment : segments) {
      highest = std::max(highest, segment.level);
      if (segment.level % 2 == 1) lowestOdd = std::min(lowestOdd, segment.level);
    }
    // From the highest level down to the lowest odd one, reverse every
    // stretch of segments at that level or above.
    for (int level = highest; level >= lowestOdd; --level) {
      for (std::size_t i = 0; i < segments.size();) {
        if (segments[i].level < level) {
          ++i;
          continue;
        }
        std::size_t j = i;
        while (j < segments.size() && segments[j].level >= level) ++j;
        std::reverse(segments.begin() + static_cast<std::ptrdiff_t>(i), segments.begin() + static_cast<std::ptrdiff_t>(j));
        i = j;
      }
    }
  }
  TextLine line;
  for (const Segment& segment : segments) {
    TextRun run;
    run.text = std::u32string(p.text.substr(segment.begin, segment.end - segment.begin));
    run.rightToLeft = segment.level % 2 == 1;
    run.font = segment.font;
    run.script = segment.script;
    run.width = measure.Width(run.text, run.font, run.rightToLeft, run.script);
    line.width += run.width;
    line.runs.push_back(std::move(run));
  }
  return line;
}

void LayoutParagraph(std::u32string_view text, BaseDirection base, float maxWidth, TextMeasure& measure,
                     std::string_view language, std::vector<TextLine>& lines) {
  const Paragraph p = Analyse(text, base, measure);
  std::size_t start = 0;
  if (maxWidth > 0) {
    const std::vector<std::size_t> breaks = LineBreakOpportunities(text, language);
    // Greedy: the line grows break by break while it fits; a word wider than
    // the whole line stands alone on its line.
    std::size_t fit = start;
    for (std::size_t k = 0; k < breaks.size();) {
      const std::size_t b = breaks[k];
      if (fit == start || LineWidth(p, start, b, measure) <= maxWidth) {
        fit = b;
        ++k;
      } else {
        lines.push_back(MakeLine(p, start, fit, measure));
        start = fit;
      }
    }
    if (fit != start && LineWidth(p, start, text.size(), measure) > maxWidth) {
      lines.push_back(MakeLine(p, start, fit, measure));
      start = fit;
    }
  }
  lines.push_back(MakeLine(p, start, text.size(), measure));
}

}  // namespace

std::vector<TextLine> LayoutText(std::u32string_view text, BaseDirection base, float maxWidth,
                                 TextMeasure& measure, std::string_view language) {
  std::vector<TextLine> lines;
  std::size_t begin = 0;
  while (true) {
    std::size_t end = text.find(U'\n', begin);
    const bool last = end == std::u32string_view::npos;
    if (last) end = text.size();
    std::size_t stop = end;
    if (stop > begin && text[stop - 1] == U'\r') --stop;
    LayoutParagraph(text.substr(begin, stop - begin), base, maxWidth, measure, language, lines);
    if (last) break;
    begin = end + 1;
  }
  return lines;
}

std::u32string VisualText(const TextLine& line) {
  std::u32string out;
  for (const TextRun& run : line.runs) {
    if (run.rightToLeft) {
      out.append(run.text.rbegin(), run.text.rend());
    } else {
      out += run.text;
    }
  }
  return out;
}

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t c = 0;
    char32_t lowest = 0;
    if (b < 0x80) {
      c = b;
    } else if ((b & 0xE0) == 0xC0) {
      extra = 1, c = b & 0x1F, lowest = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2, c = b & 0x0F, lowest = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3, c = b & 0x07, lowest = 0x10000;
    } else {
      out += U'\uFFFD';
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    bool ok = true;
    for (int k = 0; k < extra; ++k, ++j) {
      if (j >= s.size() || (static_cast<unsigned char>(s[j]) & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      c = (c << 6) | (static_cast<unsigned char>(s[j]) & 0x3F);
    }
    // Overlong forms, surrogates and values past the last code point would
    // slip past checks made on the decoded text, so they become U+FFFD.
    if (!ok || c < lowest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      out += U'\uFFFD';
      i = ok ? j : i + 1;
      continue;
    }
    out += c;
    i = j;
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace engine::desktop
