#pragma once

// The Norwegian table is long, so its entries live in a few files, one group of key
// families each, like the English table; IT::dict joins the groups in this order.

#include <span>

#include "text/tables/TextTable.h"

std::span<const TextEntry> NorwegianFishTexts();
std::span<const TextEntry> NorwegianInterfaceTexts();
std::span<const TextEntry> NorwegianTackleTexts();
std::span<const TextEntry> NorwegianGameTexts();
