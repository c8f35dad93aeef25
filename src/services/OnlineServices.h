#pragma once

// Where the sign-in and the cloud backend clients come from. Each call makes
// a new object behind the one reply wrapper (MainThreadReplies::Wrap); a new
// backend client already carries the title id of the build setting. The
// local implementations (LocalOnlineServices.h) serve unless tests put their
// fakes in.

#include <functional>
#include <memory>

#include "services/CloudBackend.h"
#include "services/GameServicesSignIn.h"

namespace services {

class OnlineServices {
 public:
  using SignInMaker = std::function<std::unique_ptr<GameServicesSignIn>()>;
  using BackendMaker = std::function<std::unique_ptr<CloudBackend>()>;

  static std::unique_ptr<GameServicesSignIn> NewSignIn();
  static std::unique_ptr<CloudBackend> NewBackend();

  // Empty makers bring the local implementations back.
  static void Use(SignInMaker signIn, BackendMaker backend);
};

}  // namespace services
