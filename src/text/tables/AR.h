#pragma once

#include "text/tables/TextTable.h"

// The Arabic table.
class AR {
public:
    AR() = delete;
    static const TextDict& dict();
};
