#pragma once

// The Serbian table is long, so its entries live in a few files, one group of key
// families each, like the English table; SR::dict joins the groups in this order.

#include <span>

#include "text/tables/TextTable.h"

std::span<const TextEntry> SerbianFishTexts();
std::span<const TextEntry> SerbianInterfaceTexts();
std::span<const TextEntry> SerbianTackleTexts();
std::span<const TextEntry> SerbianGameTexts();
