/*
 * Joins the Filipino entry groups into one table, built on first use and kept.
 */
#include "text/tables/TL.h"

#include "text/tables/FilipinoTexts.h"
#include "text/tables/TextTables.h"

const TextDict& TL::dict() {
    static const TextDict table =
        BuildTextTable("TL", {FilipinoFishTexts(), FilipinoInterfaceTexts(), FilipinoTackleTexts(), FilipinoGameTexts()});
    return table;
}
