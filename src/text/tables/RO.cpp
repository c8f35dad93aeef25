/*
 * Fills one Romanian table from four text groups when first needed, then keeps returning it.
 */
#include "text/tables/RO.h"

#include "text/tables/RomanianTexts.h"
#include "text/tables/TextTables.h"

const TextDict& RO::dict() {
    static const TextDict table =
        BuildTextTable("RO", {RomanianFishTexts(), RomanianInterfaceTexts(), RomanianTackleTexts(), RomanianGameTexts()});
    return table;
}
