#pragma once

// The Hungarian table is long, so its entries live in a few files, one group of key
// families each, like the English table; IT::dict joins the groups in this order.

#include <span>

#include "text/tables/TextTable.h"

std::span<const TextEntry> HungarianFishTexts();
std::span<const TextEntry> HungarianInterfaceTexts();
std::span<const TextEntry> HungarianTackleTexts();
std::span<const TextEntry> HungarianGameTexts();
