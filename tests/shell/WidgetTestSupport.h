#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Ui.h"
#include "shell/AudioManager.h"
#include "shell/GameManager.h"
#include "support/HeadlessEngine.h"

namespace widgettest {

// A pointer event at a canvas point.
inline engine::PointerEvent At(float x, float y) {
  engine::PointerEvent e;
  e.canvas = {x, y};
  e.screen = {x, y};
  return e;
}

// The sounds the engine started since the last clear(), as "name@volume".
class HeardSounds {
 public:
  explicit HeardSounds(engine::Engine& engine) : engine_(engine) {}
  void clear() { from_ = engine_.Sound().Played().size(); }
  std::vector<std::string> Names() const {
    const auto& played = engine_.Sound().Played();
    std::vector<std::string> heard;
    for (std::size_t i = from_; i < played.size(); ++i) {
      // The engine writes the volume with six decimals; whole volumes suffice here.
      const std::string& line = played[i];
      const std::size_t at = line.find('@');
      heard.push_back(line.substr(0, at) + "@" + std::to_string(static_cast<int>(std::stof(line.substr(at + 1)))));
    }
    return heard;
  }
  bool empty() const { return Names().empty(); }
  friend bool operator==(const HeardSounds& heard, const std::vector<std::string>& expected) {
    return heard.Names() == expected;
  }
  friend std::ostream& operator<<(std::ostream& out, const HeardSounds& heard) {
    for (const std::string& name : heard.Names()) out << name << " ";
    return out;
  }

 private:
  engine::Engine& engine_;
  std::size_t from_ = 0;
};

// A headless engine with the game's sound service (sound on, plus a "Creak"
// clip) and one 200 x 200 object to carry a widget.
class WidgetScene {
 public:
  WidgetScene() : object(headless.Engine().CreateObject("Widget")), sounds(headless.Engine()) {
    GameManager::gUserData.UserSound = true;
    auto& audio = headless.Engine().CreateObject("AudioManager").AddComponent<AudioManager>();
    audio.soundsFolder.push_back("Creak");
    object.geometry.size = {200, 200};
    object.AddComponent<engine::Collider2D>();
    headless.Engine().RunFrame();  // the sound service loads its clips
  }
  ~WidgetScene() { GameManager::gUserData.UserSound = savedSound_; }

  engine::Engine& Engine() { return headless.Engine(); }
  // Lets frames of game time pass (tweens advance, Start runs).
  void RunSeconds(double seconds) { headless.Engine().RunForSeconds(seconds); }

 private:
  bool savedSound_ = GameManager::gUserData.UserSound;

 public:
  qmtest::HeadlessEngine headless;
  engine::GameObject& object;
  HeardSounds sounds;
};

}  // namespace widgettest
