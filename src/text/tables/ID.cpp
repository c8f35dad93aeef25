/*
 * Builds the Indonesian table under the code ID once, on demand, for all callers to share.
 */
#include "text/tables/ID.h"

#include "text/tables/IndonesianTexts.h"
#include "text/tables/TextTables.h"

const TextDict& ID::dict() {
    static const TextDict table =
        BuildTextTable("ID", {IndonesianFishTexts(), IndonesianInterfaceTexts(), IndonesianTackleTexts(), IndonesianGameTexts()});
    return table;
}
