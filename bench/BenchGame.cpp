/*
 * Builds one headless engine on first use, sets the game up on it once and moves it between scenes
 * for the benchmarks. The game's record is global, so fish put into it by one benchmark stay until
 * KeepNoFish replaces both stores. Window drawing steps the engine it is given but presents it
 * through a window of its own.
 */
#include "BenchGame.h"
#include "GameSetup.h"

#include <cstdlib>

#include "persistence/ConfigManager.h"
#include "shell/GameManager.h"

namespace qmbench {

qmtest::HeadlessEngine& Headless() {
  // Allocated once and never deleted, so its destructor does not run at process exit.
  static qmtest::HeadlessEngine* headless = [] {
    ConfigManager::SetDurableWrites(false);
    auto* made = new qmtest::HeadlessEngine();
    made->Engine().KeepShownSprites(false);  // frames as a player's run has them
    return made;
  }();
  return *headless;
}

engine::Engine& GameIn(const std::string& scene) {
  static const bool setUp = [] {
    quillmere::SetUpGame(Headless().Engine());
    Headless().Frames(10);
    return true;
  }();
  (void)setUp;
  GameManager::SwitchScene(scene);
  Headless().Frames(10);
  return Headless().Engine();
}

void KeepSixHundredFish() {
  ConfigData& user = GameManager::gUserData;
  for (std::optional<Sadok>* store : {&user.UserSadok, &user.UserCarTrunk}) {
    // Replaces whatever the store held, so a second call still leaves 300 fish, not 600.
    store->emplace();
    for (int i = 1; i <= 300; ++i) {
      SadokItem item;
      item.Id = i;
      // Fish ids cycle through 1 to 20: i = 1 gives 2, i = 19 gives 20, i = 20 gives 1.
      item.FishId = 1 + i % 20;
      item.FishLenght = 5;
      (*store)->aItems.push_back(item);
      (*store)->FishCount += 1;
      (*store)->FishLenghtSum += item.FishLenght;
    }
  }
}

void DrawWindowFrames(benchmark::State& state, engine::Engine& engine) {
  // The last argument 0 keeps a driver already set in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  engine::DesktopOptions options;
  options.assetFolder = QM_ASSET_DIR;
  options.windowWidth = 540;
  options.windowHeight = 960;
  options.audio = false;
  // The art's sizes and animations known, as the window's game knows them.
  std::string why;
  if (!engine.Resources().LoadManifest(QM_ASSET_DIR, &why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  engine::DesktopBackend window(options);
  // The first draw loads the pictures and lays out the texts.
  window.Present(engine);
  for (auto _ : state) {
    state.PauseTiming();
    engine.RunFrame();
    state.ResumeTiming();
    window.Present(engine);
  }
}

void KeepNoFish() {
  ConfigData& user = GameManager::gUserData;
  for (std::optional<Sadok>* store : {&user.UserSadok, &user.UserCarTrunk}) store->emplace();
}

}  // namespace qmbench
