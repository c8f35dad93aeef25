#include "engine/Random.h"

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// Floats are drawn on a grid of 2^24 + 1 points so both ends are hit exactly.
constexpr std::uint64_t kFloatSteps = std::uint64_t{1} << 24;

}  // namespace

Random::Random(std::uint64_t seed) {
  for (auto& word : state_) word = SplitMix(seed);
}

std::uint64_t Random::EntropySeed() {
  std::random_device device;
  return (std::uint64_t{device()} << 32) ^ device();
}

std::uint64_t Random::NextU64() {
  const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 45);
  return result;
}

std::uint64_t Random::Below(std::uint64_t bound) {
  // Rejection from the top of the 64-bit range keeps every value equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
  std::uint64_t x;
  do {
    x = NextU64();
  } while (x >= limit);
  return x % bound;
}

int Random::IntInclusive(int min, int max) {
  if (max < min) std::swap(min, max);
  // Span computed in 64 bits: INT_MIN..INT_MAX has 2^32 values.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(Below(span)));
}

float Random::FloatInclusive(float min, float max) {
  if (max < min) std::swap(min, max);
  const std::uint64_t step = Below(kFloatSteps + 1);
  if (step == kFloatSteps) return max;
  const double x = static_cast<double>(min) +
                   (static_cast<double>(max) - min) * (static_cast<double>(step) / kFloatSteps);
  // Rounding to float may land a hair outside; the ends are the law.
  return std::clamp(static_cast<float>(x), min, max);
}

int Random::Index(int count) {
  if (count <= 0) {
    throw std::out_of_range("Random::Index: no position in a list of " + std::to_string(count));
  }
  return static_cast<int>(Below(static_cast<std::uint64_t>(count)));
}

float Random::Chance() {
  return static_cast<float>(Below(kFloatSteps)) / static_cast<float>(kFloatSteps);
}

}  // namespace engine
