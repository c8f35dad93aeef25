#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "text/PluralForms.h"

namespace StaticUtils {

// The one of the three form texts (form 1, form 2, form 5) that the plural
// rule of the player's language gives for num, unchanged.
std::string TranslateNumbers(int num, std::string_view form1, std::string_view form2,
                             std::string_view form5);

// Wider or float counts (a coin sum) are clamped to the int range first.
template <typename Number>
  requires(std::integral<Number> || std::floating_point<Number>) && (!std::same_as<Number, int>)
std::string TranslateNumbers(Number num, std::string_view form1, std::string_view form2,
                             std::string_view form5) {
  return TranslateNumbers(ClampCount(num), form1, form2, form5);
}

}  // namespace StaticUtils
