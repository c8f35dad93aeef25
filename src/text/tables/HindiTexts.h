#pragma once

// The Hindi table is long, so its entries live in a few files, one group of key
// families each, like the English table; HI::dict joins the groups in this order.

#include <span>

#include "text/tables/TextTable.h"

std::span<const TextEntry> HindiFishTexts();
std::span<const TextEntry> HindiInterfaceTexts();
std::span<const TextEntry> HindiTackleTexts();
std::span<const TextEntry> HindiGameTexts();
