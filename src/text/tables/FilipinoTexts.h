#pragma once

// The Filipino table is long, so its entries live in a few files, one group of key
// families each, like the English table; IT::dict joins the groups in this order.

#include <span>

#include "text/tables/TextTable.h"

std::span<const TextEntry> FilipinoFishTexts();
std::span<const TextEntry> FilipinoInterfaceTexts();
std::span<const TextEntry> FilipinoTackleTexts();
std::span<const TextEntry> FilipinoGameTexts();
