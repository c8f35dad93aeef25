#pragma once

// The Turkish table is long, so its entries live in a few files, one group of key
// families each, like the English table; TR::dict joins the groups in this order.

#include <span>

#include "text/tables/TextTable.h"

std::span<const TextEntry> TurkishFishTexts();
std::span<const TextEntry> TurkishInterfaceTexts();
std::span<const TextEntry> TurkishTackleTexts();
std::span<const TextEntry> TurkishGameTexts();
