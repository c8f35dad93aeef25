#pragma once

// What the save-file fuzz targets share: the game's start-up path from a
// file's bytes to the record it plays (reader, then the record check with its
// repairs), and the property every such record holds: the game writes it back
// as a file that the same path reads with nothing to repair, to the same text.
// A text the reader refuses must be refused with SaveFormatError; any other
// escape, a crash or a sanitizer finding is a fault.

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/ConfigManager.h"

namespace fuzzing {

inline void ReadLikeTheGame(std::string_view fileBytes) {
  ConfigData data;
  std::vector<persistence::FieldRepair> repairs;
  try {
    data = ConfigManager::ReadRecordToPlay(fileBytes, repairs);
  } catch (const persistence::SaveFormatError&) {
    return;
  }
  // Repaired or not, the record played passes the check.
  if (!persistence::CheckOutsideRecord(data).empty()) std::abort();
  const std::string written = ConfigManager::ZipData(data);
  std::vector<persistence::FieldRepair> again;
  const ConfigData back = ConfigManager::ReadRecordToPlay(ConfigManager::EncryptString(written) + "\n", again);
  if (!again.empty()) std::abort();
  if (ConfigManager::ZipData(back) != written) std::abort();
}

}  // namespace fuzzing
