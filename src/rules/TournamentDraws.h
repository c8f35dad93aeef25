#pragma once

// The tournament state shared by every scene: the three species on offer at
// the current base and the bots' bite schedules with their cursors. None of
// it is saved; the schedules are drawn again whenever none exist. The base
// screen carries it (FishingBaseController inherits it, so its names read
// FishingBaseController::FishIdTourBiggest and so on); the tournament rules
// and the fishing place use it from here.

#include <optional>
#include <vector>

#include "model/CurrentTour.h"

class TournamentDraws {
 public:
  static constexpr int TOUR_DURATION_GAME_SECONDS = 14400;

  // Species on offer for the biggest-fish, total-weight and fish-count kinds; 0 until drawn.
  static inline int FishIdTourBiggest = 0;
  static inline int FishIdTourWeight = 0;
  static inline int FishIdTourCount = 0;

  // Bite times in game seconds since the tournament's start, ascending; absent when not drawn.
  static inline std::optional<std::vector<int>> Bot1BiteTimes;
  static inline std::optional<std::vector<int>> Bot2BiteTimes;
  static inline std::optional<std::vector<int>> Bot3BiteTimes;
  static inline std::optional<std::vector<int>> Bot4BiteTimes;
  // The next bite time of each schedule not yet played.
  static inline int Bot1BiteIndex = 0;
  static inline int Bot2BiteIndex = 0;
  static inline int Bot3BiteIndex = 0;
  static inline int Bot4BiteIndex = 0;

  // Draws the three species on offer from the current base's species, each on
  // its own, so two kinds may offer the same fish. Nothing changes while a
  // tournament runs; a base without species leaves all three at 0.
  static void SetFishForTournaments();

  // `resume` does not change the draw; the clock passes true when it redraws lost schedules.
  static void InitTourBotsSchedule(const CurrentTour* tour, bool resume);
  // minBites..maxBites times (both included), each from startSec included to
  // endSec excluded, ascending. When endSec is not above startSec every time
  // is startSec; an inverted count range draws from its ends swapped.
  static std::vector<int> GenerateBiteSchedule(int minBites, int maxBites, int startSec, int endSec);
};
