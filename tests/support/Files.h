#pragma once

// Whole-file reads and writes for tests that set up or inspect files on disk
// without going through the code under test. A missing file reads as empty.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace qmtest {

inline std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteAll(const std::filesystem::path& file, std::string_view contents) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << contents;
}

}  // namespace qmtest
