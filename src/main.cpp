#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "GameVersion.h"
#include "engine/Application.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"

namespace {

// The seven scenes of the game; each starts empty until its screen is built.
constexpr const char* kSceneNames[] = {"1_Menu", "2_FishingBase", "3_FishingPlace", "3_Home",
                                       "3_Market", "3_Shop", "3_Map"};

void SetUpGame(engine::Engine& engine) {
  for (const char* name : kSceneNames) engine.RegisterScene(name, [](engine::Engine&) {});
  engine.LoadSceneAsync("1_Menu");
}

}  // namespace

int main(int argc, char** argv) {
  engine::LaunchOptions options;
  try {
    options = engine::ParseCommandLine(argc, argv);
  } catch (const std::invalid_argument& e) {
    std::cerr << "quillmere: " << e.what() << "\n" << engine::Usage();
    return 2;
  }
  engine::DeviceInfo device;
  device.appVersion = std::string(quillmere::GameVersion());
  device.appIdentifier = std::string(quillmere::GameIdentifier());
  // A headless run is reproducible: it reports English whatever the machine's locale.
  if (!options.headless) {
    if (auto lang = engine::ProcessEnv("LANG")) device.systemLanguage = engine::SystemLanguageFromLocale(*lang);
  }
  return engine::RunApplication(options, std::move(device), SetUpGame, std::cout, std::cerr);
}
