#pragma once
// The game's one random generator: every draw of the rules and of the screens
// goes through it, so a seeded run is reproducible. It starts from the entropy
// source; a test or a headless run installs a seeded one with UseRandomSeed.
// Range rules are the engine's (engine/Random.h): inclusive draws swap an
// inverted pair, an equal pair gives that value.

#include <cstdint>

#include "engine/Random.h"

namespace StaticUtils {

engine::Random& Rng();
void UseRandomSeed(std::uint64_t seed);

// Uniform from min to max, both included; max below min draws from max to min.
int GetRandom(int min, int max);

}  // namespace StaticUtils
