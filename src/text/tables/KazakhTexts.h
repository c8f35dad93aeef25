#pragma once

// The Kazakh table is long, so its entries live in a few files, one group of key
// families each, like the English table; IT::dict joins the groups in this order.

#include <span>

#include "text/tables/TextTable.h"

std::span<const TextEntry> KazakhFishTexts();
std::span<const TextEntry> KazakhInterfaceTexts();
std::span<const TextEntry> KazakhTackleTexts();
std::span<const TextEntry> KazakhGameTexts();
