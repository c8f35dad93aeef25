/*
 * Builds the Norwegian table on first use; callers get a const reference, not their own copy.
 */
#include "text/tables/NO.h"

#include "text/tables/NorwegianTexts.h"
#include "text/tables/TextTables.h"

const TextDict& NO::dict() {
    static const TextDict table =
        BuildTextTable("NO", {NorwegianFishTexts(), NorwegianInterfaceTexts(), NorwegianTackleTexts(), NorwegianGameTexts()});
    return table;
}
