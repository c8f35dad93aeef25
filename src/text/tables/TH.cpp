/*
 * Joins the Thai entry groups into one table, built once on first use.
 */
#include "text/tables/TH.h"

#include "text/tables/ThaiTexts.h"
#include "text/tables/TextTables.h"

const TextDict& TH::dict() {
    static const TextDict table =
        BuildTextTable("TH", {ThaiFishTexts(), ThaiInterfaceTexts(), ThaiTackleTexts(), ThaiGameTexts()});
    return table;
}
