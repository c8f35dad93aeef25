#pragma once

// The cloud backend client: a title, a login (by a game-services server code
// or by a custom identifier, both creating the account when none exists),
// the signed-in player's user data and the title-wide data. One client
// object holds one session: a login replaces only its own client's player.
//
// Every implementation is reached through MainThreadReplies::Wrap, so each
// call answers exactly once, with one of its two callbacks, on the main
// thread, in a later frame; a call unanswered for the client's time limit
// fails as TimedOut and its late answer is dropped.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

enum class BackendErrorKind { Network, NotSignedIn, BadRequest, Store, TimedOut };

std::string_view BackendErrorKindName(BackendErrorKind kind);

struct BackendError {
  BackendErrorKind kind = BackendErrorKind::Network;
  std::string message;

  // One line for the log: the kind and the message.
  std::string Printable() const;
  // The longer report text the backend gives for the log.
  std::string Report() const;
};

struct LoginResult {
  std::string playFabId;  // the account's backend player id
  bool newlyCreated = false;
};

// Key to stored text; none when the backend sent no map at all.
using DataMap = std::map<std::string, std::string>;

class CloudBackend {
 public:
  using ErrorCallback = std::function<void(const BackendError& error)>;
  using LoginCallback = std::function<void(const LoginResult& result)>;
  using DoneCallback = std::function<void()>;
  using DataCallback = std::function<void(const std::optional<DataMap>& data)>;

  virtual ~CloudBackend() = default;

  virtual const std::string& TitleId() const = 0;
  virtual void SetTitleId(std::string titleId) = 0;

  virtual void LoginWithServerAuthCode(const std::string& serverAuthCode, bool createAccount,
                                       LoginCallback onSuccess, ErrorCallback onError) = 0;
  virtual void LoginWithCustomId(const std::string& customId, bool createAccount, LoginCallback onSuccess,
                                 ErrorCallback onError) = 0;
  // Sets the given keys of the signed-in player's data; other keys stay.
  virtual void UpdateUserData(const DataMap& data, DoneCallback onSuccess, ErrorCallback onError) = 0;
  // Every key of the signed-in player.
  virtual void GetUserData(DataCallback onSuccess, ErrorCallback onError) = 0;
  // The title-wide entries of the keys asked for (those that exist).
  virtual void GetTitleData(const std::vector<std::string>& keys, DataCallback onSuccess, ErrorCallback onError) = 0;
};

}  // namespace services
