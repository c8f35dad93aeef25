#pragma once

#include "text/tables/TextTable.h"

// The Russian table.
class RU {
public:
    RU() = delete;
    static const TextDict& dict();
};
