#pragma once

// Names for the cases of parameterised tests, made from what each case is
// ("ads_level_7", "minus3_to_3", "WaitingForBite"): GoogleTest takes letters,
// digits and underscores only, and a case named by its raw bytes tells a
// reader nothing.

#include <cctype>
#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>

#include "shell/FishingRunState.h"

namespace qmtest {

// `text` kept to letters and digits: a minus before a digit reads "minus", a
// point between digits "p", any other run of characters one underscore.
inline std::string SafeName(std::string_view text) {
  const auto digit = [&](std::size_t i) {
    return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0;
  };
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
      out += c;
    } else if (c == '-' && digit(i + 1) && (i == 0 || !digit(i - 1))) {
      if (!out.empty() && out.back() != '_') out += '_';
      out += "minus";
    } else if (c == '.' && i > 0 && digit(i - 1) && digit(i + 1)) {
      out += 'p';
    } else if (!out.empty() && out.back() != '_') {
      out += '_';
    }
  }
  while (!out.empty() && out.back() == '_') out.pop_back();
  return out;
}

namespace detail {

inline std::string Part(std::string_view text) { return SafeName(text); }
inline std::string Part(const char* text) { return text == nullptr ? "none" : SafeName(text); }
inline std::string Part(const std::string& text) { return SafeName(text); }
inline std::string Part(bool) = delete;  // say what the flag means instead

// Numbers in their shortest exact form, so 2.1f and the float after it differ.
template <class Number, std::enable_if_t<std::is_arithmetic_v<Number>, int> = 0>
std::string Part(Number value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return SafeName(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

}  // namespace detail

// The parts joined by underscores; an empty part is left out.
template <class... Parts>
std::string CaseName(const Parts&... parts) {
  std::string name;
  const auto add = [&name](const std::string& part) {
    if (part.empty()) return;
    if (!name.empty()) name += '_';
    name += part;
  };
  (add(detail::Part(parts)), ...);
  return name.empty() ? "empty" : name;
}

inline const char* StateName(FishingRunState::FishingState state) {
  using State = FishingRunState::FishingState;
  switch (state) {
    case State::NoRod: return "NoRod";
    case State::RodTaked: return "RodTaked";
    case State::WaitingForBite: return "WaitingForBite";
    case State::WaitingForStrike: return "WaitingForStrike";
    case State::Bite: return "Bite";
    case State::PullFish: return "PullFish";
    case State::PullEmpty: return "PullEmpty";
    case State::PullBait: return "PullBait";
  }
  return "unknown";
}

}  // namespace qmtest
