// Whole headless frames of the game's screens at rest, as a player's run has
// them (no shown-picture record). Goals: every screen within 0.5 % of a 33 ms
// frame (166 us), the market holding 600 kept fish included; the ordinary
// screens within 0.1 % (33 us). The benchmark's name carries its goal.

#include <benchmark/benchmark.h>

#include <string>

#include "BenchGame.h"
#include "base/ShopController.h"
#include "engine/Engine.h"

namespace {

void RunFrames(benchmark::State& state, engine::Engine& engine) {
  for (auto _ : state) engine.RunFrame();
  state.counters["updated"] = static_cast<double>(engine.UpdateListSize());
}

void BM_HeadlessFrame(benchmark::State& state, const char* scene) {
  RunFrames(state, qmbench::GameIn(scene));
}
BENCHMARK_CAPTURE(BM_HeadlessFrame, Menu_goal_33us, "1_Menu")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HeadlessFrame, Base_goal_33us, "2_FishingBase")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HeadlessFrame, Map_goal_33us, "3_Map")->Unit(benchmark::kMicrosecond);

void BM_HeadlessFrameShopBaitList_goal_33us(benchmark::State& state) {
  engine::Engine& engine = qmbench::GameIn("3_Shop");
  ShopController* shop = ShopController::Instance.Get();
  if (shop == nullptr) {
    state.SkipWithError("the shop did not open");
    return;
  }
  shop->ShowShopPart(ShopController::SHOP_PART_BAIT, false);
  engine.RunFrames(3);
  RunFrames(state, engine);
}
BENCHMARK(BM_HeadlessFrameShopBaitList_goal_33us)->Unit(benchmark::kMicrosecond);

void BM_HeadlessFrameMarketSixHundredFish_goal_166us(benchmark::State& state) {
  qmbench::KeepSixHundredFish();
  engine::Engine& engine = qmbench::GameIn("3_Market");
  RunFrames(state, engine);
  qmbench::KeepNoFish();
}
BENCHMARK(BM_HeadlessFrameMarketSixHundredFish_goal_166us)->Unit(benchmark::kMicrosecond);

// The window's goal: 4 ms of the game's own draw a frame.
void BM_WindowFrameMarketSixHundredFish_goal_4ms(benchmark::State& state) {
  qmbench::KeepSixHundredFish();
  qmbench::DrawWindowFrames(state, qmbench::GameIn("3_Market"));
  qmbench::KeepNoFish();
}
BENCHMARK(BM_WindowFrameMarketSixHundredFish_goal_4ms)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
