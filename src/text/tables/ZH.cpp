/*
 * Joins the four Chinese entry groups into one dict, built once at the first call.
 */
#include "text/tables/ZH.h"

#include "text/tables/ChineseTexts.h"
#include "text/tables/TextTables.h"

const TextDict& ZH::dict() {
    static const TextDict table =
        BuildTextTable("ZH", {ChineseFishTexts(), ChineseInterfaceTexts(), ChineseTackleTexts(), ChineseGameTexts()});
    return table;
}
