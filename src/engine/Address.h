#pragma once

// Addresses the game may hand to the system: https, http and mailto only.
// Anything else (file:, intent:, javascript:, market: ...) is refused, as is
// any address with blanks or control characters, which a well-formed address
// carries percent-encoded. Opening never goes through a shell.

#include <string_view>

namespace engine {

bool IsOpenableAddress(std::string_view address);

}  // namespace engine
