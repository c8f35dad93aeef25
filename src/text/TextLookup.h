#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

class TextDict;

// A key that the chosen table does not hold. Its own type, so that the one
// caller whose keys come from outside data can catch exactly this failure.
class KeyNotFoundError : public std::runtime_error {
 public:
  KeyNotFoundError(std::string_view languageCode, std::string_view key);

  const std::string& key() const { return key_; }
  const std::string& languageCode() const { return languageCode_; }

 private:
  std::string languageCode_;
  std::string key_;
};

namespace TextLookup {

// The table of a language code, matched exactly; a code without a table
// ("SP", lower case, blanks around it, empty) reads the English table. The
// table is built at its first use and kept for the rest of the run.
const TextDict& TableFor(std::string_view languageCode);

// The stored text of key, placeholders unfilled. An empty key gives "" and
// touches no table. A key the chosen table lacks throws KeyNotFoundError;
// there is no fallback to English for a single key.
const std::string& Translate(std::string_view languageCode, std::string_view key);

// The same read on a given table; languageCode only names it in the error.
const std::string& Translate(const TextDict& table, std::string_view languageCode,
                             std::string_view key);

}  // namespace TextLookup
