/*
 * Builds the English table on first use, including when TextLookup falls back to it for an unknown
 * code.
 */
#include "text/tables/EN.h"

#include "text/tables/EnglishTexts.h"
#include "text/tables/TextTables.h"

const TextDict& EN::dict() {
    static const TextDict table =
        BuildTextTable("EN", {EnglishFishTexts(), EnglishInterfaceTexts(), EnglishTackleTexts(), EnglishGameTexts()});
    return table;
}
