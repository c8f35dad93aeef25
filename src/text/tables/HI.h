#pragma once

#include "text/tables/TextTable.h"

// The Hindi table.
class HI {
public:
    HI() = delete;
    static const TextDict& dict();
};
