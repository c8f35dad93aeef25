#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

struct Placeholder {
  std::string_view name;  // as it stands in the text: "{1}", "{Name}", "{Cnt}"
  std::string_view value;
};

// Replaces every occurrence of each placeholder in one pass over the text.
// A filled value is never scanned again, so a nickname that reads "{1}" stays
// "{1}" instead of being filled by the next placeholder. A placeholder the
// caller does not fill stays visible. Where two names match at one place the
// one listed first wins; an empty name matches nothing.
std::string FillPlaceholders(std::string_view text, std::initializer_list<Placeholder> values);
