#pragma once

// The Portuguese table is long, so its entries live in a few files, one group of key
// families each, like the English table; PT::dict joins the groups in this order.

#include <span>

#include "text/tables/TextTable.h"

std::span<const TextEntry> PortugueseFishTexts();
std::span<const TextEntry> PortugueseInterfaceTexts();
std::span<const TextEntry> PortugueseTackleTexts();
std::span<const TextEntry> PortugueseGameTexts();
