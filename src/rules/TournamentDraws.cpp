/*
 * Draws the species on offer and the four bots' bite times into static state shared across scenes.
 * SetFishForTournaments prepares the offers before a contest starts; InitTourBotsSchedule then
 * fills the schedules from the running contest and sets their cursors back to the start. Both take
 * their randomness from the shared generator, so the order of calls affects later draws.
 */
#include "rules/TournamentDraws.h"

#include <algorithm>

#include "catalogs/FD.h"
#include "locations/LocationsData.h"
#include "rules/GameRandom.h"
#include "rules/Tournament.h"
#include "shell/GameManager.h"

void TournamentDraws::SetFishForTournaments() {
  // Keeps the offers as they were for as long as the contest lasts.
  if (StaticUtils::IsTournamentRunning()) return;
  const std::vector<int> species = StaticUtils::GetLocationFish(GameManager::gUserData.UserCurrentBase);
  if (species.empty()) {
    FishIdTourBiggest = FishIdTourWeight = FishIdTourCount = 0;
    return;
  }
  const auto draw = [&species] {
    return species[static_cast<size_t>(StaticUtils::GetRandom(0, static_cast<int>(species.size()) - 1))];
  };
  FishIdTourBiggest = draw();
  FishIdTourWeight = draw();
  FishIdTourCount = draw();
}

void TournamentDraws::InitTourBotsSchedule(const CurrentTour* tour, bool /*resume*/) {
  // Cursors are reset before the contest is checked, so an old position never outlives its
  // schedule.
  Bot1BiteIndex = 0;
  Bot2BiteIndex = 0;
  Bot3BiteIndex = 0;
  Bot4BiteIndex = 0;
  const int fishCount = static_cast<int>(FD::FishArray.size());
  // Without a valid species the schedules become absent, which differs from a schedule that holds
  // no bites.
  if (tour == nullptr || tour->FishId <= 0 || tour->FishId > fishCount) {
    Bot1BiteTimes.reset();
    Bot2BiteTimes.reset();
    Bot3BiteTimes.reset();
    Bot4BiteTimes.reset();
    return;
  }
  const Fish& fish = FD::FishArray.ById(tour->FishId);
  int minBites = 5;
  int maxBites = 10;
  // Short species bite more often and long ones less; exactly 50 or 200 keeps 5 to 10 bites.
  if (fish.MaxLength < 50) {
    minBites = 10;
    maxBites = 15;
  } else if (fish.MaxLength > 200) {
    minBites = 2;
    maxBites = 4;
  }
  // Resuming spreads a full count of bites over the time left.
  const int start = std::max(0, TOUR_DURATION_GAME_SECONDS - static_cast<std::int32_t>(tour->EndTime));
  Bot1BiteTimes = GenerateBiteSchedule(minBites, maxBites, start, TOUR_DURATION_GAME_SECONDS);
  Bot2BiteTimes = GenerateBiteSchedule(minBites, maxBites, start, TOUR_DURATION_GAME_SECONDS);
  Bot3BiteTimes = GenerateBiteSchedule(minBites, maxBites, start, TOUR_DURATION_GAME_SECONDS);
  Bot4BiteTimes = GenerateBiteSchedule(minBites, maxBites, start, TOUR_DURATION_GAME_SECONDS);
}

std::vector<int> TournamentDraws::GenerateBiteSchedule(int minBites, int maxBites, int startSec, int endSec) {
  engine::Random& rng = StaticUtils::Rng();
  // A negative count becomes 0, since reserve would take it as a huge size.
  const int count = std::max(0, rng.IntInclusive(minBites, maxBites));
  std::vector<int> times;
  times.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    // An empty or inverted window (a tournament already past its end) puts every bite at its start.
    times.push_back(endSec > startSec ? startSec + rng.Index(endSec - startSec) : startSec);
  }
  // The draws come in random order, but the cursors step through the times from earliest to
  // latest.
  std::sort(times.begin(), times.end());
  return times;
}
