/*
 * Turns the four Italian text groups into one table the first time dict() is called.
 */
#include "text/tables/IT.h"

#include "text/tables/ItalianTexts.h"
#include "text/tables/TextTables.h"

const TextDict& IT::dict() {
    static const TextDict table =
        BuildTextTable("IT", {ItalianFishTexts(), ItalianInterfaceTexts(), ItalianTackleTexts(), ItalianGameTexts()});
    return table;
}
