#pragma once

// Delivers the answers of online services on the engine's main thread, from
// the timer phase of a later frame, as the real services' callbacks arrive.
// A hidden object that survives scene loads carries the timers.
//
// Wrap puts the one wrapper under every sign-in and backend implementation:
// each call answers exactly once, in a frame after the call; a call that the
// implementation leaves unanswered for `limitSeconds` of real time (the
// client's own limit, ServiceSettings::kClientTimeLimitSeconds) fails as
// timed out, and whatever the implementation answers after that is dropped.

#include <functional>
#include <memory>

#include "services/CloudBackend.h"
#include "services/GameServicesSignIn.h"

class MainThreadReplies {
 public:
  // Runs `reply` once `realSeconds` of real time have passed, never in the
  // frame that asked for it. Needs a running engine.
  static void After(double realSeconds, std::function<void()> reply);

  static std::unique_ptr<services::CloudBackend> Wrap(std::unique_ptr<services::CloudBackend> inner,
                                                      double limitSeconds);
  static std::unique_ptr<services::GameServicesSignIn> Wrap(std::unique_ptr<services::GameServicesSignIn> inner,
                                                            double limitSeconds);
};
