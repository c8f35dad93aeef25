/*
 * Builds the Spanish table once from its four groups and shares it by const reference.
 */
#include "text/tables/ES.h"

#include "text/tables/SpanishTexts.h"
#include "text/tables/TextTables.h"

const TextDict& ES::dict() {
    static const TextDict table =
        BuildTextTable("ES", {SpanishFishTexts(), SpanishInterfaceTexts(), SpanishTackleTexts(), SpanishGameTexts()});
    return table;
}
