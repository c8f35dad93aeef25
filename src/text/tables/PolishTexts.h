#pragma once

// The Polish table is long, so its entries live in a few files, one group of key
// families each, like the English table; PL::dict joins the groups in this order.

#include <span>

#include "text/tables/TextTable.h"

std::span<const TextEntry> PolishFishTexts();
std::span<const TextEntry> PolishInterfaceTexts();
std::span<const TextEntry> PolishTackleTexts();
std::span<const TextEntry> PolishGameTexts();
