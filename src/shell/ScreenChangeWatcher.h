#pragma once

// The screen-change notice: a component with one static event, raised when
// the screen or its safe area has changed. The component switches itself off
// when created; it carries no behaviour of its own.

#include <functional>
#include <utility>
#include <vector>

#include "engine/Object.h"

class ScreenChangeWatcher : public engine::Behaviour {
 public:
  // Handlers are kept by owner, so an owner can remove its own.
  static void Subscribe(const void* owner, std::function<void()> handler);
  static void Unsubscribe(const void* owner);
  static void OnScreenOrSafeAreaChanged();
  static std::size_t SubscriberCount();

 protected:
  void Awake() override { SetEnabled(false); }
};
