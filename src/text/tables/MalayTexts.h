#pragma once

// The Malay table is long, so its entries live in a few files, one group of key
// families each, like the English table; IT::dict joins the groups in this order.

#include <span>

#include "text/tables/TextTable.h"

std::span<const TextEntry> MalayFishTexts();
std::span<const TextEntry> MalayInterfaceTexts();
std::span<const TextEntry> MalayTackleTexts();
std::span<const TextEntry> MalayGameTexts();
