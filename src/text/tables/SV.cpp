/*
 * Builds the Swedish table under the language code SV once, when dict() is first called.
 */
#include "text/tables/SV.h"

#include "text/tables/SwedishTexts.h"
#include "text/tables/TextTables.h"

const TextDict& SV::dict() {
    static const TextDict table =
        BuildTextTable("SV", {SwedishFishTexts(), SwedishInterfaceTexts(), SwedishTackleTexts(), SwedishGameTexts()});
    return table;
}
