#pragma once

// The Russian table is long, so its entries live in a few files, one group of key
// families each, like the English table; RU::dict joins the groups in this order.

#include <span>

#include "text/tables/TextTable.h"

std::span<const TextEntry> RussianFishTexts();
std::span<const TextEntry> RussianInterfaceTexts();
std::span<const TextEntry> RussianTackleTexts();
std::span<const TextEntry> RussianGameTexts();
