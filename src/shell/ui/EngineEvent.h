#pragma once

#include <functional>
#include <vector>

// An ordered list of parameterless callbacks that a widget runs at its
// moments. Users append to `actions` directly.
class EngineEvent {
 public:
  std::vector<std::function<void()>> actions;

  // Runs the callbacks from index 0 up, reading the count afresh before each
  // call, so a callback appended during the pass also runs in it. An exception
  // from a callback ends the pass and reaches the caller.
  void Execute();
  int GetCount() const { return static_cast<int>(actions.size()); }
};
