#pragma once

// File operations for a file that must survive a crash or a power cut at any
// moment: whole reads that tell a missing file from an unreadable one, and a
// replacement that leaves either the old or the new contents, never a mix,
// and keeps the previous file as a backup.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Far above any file the game keeps, far below what would hurt to hold.
inline constexpr std::size_t kMaxReadBytes = 4 * 1024 * 1024;

// The whole file, or none when it does not exist. Throws std::system_error
// when it exists but cannot be read, when it is not a regular file (a FIFO
// would block the start, a device such as /dev/zero would never end) or when
// it holds more than `limit` bytes; a file that large is refused unread.
std::optional<std::string> ReadFileIfPresent(const std::filesystem::path& file,
                                             std::size_t limit = kMaxReadBytes);

struct ReplaceOptions {
  // Where the file being replaced is kept; none keeps nothing.
  std::optional<std::filesystem::path> backup;
  // Flush the new contents and the folder entry to the storage device before
  // returning. Off only where losing the write on a power cut is acceptable.
  bool sync = true;
};

// Writes `contents` to a temporary file in the same folder, flushes it, keeps
// the current file as `backup` and renames the temporary file over `file`.
// `file` always exists with either its old or its new contents if it existed
// before (the backup is made by a hard link where the storage allows one).
// Throws std::system_error; `file` then keeps its old contents and the
// temporary file is removed.
void ReplaceFileDurably(const std::filesystem::path& file, std::string_view contents,
                        const ReplaceOptions& options = {});

// ---- folders

// Creates `folder` and each missing parent, owner-only, and flushes each new
// folder's entry into its parent before going on, so that once this returns
// a power cut cannot take the folder away with what is then written into it
// durably. Throws std::system_error.
void CreateFolderDurably(const std::filesystem::path& folder);

// Owner-only rights for what the game keeps under its data folder: folders
// 0700, files 0600, whatever they were, so another local user can neither
// read a player's records nor swap them. Throws std::system_error, changing
// nothing, when `path` belongs to another user, is a link or is neither a
// folder nor a regular file: such an entry is not the game's to use.
void MakePrivate(const std::filesystem::path& path);

// CreateFolderDurably, then MakePrivate.
void EnsurePrivateFolder(const std::filesystem::path& folder);

// MakePrivate on `folder` and everything below it, links not followed; each
// entry refused is left alone and named, with why, in the result.
std::vector<std::string> MakeTreePrivate(const std::filesystem::path& folder);

// For tests: every folder made, every flush of a file or a folder and every
// rename, as "make", "flush", "flush-folder" and "rename" with the path (the
// new name for a rename), as it happens, from any thread. None: not recorded.
using FileStepRecorder = std::function<void(std::string_view step, const std::filesystem::path& path)>;
void RecordFileSteps(FileStepRecorder recorder);

// Renames `file` to the first free name among `file` + `suffix` + "1", "2", ...
// so that nothing is overwritten, and returns the new path. Throws std::system_error.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string_view suffix);

// Writes `contents` to a new file named like MoveAside's (the first free name
// among `file` + `suffix` + "1", "2", ...), created exclusively so that no
// existing file is ever overwritten, flushed, and returns its path. Throws
// std::system_error, leaving no partial copy behind.
std::filesystem::path KeepCopy(const std::filesystem::path& file, std::string_view contents, std::string_view suffix);

}  // namespace engine
