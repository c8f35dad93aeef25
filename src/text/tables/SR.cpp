/*
 * Builds the Serbian table under the code SR on first use and shares it read-only.
 */
#include "text/tables/SR.h"

#include "text/tables/SerbianTexts.h"
#include "text/tables/TextTables.h"

const TextDict& SR::dict() {
    static const TextDict table =
        BuildTextTable("SR", {SerbianFishTexts(), SerbianInterfaceTexts(), SerbianTackleTexts(), SerbianGameTexts()});
    return table;
}
