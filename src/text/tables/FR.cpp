#include "text/tables/FR.h"

#include <vector>

#include "text/tables/FrenchTexts.h"

const TextDict& FR::dict() {
    static const TextDict table = [] {
        std::vector<TextEntry> entries;
        for (auto group : {FrenchFishTexts(), FrenchInterfaceTexts(), FrenchTackleTexts(), FrenchGameTexts()}) {
            entries.insert(entries.end(), group.begin(), group.end());
        }
        return MakeTextDict(entries);
    }();
    return table;
}
