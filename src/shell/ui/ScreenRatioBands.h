#pragma once

#include <array>

// The layout bands of a screen ratio (height / width), tallest first: band 0
// above 2.1, 1 above 1.9, 2 above 1.7, 3 above 1.5, 4 for the rest. The ratio
// is a float, and the first three limits are compared in double precision:
// 1.7f is a little above 1.7, so a ratio of exactly 1.7f lies in band 2, while
// 1.5 is exact in both and compared as a float.
namespace ScreenRatioBands {

inline constexpr int kBandCount = 5;

int Band(float screenRatio);

// The value of the ratio's band from a row of five, tallest band first.
template <class T>
const T& Pick(float screenRatio, const std::array<T, kBandCount>& byBand) {
  return byBand[static_cast<std::size_t>(Band(screenRatio))];
}

}  // namespace ScreenRatioBands
