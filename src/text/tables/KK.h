#pragma once

#include "text/tables/TextTable.h"

// The Kazakh table.
class KK {
public:
    KK() = delete;
    static const TextDict& dict();
};
