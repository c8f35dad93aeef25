#pragma once

#include "text/tables/TextTable.h"

// The Hebrew table.
class IW {
public:
    IW() = delete;
    static const TextDict& dict();
};
