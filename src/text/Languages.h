#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// How a language picks among the three plural forms of a counted word.
enum class PluralRule {
  OneOther,    // 1 -> form 1, everything else -> form 2
  OneFewMany,  // Slavic rule on the last one and two digits
  OneTwoMany,  // 1 -> form 1, 2 -> form 2, everything else -> form 5
  SingleForm,  // always form 1
};

// The pair of fonts (regular, bold) a language is written in. Arabic and
// Hebrew are the two that go to the right-to-left label of a label pair.
enum class FontPair { Default, Hindi, Thai, Arabic, Hebrew };

constexpr bool IsRightToLeft(FontPair fonts) {
  return fonts == FontPair::Arabic || fonts == FontPair::Hebrew;
}

struct LanguageInfo {
  std::string_view code;
  FontPair fonts;
  PluralRule plural;
  // The ICU locale of the language, for casing its texts by its own rules
  // (Turkish "I" lower-cases to the dotless "ı").
  std::string_view locale;
};

// The 37 language codes that have a translation table, in code order.
std::span<const LanguageInfo> Languages();

// The row of a code, compared exactly and case-sensitively. Any other value
// ("SP", "en", " RU", "") is a code without a table and gets the English row.
const LanguageInfo& FindLanguage(std::string_view code);

// The code to use for one read from a stored record (the save file, a cloud
// copy): "SP" becomes "ES"; a value that is one of the 37 codes once trimmed
// and upper-cased in ASCII becomes that code; anything else, and none, "EN".
// The menu's ring can leave no other value, so none may come in.
std::string StoredLanguageCode(const std::optional<std::string>& stored);
