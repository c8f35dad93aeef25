#pragma once

// The German table is long, so its entries live in a few files, one group of key
// families each, like the English table; DE::dict joins the groups in this order.

#include <span>

#include "text/tables/TextTable.h"

std::span<const TextEntry> GermanFishTexts();
std::span<const TextEntry> GermanInterfaceTexts();
std::span<const TextEntry> GermanTackleTexts();
std::span<const TextEntry> GermanGameTexts();
