#pragma once

// Tweens of user-interface elements: alpha fades, moves of one local
// coordinate, scale shakes. They run in scaled game time in the tween phase of
// each frame; a tween whose target is destroyed ends silently. Completion
// callbacks run in the tween phase, after the final value is set.

#include <functional>
#include <memory>
#include <vector>

#include "engine/Object.h"

namespace engine {

class Graphic;
class Random;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, OutBack, OutElastic, OutBounce };

// The eased fraction for t in 0..1 (t is clamped). Every curve maps 0 to 0 and 1 to 1.
float EaseValue(Ease ease, float t);

enum class Axis { X, Y };

namespace detail {
struct TweenState;
}

class TweenHandle {
 public:
  TweenHandle() = default;
  bool Active() const;
  // Stops the tween; with `complete` it first jumps to its end and runs its callback.
  void Kill(bool complete = false) const;
  // Replaces the completion callback.
  const TweenHandle& OnComplete(std::function<void()> callback) const;

 private:
  friend class Tweens;
  explicit TweenHandle(std::weak_ptr<detail::TweenState> state) : state_(std::move(state)) {}
  std::weak_ptr<detail::TweenState> state_;
};

class Tweens {
 public:
  explicit Tweens(Random& random) : random_(random) {}
  ~Tweens();

  TweenHandle MoveLocal(GameObject& target, Axis axis, float to, double duration, Ease ease = Ease::OutQuad);
  TweenHandle Fade(Graphic& target, float toAlpha, double duration, Ease ease = Ease::Linear);
  // Shakes the scale about its present value and ends on it. `vibrato` is the
  // number of shakes, `randomness` (degrees, 0..180) how far each shake's
  // direction may stray, `fadeOut` shrinks the shakes towards the end.
  TweenHandle ShakeScale(GameObject& target, double duration, float strength, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);

  // Stops every tween on the object (its own, and fades of its graphics);
  // with `complete` each first jumps to its end and runs its callback.
  // Returns how many were stopped.
  int KillAll(GameObject& target, bool complete);
  int ActiveCount() const;

  void Advance(double seconds);

 private:
  TweenHandle Add(std::shared_ptr<detail::TweenState> state);
  Random& random_;
  std::vector<std::shared_ptr<detail::TweenState>> tweens_;
};

}  // namespace engine
