/*
 * Keeps the registry of language tables and finds a table by its code. The built-in rows and those
 * added at run time sit in one sorted list, from which Index() derives the code list and a direct
 * index for codes of two capitals. Each row holds a function, which is called when its table is
 * looked up. Beside this, BuildTextTable() joins groups of entries into a table and keeps count of
 * the builds per code.
 */
#include "text/tables/TextTables.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>

#include "text/tables/AR.h"
#include "text/tables/AZ.h"
#include "text/tables/BG.h"
#include "text/tables/CS.h"
#include "text/tables/DA.h"
#include "text/tables/DE.h"
#include "text/tables/EL.h"
#include "text/tables/EN.h"
#include "text/tables/ES.h"
#include "text/tables/FI.h"
#include "text/tables/FR.h"
#include "text/tables/HI.h"
#include "text/tables/HR.h"
#include "text/tables/HU.h"
#include "text/tables/ID.h"
#include "text/tables/IT.h"
#include "text/tables/IW.h"
#include "text/tables/JP.h"
#include "text/tables/KK.h"
#include "text/tables/KR.h"
#include "text/tables/MS.h"
#include "text/tables/NL.h"
#include "text/tables/NO.h"
#include "text/tables/PL.h"
#include "text/tables/PT.h"
#include "text/tables/RO.h"
#include "text/tables/RU.h"
#include "text/tables/SK.h"
#include "text/tables/SR.h"
#include "text/tables/SV.h"
#include "text/tables/TH.h"
#include "text/tables/TL.h"
#include "text/tables/TR.h"
#include "text/tables/UA.h"
#include "text/tables/UZ.h"
#include "text/tables/VI.h"
#include "text/tables/ZH.h"

namespace {

// A function and not a table, so setting up the registry calls none of them.
struct RegisteredTable {
    std::string_view code;
    const TextDict& (*dict)();
};

// One row per language table, in code order. A new language brings its class in
// XX.h / XX.cpp and one row here; the checker then holds it to the text rules.
constexpr std::array kTables = {
    RegisteredTable{"AR", &AR::dict},
    RegisteredTable{"AZ", &AZ::dict},
    RegisteredTable{"BG", &BG::dict},
    RegisteredTable{"CS", &CS::dict},
    RegisteredTable{"DA", &DA::dict},
    RegisteredTable{"DE", &DE::dict},
    RegisteredTable{"EL", &EL::dict},
    RegisteredTable{"EN", &EN::dict},
    RegisteredTable{"ES", &ES::dict},
    RegisteredTable{"FI", &FI::dict},
    RegisteredTable{"FR", &FR::dict},
    RegisteredTable{"HI", &HI::dict},
    RegisteredTable{"HR", &HR::dict},
    RegisteredTable{"HU", &HU::dict},
    RegisteredTable{"ID", &ID::dict},
    RegisteredTable{"IT", &IT::dict},
    RegisteredTable{"IW", &IW::dict},
    RegisteredTable{"JP", &JP::dict},
    RegisteredTable{"KK", &KK::dict},
    RegisteredTable{"KR", &KR::dict},
    RegisteredTable{"MS", &MS::dict},
    RegisteredTable{"NL", &NL::dict},
    RegisteredTable{"NO", &NO::dict},
    RegisteredTable{"PL", &PL::dict},
    RegisteredTable{"PT", &PT::dict},
    RegisteredTable{"RO", &RO::dict},
    RegisteredTable{"RU", &RU::dict},
    RegisteredTable{"SK", &SK::dict},
    RegisteredTable{"SR", &SR::dict},
    RegisteredTable{"SV", &SV::dict},
    RegisteredTable{"TH", &TH::dict},
    RegisteredTable{"TL", &TL::dict},
    RegisteredTable{"TR", &TR::dict},
    RegisteredTable{"UA", &UA::dict},
    RegisteredTable{"UZ", &UZ::dict},
    RegisteredTable{"VI", &VI::dict},
    RegisteredTable{"ZH", &ZH::dict},
};

// Codes of two capital letters, the shape of every real one, each have a slot
// of a direct index; any other code a test registers is looked for in order.
constexpr int kLetters = 26;

// Gives 0 to 675, or -1 for a code of another shape, such as "en" or an empty one. "AR" is 0 * 26
// + 17 = 17 and "ZH" is 25 * 26 + 7 = 657.
int SlotOf(std::string_view code) {
    if (code.size() != 2 || code[0] < 'A' || code[0] > 'Z' || code[1] < 'A' || code[1] > 'Z') {
        return -1;
    }
    return (code[0] - 'A') * kLetters + (code[1] - 'A');
}

struct Registry {
    std::vector<RegisteredTable> tables{kTables.begin(), kTables.end()};
    std::array<const TextDict& (*)(), kLetters * kLetters> slots{};
    std::vector<std::string_view> codes;
    std::deque<std::string> addedCodes;  // the storage of codes registered at run time
    std::map<std::string, int, std::less<>> builds;
    std::vector<std::string> buildOrder;

    Registry() { Index(); }
    // Runs again after each registration and rebuilds everything from `tables`; without the clear,
    // the codes would be listed twice. The sort puts a row appended at run time into its place.
    void Index() {
        std::sort(tables.begin(), tables.end(), [](const auto& a, const auto& b) { return a.code < b.code; });
        codes.clear();
        slots.fill(nullptr);
        for (const RegisteredTable& table : tables) {
            codes.push_back(table.code);
            if (const int slot = SlotOf(table.code); slot >= 0) {
                slots[static_cast<size_t>(slot)] = table.dict;
            }
        }
    }
};

// Lookups happen on the main thread only.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

const TextDict* FindTextTable(std::string_view code) {
    const Registry& registry = TheRegistry();
    if (const int slot = SlotOf(code); slot >= 0) {
        // A code of two capitals is settled here: an empty slot means no such table, and the scan
        // below is not tried.
        const auto dict = registry.slots[static_cast<size_t>(slot)];
        return dict == nullptr ? nullptr : &dict();
    }
    for (const RegisteredTable& table : registry.tables) {
        if (table.code == code) {
            return &table.dict();
        }
    }
    return nullptr;
}

// Registering a table refills the vector behind this span, so fetch it anew afterwards.
std::span<const std::string_view> TextTableCodes() { return TheRegistry().codes; }

TextDict BuildTextTable(std::string_view code, std::initializer_list<std::span<const TextEntry>> groups) {
    Registry& registry = TheRegistry();
    // Counted before the table is made, so a build that throws on a duplicate key counts too. Two
    // builds of one code give a count of 2 and a single place in buildOrder.
    auto [at, first] = registry.builds.try_emplace(std::string(code), 0);
    ++at->second;
    if (first) {
        registry.buildOrder.emplace_back(code);
    }
    std::vector<TextEntry> entries;
    for (std::span<const TextEntry> group : groups) {
        entries.insert(entries.end(), group.begin(), group.end());
    }
    // The groups are joined first, so a key repeated across two groups is caught like one repeated
    // within a group.
    return MakeTextDict(entries);
}

int TextTableBuilds(std::string_view code) {
    const auto& builds = TheRegistry().builds;
    const auto found = builds.find(code);
    return found == builds.end() ? 0 : found->second;
}

std::vector<std::string> BuiltTextTables() { return TheRegistry().buildOrder; }

bool RegisterTextTable(std::string_view code, const TextDict& (*dict)()) {
    Registry& registry = TheRegistry();
    const auto& codes = registry.codes;
    // Compares against the whole code list, so codes without a slot are covered as well; a refused
    // code leaves the registry as it was.
    if (std::find(codes.begin(), codes.end(), code) != codes.end()) {
        return false;
    }
    // The row keeps a view, so the code is first copied into the deque, whose elements stay in
    // place when more are appended. In a vector of strings, growth would move short codes and
    // leave earlier views dangling.
    registry.tables.push_back({registry.addedCodes.emplace_back(code), dict});
    registry.Index();
    return true;
}
