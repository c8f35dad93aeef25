#pragma once

// The Spanish table is long, so its entries live in a few files, one group of key
// families each, like the English table; ES::dict joins the groups in this order.

#include <span>

#include "text/tables/TextTable.h"

std::span<const TextEntry> SpanishFishTexts();
std::span<const TextEntry> SpanishInterfaceTexts();
std::span<const TextEntry> SpanishTackleTexts();
std::span<const TextEntry> SpanishGameTexts();
