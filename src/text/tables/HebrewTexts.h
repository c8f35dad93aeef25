#pragma once

// The Hebrew table is long, so its entries live in a few files, one group of key
// families each, like the English table; IW::dict joins the groups in this order.

#include <span>

#include "text/tables/TextTable.h"

std::span<const TextEntry> HebrewFishTexts();
std::span<const TextEntry> HebrewInterfaceTexts();
std::span<const TextEntry> HebrewTackleTexts();
std::span<const TextEntry> HebrewGameTexts();
