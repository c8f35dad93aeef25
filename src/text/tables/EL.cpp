/*
 * Joins the four Greek text groups into one table, built when first asked for.
 */
#include "text/tables/EL.h"

#include "text/tables/GreekTexts.h"
#include "text/tables/TextTables.h"

const TextDict& EL::dict() {
    static const TextDict table =
        BuildTextTable("EL", {GreekFishTexts(), GreekInterfaceTexts(), GreekTackleTexts(), GreekGameTexts()});
    return table;
}
