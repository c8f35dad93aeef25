/*
 * Reads the command line, describes the device and hands both to RunApplication, whose result
 * becomes the exit code. The desktop window is passed as a factory, so main itself never creates
 * one.
 */
#include <cstdlib>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "GameSetup.h"
#include "GameVersion.h"
#include "engine/Application.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/desktop/DesktopBackend.h"

int main(int argc, char** argv) {
  engine::LaunchOptions options;
  try {
    options = engine::ParseCommandLine(argc, argv);
  } catch (const std::invalid_argument& e) {
    std::cerr << "quillmere: " << e.what() << "\n" << engine::Usage();
    // Bad arguments end the program with code 2 before anything of the game is set up.
    return 2;
  }
  engine::DeviceInfo device;
  device.appVersion = std::string(quillmere::GameVersion());
  device.appIdentifier = std::string(quillmere::GameIdentifier());
  // A headless run is reproducible: it reports English whatever the machine's locale.
  if (!options.headless) {
    if (auto lang = engine::ProcessEnv("LANG")) device.systemLanguage = engine::SystemLanguageFromLocale(*lang);
  }
  // Holds options by reference, which is sound because options lives in main until RunApplication
  // has returned.
  auto openWindow = [&options](const std::filesystem::path& assets) {
    engine::DesktopOptions window;
    window.assetFolder = assets;
    window.windowWidth = options.windowWidth;
    window.windowHeight = options.windowHeight;
    window.firstPictures = quillmere::FirstFramePictures();
    return std::unique_ptr<engine::Backend>(std::make_unique<engine::DesktopBackend>(std::move(window)));
  };
  // device is moved away here, so its fields must all be filled in above.
  return engine::RunApplication(options, std::move(device), quillmere::SetUpGame, std::cout, std::cerr, openWindow);
}
