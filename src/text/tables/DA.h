#pragma once

#include "text/tables/TextTable.h"

// The Danish table.
class DA {
public:
    DA() = delete;
    static const TextDict& dict();
};
