#pragma once

// The seeded random generator (xoshiro256**, seeded through splitmix64). The
// same seed gives the same draws on every platform and compiler, unlike the
// standard distributions, whose algorithms the library chooses.
//
// Range rules:
//   IntInclusive(a, b)    a <= n <= b, both ends included.
//   FloatInclusive(a, b)  a <= x <= b, both ends included (and reachable).
//   Index(count)          0 <= i < count, the end excluded: a position in a list.
//   Chance()              0 <= x < 1, the end excluded: compare with a probability.
// Inverted ranges (b < a) draw from [b, a]: the ends are swapped. An equal pair
// gives that value. Index(count) with count <= 0 has no answer and throws
// std::out_of_range. Every draw consumes generator state, even a degenerate one,
// so adding a one-value draw never shifts later draws differently per range.

#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed);

  // A seed from the operating system's entropy source, for a fresh game run.
  static std::uint64_t EntropySeed();

  int IntInclusive(int min, int max);
  float FloatInclusive(float min, float max);
  int Index(int count);
  float Chance();

  std::uint64_t NextU64();

 private:
  // Uniform in [0, bound), bound >= 1, without modulo bias.
  std::uint64_t Below(std::uint64_t bound);

  std::uint64_t state_[4];
};

}  // namespace engine
