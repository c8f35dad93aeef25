#pragma once
// The one headless engine of a benchmark run. Only one engine may be current
// at a time, so every benchmark that needs the game or an engine's services
// shares this one, kept for the whole run.

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/desktop/DesktopBackend.h"
#include "support/HeadlessEngine.h"

namespace qmbench {

// The engine on a private data folder; nothing of the game set up on it.
qmtest::HeadlessEngine& Headless();

// The game set up on that engine (once), switched to `scene` and come to rest.
engine::Engine& GameIn(const std::string& scene);

// A full keepnet and a full trunk of the smallest fish, 300 each, in the
// game's record; KeepNoFish empties both again.
void KeepSixHundredFish();
void KeepNoFish();

// Window frames of the engine's tree as it stands, one per iteration: the run's
// headless engine steps the game (untimed) and a 540 x 960 window, SDL's
// software renderer on its offscreen driver, no vsync, draws the tree (timed):
// the game's own draw, the same drawer a player's window uses.
void DrawWindowFrames(benchmark::State& state, engine::Engine& engine);

}  // namespace qmbench
