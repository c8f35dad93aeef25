/*
 * Builds the French table lazily; if building throws, the next dict() call tries again.
 */
#include "text/tables/FR.h"

#include "text/tables/FrenchTexts.h"
#include "text/tables/TextTables.h"

const TextDict& FR::dict() {
    static const TextDict table =
        BuildTextTable("FR", {FrenchFishTexts(), FrenchInterfaceTexts(), FrenchTackleTexts(), FrenchGameTexts()});
    return table;
}
