#pragma once

#include <string_view>

namespace engine {
class Label;
}

// The ten fonts of the label writer, by name: regular and bold faces of the
// plain label (default, Hindi, Thai) and of the right-to-left label (Arabic,
// Hebrew). The renderer resolves the names to font files.
struct LabelFonts {
  std::string_view fontDefault, fontDefaultBold;
  std::string_view fontHindi, fontHindiBold;
  std::string_view fontThai, fontThaiBold;
  std::string_view fontArab, fontArabBold;
  std::string_view fontIvrit, fontIvritBold;
};

// Writes a finished text into a label pair: a plain label and a right-to-left
// label standing in the same place, either of which may be missing. Arabic
// and Hebrew show the right-to-left label, every other code (with or without
// a table) the plain one; the other label is hidden and keeps its text. When
// the label a language needs is missing, nothing at all changes.
//
// The shown label also records the language code, which picks the CJK face
// its Han characters are drawn in; a label not written again after a language
// switch keeps its old code, as it keeps its old text.
//
// The text stays in logical order, as the tables hold it. Reordering, shaping
// and digit order are the renderer's work: the writer only marks the label
// right-to-left, which the renderer takes as right-to-left layout with shaping
// forced on every text and digits left in the order the text writes them.
void WriteLabelPair(std::string_view languageCode, const LabelFonts& fonts, engine::Label* text,
                    engine::Label* rtlText, std::string_view localizedText, bool is_bold);
