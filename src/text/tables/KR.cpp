/*
 * Builds the Korean table once, under KR, which is not the ISO language code KO.
 */
#include "text/tables/KR.h"

#include "text/tables/KoreanTexts.h"
#include "text/tables/TextTables.h"

const TextDict& KR::dict() {
    static const TextDict table =
        BuildTextTable("KR", {KoreanFishTexts(), KoreanInterfaceTexts(), KoreanTackleTexts(), KoreanGameTexts()});
    return table;
}
