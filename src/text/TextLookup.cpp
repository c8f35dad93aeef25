/*
 * Picks a table by language code, then reads the key from it; both Translate overloads end in the
 * same Find, so a missing key fails alike.
 */
#include "text/TextLookup.h"

#include "text/tables/EN.h"
#include "text/tables/TextTable.h"
#include "text/tables/TextTables.h"

// Both views are copied into owned strings, so the error can outlive the caller's text.
KeyNotFoundError::KeyNotFoundError(std::string_view languageCode, std::string_view key)
    : std::runtime_error("Translation key not found: \"" + std::string(key) + "\" in table " +
                         std::string(languageCode)),
      languageCode_(languageCode),
      key_(key) {}

namespace TextLookup {

const TextDict& TableFor(std::string_view languageCode) {
  if (const TextDict* table = FindTextTable(languageCode)) return *table;
  return EN::dict();
}

const std::string& Translate(const TextDict& table, std::string_view languageCode,
                             std::string_view key) {
  // Static because the result is a reference, which must stay valid after the return.
  static const std::string kEmpty;
  if (key.empty()) return kEmpty;
  if (const std::string* text = table.Find(key)) return *text;
  throw KeyNotFoundError(languageCode, key);
}

const std::string& Translate(std::string_view languageCode, std::string_view key) {
  static const std::string kEmpty;
  // An empty key is answered before any table is chosen, so it builds none.
  if (key.empty()) return kEmpty;
  if (const TextDict* table = FindTextTable(languageCode)) {
    return Translate(*table, languageCode, key);
  }
  // The error names EN, the table actually searched, even when the caller asked for "SP".
  return Translate(EN::dict(), "EN", key);
}

}  // namespace TextLookup
