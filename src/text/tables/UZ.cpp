/*
 * Joins the four Uzbek entry groups into one dict, built at the first call.
 */
#include "text/tables/UZ.h"

#include "text/tables/UzbekTexts.h"
#include "text/tables/TextTables.h"

const TextDict& UZ::dict() {
    static const TextDict table =
        BuildTextTable("UZ", {UzbekFishTexts(), UzbekInterfaceTexts(), UzbekTackleTexts(), UzbekGameTexts()});
    return table;
}
