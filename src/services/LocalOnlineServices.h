#pragma once

// The local sign-in and cloud backend: nothing to start, nothing on a
// network. The store lives in the data folder under cloud/<title id>/:
//
//   accounts.json        login identity -> player id (16 upper-case hex digits)
//   players/<id>.json    the player's user data, key -> text
//   title-data.json      the title-wide data, key -> text (written by the operator)
//
// Every file is one JSON object whose members are all strings. A file that
// cannot be read, or has another shape, fails the request with an error that
// names the file and the fault, and is left as it was. Writes replace a file
// durably. Every folder and file of the store is made owner-only at start
// and checked so before every read and write; one of another user is
// refused and not used. Paths are built only
// from the checked title id and from player ids this store made.
//
// The local backend answers inside the call; the reply wrapper moves the
// answer to a later frame.

#include <filesystem>
#include <string>

#include "services/CloudBackend.h"
#include "services/GameServicesSignIn.h"

namespace services {

// Always signs in the one account it names; its server code is that name.
class LocalSignIn final : public GameServicesSignIn {
 public:
  explicit LocalSignIn(std::string account) : account_(std::move(account)) {}
  void Activate() override {}
  void Authenticate(StatusCallback onStatus) override { onStatus(SignInStatus::Success); }
  void RequestServerSideAccess(bool, CodeCallback onCode) override { onCode(account_); }

 private:
  std::string account_;
};

class LocalCloudBackend final : public CloudBackend {
 public:
  explicit LocalCloudBackend(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

  // 1 to 32 ASCII letters and digits: the only title ids that name a folder.
  static bool IsCheckedTitleId(std::string_view titleId);
  // 16 upper-case hexadecimal digits: the form of the ids this store makes.
  static bool IsStoreMadeId(std::string_view id);

  const std::string& TitleId() const override { return titleId_; }
  void SetTitleId(std::string titleId) override { titleId_ = std::move(titleId); }

  void LoginWithServerAuthCode(const std::string& serverAuthCode, bool createAccount, LoginCallback onSuccess,
                               ErrorCallback onError) override;
  void LoginWithCustomId(const std::string& customId, bool createAccount, LoginCallback onSuccess,
                         ErrorCallback onError) override;
  void UpdateUserData(const DataMap& data, DoneCallback onSuccess, ErrorCallback onError) override;
  void GetUserData(DataCallback onSuccess, ErrorCallback onError) override;
  void GetTitleData(const std::vector<std::string>& keys, DataCallback onSuccess, ErrorCallback onError) override;

  // The folder of this client's title (for tests and the operator's README).
  std::filesystem::path TitleFolder() const;

  // At start: the store under `dataFolder`, when there is one, and all in it
  // made owner-only; what cannot be (another user's) is logged, and refused
  // again by every request that reaches it.
  static void MakeStorePrivate(const std::filesystem::path& dataFolder);

 private:
  void Login(const std::string& identity, bool createAccount, LoginCallback& onSuccess, ErrorCallback& onError);
  std::filesystem::path PlayerFile() const;

  std::filesystem::path dataFolder_;
  std::string titleId_;
  std::string playerId_;  // the session: empty until a login succeeds
};

}  // namespace services
