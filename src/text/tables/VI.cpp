/*
 * Joins the four Vietnamese entry groups into one dict, built once at the first call.
 */
#include "text/tables/VI.h"

#include "text/tables/VietnameseTexts.h"
#include "text/tables/TextTables.h"

const TextDict& VI::dict() {
    static const TextDict table =
        BuildTextTable("VI", {VietnameseFishTexts(), VietnameseInterfaceTexts(), VietnameseTackleTexts(), VietnameseGameTexts()});
    return table;
}
