#pragma once

// The Azerbaijani table is long, so its entries live in a few files, one group of key
// families each, like the English table; AZ::dict joins the groups in this order.

#include <span>

#include "text/tables/TextTable.h"

std::span<const TextEntry> AzerbaijaniFishTexts();
std::span<const TextEntry> AzerbaijaniInterfaceTexts();
std::span<const TextEntry> AzerbaijaniTackleTexts();
std::span<const TextEntry> AzerbaijaniGameTexts();
