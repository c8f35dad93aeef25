#pragma once

#include "text/tables/TextTable.h"

// The Bulgarian table.
class BG {
public:
    BG() = delete;
    static const TextDict& dict();
};
