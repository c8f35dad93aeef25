#pragma once

#include "text/tables/TextTable.h"

// The Romanian table.
class RO {
public:
    RO() = delete;
    static const TextDict& dict();
};
