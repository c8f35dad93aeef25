#pragma once

// Deferred saves for changes that come often and matter little. A request
// marks a save as pending and (re)starts a short wait; when the wait ends, one
// write covers every request made meanwhile, never more often than once every
// 10 seconds. Times are the engine's real time (monotonic, unscaled), so
// neither a paused game nor a changed wall clock moves them.
//
// Unlike a plain drop, a flush that comes inside the 10 s window waits for the
// window's end and writes then; a failed write is logged and stays pending for
// the next request.

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class SaveScheduler {
 public:
  using RealClock = std::function<double()>;  // seconds, never decreasing
  using SaveAction = std::function<void()>;

  static constexpr double kForcedDelay = 0.1;
  static constexpr double kDelay = 3.0;
  static constexpr double kMinInterval = 10.0;

  // The one scheduler, or null before Bootstrap.
  static SaveScheduler* Instance();
  // Creates the scheduler on the engine's real-time clock and
  // ConfigManager::SaveConfig; run once, right after the first scene has loaded.
  static void Bootstrap();
  // The same with a clock and a save of the caller's choosing.
  static void Bootstrap(RealClock clock, SaveAction save);
  // Removes the scheduler and forgets every state (end of run, tests).
  static void Shutdown();

  // Marks a save as pending and restarts the wait: 0.1 s when `force`, else
  // 3 s. Before Bootstrap it only marks the save.
  static void Request(bool force);
  static bool IsPending();

  // Runs a flush that has come due; the frame loop calls it every frame.
  static void Tick();

 private:
  SaveScheduler(RealClock clock, SaveAction save);
  void Schedule(double delay);
  void Update();
  void Flush();

  static std::unique_ptr<SaveScheduler> instance_;
  static std::mutex _lock;
  static bool _pending;

  RealClock clock_;
  SaveAction save_;
  std::optional<double> flushAt_;
  std::optional<double> _lastWrite;  // none until the first write
};
