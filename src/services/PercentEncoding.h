#pragma once

#include <string>
#include <string_view>

// Percent-encodes a text for a link: each UTF-8 byte outside the unreserved
// characters (A-Z a-z 0-9 - . _ ~) becomes "%" and two upper-case hex digits,
// so a blank is "%20" (never "+") and every other character survives the
// mail app's decoding unchanged.
std::string PercentEncode(std::string_view text);
