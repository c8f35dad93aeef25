#pragma once

// What the save-file fuzz targets share: the reader from a file's bytes to a
// record the game would play, and the check that such a record survives the
// writer. A text the reader refuses must be refused with SaveFormatError; any
// other escape, a crash or a sanitizer finding is a fault.

#include <cstdlib>
#include <string>
#include <string_view>

#include "persistence/ConfigManager.h"

namespace fuzzing {

inline void ReadLikeTheGame(std::string_view fileBytes) {
  ConfigData data;
  try {
    data = ConfigManager::UnZipData(ConfigManager::DecryptString(fileBytes));
  } catch (const persistence::SaveFormatError&) {
    return;
  }
  if (!persistence::CheckOutsideRecord(data).empty()) return;
  // A record the game accepts writes a text that reads back to a record
  // that writes the same text again.
  const std::string written = ConfigManager::ZipData(data);
  const std::string again = ConfigManager::ZipData(ConfigManager::UnZipData(written));
  if (written != again) std::abort();
}

}  // namespace fuzzing
