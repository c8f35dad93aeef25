#pragma once

#include "text/tables/TextTable.h"

// The French table.
class FR {
public:
    FR() = delete;
    static const TextDict& dict();
};
