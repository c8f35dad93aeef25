#include "text/tables/ES.h"

#include <vector>

#include "text/tables/SpanishTexts.h"

const TextDict& ES::dict() {
    static const TextDict table = [] {
        std::vector<TextEntry> entries;
        for (auto group : {SpanishFishTexts(), SpanishInterfaceTexts(), SpanishTackleTexts(), SpanishGameTexts()}) {
            entries.insert(entries.end(), group.begin(), group.end());
        }
        return MakeTextDict(entries);
    }();
    return table;
}
