#include "text/Languages.h"

#include <algorithm>
#include <array>

namespace {

using enum FontPair;
using enum PluralRule;

constexpr std::array<LanguageInfo, 37> kLanguages{{
    {"AR", Arabic,  OneTwoMany},
    {"AZ", Default, SingleForm},
    {"BG", Default, OneOther},
    {"CS", Default, OneFewMany},
    {"DA", Default, OneOther},
    {"DE", Default, OneOther},
    {"EL", Default, OneOther},
    {"EN", Default, OneOther},
    {"ES", Default, OneOther},
    {"FI", Default, OneOther},
    {"FR", Default, OneOther},
    {"HI", Hindi,   SingleForm},
    {"HR", Default, OneFewMany},
    {"HU", Default, OneOther},
    {"ID", Default, OneOther},
    {"IT", Default, OneOther},
    {"IW", Hebrew,  OneOther},
    {"JP", Default, OneOther},
    {"KK", Default, OneOther},
    {"KR", Default, SingleForm},
    {"MS", Default, OneOther},
    {"NL", Default, OneOther},
    {"NO", Default, OneOther},
    {"PL", Default, OneFewMany},
    {"PT", Default, OneOther},
    {"RO", Default, OneOther},
    {"RU", Default, OneFewMany},
    {"SK", Default, OneFewMany},
    {"SR", Default, OneFewMany},
    {"SV", Default, OneOther},
    {"TH", Thai,    SingleForm},
    {"TL", Default, OneOther},
    {"TR", Default, OneOther},
    {"UA", Default, OneFewMany},
    {"UZ", Default, SingleForm},
    {"VI", Default, SingleForm},
    {"ZH", Default, SingleForm},
}};

static_assert(std::ranges::is_sorted(kLanguages, {}, &LanguageInfo::code));

constexpr const LanguageInfo& kEnglish = kLanguages[7];
static_assert(kEnglish.code == "EN");

}  // namespace

std::span<const LanguageInfo> Languages() { return kLanguages; }

const LanguageInfo& FindLanguage(std::string_view code) {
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
  if (first == std::string_view::npos) return "EN";
  code = code.substr(first, code.find_last_not_of(kBlanks) - first + 1);
  std::string upper(code);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return FindLanguage(upper).code == upper ? upper : "EN";
}
