#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Ui.h"
#include "shell/ui/UiSound.h"
#include "support/HeadlessEngine.h"

namespace widgettest {

// A pointer event at a canvas point.
inline engine::PointerEvent At(float x, float y) {
  engine::PointerEvent e;
  e.canvas = {x, y};
  e.screen = {x, y};
  return e;
}

// A headless engine with one 200 x 200 object to carry a widget, and the
// sounds the widgets ask for.
class WidgetScene {
 public:
  WidgetScene() : object(headless.Engine().CreateObject("Widget")) {
    object.geometry.size = {200, 200};
    object.AddComponent<engine::Collider2D>();
    UiSound::SetPlayer([this](const std::string& name, float volume) {
      sounds.push_back(name + "@" + std::to_string(static_cast<int>(volume)));
    });
  }
  ~WidgetScene() { UiSound::SetPlayer(nullptr); }

  engine::Engine& Engine() { return headless.Engine(); }
  // Lets frames of game time pass (tweens advance, Start runs).
  void RunSeconds(double seconds) { headless.Engine().RunForSeconds(seconds); }

  qmtest::HeadlessEngine headless;
  engine::GameObject& object;
  std::vector<std::string> sounds;
};

}  // namespace widgettest
