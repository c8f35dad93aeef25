/*
 * Builds the Croatian table under the code HR at first use, then returns it unchanged.
 */
#include "text/tables/HR.h"

#include "text/tables/CroatianTexts.h"
#include "text/tables/TextTables.h"

const TextDict& HR::dict() {
    static const TextDict table =
        BuildTextTable("HR", {CroatianFishTexts(), CroatianInterfaceTexts(), CroatianTackleTexts(), CroatianGameTexts()});
    return table;
}
