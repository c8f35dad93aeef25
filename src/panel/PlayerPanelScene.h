#pragma once

// The one builder that puts the player panel and the gear controller, with
// all their elements, into the scene being built. The fishing place, home,
// map, market and shop scenes call it from their own builders.

#include <optional>

#include "engine/Geometry.h"
#include "panel/PlayerPanelLayout.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace PlayerPanelScene {

// Builds the panel's tree over the screen's safe area, then
// adds the gear controller and the panel (each claims its scene's slot).
// Returns the panel's root object.
engine::GameObject& Build(engine::Engine& engine);

// Where the big message is asked to stand: at `centre` (from the root's
// centre), or, with a `ceiling` (a height from the canvas's centre), hung
// with its top edge no higher than that: a hint that must leave the buttons
// above it free.
struct BigMessagePlace {
  engine::Vec2 centre{0, 0};
  std::optional<float> ceiling;
};

// Puts the panel's root over the safe area again and rescales the pull-up
// panels and the big message to the room between the bars (the window may
// have changed shape). The big message keeps its asked place where that lies
// between the bars, else the nearest place that does; it is scaled down only
// where the room left (below its ceiling) is smaller than it.
void Fit(engine::GameObject& root, const BigMessagePlace& bigMessage = {});

// Gives the big message its full or short form: its height, its picture's
// place and its text's box.
void ShapeBigMessage(engine::GameObject& root, const PlayerPanelLayout::BigMessageForm& form);

}  // namespace PlayerPanelScene
