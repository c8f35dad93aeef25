#pragma once

// The one builder that puts the player panel and the gear controller, with
// all their elements, into the scene being built. The fishing place, home,
// map, market and shop scenes call it from their own builders.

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
// panels to the room between the bars (the window may have changed shape).
void Fit(engine::GameObject& root);

}  // namespace PlayerPanelScene
