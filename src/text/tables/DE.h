#pragma once

#include "text/tables/TextTable.h"

// The German table.
class DE {
public:
    DE() = delete;
    static const TextDict& dict();
};
