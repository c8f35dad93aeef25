#include "persistence/SaveScheduler.h"

#include <exception>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "persistence/ConfigManager.h"
#include "shell/GameManager.h"

std::unique_ptr<SaveScheduler> SaveScheduler::instance_;
std::mutex SaveScheduler::_lock;
bool SaveScheduler::_pending = false;

SaveScheduler::SaveScheduler(RealClock clock, SaveAction save) : clock_(std::move(clock)), save_(std::move(save)) {}

SaveScheduler* SaveScheduler::Instance() { return instance_.get(); }

void SaveScheduler::Bootstrap() {
  Bootstrap([] { return engine::Engine::Current().Time().RealTime(); }, [] { ConfigManager::SaveConfig(); });
}

void SaveScheduler::Bootstrap(RealClock clock, SaveAction save) {
  instance_.reset(new SaveScheduler(std::move(clock), std::move(save)));
}

void SaveScheduler::Shutdown() {
  instance_.reset();
  std::lock_guard guard(_lock);
  _pending = false;
}

void SaveScheduler::Request(bool force) {
  {
    std::lock_guard guard(_lock);
    _pending = true;
  }
  if (instance_) instance_->Schedule(force ? kForcedDelay : kDelay);
}

bool SaveScheduler::IsPending() {
  std::lock_guard guard(_lock);
  return _pending;
}

void SaveScheduler::Tick() {
  if (instance_) instance_->Update();
}

void SaveScheduler::Schedule(double delay) { flushAt_ = clock_() + delay; }

void SaveScheduler::Update() {
  if (flushAt_ && clock_() >= *flushAt_) {
    flushAt_.reset();
    Flush();
  }
}

void SaveScheduler::Flush() {
  if (!IsPending()) return;
  const double now = clock_();
  if (_lastWrite && now - *_lastWrite < kMinInterval) {
    // Written when the window ends rather than left for a request that may never come.
    flushAt_ = *_lastWrite + kMinInterval;
    return;
  }
  {
    std::lock_guard guard(_lock);
    _pending = false;
  }
  _lastWrite = now;
  try {
    save_();
    engine::Log::Write("Saved config");
    if (engine::Engine::HasCurrent()) {
      GameManager::lastSaveTime = static_cast<float>(engine::Engine::Current().Time().RealTime());
    }
  } catch (const std::exception& error) {
    engine::Log::Write(std::string("SaveScheduler error: ") + error.what());
    std::lock_guard guard(_lock);
    _pending = true;
  }
}
