/*
 * Joins the four Kazakh text groups at the first dict() call and reuses the result.
 */
#include "text/tables/KK.h"

#include "text/tables/KazakhTexts.h"
#include "text/tables/TextTables.h"

const TextDict& KK::dict() {
    static const TextDict table =
        BuildTextTable("KK", {KazakhFishTexts(), KazakhInterfaceTexts(), KazakhTackleTexts(), KazakhGameTexts()});
    return table;
}
