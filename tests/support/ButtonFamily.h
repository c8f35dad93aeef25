#pragma once

// The button check: every button of the live tree, shown or hidden, wears one
// of the game's button pictures (a nine-slice button or tab) or an icon of the
// set, never a plain rectangle of colour or a panel's picture (a fill too
// faint to be seen is a touch area, not a rectangle). Used by the
// scene walk of tests/assets and by the window tour.

#include <string>
#include <vector>

namespace engine {
class Engine;
class Image;
}  // namespace engine

namespace qmtest {

// Why the picture of a button is not of the family, or "" when it is.
std::string WhyNotOfTheButtonFamily(const engine::Image* image);

// One line per button of the tree whose picture is not of the family: its
// path, then why.
std::vector<std::string> FlatButtons(const engine::Engine& engine);

// One line per shown button that wears a stretched button picture (one made
// to carry a caption) and shows nothing on it, no text and no picture: a
// player cannot tell what it does.
std::vector<std::string> BlankButtons(const engine::Engine& engine);

}  // namespace qmtest
