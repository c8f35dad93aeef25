#pragma once

// What a caught fish is worth: its sale price, its weight and the experience
// it gives. All of it is single-precision arithmetic in a fixed order, so the
// figures match to the last bit on every device; nothing here changes state.

#include <array>
#include <span>

namespace StaticUtils {

// One point of a weight table: from `length` cm on, a fish weighs `ratio`
// grams per centimetre of its length (interpolated between points).
struct WeightPoint {
  int length;
  float ratio;
};

// The three length-to-weight tables, in ascending length. A species' WeightRate
// picks one: 1, 2, and 3 for every other rate (the frog's 0 among them).
inline constexpr std::array<WeightPoint, 14> weightRatio1{{
    {0, 0.0f}, {20, 4.0f}, {30, 8.5f}, {40, 12.5f}, {50, 16.5f}, {60, 19.0f}, {70, 23.5f},
    {80, 35.6f}, {90, 55.6f}, {100, 83.8f}, {110, 105.5f}, {120, 131.0f}, {180, 160.9f}, {250, 180.0f},
}};
inline constexpr std::array<WeightPoint, 14> weightRatio2{{
    {0, 0.0f}, {10, 4.3f}, {15, 6.8f}, {20, 10.75f}, {30, 14.1f}, {40, 22.8f}, {50, 33.8f},
    {60, 47.0f}, {70, 65.0f}, {90, 102.0f}, {120, 125.0f}, {150, 187.0f}, {180, 250.0f}, {250, 280.0f},
}};
inline constexpr std::array<WeightPoint, 13> weightRatio3{{
    {0, 0.0f}, {10, 4.3f}, {15, 6.8f}, {20, 10.75f}, {30, 17.8f}, {40, 24.8f}, {50, 48.8f},
    {60, 70.0f}, {70, 81.0f}, {90, 95.0f}, {120, 115.0f}, {150, 167.0f}, {250, 250.0f},
}};

// The table a weight rate selects.
std::span<const WeightPoint> WeightTableFor(int weightRate);

// Sale price in coins, not rounded: proportional to the trophy length, a third
// of that below it, +20 % for a species of the current base, the weekday bonus,
// times the reward multiplier.
float GetPrice(int iFishId, float fLen);

// Weight in grams, not rounded. Above 250 cm the ratio keeps growing in
// proportion to the length. A length of 0 or less weighs 0.
float GetFishWeight(float fLength, int weightRate);

// Experience for a catch, rounded half to even after the multiplier.
int GetExp(int iFishId, float fFishLen);

// The weekday share of the price bonus, by the game clock's day (1 Monday to
// 7 Sunday); 0 for any other day value.
float WeekdayPriceBonus(int dayOfWeek);

}  // namespace StaticUtils
