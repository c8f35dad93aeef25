#pragma once

#include "text/tables/TextTable.h"

// The Norwegian table.
class NO {
public:
    NO() = delete;
    static const TextDict& dict();
};
