#pragma once

// The Slovak table is long, so its entries live in a few files, one group of key
// families each, like the English table; IT::dict joins the groups in this order.

#include <span>

#include "text/tables/TextTable.h"

std::span<const TextEntry> SlovakFishTexts();
std::span<const TextEntry> SlovakInterfaceTexts();
std::span<const TextEntry> SlovakTackleTexts();
std::span<const TextEntry> SlovakGameTexts();
