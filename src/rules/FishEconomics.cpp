#include "rules/FishEconomics.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "catalogs/FD.h"
#include "locations/LocationsData.h"
#include "rules/Rounding.h"
#include "shell/GameManager.h"

namespace StaticUtils {
namespace {

bool HasFish(const std::vector<LocFishRow>& rows, int fishId) {
  return std::any_of(rows.begin(), rows.end(), [fishId](const LocFishRow& row) { return row.FishId == fishId; });
}

// Local to the current base: on any side's loaded bite rules, whichever side
// the fish came from.
bool IsLocalFish(int fishId) {
  const Location* base = LocationsData::GetLocationById(GameManager::gUserData.UserCurrentBase, true);
  if (base == nullptr) throw std::logic_error("GetPrice: the current base names no location");
  return HasFish(base->LocLeftFishArray, fishId) || HasFish(base->LocCenterFishArray, fishId) ||
         HasFish(base->LocRightFishArray, fishId);
}

}  // namespace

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

float GetPrice(int iFishId, float fLen) {
  // Every step rounds to float, in this order; doing it in double and
  // rounding once would change the last bits of many prices.
  const Fish& fish = FD::FishArray.ById(iFishId);
  const float g = fish.GrossLength;
  const float b = fish.BasePrice;
  float price = fLen / g * b;
  if (fLen < g) price = price / 3.0f;
  if (IsLocalFish(iFishId)) price = price + price * 0.2f;
  price = price + price * WeekdayPriceBonus(GameManager::iGameDayOfWeek);
  return price * static_cast<float>(GameManager::gUserData.UserRates);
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
