/*
 * Defers joining the four Hungarian text groups until dict() is called, and does it once.
 */
#include "text/tables/HU.h"

#include "text/tables/HungarianTexts.h"
#include "text/tables/TextTables.h"

const TextDict& HU::dict() {
    static const TextDict table =
        BuildTextTable("HU", {HungarianFishTexts(), HungarianInterfaceTexts(), HungarianTackleTexts(), HungarianGameTexts()});
    return table;
}
