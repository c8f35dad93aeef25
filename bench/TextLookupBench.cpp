#include <benchmark/benchmark.h>

#include <string>

#include "shell/GameManager.h"
#include "text/FillPlaceholders.h"

namespace {

// Screens relabel themselves on open and on their timers: the lookup should
// stay a code comparison and one hashed read, with no allocation.
void BM_GetTranslate(benchmark::State& state) {
  GameManager::gUserData.UserLanguage = "EN";
  const std::string key = "LANG_NAME";
  for (auto _ : state) benchmark::DoNotOptimize(&GameManager::GetTranslate(key));
}
BENCHMARK(BM_GetTranslate);

void BM_FillPlaceholders(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        FillPlaceholders("{Name} caught {1} fish weighing {2} in {3}",
                         {{"{Name}", "Angler"}, {"{1}", "12"}, {"{2}", "3.4 kg"}, {"{3}", "the lake"}}));
  }
}
BENCHMARK(BM_FillPlaceholders);

}  // namespace
