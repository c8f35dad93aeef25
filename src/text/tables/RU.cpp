#include "text/tables/RU.h"

#include <vector>

#include "text/tables/RussianTexts.h"

const TextDict& RU::dict() {
    static const TextDict table = [] {
        std::vector<TextEntry> entries;
        for (auto group : {RussianFishTexts(), RussianInterfaceTexts(), RussianTackleTexts(), RussianGameTexts()}) {
            entries.insert(entries.end(), group.begin(), group.end());
        }
        return MakeTextDict(entries);
    }();
    return table;
}
