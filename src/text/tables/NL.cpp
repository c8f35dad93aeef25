/*
 * Joins the four Dutch text groups under the code NL when dict() first runs.
 */
#include "text/tables/NL.h"

#include "text/tables/DutchTexts.h"
#include "text/tables/TextTables.h"

const TextDict& NL::dict() {
    static const TextDict table =
        BuildTextTable("NL", {DutchFishTexts(), DutchInterfaceTexts(), DutchTackleTexts(), DutchGameTexts()});
    return table;
}
