/*
 * Joins the four Ukrainian entry groups into one dict, built once at the first call.
 */
#include "text/tables/UA.h"

#include "text/tables/UkrainianTexts.h"
#include "text/tables/TextTables.h"

const TextDict& UA::dict() {
    static const TextDict table =
        BuildTextTable("UA", {UkrainianFishTexts(), UkrainianInterfaceTexts(), UkrainianTackleTexts(), UkrainianGameTexts()});
    return table;
}
