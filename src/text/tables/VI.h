#pragma once

#include "text/tables/TextTable.h"

// The Vietnamese table.
class VI {
public:
    VI() = delete;
    static const TextDict& dict();
};
