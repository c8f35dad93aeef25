// The cloud copy's way in: the "userdata" text of a player's cloud record,
// plain or enciphered, read and checked as a restore reads it before it
// replaces the live record. A text it refuses raises SaveFormatError; a
// record it takes passes the record check and writes a text that reads back
// to the same text. Anything else, a crash or a sanitizer finding is a fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "persistence/ConfigManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ConfigData record;
  try {
    record = ConfigManager::ReadOutsideRecord(text);
  } catch (const persistence::SaveFormatError&) {
    return 0;
  }
  if (!persistence::CheckOutsideRecord(record).empty()) std::abort();
  const std::string written = ConfigManager::ZipData(record);
  if (ConfigManager::ZipData(ConfigManager::ReadOutsideRecord(written)) != written) std::abort();
  return 0;
}
