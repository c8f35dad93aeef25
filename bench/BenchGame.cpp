#include "BenchGame.h"
#include "GameSetup.h"

#include "persistence/ConfigManager.h"
#include "shell/GameManager.h"

namespace qmbench {

qmtest::HeadlessEngine& Headless() {
  static qmtest::HeadlessEngine* headless = [] {
    ConfigManager::SetDurableWrites(false);
    return new qmtest::HeadlessEngine();
  }();
  return *headless;
}

engine::Engine& GameIn(const std::string& scene) {
  static const bool setUp = [] {
    quillmere::SetUpGame(Headless().Engine());
    Headless().Frames(10);
    return true;
  }();
  (void)setUp;
  GameManager::SwitchScene(scene);
  Headless().Frames(10);
  return Headless().Engine();
}

}  // namespace qmbench
