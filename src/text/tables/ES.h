#pragma once

#include "text/tables/TextTable.h"

// The Spanish table.
class ES {
public:
    ES() = delete;
    static const TextDict& dict();
};
