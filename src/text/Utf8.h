#pragma once

#include <cstddef>
#include <string_view>

// Length in bytes of the well-formed UTF-8 sequence that starts at `at`
// (1 for ASCII), or 0 when none starts there: a stray continuation byte, a
// sequence cut short, an overlong form, a surrogate or a value beyond U+10FFFF.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);
