#pragma once

// The English table is long, so its entries live in a few files, one group of key
// families each; EN::dict joins the groups in this order.

#include <span>

#include "text/tables/TextTable.h"

std::span<const TextEntry> EnglishFishTexts();
std::span<const TextEntry> EnglishInterfaceTexts();
std::span<const TextEntry> EnglishTackleTexts();
std::span<const TextEntry> EnglishGameTexts();
