#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Object.h"
#include "engine/Ui.h"
#include "shell/ui/EngineEvent.h"

enum class DragAxis { X = 0, Y = 1 };

// Lets its object be dragged along one axis, only from its rest position
// toward the goal coordinate dragTo; within `limit` of the goal it springs onto
// it and completes for the rest of its life.
class DragBehaviours : public engine::Behaviour, public engine::PointerHandler, public engine::DragHandler {
 public:
  float dragTo = 0;
  float limit = 0;
  DragAxis dragAxis = DragAxis::X;
  EngineEvent onComplete;
  EngineEvent onDrag;
  EngineEvent onBeginDrag;
  EngineEvent onCLick;
  bool isDisableOnComplete = false;
  bool isSoundEnabled = true;
  std::string soundName;  // empty: "DragWood"
  engine::Vec2 initialPosition;
  engine::Vec2 touchPosition;
  engine::Vec2 targetPosition;
  bool isComplete = false;
  engine::Vec2 startPos;

  // The end of the spring onto the goal.
  void OnComplete();

  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;
  void OnBeginDrag(const engine::PointerEvent& e) override;
  void OnDrag(const engine::PointerEvent& e) override;

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  void Complete();
};
