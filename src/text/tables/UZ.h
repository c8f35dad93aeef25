#pragma once

#include "text/tables/TextTable.h"

// The Uzbek table.
class UZ {
public:
    UZ() = delete;
    static const TextDict& dict();
};
