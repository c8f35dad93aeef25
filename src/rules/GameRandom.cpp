/*
 * Holds one generator in a function-local static, seeded from entropy on first use unless
 * UseRandomSeed filled it earlier.
 */
#include "rules/GameRandom.h"

#include <optional>

namespace StaticUtils {
namespace {

std::optional<engine::Random>& Slot() {
  static std::optional<engine::Random> rng;
  return rng;
}

}  // namespace

engine::Random& Rng() {
  auto& rng = Slot();
  if (!rng) rng.emplace(engine::Random::EntropySeed());
  return *rng;
}

// Also replaces a generator already in use, restarting its sequence.
void UseRandomSeed(std::uint64_t seed) { Slot().emplace(seed); }

int GetRandom(int min, int max) { return Rng().IntInclusive(min, max); }

}  // namespace StaticUtils
