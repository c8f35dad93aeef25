#include "shell/ui/EngineEvent.h"

void EngineEvent::Execute() {
  for (std::size_t i = 0; i < actions.size(); ++i) {
    // Called through a copy: a callback that appends may move the list's
    // storage, and the running callback must not be destroyed under itself.
    const std::function<void()> action = actions[i];
    if (action) action();
  }
}
