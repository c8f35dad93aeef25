#pragma once

// The Dutch table is long, so its entries live in a few files, one group of key
// families each, like the English table; IT::dict joins the groups in this order.

#include <span>

#include "text/tables/TextTable.h"

std::span<const TextEntry> DutchFishTexts();
std::span<const TextEntry> DutchInterfaceTexts();
std::span<const TextEntry> DutchTackleTexts();
std::span<const TextEntry> DutchGameTexts();
