#pragma once

#include "text/tables/TextTable.h"

// The Swedish table.
class SV {
public:
    SV() = delete;
    static const TextDict& dict();
};
