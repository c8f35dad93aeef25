// The fishing place: one whole headless frame with the line out waiting for a
// bite, one while a big fish pulls away under tension below full (the sway,
// the gauge and the water-map clamp all run every frame, the line and the
// float follow), and the bite computation of one cast. Goal for either frame:
// at most 0.1 % of a 33 ms frame, 33 us, as for every ordinary screen. And the
// window's drawing of the wait and of the fight, with the generated art,
// through SDL's software renderer on its offscreen driver at 540 x 960: at
// most 4 ms.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "BenchGame.h"
#include "engine/desktop/DesktopBackend.h"
#include "fishing/FishingManager.h"
#include "locations/LocationsData.h"
#include "panel/PlayerPanelController.h"
#include "persistence/ConfigManager.h"
#include "shell/GameManager.h"

namespace {

using State = FishingManager::FishingState;

// The fishing place with a new player's feeder line out on row 2. The record
// is replaced away from the play scenes, whose gear controller points into it.
FishingManager* CastAtTheHomeLake() {
  engine::Engine& engine = qmbench::GameIn("2_FishingBase");
  GameManager::gUserData = ConfigManager::CreateDefaultConfig();
  GameManager::gUserData.UserLanguage = "EN";
  GameManager::gUserData.UserStatistics->iTotalFishCount = 10;
  LocationsData::LoadCurrentLocation();
  FishingManager::fishingState = State::NoRod;
  qmbench::GameIn("3_FishingPlace");
  FishingManager* fishing = FishingManager::Instance.Get();
  PlayerPanelController* panel = PlayerPanelController::Instance.Get();
  if (fishing == nullptr || panel == nullptr) return nullptr;
  panel->TogglePanel(PlayerPanelController::PlayerPanel::Rods);
  panel->GetRod(FishingManager::FishingType::Feeder);
  const engine::Vec2 water = engine.CanvasToScreen({540, 670});
  fishing->FishingCast(water.x, water.y);
  for (int i = 0; i < 30 && FishingManager::fishingState != State::WaitingForBite; ++i) engine.RunFrame();
  return FishingManager::fishingState == State::WaitingForBite ? fishing : nullptr;
}

void BM_FishingFrameWaitingForABite_goal_33us(benchmark::State& state) {
  FishingManager* fishing = CastAtTheHomeLake();
  engine::Engine& engine = qmbench::Headless().Engine();
  if (fishing == nullptr) {
    state.SkipWithError("the line did not reach the water");
    return;
  }
  for (auto _ : state) {
    FishingManager::ppNextBiteTime = 0;  // no bite comes: the wait goes on
    engine.RunFrame();
  }
  state.counters["state"] = static_cast<double>(FishingManager::fishingState);
  FishingManager::fishingState = State::PullEmpty;
}
BENCHMARK(BM_FishingFrameWaitingForABite_goal_33us)->Unit(benchmark::kMicrosecond);

void BM_FishingFrameReelingABigFish(benchmark::State& state) {
  FishingManager* fishing = CastAtTheHomeLake();
  engine::Engine& engine = qmbench::Headless().Engine();
  if (fishing == nullptr) {
    state.SkipWithError("the line did not reach the water");
    return;
  }
  FishingManager::fishingState = State::Bite;
  FishingManager::ppFishLenght = 180;
  FishingManager::fBigFishStartX = fishing->MarkerAnchored().x;
  FishingManager::fBigFishAmplitude = 60;
  ButtonKatuhaManager::_pressed = true;
  for (auto _ : state) {
    // Pulling away under tension below full: the fish moves every frame.
    FishingManager::ppFishPower = 1.5f;
    FishingManager::fFishmanPower = 0.5f;
    fishing->fScaleValue = 50;
    fishing->fRedScaleTime = 0;
    engine.RunFrame();
  }
  state.counters["state"] = static_cast<double>(FishingManager::fishingState);
  ButtonKatuhaManager::_pressed = false;
  FishingManager::fishingState = State::PullEmpty;
}
BENCHMARK(BM_FishingFrameReelingABigFish)->Unit(benchmark::kMicrosecond);

// The same wait drawn in the window: at most 4 ms of the game's own draw.
void BM_WindowFrameFishingPlace_goal_4ms(benchmark::State& state) {
  FishingManager* fishing = CastAtTheHomeLake();
  if (fishing == nullptr) {
    state.SkipWithError("the line did not reach the water");
    return;
  }
  FishingManager::ppNextBiteTime = 0;
  qmbench::DrawWindowFrames(state, qmbench::Headless().Engine());
  FishingManager::fishingState = State::PullEmpty;
}
BENCHMARK(BM_WindowFrameFishingPlace_goal_4ms)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_FishingFrameDrawnInTheWindow(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  FishingManager* fishing = CastAtTheHomeLake();
  engine::Engine& engine = qmbench::Headless().Engine();
  if (fishing == nullptr) {
    state.SkipWithError("the line did not reach the water");
    return;
  }
  // The headless game's tree drawn by a window of its own, with the art's
  // sizes and animations known as the window's game knows them.
  std::string why;
  if (!engine.Resources().LoadManifest(QM_ASSET_DIR, &why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  engine::DesktopOptions options;
  options.assetFolder = QM_ASSET_DIR;
  options.windowWidth = 540;
  options.windowHeight = 960;
  options.audio = false;
  auto window = std::make_unique<engine::DesktopBackend>(options);
  FishingManager::fishingState = State::Bite;
  FishingManager::ppFishLenght = 180;
  FishingManager::ppFishPower = 1.5f;
  FishingManager::fFishmanPower = 0.5f;
  fishing->fScaleValue = 90;
  ButtonKatuhaManager::_pressed = true;
  engine.RunFrames(3);
  window->Present(engine);  // every picture loaded once, as after the first frames of a visit
  for (auto _ : state) window->Present(engine);
  ButtonKatuhaManager::_pressed = false;
  FishingManager::fishingState = State::PullEmpty;
}
BENCHMARK(BM_FishingFrameDrawnInTheWindow)->Unit(benchmark::kMillisecond);

void BM_ComputeBite(benchmark::State& state) {
  FishingManager* fishing = CastAtTheHomeLake();
  if (fishing == nullptr) {
    state.SkipWithError("the line did not reach the water");
    return;
  }
  for (auto _ : state) {
    fishing->ComputeBite();
    benchmark::DoNotOptimize(FishingManager::ppFishType);
  }
}
BENCHMARK(BM_ComputeBite)->Unit(benchmark::kMicrosecond);

}  // namespace
