/*
 * Measures the engine without the game: building one and reaching its first scene, then running a
 * frame over a tree whose rows each carry an updating component. Both benchmarks use a headless
 * backend and share one data folder per process.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include <unistd.h>

#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Log.h"

namespace {

std::filesystem::path BenchFolder() {
  static const auto folder = [] {
    // The process id in the name keeps runs going on at the same time in separate folders.
    auto f = std::filesystem::temp_directory_path() / ("quillmere-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(f);
    return f;
  }();
  return folder;
}

engine::DeviceInfo BenchDevice() {
  engine::DeviceInfo device;
  device.uniqueId = "0123456789ABCDEF0123456789ABCDEF";
  return device;
}

// From nothing to the first scene built: engine, preferences, scene table, two frames.
void StartUp(benchmark::State& state) {
  engine::Log::SetEcho(false);
  for (auto _ : state) {
    // The engine lives inside the loop body, so its destruction is timed along with its
    // construction.
    engine::Engine e({BenchFolder(), BenchDevice()}, std::make_unique<engine::HeadlessBackend>());
    for (const char* name : {"1_Menu", "2_FishingBase", "3_FishingPlace", "3_Home", "3_Market", "3_Shop", "3_Map"}) {
      e.RegisterScene(name, [](engine::Engine& engine) { engine.CreateObject("Canvas"); });
    }
    e.LoadSceneAsync("1_Menu");
    e.RunFrames(2);
    benchmark::DoNotOptimize(e.Find("Canvas"));
  }
}
BENCHMARK(StartUp);

class Spinner : public engine::Behaviour {
 public:
  float angle = 0;

 protected:
  // The rotation changes on every update, so no row stays as the last frame left it.
  void Update() override { Object().geometry.rotation = angle += 1; }
};

// One frame over a screen-sized tree: panels of labelled rows, each row updated.
void FrameOverATree(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Engine e({BenchFolder(), BenchDevice()}, std::make_unique<engine::HeadlessBackend>());
  auto& canvas = e.CreateObject("Canvas");
  // An argument of 100 gives 10 panels of 10 rows, 1000 gives 100 panels. The argument has to be a
  // multiple of ten for the item count below to equal the rows built.
  for (int p = 0; p < state.range(0) / 10; ++p) {
    auto& panel = canvas.CreateChild("panel" + std::to_string(p));
    for (int r = 0; r < 10; ++r) {
      auto& row = panel.CreateChild("row" + std::to_string(r));
      row.geometry.size = {400, 80};
      row.AddComponent<engine::Label>("text");
      row.AddComponent<Spinner>();
    }
  }
  // One frame runs untimed, which keeps first-frame work on the new objects out of the result.
  e.RunFrame();
  for (auto _ : state) e.RunFrame();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameOverATree)->Arg(100)->Arg(1000);

}  // namespace
