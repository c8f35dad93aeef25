#pragma once

// The engine: owns the platform backend, the clocks, preferences, device
// information and (as the frame loop) the scene tree. One engine is current at
// a time; game code reaches it through Engine::Current() or its objects.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Backend.h"
#include "engine/Clock.h"
#include "engine/DeviceInfo.h"
#include "engine/Preferences.h"

namespace engine {

struct EngineOptions {
  // Resolved with ResolveDataFolder; created if missing.
  std::filesystem::path dataFolder;
  // An empty uniqueId is taken from (or made in) the data folder.
  DeviceInfo device;
};

class Engine {
 public:
  // Becomes the current engine; throws std::logic_error if another one is.
  Engine(EngineOptions options, std::unique_ptr<Backend> backend);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Throws std::logic_error when no engine exists.
  static Engine& Current();
  static bool HasCurrent();

  Clock& Time() { return clock_; }
  const Clock& Time() const { return clock_; }
  Preferences& Prefs() { return *prefs_; }
  DeviceInfo& Device() { return device_; }
  const DeviceInfo& Device() const { return device_; }
  const std::filesystem::path& DataFolder() const { return dataFolder_; }
  ScreenInfo Screen() const { return backend_->Screen(); }
  Backend& Platform() { return *backend_; }

  // Hands an https, http or mailto address to the system; anything else is
  // refused (logged, false returned) and never reaches the platform.
  bool OpenAddress(std::string_view address);
  void Vibrate();

  // Ends the run at the end of the current frame.
  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

 private:
  std::unique_ptr<Backend> backend_;
  std::filesystem::path dataFolder_;
  Clock clock_;
  std::unique_ptr<Preferences> prefs_;
  DeviceInfo device_;
  bool quitRequested_ = false;
};

}  // namespace engine
