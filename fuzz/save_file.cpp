// The save reader from a file's raw bytes: Base64, cipher, compact text,
// JSON, the record check.

#include <cstddef>
#include <cstdint>

#include "SaveReading.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::ReadLikeTheGame({reinterpret_cast<const char*>(data), size});
  return 0;
}
