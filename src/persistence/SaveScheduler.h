#pragma once

// Deferred saves for changes that come often and matter little. A request
// marks a save as pending and (re)starts a short wait; when the wait ends, one
// write covers every request made meanwhile, never more often than once every
// 10 seconds. Waits and the 10 s window are measured in the engine's real time
// (monotonic, unscaled), so neither a paused game nor a changed wall clock
// moves them. The scheduler lives on its own scene object, kept across scenes.
//
// A flush that comes inside the 10 s window waits for the window's end and
// writes then, rather than leaving the save to a request that may never come;
// a failed write (its outcome comes back from the writer thread) is logged
// once per cause and asks again, so the save stays pending until one succeeds.

#include <mutex>
#include <optional>

#include "engine/Object.h"
#include "engine/Sequence.h"

class SaveScheduler : public engine::Behaviour {
 public:
  static constexpr double kForcedDelay = 0.1;
  static constexpr double kDelay = 3.0;
  static constexpr double kMinInterval = 10.0;

  // The one scheduler, or null before Bootstrap (and after its object is gone).
  static SaveScheduler* Instance();
  // Creates the object "SaveScheduler" with the scheduler on it and keeps it
  // across scenes; run once, right after the first scene has loaded.
  static void Bootstrap();

  // Marks a save as pending and restarts the wait: 0.1 s when `force`, else
  // 3 s. Before Bootstrap it only marks the save.
  static void Request(bool force);
  static bool IsPending();
  // Removes the scheduler's object and forgets a pending save: the end of a
  // run, or a test that starts afresh.
  static void Reset();

 protected:
  void OnDestroy() override;

 private:
  engine::Sequence FlushSoon(double delay);
  static void SetPending(bool pending);

  static engine::Handle<SaveScheduler> instance_;
  static std::mutex _lock;
  static bool _pending;

  std::optional<double> _lastWrite;  // real time of the last write; none before the first
};
