#include "rules/RunningSums.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace StaticUtils {
namespace {

// Units in the last place a sum may drift by: each of its additions may round
// by half a unit, and a keepnet or a purse sees many.
constexpr float kDriftUnits = 64;

}  // namespace

float LessAmount(float sum, float amount) {
  const float left = sum - amount;
  if (!(left < 0)) return left;
  const float scale = std::max(std::abs(sum), std::abs(amount));
  return -left <= kDriftUnits * std::numeric_limits<float>::epsilon() * scale ? 0.0f : left;
}

std::optional<SadokItem> TakeKeptFish(Sadok& store, std::int32_t itemId) {
  const auto found =
      std::find_if(store.aItems.begin(), store.aItems.end(), [&](const SadokItem& item) { return item.Id == itemId; });
  if (found == store.aItems.end()) return std::nullopt;
  return TakeKeptFishAt(store, static_cast<std::size_t>(found - store.aItems.begin()));
}

SadokItem TakeKeptFishAt(Sadok& store, std::size_t index) {
  const SadokItem taken = store.aItems.at(index);
  store.aItems.erase(store.aItems.begin() + static_cast<std::ptrdiff_t>(index));
  if (store.aItems.empty()) {
    store.FishCount = 0;
    store.FishLenghtSum = 0;
  } else {
    store.FishCount = std::max(0, store.FishCount - 1);
    store.FishLenghtSum = LessAmount(store.FishLenghtSum, taken.FishLenght);
  }
  return taken;
}

}  // namespace StaticUtils
