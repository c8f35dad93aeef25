#include "engine/Engine.h"

#include <stdexcept>

#include "engine/Address.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"

namespace engine {
namespace {
Engine* gCurrent = nullptr;
}  // namespace

Engine::Engine(EngineOptions options, std::unique_ptr<Backend> backend)
    : backend_(std::move(backend)), dataFolder_(std::move(options.dataFolder)), device_(std::move(options.device)) {
  if (gCurrent != nullptr) throw std::logic_error("Engine: another engine is already running");
  if (!backend_) throw std::invalid_argument("Engine: no backend");
  if (dataFolder_.empty()) throw std::invalid_argument("Engine: no data folder");
  EnsureFolder(dataFolder_);
  prefs_ = std::make_unique<Preferences>(dataFolder_ / Preferences::kFileName);
  if (device_.uniqueId.empty()) device_.uniqueId = LoadOrCreateDeviceId(dataFolder_);
  if (auto pinned = backend_->PinnedWallClock()) clock_.UseManualWallClock(*pinned);
  gCurrent = this;
}

Engine::~Engine() {
  if (gCurrent == this) gCurrent = nullptr;
}

Engine& Engine::Current() {
  if (gCurrent == nullptr) throw std::logic_error("Engine::Current: no engine is running");
  return *gCurrent;
}

bool Engine::HasCurrent() { return gCurrent != nullptr; }

bool Engine::OpenAddress(std::string_view address) {
  if (!IsOpenableAddress(address)) {
    Log::Write("Refused to open address: " + std::string(address));
    return false;
  }
  backend_->OpenAddress(std::string(address));
  return true;
}

void Engine::Vibrate() { backend_->Vibrate(); }

}  // namespace engine
