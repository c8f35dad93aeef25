#pragma once

// The one builder that puts the player panel and the gear controller, with
// all their elements, into the scene being built. The fishing place, home,
// map, market and shop scenes call it from their own builders.

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace PlayerPanelScene {

// Builds the panel's tree fitted to the screen's canvas and safe area, then
// adds the gear controller and the panel (each claims its scene's slot).
// Returns the panel's root object.
engine::GameObject& Build(engine::Engine& engine);

}  // namespace PlayerPanelScene
