#pragma once

// The Croatian table is long, so its entries live in a few files, one group of key
// families each, like the English table; HR::dict joins the groups in this order.

#include <span>

#include "text/tables/TextTable.h"

std::span<const TextEntry> CroatianFishTexts();
std::span<const TextEntry> CroatianInterfaceTexts();
std::span<const TextEntry> CroatianTackleTexts();
std::span<const TextEntry> CroatianGameTexts();
