/*
 * Joins the Turkish entry groups into one table that the first call alone builds.
 */
#include "text/tables/TR.h"

#include "text/tables/TurkishTexts.h"
#include "text/tables/TextTables.h"

const TextDict& TR::dict() {
    static const TextDict table =
        BuildTextTable("TR", {TurkishFishTexts(), TurkishInterfaceTexts(), TurkishTackleTexts(), TurkishGameTexts()});
    return table;
}
