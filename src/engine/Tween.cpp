/*
 * Animates positions, alphas and scales over time and runs a callback when a tween completes.
 * Starting a tween records its start value and puts a shared state in the list; handles reach that
 * state only while it still exists. Advance moves each unfinished state on by the elapsed seconds
 * and is the one place that erases entries, so killing a tween merely marks it finished until
 * then.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Random.h"
#include "engine/Ui.h"

namespace engine {

// Maps a fraction of time to a fraction of the way, 0 giving 0 and 1 giving 1. OutBack and
// OutElastic pass 1 on the way, so callers must bear values beyond the target.
float EaseValue(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  constexpr float pi = std::numbers::pi_v<float>;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    // The second half mirrors the first: 0.25 gives 0.125 and 0.75 gives 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::OutBack: {
      constexpr float c1 = 1.70158f;
      constexpr float c3 = c1 + 1;
      // At t 0.5 this is about 1.09, past the target, before it comes back to 1.
      return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
    }
    case Ease::OutElastic: {
      // A spring that overshoots and settles; exact at both ends.
      if (t == 0 || t == 1) return t;
      constexpr float c4 = (2 * pi) / 3;
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
    }
    case Ease::OutBounce: {
      constexpr float n1 = 7.5625f;
      constexpr float d1 = 2.75f;
      // Four parabolas that meet at height 1, where the value touches the target. The later ones
      // dip to 0.75, 0.9375 and 0.984375 between touches, so each threshold, shift and height must
      // change together.
      if (t < 1 / d1) return n1 * t * t;
      if (t < 2 / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
      }
      if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
      }
      t -= 2.625f / d1;
      return n1 * t * t + 0.984375f;
    }
  }
  return t;
}

namespace detail {

struct TweenState {
  enum class Kind { Move, Fade, Shake } kind;
  Handle<GameObject> object;   // the object the tween belongs to
  Handle<Component> graphic;   // fades only
  Axis axis = Axis::X;
  float from = 0;
  float to = 0;
  Vec2 baseScale;
  std::vector<Vec2> shakePoints;  // scale offsets, the last one zero
  double duration = 0;
  double elapsed = 0;
  Ease ease = Ease::Linear;
  std::function<void()> onComplete;
  bool finished = false;
};

}  // namespace detail

namespace {

// A fade needs its graphic as well as its object, since the component can go while the object
// stays.
bool TargetAlive(const detail::TweenState& s) {
  if (!s.object) return false;
  return s.kind != detail::TweenState::Kind::Fade || static_cast<bool>(s.graphic);
}

// Sets the tween's value for fraction t of its time.
void Apply(detail::TweenState& s, double t) {
  GameObject* object = s.object.Get();
  if (object == nullptr) return;
  const float k = static_cast<float>(std::clamp(t, 0.0, 1.0));
  switch (s.kind) {
    case detail::TweenState::Kind::Move: {
      // The end value is stored as it is, because from + (to - from) may miss it by a rounding
      // error.
      const float v = s.from + (s.to - s.from) * EaseValue(s.ease, k);
      (s.axis == Axis::X ? object->geometry.position.x : object->geometry.position.y) = k >= 1 ? s.to : v;
      break;
    }
    case detail::TweenState::Kind::Fade: {
      if (auto* g = dynamic_cast<Graphic*>(s.graphic.Get())) {
        g->SetAlpha(k >= 1 ? s.to : s.from + (s.to - s.from) * EaseValue(s.ease, k));
      }
      break;
    }
    case detail::TweenState::Kind::Shake: {
      const auto& points = s.shakePoints;
      if (k >= 1 || points.empty()) {
        object->geometry.scale = s.baseScale;
        break;
      }
      // Straight runs from shake point to shake point, starting at rest.
      const float position = k * static_cast<float>(points.size());
      // With 4 points and k 0.625, position is 2.5: index 2, halfway from points[1] to points[2].
      // Leg 0 starts from a zero offset, hence the special case for a.
      const auto index = static_cast<std::size_t>(position);
      const float within = position - static_cast<float>(index);
      const Vec2 a = index == 0 ? Vec2{} : points[index - 1];
      // The product above can round up to the point count though k is below 1; the min keeps the
      // index in range.
      const Vec2 b = points[std::min(index, points.size() - 1)];
      object->geometry.scale = s.baseScale + a + (b - a) * within;
      break;
    }
  }
}

// Runs at most once per tween. The flag is set before the callback, so a callback that kills its
// own tween returns at once instead of recursing. When the target is gone, neither the end value
// nor the callback is applied.
void Finish(detail::TweenState& s, bool runCallback) {
  if (s.finished) return;
  s.finished = true;
  if (TargetAlive(s)) {
    Apply(s, 1.0);
    if (runCallback && s.onComplete) {
      // Moved to a local so that the function stays intact while it runs, even if it sets a new
      // callback through its own handle.
      auto callback = std::move(s.onComplete);
      callback();
    }
  }
}

// Completing jumps to the end and runs the callback; otherwise the tween
// stops where it is, silently.
void Stop(detail::TweenState& s, bool complete) {
  if (complete) {
    Finish(s, true);
  } else {
    s.finished = true;
  }
}

}  // namespace

bool TweenHandle::Active() const {
  auto s = state_.lock();
  return s && !s->finished && TargetAlive(*s);
}

void TweenHandle::Kill(bool complete) const {
  if (auto s = state_.lock()) Stop(*s, complete);
}

// Holds one callback, a later call replacing the earlier. Set on a tween that has already
// finished, it does not run.
const TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) const {
  if (auto s = state_.lock()) s->onComplete = std::move(callback);
  return *this;
}

Tweens::~Tweens() = default;

TweenHandle Tweens::Add(std::shared_ptr<detail::TweenState> state) {
  tweens_.push_back(state);
  return TweenHandle(state);
}

TweenHandle Tweens::MoveLocal(GameObject& target, Axis axis, float to, double duration, Ease ease) {
  auto s = std::make_shared<detail::TweenState>();
  s->kind = detail::TweenState::Kind::Move;
  s->object = Handle<GameObject>(&target);
  s->axis = axis;
  // The start is read now, not at the first Advance. Two moves on one axis both write each time,
  // and the one added later wins.
  s->from = axis == Axis::X ? target.geometry.position.x : target.geometry.position.y;
  s->to = to;
  s->duration = duration;
  s->ease = ease;
  return Add(std::move(s));
}

TweenHandle Tweens::Fade(Graphic& target, float toAlpha, double duration, Ease ease) {
  auto s = std::make_shared<detail::TweenState>();
  s->kind = detail::TweenState::Kind::Fade;
  // Storing the owning object lets KillAll find fades by object, just like moves and shakes.
  s->object = Handle<GameObject>(&target.Object());
  s->graphic = Handle<Component>(&target);
  s->from = target.Alpha();
  s->to = toAlpha;
  s->duration = duration;
  s->ease = ease;
  return Add(std::move(s));
}

TweenHandle Tweens::ShakeScale(GameObject& target, double duration, float strength, int vibrato, float randomness,
                               bool fadeOut) {
  auto s = std::make_shared<detail::TweenState>();
  s->kind = detail::TweenState::Kind::Shake;
  s->object = Handle<GameObject>(&target);
  s->baseScale = target.geometry.scale;
  s->duration = duration;
  // At least one shake, which also keeps the division below from meeting zero.
  const int shakes = std::max(1, vibrato);
  randomness = std::clamp(randomness, 0.0f, 180.0f);
  float angle = random_.FloatInclusive(0, 360);
  for (int i = 0; i < shakes; ++i) {
    // Strength 0.4 with 4 shakes gives sizes 0.4, 0.3, 0.2 and 0.1.
    const float size = fadeOut ? strength * (1.0f - static_cast<float>(i) / shakes) : strength;
    // Each shake swings roughly opposite the last, strayed by up to `randomness`.
    angle += 180 + random_.FloatInclusive(-randomness / 2, randomness / 2);
    const float radians = angle * std::numbers::pi_v<float> / 180.0f;
    s->shakePoints.push_back({size * std::cos(radians), size * std::sin(radians)});
  }
  // The closing zero adds a leg back to the base scale, so 4 shakes make 5 legs of equal time.
  s->shakePoints.push_back({0, 0});
  return Add(std::move(s));
}

int Tweens::KillAll(GameObject& target, bool complete) {
  int count = 0;
  // Callbacks may add tweens; only those present now are killed.
  const std::size_t n = tweens_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // A copy of the pointer, because a callback that adds a tween may reallocate the list.
    auto s = tweens_[i];
    if (s->finished || s->object.Get() != &target) continue;
    ++count;
    Stop(*s, complete);
  }
  return count;
}

// Tests the target too, as a tween whose target has gone stays listed until the next Advance.
int Tweens::ActiveCount() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                        [](const auto& s) { return !s->finished && TargetAlive(*s); }));
}

// Tweens added by callbacks lie beyond n and first move in the next call. Steps of 0.2 on a
// duration of 0.5 finish in the third call, and the surplus 0.1 is dropped.
void Tweens::Advance(double seconds) {
  const std::size_t n = tweens_.size();
  for (std::size_t i = 0; i < n; ++i) {
    auto s = tweens_[i];
    if (s->finished) continue;
    if (!TargetAlive(*s)) {
      s->finished = true;
      continue;
    }
    s->elapsed += seconds;
    // A duration of zero or less completes here on the first call, before the division below.
    if (s->duration <= 0 || s->elapsed >= s->duration) {
      Finish(*s, true);
    } else {
      Apply(*s, s->elapsed / s->duration);
    }
  }
  // Erasing waits until the loop is over, so the indices hold while callbacks run.
  std::erase_if(tweens_, [](const auto& s) { return s->finished; });
}

}  // namespace engine
