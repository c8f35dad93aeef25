#pragma once
// The one headless engine of a benchmark run. Only one engine may be current
// at a time, so every benchmark that needs the game or an engine's services
// shares this one, kept for the whole run.

#include <string>

#include "engine/Engine.h"
#include "support/HeadlessEngine.h"

namespace qmbench {

// The engine on a private data folder; nothing of the game set up on it.
qmtest::HeadlessEngine& Headless();

// The game set up on that engine (once), switched to `scene` and come to rest.
engine::Engine& GameIn(const std::string& scene);

}  // namespace qmbench
