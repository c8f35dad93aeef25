#pragma once
// Culture-aware text helpers for lists shown to the player: ordering by the
// device culture's collation (case-sensitive, or blind to letter case) and
// culture lower-casing.
// A culture is an ICU locale id such as "en", "de", "tr" or "ru".

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DeviceInfo.h"

namespace CultureText {

// The ICU locale id of a system language; "" (the root order, no
// language's own rules) for Unknown.
std::string_view CultureForLanguage(engine::SystemLanguage language);

// The culture of the device, from the engine's system language; the root
// culture "" while no engine runs.
std::string CurrentCulture();

// Whether letters that differ only in case order apart (Sensitive) or as
// equals (Insensitive; accents still count).
enum class Case { Sensitive, Insensitive };

// Binary collation key of `text` (UTF-8) in `culture`: comparing two keys
// bytewise orders the texts as the culture does.
std::string SortKey(std::string_view text, std::string_view culture, Case letterCase = Case::Sensitive);

// Negative, zero or positive as a sorts before, with or after b.
int Compare(std::string_view a, std::string_view b, std::string_view culture, Case letterCase = Case::Sensitive);

std::string ToLower(std::string_view text, std::string_view culture);

// Stable ascending sort of `items` by the culture order of `name(item)`;
// items with equal names keep their relative order. Keys are built once per
// item, so the cost of collation is linear in the list.
template <class T, class NameOf>
void StableSortBy(std::vector<T>& items, NameOf name, std::string_view culture, Case letterCase = Case::Sensitive) {
  std::vector<std::string> keys;
  keys.reserve(items.size());
  for (const T& item : items) keys.push_back(SortKey(name(item), culture, letterCase));
  std::vector<size_t> order(items.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&keys](size_t a, size_t b) { return keys[a] < keys[b]; });
  std::vector<T> sorted;
  sorted.reserve(items.size());
  for (size_t i : order) sorted.push_back(std::move(items[i]));
  items = std::move(sorted);
}

inline void StableSort(std::vector<std::string>& texts, std::string_view culture,
                       Case letterCase = Case::Sensitive) {
  StableSortBy(texts, [](const std::string& s) -> std::string_view { return s; }, culture, letterCase);
}

}  // namespace CultureText
