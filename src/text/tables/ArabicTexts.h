#pragma once

// The Arabic table is long, so its entries live in a few files, one group of key
// families each, like the English table; AR::dict joins the groups in this order.

#include <span>

#include "text/tables/TextTable.h"

std::span<const TextEntry> ArabicFishTexts();
std::span<const TextEntry> ArabicInterfaceTexts();
std::span<const TextEntry> ArabicTackleTexts();
std::span<const TextEntry> ArabicGameTexts();
