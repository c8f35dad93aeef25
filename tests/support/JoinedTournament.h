#pragma once

// A tournament the player is in, put straight into the live record as the
// join leaves it (a fee of 10 paid at base 1, no catch yet on any side), for
// tests of what a running tournament does; and the species the three kinds
// on offer are for.

#include <array>
#include <cstdint>
#include <string>

#include "base/FishingBaseController.h"
#include "model/CurrentTour.h"
#include "shell/GameManager.h"

namespace qmtest {

// The names on the standings: the player's, then the four rivals'.
struct TournamentNames {
  std::string player;
  std::array<std::string, 4> rivals;
};

inline const TournamentNames kTournamentNames{"Ann", {"Bob", "Cid", "Dan", "Eve"}};

// Joins a tournament of `type` (1 biggest fish, 2 total weight, 3 fish
// count) for `fish`, `endTime` game seconds from its end; returns the live one.
inline CurrentTour& JoinTournament(int type, int fish, std::int64_t endTime,
                                   const TournamentNames& names = kTournamentNames) {
  CurrentTour tour;
  tour.EndTime = endTime;
  tour.Fee = 10;
  tour.FishId = fish;
  tour.BaseId = 1;
  tour.TourType = type;
  tour.Player.Name = names.player;
  tour.Bot1.Name = names.rivals[0];
  tour.Bot2.Name = names.rivals[1];
  tour.Bot3.Name = names.rivals[2];
  tour.Bot4.Name = names.rivals[3];
  GameManager::gUserData.currentTour = tour;
  return *GameManager::gUserData.currentTour;
}

// The species of the three kinds on offer for the holder's lifetime; then
// none again, and no bots' schedule left over.
class TournamentsOnOffer {
 public:
  TournamentsOnOffer(int biggest, int weight, int count) {
    FishingBaseController::FishIdTourBiggest = biggest;
    FishingBaseController::FishIdTourWeight = weight;
    FishingBaseController::FishIdTourCount = count;
  }
  ~TournamentsOnOffer() {
    FishingBaseController::FishIdTourBiggest = 0;
    FishingBaseController::FishIdTourWeight = 0;
    FishingBaseController::FishIdTourCount = 0;
    FishingBaseController::InitTourBotsSchedule(nullptr, false);
  }
  TournamentsOnOffer(const TournamentsOnOffer&) = delete;
  TournamentsOnOffer& operator=(const TournamentsOnOffer&) = delete;
};

}  // namespace qmtest
