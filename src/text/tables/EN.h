#pragma once

#include "text/tables/TextTable.h"

// The English table: the reference every other table is translated from, and the
// table of every language code that has none of its own.
class EN {
public:
    EN() = delete;
    static const TextDict& dict();
};
