/*
 * Builds the Portuguese table from its four groups at first use and keeps that single instance.
 */
#include "text/tables/PT.h"

#include "text/tables/PortugueseTexts.h"
#include "text/tables/TextTables.h"

const TextDict& PT::dict() {
    static const TextDict table = BuildTextTable(
        "PT", {PortugueseFishTexts(), PortugueseInterfaceTexts(), PortugueseTackleTexts(), PortugueseGameTexts()});
    return table;
}
