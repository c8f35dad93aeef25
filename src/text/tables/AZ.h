#pragma once

#include "text/tables/TextTable.h"

// The Azerbaijani table.
class AZ {
public:
    AZ() = delete;
    static const TextDict& dict();
};
