// The preferences reader: the bytes as the preferences file, read at start.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Log.h"
#include "engine/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("quillmere-fuzz-preferences-" + std::to_string(::getpid()));
  static const bool quiet = [] {
    engine::Log::SetEcho(false);
    return true;
  }();
  (void)quiet;
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  engine::Preferences prefs(file);
  // Whatever was read reads back the same after a write of its own.
  prefs.SetInt("fuzz", 1);
  engine::Preferences again(file);
  if (again.GetInt("fuzz", 0) != 1) std::abort();
  engine::Log::Clear();
  return 0;
}
