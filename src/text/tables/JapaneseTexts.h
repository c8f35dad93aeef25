#pragma once

// The Japanese table is long, so its entries live in a few files, one group of key
// families each, like the English table; JP::dict joins the groups in this order.

#include <span>

#include "text/tables/TextTable.h"

std::span<const TextEntry> JapaneseFishTexts();
std::span<const TextEntry> JapaneseInterfaceTexts();
std::span<const TextEntry> JapaneseTackleTexts();
std::span<const TextEntry> JapaneseGameTexts();
