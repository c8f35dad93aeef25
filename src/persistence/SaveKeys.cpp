/*
 * Both lookups scan their table from the top; KeysOf calls them once per record type and keeps the
 * answers.
 */
#include "persistence/SaveKeys.h"

namespace persistence {

std::string_view CompactKeyOf(std::string_view fieldName) {
  for (const auto& rename : kKeyRenames) {
    if (rename.longKey == fieldName) return rename.shortKey;
  }
  return fieldName;
}

// Expects the short key: "I" gives 3, "Iznos" gives 0.
int CutLengthOf(std::string_view compactKey) {
  for (const auto& cut : kFloatCuts) {
    if (cut.key == compactKey) return cut.length;
  }
  return 0;
}

}  // namespace persistence
