/*
 * Makes the sign-in and backend clients from two replaceable maker functions, falling back to the
 * local implementations when a maker is empty. Use fills the makers; NewSignIn and NewBackend read
 * them at each call and pass the result through MainThreadReplies::Wrap. The name functions below
 * turn statuses and error kinds into text for logs.
 */
#include "services/OnlineServices.h"

#include <string>
#include <utility>

#include "engine/Engine.h"
#include "services/BackendSettings.h"
#include "services/LocalOnlineServices.h"
#include "services/MainThreadReplies.h"
#include "services/ServiceSettings.h"

namespace services {

namespace {

// A function-local static is built on first use, so Use works even during another file's static
// initialisation.
OnlineServices::SignInMaker& SignInSlot() {
  static OnlineServices::SignInMaker maker;
  return maker;
}

OnlineServices::BackendMaker& BackendSlot() {
  static OnlineServices::BackendMaker maker;
  return maker;
}

}  // namespace

std::unique_ptr<GameServicesSignIn> OnlineServices::NewSignIn() {
  std::unique_ptr<GameServicesSignIn> inner =
      SignInSlot() ? SignInSlot()() : std::make_unique<LocalSignIn>(std::string(ServiceSettings::kLocalSignInAccount));
  return MainThreadReplies::Wrap(std::move(inner), ServiceSettings::kClientTimeLimitSeconds);
}

std::unique_ptr<CloudBackend> OnlineServices::NewBackend() {
  // The first call fetches the slot, the second runs the maker. Only the local fallback asks the
  // running engine for its data folder.
  std::unique_ptr<CloudBackend> inner = BackendSlot()
                                            ? BackendSlot()()
                                            : std::make_unique<LocalCloudBackend>(engine::Engine::Current().DataFolder());
  auto client = MainThreadReplies::Wrap(std::move(inner), ServiceSettings::kClientTimeLimitSeconds);
  client->SetTitleId(std::string(settings::kBackendTitleId));
  return client;
}

// Clients already made keep their implementation; only later New calls see the change.
void OnlineServices::Use(SignInMaker signIn, BackendMaker backend) {
  SignInSlot() = std::move(signIn);
  BackendSlot() = std::move(backend);
}

std::string_view SignInStatusName(SignInStatus status) {
  switch (status) {
    case SignInStatus::Success: return "Success";
    case SignInStatus::Canceled: return "Canceled";
    case SignInStatus::NetworkError: return "NetworkError";
    case SignInStatus::InternalError: return "InternalError";
    case SignInStatus::TimedOut: return "TimedOut";
  }
  // Reached only by a value outside the enumerators.
  return "Unknown";
}

std::string_view BackendErrorKindName(BackendErrorKind kind) {
  switch (kind) {
    case BackendErrorKind::Network: return "network";
    case BackendErrorKind::NotSignedIn: return "not signed in";
    case BackendErrorKind::BadRequest: return "bad request";
    case BackendErrorKind::Store: return "store";
    case BackendErrorKind::TimedOut: return "timed out";
  }
  return "unknown";
}

// Kind Store with message "full" gives "store: full"; Report gives "Cloud backend error (store):
// full".
std::string BackendError::Printable() const { return std::string(BackendErrorKindName(kind)) + ": " + message; }

std::string BackendError::Report() const {
  return "Cloud backend error (" + std::string(BackendErrorKindName(kind)) + "): " + message;
}

}  // namespace services
