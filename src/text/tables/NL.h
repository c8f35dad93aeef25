#pragma once

#include "text/tables/TextTable.h"

// The Dutch table.
class NL {
public:
    NL() = delete;
    static const TextDict& dict();
};
