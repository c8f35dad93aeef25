#pragma once

#include "text/tables/TextTable.h"

// The Slovak table.
class SK {
public:
    SK() = delete;
    static const TextDict& dict();
};
