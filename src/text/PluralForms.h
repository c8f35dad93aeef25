#pragma once

#include <climits>
#include <cmath>
#include <concepts>
#include <string_view>
#include <utility>

#include "text/Languages.h"

// The three forms of a counted word, named by the count each stands for in
// Russian: 1 (one), 2 (few), 5 (many). The numbers are the key suffixes of
// the CNT_COIN_/CNT_DAY_/CNT_PEARL_ families.
enum class PluralForm { One = 1, Few = 2, Many = 5 };

PluralForm ChoosePluralForm(PluralRule rule, int count);

// The form text that the rule of a language code gives for count; a code
// without a table follows English.
std::string_view ChoosePluralText(std::string_view languageCode, int count, std::string_view form1,
                                  std::string_view form2, std::string_view form5);

// Brings any count into the int range first, so that a huge coin sum (or a
// float count) never reaches an out-of-range conversion. NaN counts as 0.
template <typename Number>
  requires std::integral<Number> || std::floating_point<Number>
constexpr int ClampCount(Number count) {
  if constexpr (std::integral<Number>) {
    if (std::cmp_less(count, INT_MIN)) return INT_MIN;
    if (std::cmp_greater(count, INT_MAX)) return INT_MAX;
    return static_cast<int>(count);
  } else {
    if (std::isnan(count)) return 0;
    if (count <= static_cast<Number>(INT_MIN)) return INT_MIN;
    if (count >= static_cast<Number>(INT_MAX)) return INT_MAX;
    return static_cast<int>(count);
  }
}
