// The market's list and the shop's bait list are rebuilt on a tap, so each
// must stay well inside one frame of 33 ms. Both run in the headless game,
// on their live screens.

#include <benchmark/benchmark.h>

#include <string>

#include "GameSetup.h"
#include "base/MarketController.h"
#include "base/ShopController.h"
#include "engine/Engine.h"
#include "persistence/ConfigManager.h"
#include "shell/GameManager.h"
#include "BenchGame.h"

namespace {

void BM_InitMarket(benchmark::State& state) {
  qmbench::KeepSixHundredFish();
  engine::Engine& engine = qmbench::GameIn("3_Market");
  MarketController* market = MarketController::Instance.Get();
  if (market == nullptr) {
    state.SkipWithError("the market did not open");
    return;
  }
  for (auto _ : state) {
    market->InitMarket();
    engine.RunFrame();  // the old rows go and the new ones are stacked, as after a tap
  }
  state.counters["rows"] = static_cast<double>(market->marketWrap->ChildCount());
}
BENCHMARK(BM_InitMarket)->Unit(benchmark::kMillisecond);

void BM_ShowShopPartBait(benchmark::State& state) {
  engine::Engine& engine = qmbench::GameIn("3_Shop");
  ShopController* shop = ShopController::Instance.Get();
  if (shop == nullptr) {
    state.SkipWithError("the shop did not open");
    return;
  }
  for (auto _ : state) {
    shop->ShowShopPart(ShopController::SHOP_PART_BAIT, false);
    engine.RunFrame();
  }
  state.counters["rows"] = static_cast<double>(shop->buyWrap->ChildCount());
}
BENCHMARK(BM_ShowShopPartBait)->Unit(benchmark::kMillisecond);

}  // namespace
