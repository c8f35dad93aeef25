#pragma once

// The Romanian table is long, so its entries live in a few files, one group of key
// families each, like the English table; IT::dict joins the groups in this order.

#include <span>

#include "text/tables/TextTable.h"

std::span<const TextEntry> RomanianFishTexts();
std::span<const TextEntry> RomanianInterfaceTexts();
std::span<const TextEntry> RomanianTackleTexts();
std::span<const TextEntry> RomanianGameTexts();
