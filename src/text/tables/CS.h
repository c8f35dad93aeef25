#pragma once

#include "text/tables/TextTable.h"

// The Czech table.
class CS {
public:
    CS() = delete;
    static const TextDict& dict();
};
