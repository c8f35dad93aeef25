// The save reader from a compact text, enciphered as the game writes it, so
// the fuzzer's changes reach the JSON, the key renames and the record check
// instead of dying at the cipher's padding.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "SaveReading.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  fuzzing::ReadLikeTheGame(ConfigManager::EncryptString(text) + "\n");
  return 0;
}
