#pragma once

// File operations for a file that must survive a crash or a power cut at any
// moment: whole reads that tell a missing file from an unreadable one, and a
// replacement that leaves either the old or the new contents, never a mix,
// and keeps the previous file as a backup.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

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

// Renames `file` to the first free name among `file` + `suffix` + "1", "2", ...
// so that nothing is overwritten, and returns the new path. Throws std::system_error.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string_view suffix);

// Writes `contents` to a new file named like MoveAside's (the first free name
// among `file` + `suffix` + "1", "2", ...), created exclusively so that no
// existing file is ever overwritten, flushed, and returns its path. Throws
// std::system_error, leaving no partial copy behind.
std::filesystem::path KeepCopy(const std::filesystem::path& file, std::string_view contents, std::string_view suffix);

}  // namespace engine
