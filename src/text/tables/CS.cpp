/*
 * Builds the Czech table on first request and hands out references to that one object.
 */
#include "text/tables/CS.h"

#include "text/tables/CzechTexts.h"
#include "text/tables/TextTables.h"

const TextDict& CS::dict() {
    static const TextDict table =
        BuildTextTable("CS", {CzechFishTexts(), CzechInterfaceTexts(), CzechTackleTexts(), CzechGameTexts()});
    return table;
}
