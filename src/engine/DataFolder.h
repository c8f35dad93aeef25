#pragma once

// Where the game keeps its files (save file, preferences, device id).
// Chosen once at start, first match wins:
//   1. `--data-dir DIR` on the command line,
//   2. the environment variable QUILLMERE_DATA_DIR,
//   3. $XDG_DATA_HOME/quillmere,
//   4. $HOME/.local/share/quillmere,
//   5. ./quillmere-data (no home at all).
// Empty values count as unset. A relative folder is made absolute against the
// working directory at start, so a later chdir cannot move the save file.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

using EnvLookup = std::function<std::optional<std::string>(const char* name)>;

// Reads the real process environment.
std::optional<std::string> ProcessEnv(const char* name);

std::filesystem::path ResolveDataFolder(const std::optional<std::string>& commandLineDir,
                                        const EnvLookup& env = ProcessEnv);

// Creates the folder (and its parents) if missing, durably and owner-only,
// and makes it owner-only if it was not (EnsurePrivateFolder); throws
// std::system_error, also for a folder of another user.
void EnsureFolder(const std::filesystem::path& folder);

// At start: EnsureFolder, then every file directly in the folder made
// owner-only (MakePrivate); the entries refused, with why.
std::vector<std::string> MakeDataFolderPrivate(const std::filesystem::path& folder);

// Writes `contents` to `file` through a flushed temporary file and a rename
// (ReplaceFileDurably), so a crash mid-write leaves either the old or the new
// contents, never half of each. Throws std::system_error.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view contents);

// The whole file, or nothing when it does not exist or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

}  // namespace engine
