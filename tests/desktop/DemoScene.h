#pragma once

// A scene that shows what the window draws: labels in six scripts (two of
// them right to left), a picture with no art yet, and a button that counts
// its taps. The window tests draw it and click the button through the
// window's own mouse events.

#include <string_view>

namespace engine {

class Engine;

inline constexpr std::string_view kDemoSceneName = "DesktopDemo";

// Builds the scene's objects as roots of the current scene:
//   Demo                 the whole canvas, a plain background
//   Demo/Title           label
//   Demo/Label_EN ... Demo/Label_ZH   one label per language (EN AR IW HI TH ZH)
//   Demo/Picture         an image whose sprite has no picture: a placeholder
//   Demo/Button          image and button; its label child Demo/Button/Caption
//   Demo/Taps            label "Taps: N", counting the button's clicks
void BuildDemoScene(Engine& engine);

// The six language codes of the demo's labels, top to bottom.
inline constexpr std::string_view kDemoLanguages[] = {"EN", "AR", "IW", "HI", "TH", "ZH"};

}  // namespace engine
