#pragma once

// The French table is long, so its entries live in a few files, one group of key
// families each, like the English table; FR::dict joins the groups in this order.

#include <span>

#include "text/tables/TextTable.h"

std::span<const TextEntry> FrenchFishTexts();
std::span<const TextEntry> FrenchInterfaceTexts();
std::span<const TextEntry> FrenchTackleTexts();
std::span<const TextEntry> FrenchGameTexts();
