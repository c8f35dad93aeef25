#pragma once

#include "text/tables/TextTable.h"

// The Hungarian table.
class HU {
public:
    HU() = delete;
    static const TextDict& dict();
};
