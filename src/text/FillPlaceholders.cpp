/*
 * Copies the text from left to right, putting in a value wherever a placeholder's name starts and
 * single bytes elsewhere.
 */
#include "text/FillPlaceholders.h"

std::string FillPlaceholders(std::string_view text, std::initializer_list<Placeholder> values) {
  std::string filled;
  filled.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    const Placeholder* match = nullptr;
    for (const Placeholder& placeholder : values) {
      // Every text starts with an empty name, and matching one would never move `at` forward.
      if (!placeholder.name.empty() && text.substr(at).starts_with(placeholder.name)) {
        match = &placeholder;
        break;
      }
    }
    if (match != nullptr) {
      filled += match->value;
      at += match->name.size();
    } else {
      filled += text[at];
      ++at;
    }
  }
  return filled;
}
