#pragma once

// Small counts several screens share: the coins of the two catch-count
// prizes (before the reward multiplier) and the player's stock of one bait
// or groundbait.

namespace StaticUtils {

// 2 coins per species: 10 for 5 species, 330 for all 165.
int CountCoinsForFishType(int typeCount);
// One coin per ten fish, rounded toward zero: 1 for 10, 5 for 55.
int CountCoinsForFishCount(int typeCount);

// Pieces of the bait with this id in the inventory (the last entry wins when
// several share it); 0 when the player has none.
int GetNazhivkaCount(int iBaitId);
// Portions of the groundbait with this id, as GetNazhivkaCount.
int GetPrikormCount(int iPrikormId);

}  // namespace StaticUtils
