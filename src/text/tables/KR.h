#pragma once

#include "text/tables/TextTable.h"

// The Korean table.
class KR {
public:
    KR() = delete;
    static const TextDict& dict();
};
