#pragma once

// The Greek table is long, so its entries live in a few files, one group of key
// families each, like the English table; EL::dict joins the groups in this order.

#include <span>

#include "text/tables/TextTable.h"

std::span<const TextEntry> GreekFishTexts();
std::span<const TextEntry> GreekInterfaceTexts();
std::span<const TextEntry> GreekTackleTexts();
std::span<const TextEntry> GreekGameTexts();
