#pragma once

// The Italian table is long, so its entries live in a few files, one group of key
// families each, like the English table; IT::dict joins the groups in this order.

#include <span>

#include "text/tables/TextTable.h"

std::span<const TextEntry> ItalianFishTexts();
std::span<const TextEntry> ItalianInterfaceTexts();
std::span<const TextEntry> ItalianTackleTexts();
std::span<const TextEntry> ItalianGameTexts();
