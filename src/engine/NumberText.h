#pragma once

// Numbers as text without the C locale: what the preferences file, the
// command line and the scripted driver read, and the shortest float text
// the preferences file and the log write.

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The number that is the whole of `text` (no blanks around it, no leading
// '+'); none when anything else is there.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The shortest text that reads back as the same float.
inline std::string ShortestText(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace engine
