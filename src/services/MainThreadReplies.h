#pragma once

// Delivers the answers of online services on the engine's main thread, from
// the timer phase of a later frame, as the real services' callbacks arrive.
// A hidden object that survives scene loads carries the timers.

#include <functional>

class MainThreadReplies {
 public:
  // Runs `reply` once `realSeconds` of real time have passed (at the earliest
  // in the next frame). Needs a running engine.
  static void After(double realSeconds, std::function<void()> reply);
};
