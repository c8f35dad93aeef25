#pragma once

#include "engine/Geometry.h"
#include "engine/Object.h"
#include "engine/Ui.h"
#include "shell/ui/EngineEvent.h"

// Turns a swipe across its (unmoving) object into one of four direction
// events, and a tap into a click.
class SlideBehaviours : public engine::Behaviour, public engine::PointerHandler {
 public:
  EngineEvent onLeftSlide;
  EngineEvent onTopSlide;
  EngineEvent onRightSlide;
  EngineEvent onDownSlide;
  EngineEvent onClick;  // a release at most 0.2 world units from the press
  EngineEvent onPointerDown;
  EngineEvent onPointerUp;
  bool isLeftSlideBlock = false;
  bool isTopSlideBlock = false;
  bool isRightSlideBlock = false;
  bool isDownSlideBlock = false;
  engine::Vec2 startPos;

  // Fires the event of a swipe at `angle` degrees (0 to under 360,
  // anticlockwise from the positive x axis) unless its direction is blocked.
  void MoveItem(float angle);

  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;
};

// The angle in degrees between (1, 0) and d, 0 to under 360, anticlockwise.
float SwipeAngle(engine::Vec2 d);
