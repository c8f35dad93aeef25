#pragma once

#include "text/tables/TextTable.h"

// The Japanese table.
class JP {
public:
    JP() = delete;
    static const TextDict& dict();
};
