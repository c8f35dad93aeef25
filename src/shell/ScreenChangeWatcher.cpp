/*
 * Keeps one list of owners and handlers for the whole program and calls the handlers in the order
 * they subscribed.
 */
#include "shell/ScreenChangeWatcher.h"

#include <algorithm>

namespace {

std::vector<std::pair<const void*, std::function<void()>>>& Handlers() {
  static std::vector<std::pair<const void*, std::function<void()>>> handlers;
  return handlers;
}

}  // namespace

void ScreenChangeWatcher::Subscribe(const void* owner, std::function<void()> handler) {
  // Subscribing again replaces the owner's handler and moves it to the end of the list.
  Unsubscribe(owner);
  Handlers().emplace_back(owner, std::move(handler));
}

void ScreenChangeWatcher::Unsubscribe(const void* owner) {
  std::erase_if(Handlers(), [owner](const auto& entry) { return entry.first == owner; });
}

void ScreenChangeWatcher::OnScreenOrSafeAreaChanged() {
  // A copy: a handler may subscribe or remove handlers while the event runs.
  const auto handlers = Handlers();
  // A handler added during this round is first called in the next.
  for (const auto& entry : handlers) entry.second();
}

std::size_t ScreenChangeWatcher::SubscriberCount() { return Handlers().size(); }
