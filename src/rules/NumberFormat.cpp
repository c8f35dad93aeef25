#include "rules/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "rules/CultureText.h"

namespace StaticUtils {
namespace {

struct Pattern {
  int minDecimals;
  int maxDecimals;
};

Pattern ParsePattern(std::string_view pattern) {
  if (pattern == "0") return {0, 0};
  if (pattern == "0.0") return {1, 1};
  if (pattern == "0.00") return {2, 2};
  if (pattern == "0.#") return {0, 1};
  if (pattern == "0.##") return {0, 2};
  throw std::invalid_argument("unsupported number pattern: " + std::string(pattern));
}

// Rounds the shortest decimal digits of a finite value at maxDecimals, halves
// away from zero, and writes them with the pattern's decimal places.
template <typename T>
std::string Format(T value, std::string_view patternText, std::string_view separator) {
  const Pattern pattern = ParsePattern(patternText);
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

  // Shortest round-trip digits in fixed notation; a double needs up to 309
  // integer digits and some decimals.
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
  if (result.ec != std::errc()) throw std::runtime_error("number does not fit the format buffer");
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));

  const std::size_t point = text.find('.');
  std::string whole(text.substr(0, point));
  std::string decimals = point == std::string_view::npos ? std::string() : std::string(text.substr(point + 1));

  const auto maxDecimals = static_cast<std::size_t>(pattern.maxDecimals);
  if (decimals.size() > maxDecimals) {
    const bool roundUp = decimals[maxDecimals] >= '5';
    decimals.resize(maxDecimals);
    if (roundUp) {
      // Carry through the kept decimals, then through the whole part.
      std::string digits = whole + decimals;
      std::size_t i = digits.size();
      while (i > 0) {
        --i;
        if (digits[i] == '9') {
          digits[i] = '0';
        } else {
          ++digits[i];
          break;
        }
        if (i == 0) digits.insert(digits.begin(), '1');
      }
      whole = digits.substr(0, digits.size() - maxDecimals);
      decimals = digits.substr(digits.size() - maxDecimals);
    }
  }
  decimals.resize(maxDecimals, '0');
  while (decimals.size() > static_cast<std::size_t>(pattern.minDecimals) && decimals.back() == '0') decimals.pop_back();

  const bool isZero = whole.find_first_not_of('0') == std::string::npos &&
                      decimals.find_first_not_of('0') == std::string::npos;
  std::string out;
  if (std::signbit(value) && !isZero) out += '-';
  out += whole;
  if (!decimals.empty()) {
    out += separator;
    out += decimals;
  }
  return out;
}

}  // namespace

std::string FormatNumber(float value, std::string_view pattern, std::string_view decimalSeparator) {
  return Format(value, pattern, decimalSeparator);
}

std::string FormatNumber(double value, std::string_view pattern, std::string_view decimalSeparator) {
  return Format(value, pattern, decimalSeparator);
}

std::string FormatNumber(float value, std::string_view pattern) {
  return Format(value, pattern, CultureDecimalSeparator());
}

std::string FormatNumber(double value, std::string_view pattern) {
  return Format(value, pattern, CultureDecimalSeparator());
}

std::string DecimalSeparatorForLocale(std::string_view localeTag) {
  if (localeTag.empty()) return ".";
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale = icu::Locale::forLanguageTag(std::string(localeTag), status);
  if (U_FAILURE(status) || locale.isBogus()) {
    status = U_ZERO_ERROR;
    locale = icu::Locale(std::string(localeTag).c_str());
  }
  // The game writes Latin digits, so take the separator that goes with them
  // (Arabic with Arabic-Indic digits would use a different one).
  locale.setKeywordValue("numbers", "latn", status);
  if (U_FAILURE(status)) return ".";
  const icu::DecimalFormatSymbols symbols(locale, status);
  if (U_FAILURE(status)) return ".";
  std::string separator;
  symbols.getConstSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol).toUTF8String(separator);
  return separator.empty() ? "." : separator;
}

std::string CultureDecimalSeparator() {
  // Labels are rebuilt every second on some screens; ask ICU only when the
  // culture changes. Main thread only, like every label.
  static std::string cachedCulture;
  static std::string cachedSeparator = DecimalSeparatorForLocale("");
  const std::string culture = CultureText::CurrentCulture();
  if (culture != cachedCulture) {
    cachedSeparator = DecimalSeparatorForLocale(culture);
    cachedCulture = culture;
  }
  return cachedSeparator;
}

}  // namespace StaticUtils
