#pragma once

#include "text/tables/TextTable.h"

// The Ukrainian table.
class UA {
public:
    UA() = delete;
    static const TextDict& dict();
};
