#pragma once

// Timed step sequences as C++20 coroutines.
//
//   engine::Sequence Launch(Game& g) {
//     co_await engine::NextFrame();
//     co_await engine::WaitSeconds(0.5);        // scaled game time
//     co_await engine::WaitRealSeconds(10);     // unscaled real time
//     co_await engine::WaitUntil([&] { return g.ready; });
//     co_await engine::WaitForEndOfFrame();     // after this frame is shown
//   }
//   SequenceHandle h = component.StartSequence(Launch(game));
//
// Rules:
// - StartSequence runs the body at once, up to its first wait. On a component
//   whose object is inactive or destroyed nothing runs and the handle is empty.
// - Every wait lasts at least until the next frame's sequence phase, where it is
//   checked once per frame: WaitSeconds(0) and an already-true WaitUntil each
//   take one frame. A time wait ends in the first frame whose clock has reached
//   start + seconds.
// - WaitForEndOfFrame is the exception: it ends after the present phase of
//   the frame under way (of the next frame when asked between frames or from
//   that very pass), when the frame has been shown and can be read back
//   (Engine::ReadScreenPixels). Those resumptions run after every other phase.
// - A sequence belongs to the component that started it. It is stopped (its
//   frame destroyed, never resumed) when that component is destroyed, when the
//   component's object stops being active, by Stop on its handle, or by
//   StopAllSequences on the component. Stopping a sequence from inside itself
//   takes effect at its next wait.
// - An exception that escapes a sequence stops it and is rethrown from the
//   frame that resumed it.
// - GCC 12 destroys a lambda temporary inside a co_await expression twice.
//   Harmless for a lambda that captures only references, pointers or plain
//   values ([this], [&]); one that copies anything with a destructor (a
//   handle, a string, a shared pointer) releases it twice. Such a call draws a
//   deprecation warning. Wait on an operation or a sequence with the overloads
//   below, or name the lambda first and co_await WaitUntil(theName).

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/Async.h"

namespace engine {

namespace detail {

struct WaitState {
  enum class Kind { None, Frame, GameTime, RealTime, Until, EndOfFrame };
  Kind kind = Kind::None;
  double until = 0;
  std::int64_t frame = 0;  // the frame in which the wait began
  std::function<bool()> condition;
};

struct SequenceState {
  std::coroutine_handle<> coroutine;
  WaitState wait;
  std::exception_ptr error;
  bool finished = false;
  bool stopped = false;
  bool running = false;  // inside a resume right now
};

}  // namespace detail

class Sequence {
 public:
  struct promise_type {
    std::shared_ptr<detail::SequenceState> state = std::make_shared<detail::SequenceState>();
    Sequence get_return_object() {
      state->coroutine = std::coroutine_handle<promise_type>::from_promise(*this);
      return Sequence(state);
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      state->finished = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception() {
      state->error = std::current_exception();
      state->finished = true;
    }
  };

  Sequence(Sequence&& other) noexcept : state_(std::move(other.state_)) {}
  Sequence& operator=(Sequence&& other) noexcept;
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  // A sequence that was never started is destroyed with this object.
  ~Sequence();

 private:
  friend class Scheduler;
  explicit Sequence(std::shared_ptr<detail::SequenceState> state) : state_(std::move(state)) {}
  std::shared_ptr<detail::SequenceState> Release() { return std::move(state_); }
  std::shared_ptr<detail::SequenceState> state_;
};

// Refers to a started sequence; empty handles are allowed everywhere.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  bool Running() const;
  void Stop() const;

 private:
  friend class Scheduler;
  explicit SequenceHandle(std::weak_ptr<detail::SequenceState> state) : state_(std::move(state)) {}
  std::weak_ptr<detail::SequenceState> state_;
};

namespace detail {

struct Awaiter {
  WaitState wait;
  bool await_ready() const noexcept { return false; }
  template <typename Promise>
  void await_suspend(std::coroutine_handle<Promise> h) {
    h.promise().state->wait = std::move(wait);
  }
  void await_resume() const noexcept {}
};

}  // namespace detail

detail::Awaiter NextFrame();
detail::Awaiter WaitSeconds(double gameSeconds);
detail::Awaiter WaitRealSeconds(double realSeconds);
detail::Awaiter WaitUntil(std::function<bool()> condition);
// Until the operation reports done.
detail::Awaiter WaitUntil(AsyncOperation operation);
// Until the sequence has ended (finished or stopped).
detail::Awaiter WaitFor(SequenceHandle sequence);
detail::Awaiter WaitForEndOfFrame();

// Chosen only for a lambda temporary whose captures have destructors (see above).
template <typename F>
  requires(!std::is_lvalue_reference_v<F> && !std::is_trivially_destructible_v<std::remove_cvref_t<F>> &&
           std::is_invocable_r_v<bool, F&> && !std::is_same_v<std::remove_cvref_t<F>, std::function<bool()>>)
[[deprecated("GCC 12 destroys this lambda temporary twice inside co_await: name it first, or wait on the operation "
             "or sequence itself")]] detail::Awaiter
WaitUntil(F&& condition) {
  return WaitUntil(std::function<bool()>(std::forward<F>(condition)));
}

}  // namespace engine
