/*
 * Answers logins and data requests from JSON files in a folder. A request builds its path from the
 * title id and the session's player, has GuardPath check what exists along it, reads the file with
 * ReadMap and, if it changes something, writes it back with WriteMap. Helpers report trouble by
 * throwing Refused, which the request turns into its error callback. The title id must be set
 * before any request that reaches the store, and a login must succeed before user or title data
 * can be reached.
 */
#include "services/LocalOnlineServices.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <system_error>

#include "engine/DurableFile.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace services {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAccountsFile = "accounts.json";
constexpr std::string_view kTitleDataFile = "title-data.json";
constexpr std::string_view kPlayersFolder = "players";
constexpr std::string_view kStoreFolder = "cloud";

// A request that cannot go on; carries the error its caller gets.
struct Refused {
  // Not derived from std::exception, so the handlers for system and JSON errors in the helpers let
  // it pass up to the request. TitleFolder can throw it as well, so a direct caller needs a valid
  // title id set first.
  BackendError error;
};

[[noreturn]] void StoreFault(const fs::path& file, const std::string& fault) {
  throw Refused{{BackendErrorKind::Store, file.string() + ": " + fault}};
}

// The file's map, or none when it does not exist.
std::optional<DataMap> ReadMap(const fs::path& file) {
  // No file and a bad file are kept apart: the first gives none, which callers may treat as an
  // empty map, and the second refuses the request. An empty file is not valid JSON and so counts
  // as bad.
  std::optional<std::string> text;
  try {
    text = engine::ReadFileIfPresent(file);
  } catch (const std::system_error& error) {
    StoreFault(file, std::string("cannot be read: ") + error.what());
  }
  if (!text) return std::nullopt;
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(*text);
  } catch (const nlohmann::json::exception& error) {
    StoreFault(file, std::string("is not valid JSON: ") + error.what());
  }
  if (!json.is_object()) StoreFault(file, "is not a JSON object");
  DataMap map;
  for (const auto& [key, value] : json.items()) {
    // One wrong member refuses the whole file. With {"a":"1","b":2} the request fails and names b;
    // skipping b instead would let the next update write the file back without it.
    if (!value.is_string()) StoreFault(file, "member \"" + key + "\" is not a string");
    map.emplace(key, value.get<std::string>());
  }
  return map;
}

// Owner-only folders: the store holds every local player's records. Made
// durably, so a write reported done cannot vanish with a new folder.
void EnsurePrivateFolder(const fs::path& folder) {
  // Called for the outer folder first and then inward, so that a folder is made only inside one
  // already private.
  try {
    engine::EnsurePrivateFolder(folder);
  } catch (const std::system_error& error) {
    engine::Log::Write(std::string("Cloud store: ") + error.what() + "; it is not used");
    StoreFault(folder, std::string("cannot be made private: ") + error.what());
  }
}

// Before a read or a write: every entry from the store's top folder down to
// `target` that exists is made owner-only; one of another user (who could
// have swapped which player id a login gets, or the announcement) is
// refused and not used.
void GuardPath(const fs::path& top, const fs::path& target) {
  fs::path at = top;
  const fs::path below = target.lexically_relative(top);
  // Returns false for an entry that does not exist and throws for one that cannot be made private.
  // symlink_status looks at a link itself rather than its target, so a link that leads nowhere
  // still counts as existing.
  auto guard = [&](const fs::path& entry) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(entry, error))) return false;
    try {
      engine::MakePrivate(entry);
    } catch (const std::system_error& refused) {
      engine::Log::Write(std::string("Cloud store: ") + refused.what() + "; it is not used");
      StoreFault(entry, std::string("is not private to this user: ") + refused.what());
    }
    return true;
  };
  // From the top downward, stopping at the first missing entry, since nothing can lie below it.
  // For cloud/T1/players/X.json with no players folder yet, cloud and T1 are checked and the walk
  // ends there.
  if (!guard(at)) return;
  for (const auto& part : below) {
    // The relative path is a single dot when the target is the top folder itself, which has been
    // checked already.
    if (part == ".") continue;
    at /= part;
    if (!guard(at)) return;
  }
}

void WriteMap(const fs::path& file, const DataMap& map) {
  std::string text;
  try {
    // Turned into text before the file is touched. The dump throws on text that is not valid
    // UTF-8; that is the caller's data at fault, so it answers BadRequest rather than Store, and
    // the old file stays.
    text = nlohmann::json(map).dump(2) + "\n";
  } catch (const nlohmann::json::exception& error) {
    throw Refused{{BackendErrorKind::BadRequest, std::string("data cannot be stored: ") + error.what()}};
  }
  try {
    engine::ReplaceFileDurably(file, text);
  } catch (const std::system_error& error) {
    StoreFault(file, std::string("cannot be written: ") + error.what());
  }
}

std::string NewPlayerId(const DataMap& accounts) {
  for (;;) {
    char text[17];
    // Sixteen digits and the terminator fill the buffer. Zero padding keeps the length fixed, so
    // 0xAB becomes 00000000000000AB, the form IsStoreMadeId accepts.
    std::snprintf(text, sizeof text, "%016llX", static_cast<unsigned long long>(engine::Random::EntropySeed()));
    // Two identities with one id would share a player file, so a number already in the accounts is
    // drawn again.
    const bool taken = std::any_of(accounts.begin(), accounts.end(), [&](const auto& entry) { return entry.second == text; });
    if (!taken) return text;
  }
}

}  // namespace

bool LocalCloudBackend::IsCheckedTitleId(std::string_view titleId) {
  // The id becomes a folder name, so separators and dots must not pass: AB12 is accepted, while
  // a/b, .. and an empty id are not. The character is taken as unsigned because isalnum is
  // undefined for negative values, and the 0x80 test shuts out letters a locale might add.
  return !titleId.empty() && titleId.size() <= 32 &&
         std::all_of(titleId.begin(), titleId.end(), [](unsigned char c) { return std::isalnum(c) != 0 && c < 0x80; });
}

bool LocalCloudBackend::IsStoreMadeId(std::string_view id) {
  // Lower-case digits fail too, so an id has one spelling and one file name.
  return id.size() == 16 &&
         std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); });
}

void LocalCloudBackend::MakeStorePrivate(const fs::path& dataFolder) {
  const fs::path top = dataFolder / kStoreFolder;
  std::error_code error;
  // Without a store there is nothing to do, and none is made here. Entries that cannot be made
  // private are logged one by one and do not stop the start.
  if (!fs::exists(fs::symlink_status(top, error))) return;
  for (const std::string& refused : engine::MakeTreePrivate(top)) {
    engine::Log::Write("Cloud store: " + refused + "; it is not used");
  }
}

fs::path LocalCloudBackend::TitleFolder() const {
  if (!IsCheckedTitleId(titleId_)) {
    throw Refused{{BackendErrorKind::BadRequest, "the title id is not 1 to 32 ASCII letters and digits"}};
  }
  return dataFolder_ / kStoreFolder / titleId_;
}

fs::path LocalCloudBackend::PlayerFile() const {
  // playerId_ is set only by Login, from a checked or newly made id, so it can go into a file name
  // as it is.
  if (playerId_.empty()) throw Refused{{BackendErrorKind::NotSignedIn, "no player is signed in"}};
  return TitleFolder() / kPlayersFolder / (playerId_ + ".json");
}

// Finds the identity's player id, or makes one when createAccount allows it. Either login call
// ends here with a prefixed identity.
void LocalCloudBackend::Login(const std::string& identity, bool createAccount, LoginCallback& onSuccess,
                              ErrorCallback& onError) {
  try {
    const fs::path folder = TitleFolder();
    const fs::path file = folder / kAccountsFile;
    GuardPath(dataFolder_ / kStoreFolder, file);
    DataMap accounts = ReadMap(file).value_or(DataMap{});
    LoginResult result;
    if (auto found = accounts.find(identity); found != accounts.end()) {
      // The accounts file could have been edited by hand, and this id is about to become part of a
      // path.
      if (!IsStoreMadeId(found->second)) StoreFault(file, "the player id of an account is not one this store makes");
      result.playFabId = found->second;
    } else if (!createAccount) {
      throw Refused{{BackendErrorKind::BadRequest, "no account for this login"}};
    } else {
      result.playFabId = NewPlayerId(accounts);
      result.newlyCreated = true;
      accounts.emplace(identity, result.playFabId);
      EnsurePrivateFolder(folder.parent_path());
      EnsurePrivateFolder(folder);
      WriteMap(file, accounts);
    }
    // Set only after the account is safely written, so a failed login leaves the former session as
    // it was. Set before the callback, so that code may ask for data at once.
    playerId_ = result.playFabId;
    onSuccess(result);
  } catch (const Refused& refused) {
    onError(refused.error);
  }
}

void LocalCloudBackend::LoginWithServerAuthCode(const std::string& serverAuthCode, bool createAccount,
                                                LoginCallback onSuccess, ErrorCallback onError) {
  if (serverAuthCode.empty()) {
    onError({BackendErrorKind::BadRequest, "the server code is empty"});
    return;
  }
  // The prefix keeps the two kinds of login apart: the code x and the custom id x are stored as
  // GameServices:x and Custom:x and lead to different players.
  Login("GameServices:" + serverAuthCode, createAccount, onSuccess, onError);
}

void LocalCloudBackend::LoginWithCustomId(const std::string& customId, bool createAccount, LoginCallback onSuccess,
                                          ErrorCallback onError) {
  if (customId.empty()) {
    onError({BackendErrorKind::BadRequest, "the custom id is empty"});
    return;
  }
  Login("Custom:" + customId, createAccount, onSuccess, onError);
}

void LocalCloudBackend::UpdateUserData(const DataMap& data, DoneCallback onSuccess, ErrorCallback onError) {
  try {
    const fs::path file = PlayerFile();
    GuardPath(dataFolder_ / kStoreFolder, file);
    DataMap stored = ReadMap(file).value_or(DataMap{});
    // A merge, not a replacement: {a:1, b:2} updated with {b:3, c:4} becomes {a:1, b:3, c:4}. Keys
    // that are not sent stay, and an empty text is stored like any other.
    for (const auto& [key, value] : data) stored[key] = value;
    // From the outside in: the store, the title's folder, then the players folder.
    EnsurePrivateFolder(dataFolder_ / kStoreFolder);
    EnsurePrivateFolder(file.parent_path().parent_path());
    EnsurePrivateFolder(file.parent_path());
    WriteMap(file, stored);
    onSuccess();
  } catch (const Refused& refused) {
    onError(refused.error);
  }
}

void LocalCloudBackend::GetUserData(DataCallback onSuccess, ErrorCallback onError) {
  try {
    const fs::path file = PlayerFile();
    GuardPath(dataFolder_ / kStoreFolder, file);
    // A player who has saved nothing yet has no file; that is a success with an empty map, not an
    // error.
    onSuccess(ReadMap(file).value_or(DataMap{}));
  } catch (const Refused& refused) {
    onError(refused.error);
  }
}

void LocalCloudBackend::GetTitleData(const std::vector<std::string>& keys, DataCallback onSuccess,
                                     ErrorCallback onError) {
  try {
    if (playerId_.empty()) throw Refused{{BackendErrorKind::NotSignedIn, "no player is signed in"}};
    const fs::path file = TitleFolder() / kTitleDataFile;
    GuardPath(dataFolder_ / kStoreFolder, file);
    const std::optional<DataMap> all = ReadMap(file);
    if (!all) {
      // No file answers with no map at all, which the caller can tell from an empty map, the
      // answer when the file exists but holds none of the keys.
      onSuccess(std::nullopt);
      return;
    }
    DataMap asked;
    for (const std::string& key : keys) {
      // Unknown keys are left out without an error and repeated ones count once: asking for a, z
      // and a from {a, b} gives {a}.
      if (auto found = all->find(key); found != all->end()) asked.emplace(key, found->second);
    }
    onSuccess(asked);
  } catch (const Refused& refused) {
    onError(refused.error);
  }
}

}  // namespace services
