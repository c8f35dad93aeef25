#pragma once

#include "text/tables/TextTable.h"

// The Portuguese table.
class PT {
public:
    PT() = delete;
    static const TextDict& dict();
};
