/*
 * Holds the Bulgarian table in a function-local static, so nothing is built before dict() runs.
 */
#include "text/tables/BG.h"

#include "text/tables/BulgarianTexts.h"
#include "text/tables/TextTables.h"

const TextDict& BG::dict() {
    static const TextDict table =
        BuildTextTable("BG", {BulgarianFishTexts(), BulgarianInterfaceTexts(), BulgarianTackleTexts(), BulgarianGameTexts()});
    return table;
}
