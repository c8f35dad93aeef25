#pragma once

#include "text/tables/TextTable.h"

// The Simplified Chinese table.
class ZH {
public:
    ZH() = delete;
    static const TextDict& dict();
};
