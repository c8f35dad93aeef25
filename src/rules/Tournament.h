#pragma once
// Tournament set-up and standings: joining starts a contest at the current
// base between the player and four bots for one species, of kind 1 (biggest
// fish), 2 (total weight) or 3 (number of fish).

#include <array>
#include <string>

namespace StaticUtils {

// Starts a tournament of that kind at the current base, charges the fee and
// saves. The caller has checked the player can pay and has stay time left.
void GenerateTournament(int iTourType);

// Two names from different positions of a comma-separated list (blanks
// trimmed, empty pieces dropped). Fewer than two names is a program fault.
std::array<std::string, 2> GetTwoRandomNames(const std::string& namesCsv);

bool IsTournamentRunning();

// Real minutes and seconds left of the running tournament.
std::string GetTournamentTimeLeftString();

// Writes the five standings rows of the running tournament into the panel.
void PrintTourMembers();

}  // namespace StaticUtils

class TourBotTuning {
 public:
  // Upper bound of the bots' random factor on the player's best weight.
  static float GetBiggestAfterMaxK(float fishMaxLength);
};
