#pragma once

#include "text/tables/TextTable.h"

// The Indonesian table.
class ID {
public:
    ID() = delete;
    static const TextDict& dict();
};
