#pragma once

// The Bulgarian table is long, so its entries live in a few files, one group of key
// families each, like the English table; BG::dict joins the groups in this order.

#include <span>

#include "text/tables/TextTable.h"

std::span<const TextEntry> BulgarianFishTexts();
std::span<const TextEntry> BulgarianInterfaceTexts();
std::span<const TextEntry> BulgarianTackleTexts();
std::span<const TextEntry> BulgarianGameTexts();
