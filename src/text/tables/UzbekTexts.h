#pragma once

// The Uzbek table is long, so its entries live in a few files, one group of key
// families each, like the English table; UZ::dict joins the groups in this order.

#include <span>

#include "text/tables/TextTable.h"

std::span<const TextEntry> UzbekFishTexts();
std::span<const TextEntry> UzbekInterfaceTexts();
std::span<const TextEntry> UzbekTackleTexts();
std::span<const TextEntry> UzbekGameTexts();
