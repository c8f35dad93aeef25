// The script parser: every line split into arguments as the driver does.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "engine/ScriptDriver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  while (!rest.empty()) {
    const auto end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    try {
      for (const auto& arg : engine::ScriptDriver::Tokenize(line)) {
        // An argument never holds more than its line.
        if (arg.size() > line.size()) std::abort();
      }
    } catch (const std::invalid_argument&) {
      // An open quote: refused with its reason.
    }
  }
  return 0;
}
