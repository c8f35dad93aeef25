/*
 * Assembles the Danish table inside dict(), where static initialization runs once even with
 * concurrent callers.
 */
#include "text/tables/DA.h"

#include "text/tables/DanishTexts.h"
#include "text/tables/TextTables.h"

const TextDict& DA::dict() {
    static const TextDict table =
        BuildTextTable("DA", {DanishFishTexts(), DanishInterfaceTexts(), DanishTackleTexts(), DanishGameTexts()});
    return table;
}
