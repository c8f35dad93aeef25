/*
 * Computes experience, gear wear, prize steps and the daily bonus from counters passed in as
 * arguments. No function keeps state, so the caller supplies the last paid step or bonus day, and
 * a result of 0 from a step function means no prize is due.
 */
#include "fishing/CatchRules.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "rules/Prizes.h"

namespace catch_rules {

int PearlPieces(int kladCount, bite::Draws& draws) { return kladCount <= 1 ? 1 : draws.Int(1, kladCount - 1); }

int ExperienceWithRodBonus(int exp, bool feederRod) {
  // Below 3 the rounding up would weigh too much: 1 would turn into 2.
  if (feederRod || exp < 3) return exp;
  // Single precision: 300 x 0.33f lies just above 99, so it rounds up to 100.
  const float bonus = static_cast<float>(exp) * 0.33f;
  return exp + static_cast<int>(std::ceil(bonus));
}

float WearStep(int userLevel, bool accuracySoup) {
  float w = accuracySoup ? 0.5f : 1.0f;
  w -= 0.005f * static_cast<float>(userLevel);
  return std::max(w, 0.0f);
}

float WearDivisor(int itemId, bool premium) {
  const int k = itemId <= 8 ? itemId : itemId <= 16 ? itemId - 8 : itemId - 16;
  auto d = static_cast<float>((k * 0.1 + 1) * 1000);
  if (premium) d *= 5;
  return d;
}

// Ten big and twenty small catches on item 2 give 70 x 100 / 1200, about 5.8 percent. The result
// is not capped at 100.
float Wear(float countBig, float countSmall, int itemId, bool premium) {
  return (countBig * 5 + countSmall) * 100 / WearDivisor(itemId, premium);
}

// Returns one step per call, the first unpaid one in list order, even when the total has passed
// several.
int PearlPrizeStep(int lastPaidStep, int totalPearls) {
  for (int s : StatisticsManager::stepPrizePearls) {
    if (lastPaidStep < s && totalPearls >= s) return s;
  }
  return 0;
}

int ReleasePrizeStep(int lastPaidStep, int totalReleased) {
  for (int s : StatisticsManager::stepPrizeRelease) {
    if (lastPaidStep < s && totalReleased == s) return s;
  }
  return 0;
}

// The month must be 1 to 12, as it indexes the table. March 1 is day 60, or 61 in a leap year.
int DayOfYear(const engine::DateTime& date) {
  static constexpr int kBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  const int y = date.year;
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return kBefore[date.month - 1] + date.day + (leap && date.month > 2 ? 1 : 0);
}

// Yesterday is passed in because today - 1 fails on January 1. A bonusDay of 0 never continues a
// streak. After a gap a favoured streak of 1600 stays 1600.
DailyBonus NextDailyBonus(int bonusDay, int bonusAmount, int today, int yesterday, bool favoured) {
  DailyBonus out;
  if (today == bonusDay) return out;
  static constexpr int kFavouredStreak = 1543;
  if (favoured && bonusAmount < 1000) bonusAmount = kFavouredStreak;
  int n = 1;
  if (bonusDay != 0 && yesterday == bonusDay) {
    n = bonusAmount + 1;
  } else if (favoured) {
    n = std::max(bonusAmount, kFavouredStreak);
  }
  out.pays = true;
  out.streak = favoured ? n : std::min(n, kDailyStreakCap);
  out.day = today;
  out.atCap = !favoured && out.streak >= kDailyStreakCap;
  return out;
}

int OnlinePrizeStep(int lastPaidStep, int streak) {
  for (int s = 5; s <= 295; s += 5) {
    if (lastPaidStep < s && s == streak) return s;
  }
  return 0;
}

bool IsFavouredPlayer(std::string_view cloudPlayerId, std::string_view favouredId) {
  // The sizes must match before std::equal runs, as it reads as many characters from the second id
  // as the first one has.
  if (favouredId.empty() || cloudPlayerId.size() != favouredId.size()) return false;
  return std::equal(cloudPlayerId.begin(), cloudPlayerId.end(), favouredId.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

}  // namespace catch_rules
