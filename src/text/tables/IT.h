#pragma once

#include "text/tables/TextTable.h"

// The Italian table.
class IT {
public:
    IT() = delete;
    static const TextDict& dict();
};
