#pragma once

// The Thai table is long, so its entries live in a few files, one group of key
// families each, like the English table; TH::dict joins the groups in this order.

#include <span>

#include "text/tables/TextTable.h"

std::span<const TextEntry> ThaiFishTexts();
std::span<const TextEntry> ThaiInterfaceTexts();
std::span<const TextEntry> ThaiTackleTexts();
std::span<const TextEntry> ThaiGameTexts();
