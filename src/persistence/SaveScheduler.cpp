/*
 * Folds bursts of save requests into single config writes. Request sets the locked pending flag
 * and restarts the FlushSoon sequence, which waits, clears the flag and calls ConfigManager. The
 * flag is static, so it can be set before Bootstrap.
 */
#include "persistence/SaveScheduler.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "persistence/ConfigManager.h"

engine::Handle<SaveScheduler> SaveScheduler::instance_;
std::mutex SaveScheduler::_lock;
bool SaveScheduler::_pending = false;

SaveScheduler* SaveScheduler::Instance() { return instance_.Get(); }

void SaveScheduler::Bootstrap() {
  engine::Engine& app = engine::Engine::Current();
  engine::GameObject& object = app.CreateObject("SaveScheduler");
  instance_ = &object.AddComponent<SaveScheduler>();
  app.KeepAcrossScenes(object);
}

void SaveScheduler::Request(bool force) {
  SetPending(true);
  SaveScheduler* scheduler = Instance();
  if (scheduler == nullptr) return;
  // The new wait replaces the old one, so the latest request's delay is the one that counts.
  scheduler->StopAllSequences();
  scheduler->StartSequence(scheduler->FlushSoon(force ? kForcedDelay : kDelay));
}

bool SaveScheduler::IsPending() {
  std::lock_guard guard(_lock);
  return _pending;
}

void SaveScheduler::Reset() {
  if (SaveScheduler* scheduler = Instance()) engine::Engine::Current().Destroy(scheduler->Object());
  instance_.Reset();
  SetPending(false);
}

void SaveScheduler::SetPending(bool pending) {
  std::lock_guard guard(_lock);
  _pending = pending;
}

void SaveScheduler::OnDestroy() {
  if (instance_.Get() == this) instance_.Reset();
}

engine::Sequence SaveScheduler::FlushSoon(double delay) {
  co_await engine::WaitRealSeconds(delay);
  for (;;) {
    if (!IsPending()) co_return;
    const double now = App().Time().RealTime();
    if (!_lastWrite || now - *_lastWrite >= kMinInterval) break;
    // With a write at 100 s and a wake at 104 s, this waits 6 s more, then checks pending again.
    co_await engine::WaitRealSeconds(*_lastWrite + kMinInterval - now);
  }
  // Cleared before the save starts, so that a request or failure during the write marks it pending
  // anew.
  SetPending(false);
  _lastWrite = App().Time().RealTime();
  // The outcome comes back from the writer thread: "Saved config", or
  // "SaveScheduler error: ..." and the save pending again.
  ConfigManager::SaveConfig(ConfigManager::SaveAsker::Scheduler);
}
