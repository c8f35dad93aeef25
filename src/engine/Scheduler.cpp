#include "engine/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

Sequence& Sequence::operator=(Sequence&& other) noexcept {
  if (this != &other) {
    if (state_ && state_->coroutine) state_->coroutine.destroy();
    state_ = std::move(other.state_);
  }
  return *this;
}

Sequence::~Sequence() {
  if (state_ && state_->coroutine) state_->coroutine.destroy();
}

bool SequenceHandle::Running() const {
  auto state = state_.lock();
  return state && !state->finished && !state->stopped;
}

void SequenceHandle::Stop() const {
  if (auto state = state_.lock()) state->stopped = true;
}

namespace {

// Clocks sum frame times in binary floating point: fifteen frames of 1/30 s
// come to a hair under 0.5. A due time within this of the clock counts as reached.
constexpr double kTimeTolerance = 1e-9;

detail::Awaiter MakeWait(detail::WaitState::Kind kind, double until, std::function<bool()> condition = {}) {
  detail::WaitState wait;
  wait.kind = kind;
  wait.until = until;
  wait.condition = std::move(condition);
  wait.frame = Engine::Current().Time().FrameCount();
  return detail::Awaiter{std::move(wait)};
}

}  // namespace

detail::Awaiter NextFrame() { return MakeWait(detail::WaitState::Kind::Frame, 0); }

detail::Awaiter WaitSeconds(double gameSeconds) {
  return MakeWait(detail::WaitState::Kind::GameTime, Engine::Current().Time().GameTime() + gameSeconds);
}

detail::Awaiter WaitRealSeconds(double realSeconds) {
  return MakeWait(detail::WaitState::Kind::RealTime, Engine::Current().Time().RealTime() + realSeconds);
}

detail::Awaiter WaitUntil(std::function<bool()> condition) {
  return MakeWait(detail::WaitState::Kind::Until, 0, std::move(condition));
}

detail::Awaiter WaitUntil(AsyncOperation operation) {
  return MakeWait(detail::WaitState::Kind::Until, 0, [operation] { return operation.Done(); });
}

detail::Awaiter WaitFor(SequenceHandle sequence) {
  return MakeWait(detail::WaitState::Kind::Until, 0, [sequence] { return !sequence.Running(); });
}

detail::Awaiter WaitForEndOfFrame() { return MakeWait(detail::WaitState::Kind::EndOfFrame, 0); }

Scheduler::~Scheduler() {
  for (auto& s : sequences_) Destroy(s);
}

double Scheduler::Now(bool realTime) const { return realTime ? clock_.RealTime() : clock_.GameTime(); }

void Scheduler::Start(Component& owner, std::string name, double firstDelay, double period,
                      std::function<void()> call, bool realTime, bool repeating) {
  Cancel(owner, name);
  auto timer = std::make_unique<Timer>(Timer{Handle<Component>(&owner), &owner, std::move(name),
                                             Now(realTime) + std::max(0.0, firstDelay), period, std::move(call),
                                             realTime, repeating});
  timers_.push_back(std::move(timer));
}

void Scheduler::Cancel(const Component& owner, std::string_view name) {
  for (auto& t : timers_) {
    if (t->ownerKey == &owner && t->name == name) t->cancelled = true;
  }
}

void Scheduler::CancelAll(const Component& owner) {
  for (auto& t : timers_) {
    if (t->ownerKey == &owner) t->cancelled = true;
  }
}

bool Scheduler::IsRunning(const Component& owner, std::string_view name) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const auto& t) {
    return !t->cancelled && t->ownerKey == &owner && t->name == name && t->owner;
  });
}

void Scheduler::RunTimers() {
  // Timers started by these calls wait for the next frame: only the ones
  // present now are looked at. Each is held by pointer, so the vector may grow.
  const std::size_t count = timers_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Timer* t = timers_[i].get();
    if (t->cancelled) continue;
    Component* owner = t->owner.Get();
    if (owner == nullptr) {
      t->cancelled = true;
      continue;
    }
    const double now = Now(t->realTime);
    if (t->due > now + kTimeTolerance) continue;
    if (!t->repeating) {
      t->cancelled = true;
    } else if (t->period <= 0) {
      t->due = now;
    } else {
      // One call for however many periods passed; keep the original phase.
      const double missed = std::floor((now + kTimeTolerance - t->due) / t->period) + 1;
      t->due += missed * t->period;
    }
    if (!owner->Object().ActiveInHierarchy()) continue;
    auto call = t->call;  // the timer may be replaced while its call runs
    call();
  }
  Sweep();
}

SequenceHandle Scheduler::StartSequence(Component& owner, Sequence sequence) {
  // As on the platform, a sequence cannot start on an object that is switched
  // off or going: none of it runs, and the empty handle says so.
  if (owner.IsDestroyed() || !owner.Object().ActiveInHierarchy()) {
    Log::Write("Step sequence not started: " + owner.Object().Path() + " is inactive or destroyed");
    return {};
  }
  auto state = sequence.Release();
  if (!state) return {};
  SequenceHandle handle{std::weak_ptr<detail::SequenceState>(state)};
  sequences_.push_back(Running{Handle<Component>(&owner), &owner, state, currentFrame_});
  // Run to the first wait now; look the entry up again afterwards, since the
  // body may start further sequences and move the vector.
  Running entry = sequences_.back();
  Resume(entry);
  return handle;
}

void Scheduler::StopSequences(const Component& owner) {
  for (auto& s : sequences_) {
    if (s.ownerKey == &owner) s.state->stopped = true;
  }
}

std::size_t Scheduler::TimerCount() const {
  return static_cast<std::size_t>(
      std::count_if(timers_.begin(), timers_.end(), [](const std::unique_ptr<Timer>& t) { return t && t->owner; }));
}

std::size_t Scheduler::RunningSequenceCount() const {
  return static_cast<std::size_t>(std::count_if(sequences_.begin(), sequences_.end(), [](const Running& s) {
    return !s.state->finished && !s.state->stopped && s.owner;
  }));
}

bool Scheduler::Ready(const Running& entry, std::int64_t frame) const {
  const auto& wait = entry.state->wait;
  if (frame <= wait.frame) return false;
  switch (wait.kind) {
    case detail::WaitState::Kind::None:
    case detail::WaitState::Kind::Frame: return true;
    case detail::WaitState::Kind::GameTime: return clock_.GameTime() + kTimeTolerance >= wait.until;
    case detail::WaitState::Kind::RealTime: return clock_.RealTime() + kTimeTolerance >= wait.until;
    case detail::WaitState::Kind::Until: return !wait.condition || wait.condition();
    case detail::WaitState::Kind::EndOfFrame: return false;  // RunEndOfFrame's
  }
  return true;
}

void Scheduler::Resume(Running& entry) {
  auto state = entry.state;
  state->wait = detail::WaitState{};
  state->running = true;
  state->coroutine.resume();
  state->running = false;
  if (state->error) {
    auto error = state->error;
    state->error = nullptr;
    state->stopped = true;
    std::rethrow_exception(error);
  }
}

void Scheduler::Destroy(Running& entry) {
  auto& state = entry.state;
  if (state->coroutine && !state->running) {
    state->coroutine.destroy();
    state->coroutine = nullptr;
  }
}

void Scheduler::RunSequences(std::int64_t frame) {
  currentFrame_ = frame;
  const std::size_t count = sequences_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Running entry = sequences_[i];  // copy: resuming may grow the vector
    if (!Resumable(entry) || !Ready(entry, frame)) continue;
    ResumeSweepingOnThrow(entry);
  }
  Sweep();
}

bool Scheduler::WaitingForEndOfFrame() const {
  return std::any_of(sequences_.begin(), sequences_.end(), [](const Running& s) {
    return !s.state->finished && !s.state->stopped && s.state->wait.kind == detail::WaitState::Kind::EndOfFrame;
  });
}

void Scheduler::RunEndOfFrame() {
  // Only the waits present now: one asked for during this pass (by a
  // resumed sequence or one it starts) is the next frame's.
  std::vector<Running> waiting;
  for (const auto& s : sequences_) {
    if (s.state->wait.kind == detail::WaitState::Kind::EndOfFrame) waiting.push_back(s);
  }
  for (auto& entry : waiting) {
    if (Resumable(entry)) ResumeSweepingOnThrow(entry);
  }
  Sweep();
}

bool Scheduler::Resumable(Running& entry) {
  auto& state = *entry.state;
  if (state.finished || state.stopped || state.running) return false;
  // A sequence whose owner is gone or inactive stops, as the owner's own would.
  Component* owner = entry.owner.Get();
  if (owner == nullptr || !owner->Object().ActiveInHierarchy()) {
    state.stopped = true;
    return false;
  }
  return true;
}

void Scheduler::ResumeSweepingOnThrow(Running& entry) {
  try {
    Resume(entry);
  } catch (...) {
    Sweep();
    throw;
  }
}

void Scheduler::Sweep() {
  std::erase_if(timers_, [](const auto& t) { return t->cancelled || !t->owner; });
  for (auto& s : sequences_) {
    if (!s.owner) s.state->stopped = true;
  }
  auto done = [](const Running& s) { return (s.state->finished || s.state->stopped) && !s.state->running; };
  for (auto& s : sequences_) {
    if (done(s)) Destroy(s);
  }
  std::erase_if(sequences_, done);
}

}  // namespace engine
