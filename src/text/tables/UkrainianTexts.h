#pragma once

// The Ukrainian table is long, so its entries live in a few files, one group of key
// families each, like the English table; UA::dict joins the groups in this order.

#include <span>

#include "text/tables/TextTable.h"

std::span<const TextEntry> UkrainianFishTexts();
std::span<const TextEntry> UkrainianInterfaceTexts();
std::span<const TextEntry> UkrainianTackleTexts();
std::span<const TextEntry> UkrainianGameTexts();
