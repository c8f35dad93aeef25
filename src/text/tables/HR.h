#pragma once

#include "text/tables/TextTable.h"

// The Croatian table.
class HR {
public:
    HR() = delete;
    static const TextDict& dict();
};
