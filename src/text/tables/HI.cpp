/*
 * Gathers the four Hindi text groups into a single table on the first dict() call.
 */
#include "text/tables/HI.h"

#include "text/tables/HindiTexts.h"
#include "text/tables/TextTables.h"

const TextDict& HI::dict() {
    static const TextDict table =
        BuildTextTable("HI", {HindiFishTexts(), HindiInterfaceTexts(), HindiTackleTexts(), HindiGameTexts()});
    return table;
}
