#pragma once

// The Indonesian table is long, so its entries live in a few files, one group of key
// families each, like the English table; ID::dict joins the groups in this order.

#include <span>

#include "text/tables/TextTable.h"

std::span<const TextEntry> IndonesianFishTexts();
std::span<const TextEntry> IndonesianInterfaceTexts();
std::span<const TextEntry> IndonesianTackleTexts();
std::span<const TextEntry> IndonesianGameTexts();
