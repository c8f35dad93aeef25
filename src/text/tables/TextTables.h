#pragma once

// The registry of language tables: which codes have one, the table of a code,
// built at its first request, and which tables this run has built.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/tables/TextTable.h"

// Exact, case-sensitive match; nullptr for a code without a table. Builds the
// table on its first request.
const TextDict* FindTextTable(std::string_view code);

// The codes that have a table, in alphabetical order; builds nothing.
std::span<const std::string_view> TextTableCodes();

// How a table class fills its dict: the entry groups joined in order. Each
// call is one build, noted for the two reports below.
TextDict BuildTextTable(std::string_view code, std::initializer_list<std::span<const TextEntry>> groups);

// How often the table of `code` has been built in this run (0 before its first
// lookup), and the codes built so far in the order of their first build.
int TextTableBuilds(std::string_view code);
std::vector<std::string> BuiltTextTables();

// Adds a table under a code that has none, for tests that need a language
// whose real table has not been written; false when the code has one already.
bool RegisterTextTable(std::string_view code, const TextDict& (*dict)());
