#pragma once
// The tap input of the fishing place, on the water element: a single tap
// casts 0.3 s later at the tapped place, a second tap within that time cancels.

#include "engine/Geometry.h"
#include "engine/InstanceSlot.h"
#include "engine/Object.h"
#include "engine/Ui.h"

// A scene behaviour that hears clicks on its element.
class TapBehaviour : public engine::Behaviour, public engine::PointerHandler {
 public:
  void OnPointerClick(const engine::PointerEvent& e) override { OnTap(e.screen); }
  virtual void OnTap(engine::Vec2 tapPosition) = 0;
};

class GestureManager final : public TapBehaviour {
 public:
  static inline engine::InstanceSlot<GestureManager> Instance;
  static constexpr double kTapWindowSeconds = 0.3;

  int iTapCount = 0;
  engine::Vec2 coord;  // screen pixels of the last tap, origin bottom-left

  void OnTap(engine::Vec2 tapPosition) override;
  void TapCheck();

 protected:
  void Awake() override { Instance.Claim(*this); }
};
