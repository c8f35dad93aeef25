#include "text/tables/EN.h"

#include <vector>

#include "text/tables/EnglishTexts.h"

const TextDict& EN::dict() {
    static const TextDict table = [] {
        std::vector<TextEntry> entries;
        for (auto group : {EnglishFishTexts(), EnglishInterfaceTexts(), EnglishTackleTexts(), EnglishGameTexts()}) {
            entries.insert(entries.end(), group.begin(), group.end());
        }
        return MakeTextDict(entries);
    }();
    return table;
}
