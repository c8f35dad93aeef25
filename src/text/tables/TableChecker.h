#pragma once

// Checks one language table against the text rules every table must meet.

#include <string>
#include <string_view>
#include <vector>

#include "text/tables/TextTable.h"

struct TextRuleViolation {
    std::string key;
    std::string rule;    // the rule's short name, e.g. "placeholders"
    std::string detail;  // what was found
};

// Every violation of the table under `code`, in key-set order; empty when the
// table meets every rule. `english` is the reference table, for the texts that a
// language keeps in English.
std::vector<TextRuleViolation> CheckTextTable(std::string_view code, const TextDict& table, const TextDict& english);
