#pragma once

// The texts of a language as the tests that walk every language read them: the
// registered table's, or, for a language whose table has not landed, the texts
// its pins fix whole, so those tests hold the pins to the same rules meanwhile.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/tables/EN.h"
#include "text/tables/TextRules.h"
#include "text/tables/TextTables.h"

namespace qmtest {

inline std::vector<std::pair<std::string, std::string>> LanguageTexts(std::string_view code) {
  std::vector<std::pair<std::string, std::string>> texts;
  if (const TextDict* table = FindTextTable(code)) {
    for (const TextDict::Entry& entry : *table) texts.emplace_back(entry.key, entry.text);
    return texts;
  }
  for (const auto& list : {FixedTexts(), LanguageFixedTexts()}) {
    for (const FixedText& fixed : list) {
      if (fixed.code == code && fixed.part == FixedPart::Whole) texts.emplace_back(fixed.key, fixed.text);
    }
  }
  return texts;
}

inline std::optional<std::string> LanguageText(std::string_view code, std::string_view key) {
  if (const TextDict* table = FindTextTable(code)) {
    const std::string* text = table->Find(key);
    return text ? std::optional<std::string>(*text) : std::nullopt;
  }
  for (auto& [k, text] : LanguageTexts(code)) {
    if (k == key) return std::move(text);
  }
  // A key the language keeps in English reads the English text.
  for (const SameAsEnglish& same : SameAsEnglishTexts()) {
    if (same.code == code && same.key == key) {
      const std::string* english = EN::dict().Find(key);
      return english ? std::optional<std::string>(*english) : std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace qmtest
