/*
 * Builds the Russian table at the first dict() call, with concurrent first callers waiting for it.
 */
#include "text/tables/RU.h"

#include "text/tables/RussianTexts.h"
#include "text/tables/TextTables.h"

const TextDict& RU::dict() {
    static const TextDict table =
        BuildTextTable("RU", {RussianFishTexts(), RussianInterfaceTexts(), RussianTackleTexts(), RussianGameTexts()});
    return table;
}
