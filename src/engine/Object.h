#pragma once

// Scene objects and their components.
//
// A GameObject sits in a tree, has a name, an active flag and geometry in the
// 1080 x 1920 reference canvas, and carries components. A Component receives
// the lifecycle callbacks:
//   Awake        once, when it first exists on an object that is active in the tree
//   OnEnable     each time it becomes enabled on an active object (after Awake)
//   Start        once, in the start phase of the first frame after Awake
//   Update       every frame while enabled on an active object
//   OnDisable    each time it stops being enabled or active (and before OnDestroy)
//   OnDestroy    once, when its destruction is carried out at the end of a frame
//   OnApplicationPause(bool), OnLowMemory   platform notices, while enabled and active
// The engine keeps the components that still need Start or Update in lists it
// changes as they wake, start, are shown, hidden and destroyed, so a frame
// costs what is live, not what the tree holds. A component whose class keeps
// the no-op Update leaves the update list after its first call.
// Engine::Destroy is deferred: the object leaves the tree at the end of the frame,
// but from the moment of the call it is skipped by Find, updates, timers,
// hit tests, and every Handle to it reads empty.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Sequence.h"

namespace engine {

class Engine;
class GameObject;

namespace detail {
struct LifeToken {
  bool alive = true;   // false from the Destroy call on
  bool freed = false;  // the memory is gone
};
}  // namespace detail

// A non-owning reference that reads empty once its target is destroyed (from
// the Destroy call on, not only once the memory is gone), so a stale pointer
// such as a singleton's Instance is never dereferenced.
template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target);  // NOLINT: a handle is made from a pointer as a pointer is
  T* Get() const { return (target_ != nullptr && !token_.expired() && token_.lock()->alive) ? target_ : nullptr; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() { *this = Handle(); }

 private:
  T* target_ = nullptr;
  std::weak_ptr<detail::LifeToken> token_;
};

// Where an element sits in its parent's rectangle (the canvas for a root).
// Units are canvas units; the element's own frame has its origin at the pivot.
struct Geometry {
  Vec2 anchor{0.5f, 0.5f};  // point of the parent's rectangle, 0..1 on each axis
  Vec2 pivot{0.5f, 0.5f};   // point of this element's rectangle placed at anchor + position
  Vec2 position;            // the local position: offset of the pivot from the anchor point
  Vec2 size;                // width and height
  Vec2 scale{1, 1};         // a negative factor mirrors the element on that axis
  float rotation = 0;       // degrees, anticlockwise, about the pivot
  float z = 0;              // local depth; drawing order is the tree order
};

// A 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Affine Then(const Affine& outer) const;  // outer after this
  bool Invert(Affine& out) const;          // false when singular (a zero scale)
};

class Component {
 public:
  Component() = default;
  virtual ~Component() { token_->freed = true; }
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& Object() const { return *object_; }
  Engine& App() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the tree, and not destroyed.
  bool IsActiveAndEnabled() const;
  bool IsDestroyed() const { return !token_->alive; }

  // --- Timers (scaled game time unless `realTime`); see Scheduler.h for the rules.
  // A name already running on this component is replaced.
  void InvokeRepeating(std::string name, double firstDelay, double period, std::function<void()> call,
                       bool realTime = false);
  void Invoke(std::string name, double delay, std::function<void()> call, bool realTime = false);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;

  // --- Step sequences (see Sequence.h).
  SequenceHandle StartSequence(Sequence sequence);
  void StopAllSequences();

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The engine's own no-op: a component that keeps it is not updated again.
  virtual void Update() { updateIsNoOp_ = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnLowMemory() {}

 private:
  friend class GameObject;
  friend class Engine;
  template <typename T>
  friend class Handle;

  GameObject* object_ = nullptr;
  std::shared_ptr<detail::LifeToken> token_ = std::make_shared<detail::LifeToken>();
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableNotified_ = false;  // OnEnable delivered and not yet matched by OnDisable
  bool destroyDone_ = false;
  // The engine's frame lists (Engine::Track): `live_` is awoken, not
  // destroyed and on an object active in the tree; the others say which of
  // the engine's lists hold this component now.
  bool live_ = false;
  bool updateIsNoOp_ = false;
  bool inStarts_ = false;
  bool inUpdates_ = false;
  bool inJoining_ = false;
  bool inImages_ = false;
  std::uint64_t serial_ = 0;  // attach order: the order of its object's components
};

// A component only the engine's own types usually derive from; game
// behaviours derive from it too.
using Behaviour = Component;

class GameObject {
 public:
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // "root/child/grandchild" from the root of the tree.
  std::string Path() const;
  Engine& App() const { return *engine_; }

  GameObject* Parent() const { return parent_; }
  std::size_t ChildCount() const { return children_.size(); }
  GameObject& Child(std::size_t index) const { return *children_.at(index); }
  GameObject& CreateChild(std::string name);

  // A relative path of child names ("bg_layer/bg_panel/Text"), "" for this
  // object. Inactive objects are found; destroyed ones are not. With several
  // children of one name the first wins.
  GameObject* Find(std::string_view path) const;
  // The first descendant of that name, depth first.
  GameObject* FindDescendant(std::string_view name) const;

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);
  bool IsDestroyed() const { return !token_->alive; }

  Geometry geometry;
  // The map from this element's frame to canvas coordinates.
  Affine CanvasTransform() const;
  // Canvas position of the pivot (the "world position").
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 canvas);
  // Whether a canvas point lies on this element's rectangle (rotation and scale applied).
  bool ContainsCanvasPoint(Vec2 canvas) const;
  // The element's rectangle in its parent's frame, before its own scale and rotation.
  Rect LocalRect() const;

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args);
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  T* GetComponentInParent() const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren() const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class Engine;
  friend class Component;
  template <typename T>
  friend class Handle;
  GameObject(Engine& engine, GameObject* parent, std::string name);

  void AttachComponent(std::unique_ptr<Component> component);
  // Runs Awake / OnEnable / OnDisable over the subtree after an activity change.
  void NotifyActivity(bool nowActive);
  void NotifyComponent(Component& component, bool nowActive);
  void MarkDestroyed();

  Engine* engine_;
  GameObject* parent_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<detail::LifeToken> token_ = std::make_shared<detail::LifeToken>();
  bool activeSelf_ = true;
  bool persistent_ = false;  // roots only: survives scene loads
  int drawOrder_ = 0;        // kept roots only: drawn and hit above lower orders
  bool destroyDone_ = false;
  // Creation order, which is the order among siblings (children and roots
  // are only ever appended), and the depth: together they give tree order.
  std::uint64_t serial_;
  int depth_;
};

// ---- implementation of the templates ----

template <typename T>
Handle<T>::Handle(T* target) : target_(target) {
  if (target != nullptr) token_ = target->token_;
}

template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *component;
  AttachComponent(std::move(component));
  return ref;
}

template <typename T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (c->IsDestroyed()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    if (o->IsDestroyed()) continue;
    if (auto* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren() const {
  std::vector<T*> found;
  if (IsDestroyed()) return found;
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->IsDestroyed()) found.push_back(t);
  }
  for (const auto& child : children_) {
    auto more = child->GetComponentsInChildren<T>();
    found.insert(found.end(), more.begin(), more.end());
  }
  return found;
}

}  // namespace engine
