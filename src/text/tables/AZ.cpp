/*
 * Joins the four Azerbaijani text groups once; later dict() calls return the same table object.
 */
#include "text/tables/AZ.h"

#include "text/tables/AzerbaijaniTexts.h"
#include "text/tables/TextTables.h"

const TextDict& AZ::dict() {
    static const TextDict table =
        BuildTextTable("AZ", {AzerbaijaniFishTexts(), AzerbaijaniInterfaceTexts(), AzerbaijaniTackleTexts(), AzerbaijaniGameTexts()});
    return table;
}
