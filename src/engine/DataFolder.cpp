/*
 * Chooses the folder for the game's data and reads and writes files by way of the durable-file
 * helpers. The environment comes in as a lookup function, so the choice can be made without the
 * real one.
 */
#include "engine/DataFolder.h"

#include "engine/DurableFile.h"

#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

// Treats an empty value as unset, so an empty variable falls through to the next choice.
std::optional<std::string> NonEmpty(std::optional<std::string> value) {
  if (value && value->empty()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::string> ProcessEnv(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::filesystem::path ResolveDataFolder(const std::optional<std::string>& commandLineDir,
                                        const EnvLookup& env) {
  std::filesystem::path folder;
  if (auto dir = NonEmpty(commandLineDir)) {
    folder = *dir;
  } else if (auto dir = NonEmpty(env("QUILLMERE_DATA_DIR"))) {
    folder = *dir;
  } else if (auto xdg = NonEmpty(env("XDG_DATA_HOME"))) {
    folder = std::filesystem::path(*xdg) / "quillmere";
  } else if (auto home = NonEmpty(env("HOME"))) {
    folder = std::filesystem::path(*home) / ".local" / "share" / "quillmere";
  } else {
    folder = "quillmere-data";
  }
  std::error_code ec;
  auto absolute = std::filesystem::absolute(folder, ec);
  // If no absolute path can be had, the relative one is used. The clean-up works on the text alone
  // and resolves no links.
  return (ec ? folder : absolute).lexically_normal();
}

void EnsureFolder(const std::filesystem::path& folder) { EnsurePrivateFolder(folder); }

std::vector<std::string> MakeDataFolderPrivate(const std::filesystem::path& folder) {
  EnsurePrivateFolder(folder);
  // The files it holds; the folders below are their owners' to repair
  // (MakeTreePrivate), since only they know which are theirs.
  std::vector<std::string> refused;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    // is_directory follows links, so the second test keeps a link to a folder from being skipped
    // as one.
    if (entry.is_directory(error) && !entry.is_symlink(error)) continue;
    try {
      MakePrivate(entry.path());
    } catch (const std::system_error& e) {
      // One refusal is noted and the loop goes on to the remaining entries.
      refused.push_back(e.what());
    }
  }
  return refused;
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view contents) {
  // A bare file name has no parent to create.
  if (file.has_parent_path()) EnsureFolder(file.parent_path());
  ReplaceFileDurably(file, contents);
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  try {
    return ReadFileIfPresent(file);
  } catch (const std::system_error&) {
    // A missing file and an unreadable one look the same to the caller.
    return std::nullopt;
  }
}

}  // namespace engine
