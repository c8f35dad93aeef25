#pragma once

// The Finnish table is long, so its entries live in a few files, one group of key
// families each, like the English table; FI::dict joins the groups in this order.

#include <span>

#include "text/tables/TextTable.h"

std::span<const TextEntry> FinnishFishTexts();
std::span<const TextEntry> FinnishInterfaceTexts();
std::span<const TextEntry> FinnishTackleTexts();
std::span<const TextEntry> FinnishGameTexts();
