/*
 * Writes one text into whichever label of a pair suits the language and hides the other. The
 * language's row supplies the font pair, and that pair decides both the reading direction and the
 * font names.
 */
#include "text/LabelWriter.h"

#include <string>

#include "engine/Ui.h"
#include "text/Languages.h"

namespace {

std::string_view FontFor(FontPair pair, const LabelFonts& fonts, bool bold) {
  switch (pair) {
    case FontPair::Arabic: return bold ? fonts.fontArabBold : fonts.fontArab;
    case FontPair::Hebrew: return bold ? fonts.fontIvritBold : fonts.fontIvrit;
    case FontPair::Hindi: return bold ? fonts.fontHindiBold : fonts.fontHindi;
    case FontPair::Thai: return bold ? fonts.fontThaiBold : fonts.fontThai;
    case FontPair::Default: break;
  }
  return bold ? fonts.fontDefaultBold : fonts.fontDefault;
}

}  // namespace

void WriteLabelPair(std::string_view languageCode, const LabelFonts& fonts, engine::Label* text,
                    engine::Label* rtlText, std::string_view localizedText, bool is_bold) {
  // A code without a table gets the English row here, and so the default fonts, yet the label
  // below records the code as it was passed.
  const FontPair pair = FindLanguage(languageCode).fonts;
  const bool rightToLeft = IsRightToLeft(pair);
  engine::Label* shown = rightToLeft ? rtlText : text;
  engine::Label* hidden = rightToLeft ? text : rtlText;
  // This return has to stay ahead of the changes below, so that a missing label does not leave its
  // twin hidden.
  if (shown == nullptr) return;
  shown->Object().SetActive(true);
  if (hidden != nullptr) hidden->Object().SetActive(false);
  shown->text = std::string(localizedText);
  // The flag is only ever set here; a plain label keeps the value it had.
  if (rightToLeft) shown->rightToLeft = true;
  shown->font = std::string(FontFor(pair, fonts, is_bold));
  // A label keeps the language it was last written in, and so its faces,
  // until it is written again.
  shown->language = std::string(languageCode);
}
