#pragma once

// On-screen figures. A figure is written with one of five fixed patterns:
//   "0"     whole number, no separator
//   "0.0"   exactly one decimal          "0.00"  exactly two decimals
//   "0.#"   at most one decimal          "0.##"  at most two decimals
// ("#" places are dropped when zero, and the separator with them when no
// decimal is left). Rounding is at the last shown place, halves away from
// zero, applied to the value as it reads in decimal: the shortest digits
// that give back the same float (or double), so 0.15f reads 0.2 and 2.675
// reads 2.68 although neither is exact in binary. A figure that rounds to
// zero carries no minus sign. NaN reads "NaN", infinities "Infinity" and
// "-Infinity". Any other pattern is a program fault (std::invalid_argument).
//
// The float overloads keep single-precision values single: formatting a
// float never widens it first, so the digits are the float's own.

#include <string>
#include <string_view>

namespace StaticUtils {

// With an explicit separator (the weight sums always use ".").
std::string FormatNumber(float value, std::string_view pattern, std::string_view decimalSeparator);
std::string FormatNumber(double value, std::string_view pattern, std::string_view decimalSeparator);

// With the decimal separator of the current culture.
std::string FormatNumber(float value, std::string_view pattern);
std::string FormatNumber(double value, std::string_view pattern);

// The decimal separator of the current culture (CultureText::CurrentCulture,
// the device's system language as the engine reports it); a point when no
// engine runs.
std::string CultureDecimalSeparator();

// The decimal separator that ICU gives a locale written as a language tag
// ("de", "ru-RU", "en_US"), for Latin digits; "." for an empty or unknown
// tag.
std::string DecimalSeparatorForLocale(std::string_view localeTag);

}  // namespace StaticUtils
