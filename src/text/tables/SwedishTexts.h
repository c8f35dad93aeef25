#pragma once

// The Swedish table is long, so its entries live in a few files, one group of key
// families each, like the English table; SV::dict joins the groups in this order.

#include <span>

#include "text/tables/TextTable.h"

std::span<const TextEntry> SwedishFishTexts();
std::span<const TextEntry> SwedishInterfaceTexts();
std::span<const TextEntry> SwedishTackleTexts();
std::span<const TextEntry> SwedishGameTexts();
