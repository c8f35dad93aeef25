/*
 * Builds the Hebrew table once, under the code IW rather than the newer ISO code HE.
 */
#include "text/tables/IW.h"

#include "text/tables/HebrewTexts.h"
#include "text/tables/TextTables.h"

const TextDict& IW::dict() {
    static const TextDict table =
        BuildTextTable("IW", {HebrewFishTexts(), HebrewInterfaceTexts(), HebrewTackleTexts(), HebrewGameTexts()});
    return table;
}
