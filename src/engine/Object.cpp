/*
 * Runs the object tree: wakes components, tells them of activity changes, marks subtrees destroyed
 * and maps element geometry to the canvas. SetActive, SetEnabled and AttachComponent all lead to
 * NotifyComponent, which works out from the component's flags which callbacks are due and then has
 * the engine update its frame lists through Track. Transforms are computed up the parent chain on
 * each call, with nothing cached.
 */
#include "engine/Object.h"

#include <cmath>
#include <numbers>

#include "engine/Engine.h"

namespace engine {
namespace {
// Creation order of objects and components; only the order matters.
std::uint64_t gNextSerial = 0;
}  // namespace

// ---- Affine

Affine Affine::Then(const Affine& o) const {
  // For example, a shift of tx = 3 followed by an outer map with a = 2 and tx = 10 gives tx = 2 *
  // 3 + 10 = 16.
  return Affine{o.a * a + o.c * b,        o.b * a + o.d * b,        o.a * c + o.c * d,
                o.b * c + o.d * d,        o.a * tx + o.c * ty + o.tx, o.b * tx + o.d * ty + o.ty};
}

// `out` must not be this same object: out.a is written before a is last read. On false it is left
// untouched. A uniform scale of 0.5 has det 0.25, so inv is 4 and out.a is 0.5 * 4 = 2.
bool Affine::Invert(Affine& out) const {
  const float det = a * d - b * c;
  if (std::fabs(det) < 1e-12f) return false;
  const float inv = 1.0f / det;
  out.a = d * inv;
  out.b = -b * inv;
  out.c = -c * inv;
  out.d = a * inv;
  out.tx = -(out.a * tx + out.c * ty);
  out.ty = -(out.b * tx + out.d * ty);
  return true;
}

// ---- Component

Engine& Component::App() const { return object_->App(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (IsDestroyed() || object_ == nullptr || !object_->ActiveInHierarchy()) return;
  // `true` says that the object is active, not that the component is enabled; NotifyComponent
  // reads enabled_ and delivers OnDisable if it was just cleared.
  object_->NotifyComponent(*this, true);
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !IsDestroyed() && object_ != nullptr && object_->ActiveInHierarchy();
}

void Component::InvokeRepeating(std::string name, double firstDelay, double period, std::function<void()> call,
                                bool realTime) {
  App().Timers().Start(*this, std::move(name), firstDelay, period, std::move(call), realTime, true);
}

void Component::Invoke(std::string name, double delay, std::function<void()> call, bool realTime) {
  App().Timers().Start(*this, std::move(name), delay, 0, std::move(call), realTime, false);
}

void Component::CancelInvoke(std::string_view name) { App().Timers().Cancel(*this, name); }
void Component::CancelInvoke() { App().Timers().CancelAll(*this); }
bool Component::IsInvoking(std::string_view name) const { return App().Timers().IsRunning(*this, name); }

SequenceHandle Component::StartSequence(Sequence sequence) {
  return App().Timers().StartSequence(*this, std::move(sequence));
}

void Component::StopAllSequences() { App().Timers().StopSequences(*this); }

// ---- GameObject

GameObject::GameObject(Engine& engine, GameObject* parent, std::string name)
    : engine_(&engine),
      parent_(parent),
      name_(std::move(name)),
      serial_(++gNextSerial),
      depth_(parent == nullptr ? 0 : parent->depth_ + 1) {}

GameObject::~GameObject() { token_->freed = true; }

std::string GameObject::Path() const {
  if (parent_ == nullptr) return name_;
  return parent_->Path() + "/" + name_;
}

// The reference stays good as more children are added, because the vector holds pointers and only
// those move.
GameObject& GameObject::CreateChild(std::string name) {
  children_.push_back(std::unique_ptr<GameObject>(new GameObject(*engine_, this, std::move(name))));
  return *children_.back();
}

GameObject* GameObject::Find(std::string_view path) const {
  if (IsDestroyed()) return nullptr;
  if (path.empty()) return const_cast<GameObject*>(this);
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  // "a//b" and "a/" name nothing.
  if (head.empty() || (slash != std::string_view::npos && rest.empty())) return nullptr;
  for (const auto& child : children_) {
    if (child->IsDestroyed() || child->name_ != head) continue;
    if (slash == std::string_view::npos) return child.get();
    // A dead end does not stop the search: with two children "a" of which only the second has "b",
    // "a/b" finds that one.
    if (auto* found = child->Find(rest)) return found;
  }
  return nullptr;
}

GameObject* GameObject::FindDescendant(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->IsDestroyed()) continue;
    if (child->name_ == name) return child.get();
    if (auto* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    if (!o->activeSelf_) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Under an inactive parent only the flag changes; the callbacks follow when the parent's own
  // activation walks down to here.
  const bool parentActive = parent_ == nullptr || parent_->ActiveInHierarchy();
  activeSelf_ = active;
  if (parentActive && !IsDestroyed()) NotifyActivity(active);
}

// Awake needs only an active object, so a disabled component gets it too. Each flag is set before
// its callback, so a nested call from inside that callback does not deliver it twice.
void GameObject::NotifyComponent(Component& c, bool nowActive) {
  if (c.IsDestroyed()) return;
  if (nowActive && !c.awoken_ && ActiveInHierarchy()) {
    c.awoken_ = true;
    c.Awake();
  }
  // Read again: Awake may have switched the component or its object off, or destroyed it.
  const bool live = c.awoken_ && c.enabled_ && !c.IsDestroyed() && ActiveInHierarchy();
  // enableNotified_ pairs the two callbacks: a component that switches itself off in its first
  // Awake gets neither OnEnable nor OnDisable.
  if (live && !c.enableNotified_) {
    c.enableNotified_ = true;
    c.OnEnable();
  } else if (!live && c.enableNotified_) {
    c.enableNotified_ = false;
    c.OnDisable();
  }
  // Comes last so that the frame lists see the flags as the callbacks left them.
  engine_->Track(c);
}

void GameObject::NotifyActivity(bool nowActive) {
  if (IsDestroyed()) return;
  if (!nowActive) {
    // Sequences stop with their object's activity, as the platform's do.
    for (auto& c : components_) engine_->Timers().StopSequences(*c);
  }
  // Index loops: callbacks may add components or children.
  for (std::size_t i = 0; i < components_.size(); ++i) NotifyComponent(*components_[i], nowActive);
  for (std::size_t i = 0; i < children_.size(); ++i) {
    // A child switched off itself was inactive before and stays so; its subtree has nothing to be
    // told.
    if (children_[i]->activeSelf_) children_[i]->NotifyActivity(nowActive);
  }
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  // Set before any callback, since App() and Object() go through it.
  component->object_ = this;
  component->serial_ = ++gNextSerial;
  components_.push_back(std::move(component));
  Component& c = *components_.back();
  // Awake and OnEnable run inside AddComponent, before the caller gets its reference, so fields
  // the caller sets afterwards are not yet visible to them.
  if (!IsDestroyed() && ActiveInHierarchy()) NotifyComponent(c, true);
}

// Delivers no callbacks itself. The token is cleared first, so handles read empty and Track sees
// the component as destroyed; then its timers and sequences end, so no pending call reaches it.
void GameObject::MarkDestroyed() {
  token_->alive = false;
  for (auto& c : components_) {
    c->token_->alive = false;
    engine_->Timers().StopSequences(*c);
    engine_->Timers().CancelAll(*c);
    engine_->Track(*c);
  }
  for (auto& child : children_) child->MarkDestroyed();
}

Affine GameObject::CanvasTransform() const {
  // The parent's frame: the canvas for a root (origin bottom-left), else the
  // parent's own frame with its origin at its pivot.
  Rect parentRect;
  Affine parentToCanvas;
  if (parent_ == nullptr) {
    const Vec2 canvas = engine_->CanvasSize();
    parentRect = Rect{0, 0, canvas.x, canvas.y};
  } else {
    parentRect = parent_->LocalRect();
    parentToCanvas = parent_->CanvasTransform();
  }
  // On a 1080 x 1920 canvas a root with anchor (0.5, 0.5) and position (100, 0) has its pivot at
  // (540 + 100, 960).
  const Vec2 anchorPoint{parentRect.x + geometry.anchor.x * parentRect.width,
                         parentRect.y + geometry.anchor.y * parentRect.height};
  const float radians = geometry.rotation * std::numbers::pi_v<float> / 180.0f;
  const float cs = std::cos(radians);
  const float sn = std::sin(radians);
  // Scale applies before rotation: with scale (2, 1) and 90 degrees, the point (1, 0) becomes (2,
  // 0) and then (0, 2). The pivot plays no part here, being this frame's origin.
  Affine local;
  local.a = cs * geometry.scale.x;
  local.b = sn * geometry.scale.x;
  local.c = -sn * geometry.scale.y;
  local.d = cs * geometry.scale.y;
  local.tx = anchorPoint.x + geometry.position.x;
  local.ty = anchorPoint.y + geometry.position.y;
  return local.Then(parentToCanvas);
}

Vec2 GameObject::WorldPosition() const { return CanvasTransform().Apply({0, 0}); }

void GameObject::SetWorldPosition(Vec2 canvas) {
  const Vec2 now = WorldPosition();
  Affine toParent;
  if (parent_ == nullptr) {
    geometry.position = geometry.position + (canvas - now);
    return;
  }
  // Under a parent with zero scale no position could reach the point, so the element stays put.
  if (!parent_->CanvasTransform().Invert(toParent)) return;
  const Vec2 a = toParent.Apply(canvas);
  const Vec2 b = toParent.Apply(now);
  // Only the difference is used, so the anchor cancels out: under a parent scaled by 2, a move of
  // 10 canvas units adds 5.
  geometry.position = geometry.position + (a - b);
}

// The pivot is at the origin: size 200 x 100 with pivot (0.5, 0) spans x from -100 to 100 and y
// from 0 to 100.
Rect GameObject::LocalRect() const {
  return Rect{-geometry.pivot.x * geometry.size.x, -geometry.pivot.y * geometry.size.y, geometry.size.x,
              geometry.size.y};
}

// Mapping the point back into the element's frame leaves a plain rectangle test whatever the
// rotation. An element with a zero scale contains no point.
bool GameObject::ContainsCanvasPoint(Vec2 canvas) const {
  Affine toLocal;
  if (!CanvasTransform().Invert(toLocal)) return false;
  return LocalRect().Contains(toLocal.Apply(canvas));
}

}  // namespace engine
