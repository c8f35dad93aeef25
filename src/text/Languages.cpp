/*
 * Holds the fixed table of languages and the lookups by code that the label writer and the plural
 * chooser rest on. Lookup is a binary search, so the row order matters, and an unknown code gives
 * the English row rather than an error. Codes read from storage are normalised first and then
 * checked against the same table.
 */
#include "text/Languages.h"

#include <algorithm>
#include <array>

namespace {

using enum FontPair;
using enum PluralRule;

// Rows stay in ascending byte order of code; a new language goes in at its sorted place, and the
// array size grows with it.
constexpr std::array<LanguageInfo, 37> kLanguages{{
    {"AR",  Arabic,   OneTwoMany,  "ar"},
    {"AZ",  Default,  SingleForm,  "az"},
    {"BG",  Default,  OneOther,    "bg"},
    {"CS",  Default,  OneFewMany,  "cs"},
    {"DA",  Default,  OneOther,    "da"},
    {"DE",  Default,  OneOther,    "de"},
    {"EL",  Default,  OneOther,    "el"},
    {"EN",  Default,  OneOther,    "en"},
    {"ES",  Default,  OneOther,    "es"},
    {"FI",  Default,  OneOther,    "fi"},
    {"FR",  Default,  OneOther,    "fr"},
    {"HI",  Hindi,    SingleForm,  "hi"},
    {"HR",  Default,  OneFewMany,  "hr"},
    {"HU",  Default,  OneOther,    "hu"},
    {"ID",  Default,  OneOther,    "id"},
    {"IT",  Default,  OneOther,    "it"},
    {"IW",  Hebrew,   OneOther,    "he"},
    {"JP",  Default,  OneOther,    "ja"},
    {"KK",  Default,  OneOther,    "kk"},
    {"KR",  Default,  SingleForm,  "ko"},
    {"MS",  Default,  OneOther,    "ms"},
    {"NL",  Default,  OneOther,    "nl"},
    {"NO",  Default,  OneOther,    "nb"},
    {"PL",  Default,  OneFewMany,  "pl"},
    {"PT",  Default,  OneOther,    "pt"},
    {"RO",  Default,  OneOther,    "ro"},
    {"RU",  Default,  OneFewMany,  "ru"},
    {"SK",  Default,  OneFewMany,  "sk"},
    {"SR",  Default,  OneFewMany,  "sr"},
    {"SV",  Default,  OneOther,    "sv"},
    {"TH",  Thai,     SingleForm,  "th"},
    {"TL",  Default,  OneOther,    "fil"},
    {"TR",  Default,  OneOther,    "tr"},
    {"UA",  Default,  OneFewMany,  "uk"},
    {"UZ",  Default,  SingleForm,  "uz"},
    {"VI",  Default,  SingleForm,  "vi"},
    {"ZH",  Default,  SingleForm,  "zh_Hans"},
}};

// The build fails if a row is out of order, as the binary search would then miss codes.
static_assert(std::ranges::is_sorted(kLanguages, {}, &LanguageInfo::code));

// The index has to move when a row is added before "EN"; the assertion below catches a forgotten
// change.
constexpr const LanguageInfo& kEnglish = kLanguages[7];
static_assert(kEnglish.code == "EN");

}  // namespace

std::span<const LanguageInfo> Languages() { return kLanguages; }

const LanguageInfo& FindLanguage(std::string_view code) {
  // lower_bound gives the first row not less than the code, which may be a different language or
  // the end, so both are checked before the row is used.
  const auto row = std::ranges::lower_bound(kLanguages, code, {}, &LanguageInfo::code);
  return row != kLanguages.end() && row->code == code ? *row : kEnglish;
}

std::string StoredLanguageCode(const std::optional<std::string>& stored) {
  if (!stored) return "EN";
  std::string_view code = *stored;
  // A stored code from before the Spanish table got its own name.
  if (code == "SP") return "ES";
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  const auto first = code.find_first_not_of(kBlanks);
  // Covers an empty value as well as one made only of blanks.
  if (first == std::string_view::npos) return "EN";
  // For " ru" and a newline, first is 1 and the last non-blank is 2, so the length is 2 and "ru"
  // remains.
  code = code.substr(first, code.find_last_not_of(kBlanks) - first + 1);
  std::string upper(code);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  // An unknown code such as "XX" finds the English row, whose code differs from it, and so becomes
  // "EN".
  return FindLanguage(upper).code == upper ? upper : "EN";
}
