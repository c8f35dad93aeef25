#pragma once

// Repeating timers, one-shot delayed calls and step sequences, run by the
// engine's frame loop in its timer and sequence phases.
//
// Timer rules:
// - A call is due when the clock (game time, or real time for real-time
//   timers) has reached its due time. Due calls run in the timer phase, in the
//   order the timers were started.
// - A timer whose first call is due at once (delay 0) set up during the input,
//   start or update phases is first called in that same frame's timer phase;
//   set up later in a frame (from a timer, a sequence, a tween callback or the
//   end-of-frame work) it is first called in the next frame.
// - Long frame: a repeating timer is called at most once per frame. Periods
//   that a long frame skipped over are dropped, not caught up, and the timer
//   keeps its phase: the next due time is the first one of the original
//   schedule after now.
// - A timer is cancelled when its component is destroyed. While the
//   component's object is inactive its due calls are dropped (the schedule runs on).
// - Starting a timer under a name that already runs on that component replaces it.
// - A callback may cancel its own timer, start others, or destroy its own
//   object; the current call finishes, and nothing of a cancelled timer runs after.
// - A period of zero or less is taken as one call per frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Sequence.h"

namespace engine {

class Clock;

class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  void Start(Component& owner, std::string name, double firstDelay, double period, std::function<void()> call,
             bool realTime, bool repeating);
  void Cancel(const Component& owner, std::string_view name);
  void CancelAll(const Component& owner);
  bool IsRunning(const Component& owner, std::string_view name) const;

  SequenceHandle StartSequence(Component& owner, Sequence sequence);
  void StopSequences(const Component& owner);
  std::size_t RunningSequenceCount() const;
  // Timers whose owners are still alive.
  std::size_t TimerCount() const;

  // Frame phases.
  void RunTimers();
  void RunSequences(std::int64_t frame);
  // Whether a sequence waits for the end of the frame under way.
  bool WaitingForEndOfFrame() const;
  // After the present phase: resumes the sequences that wait for it.
  void RunEndOfFrame();
  // Drops sequences and timers whose owners are gone or inactive.
  void Sweep();

 private:
  struct Timer {
    Handle<Component> owner;
    const Component* ownerKey;
    std::string name;
    double due;
    double period;
    std::function<void()> call;
    bool realTime;
    bool repeating;
    bool cancelled = false;
  };
  struct Running {
    Handle<Component> owner;
    const Component* ownerKey;
    std::shared_ptr<detail::SequenceState> state;
    std::int64_t startFrame;
  };

  double Now(bool realTime) const;
  void Resume(Running& entry);
  bool Resumable(Running& entry);
  // Resumes `entry`; a throw from inside it leaves the lists swept before it goes on.
  void ResumeSweepingOnThrow(Running& entry);
  static void Destroy(Running& entry);
  bool Ready(const Running& entry, std::int64_t frame) const;

  const Clock& clock_;
  std::vector<std::unique_ptr<Timer>> timers_;
  std::vector<Running> sequences_;
  std::int64_t currentFrame_ = 0;
};

}  // namespace engine
