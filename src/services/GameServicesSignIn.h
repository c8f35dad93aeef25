#pragma once

// The phone's game-services sign-in, as the cloud save uses it: make it the
// active sign-in, authenticate, and ask for a one-time server code that the
// cloud backend turns into a login.
//
// Every implementation is reached through MainThreadReplies::Wrap, so each
// callback runs exactly once, on the main thread, in a later frame; a call
// left unanswered for the client's time limit answers TimedOut (or no code).

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace services {

enum class SignInStatus { Success, Canceled, NetworkError, InternalError, TimedOut };

// The status's printable name, as the log line ends with it.
std::string_view SignInStatusName(SignInStatus status);

class GameServicesSignIn {
 public:
  using StatusCallback = std::function<void(SignInStatus status)>;
  // An empty or missing code means the request failed.
  using CodeCallback = std::function<void(const std::optional<std::string>& code)>;

  virtual ~GameServicesSignIn() = default;
  virtual void Activate() = 0;
  virtual void Authenticate(StatusCallback onStatus) = 0;
  virtual void RequestServerSideAccess(bool forceRefreshToken, CodeCallback onCode) = 0;
};

}  // namespace services
