#pragma once
// The arithmetic of a catch's rewards and of what follows it, as plain
// functions of what they read, so tables test them and the fishing
// controller only gathers inputs and shows results. Single precision where
// the figures must match to the last bit.

#include <cstdint>
#include <string_view>

#include "engine/Clock.h"
#include "fishing/BiteModel.h"

namespace catch_rules {

// Experience of a catch: a float or spinning catch worth 3 or more gets a
// third more, rounded up (10 gives 14, 300 gives 400).
int ExperienceWithRodBonus(int exp, bool feederRod);

// Wear added to each item in use by one catch: 1, halved by the accuracy
// soup, less 0.005 a level, never below 0.
float WearStep(int userLevel, bool accuracySoup);

// The wear divisor of an item: (k x 0.1 + 1) x 1000 with k the id within its
// eight-item row (1100 for ids 1, 9 and 17, 1800 for 8), five times that for
// premium gear.
float WearDivisor(int itemId, bool premium);

// Wear in percent: a big fish counts five times a small one.
float Wear(float countBig, float countSmall, int itemId, bool premium);

// Pieces of a pearl find: drawn from 1 to KladCount - 1; a count of 0 or 1
// gives one piece without a draw (the range would be inverted or empty).
int PearlPieces(int kladCount, bite::Draws& draws);

// The first pearl prize step above the last one paid that the pearls owned
// have reached; 0 when none.
int PearlPrizeStep(int lastPaidStep, int totalPearls);

// The first release prize step above the last one paid that equals the
// releases counted; 0 when none.
int ReleasePrizeStep(int lastPaidStep, int totalReleased);

// The day of the year, 1 to 366.
int DayOfYear(const engine::DateTime& date);

struct DailyBonus {
  bool pays = false;   // false: the bonus was paid today, nothing changes
  int streak = 0;      // the new BonusAmount
  int day = 0;         // the new BonusDay
  bool atCap = false;  // the capped text
};

inline constexpr int kDailyStreakCap = 50;

// The day's bonus from the last bonus day and streak: paid once a day of the
// year; the day after the last one continues the streak, any other day starts
// again at 1. A favoured player starts from 1543 and has no cap.
DailyBonus NextDailyBonus(int bonusDay, int bonusAmount, int today, int yesterday, bool favoured);

// The online prize step the new streak reaches (5, 10, ... 295), or 0.
int OnlinePrizeStep(int lastPaidStep, int streak);

// Whether a cloud player id is the favoured one of this build: never while the
// build's setting is empty; else equal ignoring case.
bool IsFavouredPlayer(std::string_view cloudPlayerId, std::string_view favouredId);

}  // namespace catch_rules
