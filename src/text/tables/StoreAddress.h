#pragma once

// The game's store page, which ends both share texts of every table. A macro so
// the tables can join it to their literals at compile time.
#define QM_STORE_ADDRESS "https://play.google.com/store/apps/details?id=com.quillmere.game"

#include <string_view>

inline constexpr std::string_view kStoreAddress = QM_STORE_ADDRESS;
