#pragma once

#include "text/tables/TextTable.h"

// The Polish table.
class PL {
public:
    PL() = delete;
    static const TextDict& dict();
};
