#pragma once

// The Korean table is long, so its entries live in a few files, one group of key
// families each, like the English table; KR::dict joins the groups in this order.

#include <span>

#include "text/tables/TextTable.h"

std::span<const TextEntry> KoreanFishTexts();
std::span<const TextEntry> KoreanInterfaceTexts();
std::span<const TextEntry> KoreanTackleTexts();
std::span<const TextEntry> KoreanGameTexts();
