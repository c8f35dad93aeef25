#include "text/tables/TextTables.h"

#include <array>

#include "text/tables/DE.h"
#include "text/tables/EN.h"
#include "text/tables/ES.h"
#include "text/tables/FR.h"
#include "text/tables/RU.h"

namespace {

struct RegisteredTable {
    std::string_view code;
    const TextDict& (*dict)();
};

// One row per language table, in code order. A new language brings its class in
// XX.h / XX.cpp and one row here; the checker then holds it to the text rules.
constexpr std::array kTables = {
    RegisteredTable{"DE", &DE::dict},
    RegisteredTable{"EN", &EN::dict},
    RegisteredTable{"ES", &ES::dict},
    RegisteredTable{"FR", &FR::dict},
    RegisteredTable{"RU", &RU::dict},
};

constexpr auto kCodes = [] {
    std::array<std::string_view, kTables.size()> codes{};
    for (std::size_t i = 0; i < kTables.size(); ++i) {
        codes[i] = kTables[i].code;
    }
    return codes;
}();

}  // namespace

const TextDict* FindTextTable(std::string_view code) {
    for (const RegisteredTable& table : kTables) {
        if (table.code == code) {
            return &table.dict();
        }
    }
    return nullptr;
}

std::span<const std::string_view> TextTableCodes() { return kCodes; }
