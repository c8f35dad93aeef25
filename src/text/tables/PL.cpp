/*
 * Assembles the Polish table from four groups once, delaying that work until the first dict()
 * call.
 */
#include "text/tables/PL.h"

#include "text/tables/PolishTexts.h"
#include "text/tables/TextTables.h"

const TextDict& PL::dict() {
    static const TextDict table =
        BuildTextTable("PL", {PolishFishTexts(), PolishInterfaceTexts(), PolishTackleTexts(), PolishGameTexts()});
    return table;
}
