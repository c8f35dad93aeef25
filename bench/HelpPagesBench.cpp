#include <benchmark/benchmark.h>

#include <string>

#include "base/FishingBaseController.h"
#include "locations/LocationsData.h"
#include "persistence/ConfigManager.h"
#include "shell/GameManager.h"
#include "BenchGame.h"

namespace {

// A page is built on the tap that opens it, so one build has to stay well
// inside a 33-ms frame: the rows and labels of world 1's fish or bait page,
// with the rows of the page before destroyed (outside the timing) in the frame
// that follows.
void BuildPage(benchmark::State& state, const std::string& page) {
  // The run's one engine, with the game set up on it; the record is set
  // away from the base, whose set-up reads it.
  qmbench::GameIn("1_Menu");
  GameManager::gUserData.UserCurrentWorld = 1;
  GameManager::gUserData.UserCurrentBase = LocationsData::LOC_HOME;
  GameManager::gUserData.UserLanguage = "EN";
  LocationsData::LoadCurrentLocation();
  engine::Engine& app = qmbench::GameIn("2_FishingBase");
  for (int i = 0; i < 100 && !FishingBaseController::Instance; ++i) app.RunFrame();
  if (!FishingBaseController::Instance) {
    state.SkipWithError("the base screen did not open");
    return;
  }
  FishingBaseController& base = *FishingBaseController::Instance.Get();
  std::size_t rows = 0;
  for (auto _ : state) {
    base.ShowHintPart(page);
    rows = 0;
    for (std::size_t i = 0; i < base.HintWrap->ChildCount(); ++i) rows += base.HintWrap->Child(i).IsDestroyed() ? 0 : 1;
    state.PauseTiming();
    app.RunFrame();
    state.ResumeTiming();
  }
  state.counters["rows"] = static_cast<double>(rows);
  ConfigManager::SetDurableWrites(true);
}

void BM_HelpPageFish(benchmark::State& state) { BuildPage(state, "fish"); }
void BM_HelpPageBait(benchmark::State& state) { BuildPage(state, "bait"); }
BENCHMARK(BM_HelpPageFish)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HelpPageBait)->Unit(benchmark::kMillisecond);

}  // namespace
