#pragma once

// Running sums kept beside a list or paid out of (the lengths of a keepnet or
// trunk beside its fish, money and pearls after a checked payment). Built by
// float additions and subtractions, such a sum carries the rounding of every
// step, so taking out all that went in can leave a hair below zero; the
// record check would refuse that value. Every subtraction from such a sum
// goes through here.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "model/Sadok.h"

namespace StaticUtils {

// `sum` less `amount`. A result below 0 by no more than the rounding of the
// operands (a few units in the last place of the larger one) is 0; a larger
// shortfall is a fault of the caller and is kept, for the check to see.
float LessAmount(float sum, float amount);

// Takes kept fish `itemId` out of `store`: the count and the length sum
// follow it, and a store left empty holds 0 and 0 exactly. Nothing when the
// store has no such fish.
std::optional<SadokItem> TakeKeptFish(Sadok& store, std::int32_t itemId);
// The same for the fish at `index` of the store's list (below its size).
SadokItem TakeKeptFishAt(Sadok& store, std::size_t index);

}  // namespace StaticUtils
