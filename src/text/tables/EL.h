#pragma once

#include "text/tables/TextTable.h"

// The Greek table.
class EL {
public:
    EL() = delete;
    static const TextDict& dict();
};
