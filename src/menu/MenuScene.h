#pragma once

// The "1_Menu" scene's own objects: everything under the root "Menu", built
// from one layout table, with the menu controller on the root.

#include <string_view>

#include "shell/ui/ScreenLayout.h"

namespace engine {
class Engine;
}

namespace menu {

inline constexpr std::string_view kRootName = "Menu";
// The strip at the bottom of the canvas the menu keeps clear; the banner
// advert lies in it.
inline constexpr float kBannerStripHeight = 240;

// The lake behind the whole menu, the first frame's one large picture.
inline constexpr std::string_view kBackdropPicture = "bgMenu";

// Builds the root "Menu" over the safe area and puts the controller on it.
void BuildMenuScene(engine::Engine& engine);

}  // namespace menu
