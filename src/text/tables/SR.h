#pragma once

#include "text/tables/TextTable.h"

// The Serbian table, in Cyrillic script.
class SR {
public:
    SR() = delete;
    static const TextDict& dict();
};
