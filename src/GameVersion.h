#pragma once

#include <string_view>

namespace quillmere {

// The application version and identifier the device information reports.
std::string_view GameVersion();
std::string_view GameIdentifier();

}  // namespace quillmere
