/*
 * Builds the Arabic table from its four text groups on the first dict() call.
 */
#include "text/tables/AR.h"

#include "text/tables/ArabicTexts.h"
#include "text/tables/TextTables.h"

const TextDict& AR::dict() {
    static const TextDict table =
        BuildTextTable("AR", {ArabicFishTexts(), ArabicInterfaceTexts(), ArabicTackleTexts(), ArabicGameTexts()});
    return table;
}
