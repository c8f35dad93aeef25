#pragma once

// The Czech table is long, so its entries live in a few files, one group of key
// families each, like the English table; CS::dict joins the groups in this order.

#include <span>

#include "text/tables/TextTable.h"

std::span<const TextEntry> CzechFishTexts();
std::span<const TextEntry> CzechInterfaceTexts();
std::span<const TextEntry> CzechTackleTexts();
std::span<const TextEntry> CzechGameTexts();
