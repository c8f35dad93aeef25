/*
 * Builds the Japanese table once, under JP, which is not the ISO language code JA.
 */
#include "text/tables/JP.h"

#include "text/tables/JapaneseTexts.h"
#include "text/tables/TextTables.h"

const TextDict& JP::dict() {
    static const TextDict table =
        BuildTextTable("JP", {JapaneseFishTexts(), JapaneseInterfaceTexts(), JapaneseTackleTexts(), JapaneseGameTexts()});
    return table;
}
