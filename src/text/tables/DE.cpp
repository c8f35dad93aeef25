/*
 * Creates the German table at the first dict() call; the returned reference needs no freeing.
 */
#include "text/tables/DE.h"

#include "text/tables/GermanTexts.h"
#include "text/tables/TextTables.h"

const TextDict& DE::dict() {
    static const TextDict table =
        BuildTextTable("DE", {GermanFishTexts(), GermanInterfaceTexts(), GermanTackleTexts(), GermanGameTexts()});
    return table;
}
