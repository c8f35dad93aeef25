/*
 * Hands out two fixed texts as views of string literals, valid for the whole run.
 */
#include "GameVersion.h"

namespace quillmere {

std::string_view GameVersion() { return "0.1.0"; }
std::string_view GameIdentifier() { return "com.quillmere.game"; }

}  // namespace quillmere
