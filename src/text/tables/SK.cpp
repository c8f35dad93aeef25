/*
 * Joins the four Slovak text groups under the code SK once, at the first request.
 */
#include "text/tables/SK.h"

#include "text/tables/SlovakTexts.h"
#include "text/tables/TextTables.h"

const TextDict& SK::dict() {
    static const TextDict table =
        BuildTextTable("SK", {SlovakFishTexts(), SlovakInterfaceTexts(), SlovakTackleTexts(), SlovakGameTexts()});
    return table;
}
