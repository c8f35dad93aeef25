#pragma once

// The one builder that puts the player panel and the gear controller, with
// all their elements, into the scene being built. The fishing place, home,
// map, market and shop scenes call it from their own builders.

#include "engine/Geometry.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace PlayerPanelScene {

// Builds the panel's tree over the screen's safe area, then
// adds the gear controller and the panel (each claims its scene's slot).
// Returns the panel's root object.
engine::GameObject& Build(engine::Engine& engine);

// Puts the panel's root over the safe area again and rescales the pull-up
// panels and the big message to the room between the bars (the window may
// have changed shape). The big message keeps `bigMessagePlace` (its position
// from the root's centre) where that lies between the bars, else the nearest
// place that does.
void Fit(engine::GameObject& root, engine::Vec2 bigMessagePlace = {0, 0});

}  // namespace PlayerPanelScene
