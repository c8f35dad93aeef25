#pragma once

// The registry of language tables: which codes have one, and the table of a code.

#include <span>
#include <string_view>

#include "text/tables/TextTable.h"

// Exact, case-sensitive match; nullptr for a code without a table. Builds the
// table on its first request.
const TextDict* FindTextTable(std::string_view code);

// The codes that have a table, in alphabetical order.
std::span<const std::string_view> TextTableCodes();
