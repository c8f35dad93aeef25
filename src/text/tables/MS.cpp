/*
 * Builds the Malay table on demand; each dict() call refers to the same object.
 */
#include "text/tables/MS.h"

#include "text/tables/MalayTexts.h"
#include "text/tables/TextTables.h"

const TextDict& MS::dict() {
    static const TextDict table =
        BuildTextTable("MS", {MalayFishTexts(), MalayInterfaceTexts(), MalayTackleTexts(), MalayGameTexts()});
    return table;
}
