#pragma once

// The Danish table is long, so its entries live in a few files, one group of key
// families each, like the English table; DA::dict joins the groups in this order.

#include <span>

#include "text/tables/TextTable.h"

std::span<const TextEntry> DanishFishTexts();
std::span<const TextEntry> DanishInterfaceTexts();
std::span<const TextEntry> DanishTackleTexts();
std::span<const TextEntry> DanishGameTexts();
