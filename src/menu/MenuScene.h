#pragma once

// The "1_Menu" scene's own objects: everything under the root "Menu", with
// the menu controller on the root.

#include <span>
#include <string_view>

#include "engine/Geometry.h"
#include "engine/Ui.h"

namespace engine {
class Engine;
}

namespace menu {

inline constexpr std::string_view kRootName = "Menu";
// The strip at the bottom of the canvas that the banner advert covers.
inline constexpr float kBannerStripHeight = 240;

enum class Part {
  Panel,      // an image (a plain colour without a picture) holding others
  Picture,    // an image the player does not tap
  Button,     // an image that takes taps
  Label,      // one plain label
  LabelPair,  // a plain label and its right-to-left twin "<name>Pro" in the same place
  Point,      // an invisible marker of a slide-in path
  Path,       // an invisible path holding its points, in order
};

struct MenuElement {
  std::string_view name;
  std::string_view parent;  // path below the root; "" is the root
  Part part;
  engine::Vec2 anchor;
  engine::Vec2 pivot;
  engine::Vec2 position;
  engine::Vec2 size;
  std::string_view picture;  // images: the sprite, "" for a plain colour
  engine::Color color;
  float fontSize = 0;  // labels
  engine::TextAlign align = engine::TextAlign::Center;
  bool active = true;
};

// The layout of the whole menu, parents before their children.
std::span<const MenuElement> MenuLayout();

// Builds the root "Menu" from the layout, fitted to the canvas, and puts the
// controller on it.
void BuildMenuScene(engine::Engine& engine);

}  // namespace menu
