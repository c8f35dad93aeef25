#pragma once

#include "text/tables/TextTable.h"

// The Filipino table.
class TL {
public:
    TL() = delete;
    static const TextDict& dict();
};
