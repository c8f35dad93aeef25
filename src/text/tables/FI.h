#pragma once

#include "text/tables/TextTable.h"

// The Finnish table.
class FI {
public:
    FI() = delete;
    static const TextDict& dict();
};
