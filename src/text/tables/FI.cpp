/*
 * Keeps one Finnish table for all callers, filled from four groups when dict() first runs.
 */
#include "text/tables/FI.h"

#include "text/tables/FinnishTexts.h"
#include "text/tables/TextTables.h"

const TextDict& FI::dict() {
    static const TextDict table =
        BuildTextTable("FI", {FinnishFishTexts(), FinnishInterfaceTexts(), FinnishTackleTexts(), FinnishGameTexts()});
    return table;
}
