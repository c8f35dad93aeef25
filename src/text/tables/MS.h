#pragma once

#include "text/tables/TextTable.h"

// The Malay table.
class MS {
public:
    MS() = delete;
    static const TextDict& dict();
};
