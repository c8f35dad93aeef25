#pragma once

// The Simplified Chinese table is long, so its entries live in a few files, one group
// of key families each, like the English table; ZH::dict joins the groups in this order.

#include <span>

#include "text/tables/TextTable.h"

std::span<const TextEntry> ChineseFishTexts();
std::span<const TextEntry> ChineseInterfaceTexts();
std::span<const TextEntry> ChineseTackleTexts();
std::span<const TextEntry> ChineseGameTexts();
