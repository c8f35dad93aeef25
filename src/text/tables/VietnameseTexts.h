#pragma once

// The Vietnamese table is long, so its entries live in a few files, one group of key
// families each, like the English table; VI::dict joins the groups in this order.

#include <span>

#include "text/tables/TextTable.h"

std::span<const TextEntry> VietnameseFishTexts();
std::span<const TextEntry> VietnameseInterfaceTexts();
std::span<const TextEntry> VietnameseTackleTexts();
std::span<const TextEntry> VietnameseGameTexts();
