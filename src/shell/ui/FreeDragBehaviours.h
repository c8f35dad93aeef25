#pragma once

#include "engine/Geometry.h"
#include "engine/Object.h"
#include "engine/Ui.h"
#include "shell/ui/EngineEvent.h"

// Lets its object follow the pointer, optionally with one coordinate held or
// with moves accepted in one direction only.
class FreeDragBehaviours : public engine::Behaviour, public engine::PointerHandler, public engine::DragHandler {
 public:
  EngineEvent onEndDrag;
  EngineEvent onBeginDrag;
  EngineEvent onDrag;
  EngineEvent onClick;
  bool isComplete = false;  // while set, drags are ignored; never set here
  bool isLocalMove = false;
  bool holdX = false;       // x fixed, y follows
  bool holdY = false;       // y fixed, x follows (ignored with holdX)
  // One-way moves; only the first set one, in this order, counts.
  bool holdTop = false;     // only moves that lower y
  bool holdBottom = false;  // only moves that raise y
  bool holdLeft = false;    // only moves that increase x
  bool holdRight = false;   // only moves that decrease x
  engine::Vec2 initialPosition;
  engine::Vec2 touchPosition;
  engine::Vec2 targetPosition;
  engine::Vec2 tapPosition;

  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;
  void OnBeginDrag(const engine::PointerEvent& e) override;
  void OnDrag(const engine::PointerEvent& e) override;
  void OnEndDrag(const engine::PointerEvent& e) override;

 private:
  engine::Vec2 Position() const;
  void SetPosition(engine::Vec2 position);
};
