#pragma once

#include "text/tables/TextTable.h"

// The Turkish table.
class TR {
public:
    TR() = delete;
    static const TextDict& dict();
};
