// Loading the pictures of the busiest screen, the shop's lists (every rod,
// reel, lure, bait and groundbait), into the window's renderer from a cold
// cache. Goal: under 100 ms. SDL's offscreen driver stands in for a display.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetCatalog.h"
#include "engine/desktop/DesktopBackend.h"

namespace {

std::vector<std::string> ShopListPictures() {
  std::vector<std::string> names;
  for (const assets::Picture& p : assets::Pictures()) {
    if (p.recipe == assets::Recipe::Rod || p.recipe == assets::Recipe::Reel || p.recipe == assets::Recipe::Lure ||
        p.recipe == assets::Recipe::Bait || p.recipe == assets::Recipe::Groundbait) {
      names.push_back(p.name);
    }
  }
  return names;
}

void BM_LoadShopListPictures(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  const std::vector<std::string> names = ShopListPictures();
  engine::DesktopOptions options;
  options.assetFolder = QM_ASSET_DIR;
  options.windowWidth = 540;
  options.windowHeight = 960;
  options.audio = false;
  for (auto _ : state) {
    state.PauseTiming();
    auto window = std::make_unique<engine::DesktopBackend>(options);  // a fresh, empty picture cache
    state.ResumeTiming();
    for (const std::string& name : names) {
      if (!window->PreloadPicture(name)) state.SkipWithError(("no picture " + name).c_str());
    }
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
  state.counters["pictures"] = static_cast<double>(names.size());
}
BENCHMARK(BM_LoadShopListPictures)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
