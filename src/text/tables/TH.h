#pragma once

#include "text/tables/TextTable.h"

// The Thai table.
class TH {
public:
    TH() = delete;
    static const TextDict& dict();
};
