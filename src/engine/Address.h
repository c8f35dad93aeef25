#pragma once

// Addresses the game may hand to the system: absolute https addresses that
// name a host, and mailto addresses. Both are written only in the characters
// an address may carry (letters, digits, -._~ :/?#[]@ !$&'()*+,;= and %
// followed by two hex digits); anything else (blanks, quotes, back-ticks,
// < > \ ^ { | }, control or non-ASCII bytes, a lone %) must come
// percent-encoded, and an address that holds one is refused whole. Other
// schemes (http, file:, intent:, javascript:, market: ...) are refused.
// Opening never goes through a shell.

#include <string_view>

namespace engine {

// "https://" in any case, a host (a name or a bracketed literal, an optional
// user part before it and digits of a port after it), then path, query and
// fragment, all in address characters.
bool IsStrictHttpsAddress(std::string_view address);

// IsStrictHttpsAddress, or "mailto:" in any case followed by a non-empty
// recipient part, all in address characters.
bool IsOpenableAddress(std::string_view address);

}  // namespace engine
