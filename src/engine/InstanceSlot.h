#pragma once

// The per-scene singleton helper: a static slot a screen controller claims
// when it is created.
//
//   class FishingManager : public engine::Behaviour {
//    public:
//     static inline engine::InstanceSlot<FishingManager> Instance;
//    protected:
//     void Awake() override { if (!Instance.Claim(*this)) return; ... }
//   };
//
// Claim keeps the first live instance: a later copy destroys its own object.
// The slot reads empty from the moment its object is destroyed, so a stale
// Instance is never dereferenced; the next copy created then takes the slot.

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Object.h"

namespace engine {

template <typename T>
class InstanceSlot {
 public:
  T* Get() const { return handle_.Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  // Throws std::logic_error when empty rather than handing out a dead object.
  T* operator->() const {
    T* t = Get();
    if (t == nullptr) throw std::logic_error("InstanceSlot: no live instance");
    return t;
  }

  // True when `candidate` holds the slot afterwards. False when another live
  // instance holds it; the candidate's object is then destroyed (deferred to
  // the end of the frame, as every destruction is).
  bool Claim(T& candidate) {
    T* holder = Get();
    if (holder == nullptr || holder == &candidate) {
      handle_ = Handle<T>(&candidate);
      return true;
    }
    candidate.App().Destroy(candidate.Object());
    return false;
  }

 private:
  Handle<T> handle_;
};

}  // namespace engine
