#pragma once

// The player's lifetime catch statistics and the milestone prizes paid from
// them. Run after every landed fish: UpdateFishStatistics first, then the
// other catch rules, then CheckPrizes, so a task completed by this very catch
// already counts.

#include <array>

namespace StatisticsManager {

// Prize steps. A step pays once, when the counted figure equals it exactly;
// the save record keeps the last step paid. The species prize has no list:
// its steps are the multiples of 5 up to the catalog size.
inline constexpr std::array<int, 13> stepPrizeCount{10, 50, 100, 500, 1000, 3000, 5000,
                                                    10000, 20000, 30000, 40000, 50000, 100000};
inline constexpr std::array<int, 16> stepPrizeQuest{3, 7, 15, 25, 50, 100, 150, 300,
                                                    500, 700, 1000, 2000, 3000, 5000, 7000, 10000};
inline constexpr std::array<int, 15> stepPrizePearls{5, 10, 25, 50, 100, 150, 300, 500,
                                                     700, 1000, 2000, 3000, 5000, 7000, 10000};
inline constexpr std::array<int, 13> stepPrizeRelease{10, 50, 100, 500, 1000, 3000, 5000,
                                                      10000, 20000, 30000, 40000, 50000, 100000};

// Counts the catch; true when it is longer than the species' earlier record
// (a first catch of a species is no record). In memory; does not save.
bool UpdateFishStatistics(int FishIdx, float FishLenght);

// Pays at most one species prize, one one-species prize and one task prize,
// in that order: adds the coins, shows the prize on the player panel, saves
// after each. Needs the panel of the scene (std::logic_error without one).
void CheckPrizes();

}  // namespace StatisticsManager
