#include "rules/FishEconomics.h"

#include <algorithm>

#include "catalogs/FD.h"
#include "rules/Rounding.h"
#include "shell/GameManager.h"

namespace StaticUtils {

float WeekdayPriceBonus(int dayOfWeek) {
  switch (dayOfWeek) {
    case 1: return 0.09f;
    case 2: return 0.07f;
    case 3: return 0.06f;
    case 4: return 0.08f;
    case 5: return 0.12f;
    case 6: return 0.14f;
    case 7: return 0.12f;
    default: return 0.0f;
  }
}

std::span<const WeightPoint> WeightTableFor(int weightRate) {
  if (weightRate == 1) return weightRatio1;
  if (weightRate == 2) return weightRatio2;
  return weightRatio3;
}

float GetFishWeight(float fLength, int weightRate) {
  // Below the first point the lower and upper points would both be (0, 0).
  if (!(fLength > 0.0f)) return 0.0f;
  const std::span<const WeightPoint> table = WeightTableFor(weightRate);
  WeightPoint lower{0, 0.0f};
  for (const WeightPoint& point : table) {
    if (static_cast<float>(point.length) < fLength) lower = point;
  }
  WeightPoint upper{0, 0.0f};
  for (const WeightPoint& point : table) {
    if (static_cast<float>(point.length) >= fLength) {
      upper = point;
      break;
    }
  }
  // Above the last point the upper point stays (0, 0), which makes the ratio
  // grow in proportion to the length.
  const float span = static_cast<float>(upper.length - lower.length);
  const float ratio = lower.ratio + (fLength - static_cast<float>(lower.length)) * (upper.ratio - lower.ratio) / span;
  return fLength * ratio;
}

int GetExp(int iFishId, float fFishLen) {
  const Fish& fish = FD::FishArray.ById(iFishId);
  const float e = static_cast<float>(fish.ExpRate);
  float x;
  if (fFishLen >= fish.GrossLength) {
    x = (fFishLen - fish.GrossLength) / (fish.MaxLength - fish.GrossLength) * e + e;
  } else {
    x = (fFishLen - fish.MinLength) / (fish.GrossLength - fish.MinLength) * e * 0.75f;
    x = std::max(x, 1.0f);
  }
  x = x * static_cast<float>(GameManager::gUserData.UserRates);
  return RoundHalfToEven(x);
}

}  // namespace StaticUtils
