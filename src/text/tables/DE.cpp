#include "text/tables/DE.h"

#include <vector>

#include "text/tables/GermanTexts.h"

const TextDict& DE::dict() {
    static const TextDict table = [] {
        std::vector<TextEntry> entries;
        for (auto group : {GermanFishTexts(), GermanInterfaceTexts(), GermanTackleTexts(), GermanGameTexts()}) {
            entries.insert(entries.end(), group.begin(), group.end());
        }
        return MakeTextDict(entries);
    }();
    return table;
}
