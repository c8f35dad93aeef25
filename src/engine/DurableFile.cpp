/*
 * Reads, replaces, renames and copies files through POSIX calls so that an interruption does not
 * cost the data already stored. New contents go to a file of their own, are flushed, and then take
 * their final name in one step; the folder is flushed after that, because the name lives there.
 * Failures become std::system_error built from errno, so cleanup that makes other system calls has
 * to save errno first.
 */
#include "engine/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

namespace engine {
namespace {

// Reads errno, so no other system call may come between the failure and this call.
[[noreturn]] void ThrowErrno(const std::string& what, const std::filesystem::path& file) {
  throw std::system_error(errno, std::generic_category(), what + " " + file.string());
}

// Owns one open file number; a negative one means that the open failed. Copying is barred because
// two owners would close the same number twice.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  // A failing close goes unnoticed here, which is why the writing functions call Close themselves.
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now so that a failing close is reported.
  int Close() {
    const int result = ::close(fd_);
    // Cleared even when close failed, or the destructor would close the number again, and by then
    // it may belong to another file.
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

// A write may take less than it was given. Of 10 bytes it may accept 4, and the next turn then
// offers the remaining 6 from offset 4.
void WriteAll(int fd, std::string_view contents, const std::filesystem::path& file) {
  const char* data = contents.data();
  size_t left = contents.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      // A signal arrived before anything was written, so the same bytes are offered again.
      if (errno == EINTR) continue;
      ThrowErrno("cannot write", file);
    }
    data += written;
    left -= static_cast<size_t>(written);
  }
}

// Flushing a file does not cover its directory entry; without this a power cut could undo a rename
// or lose a new name.
void SyncFolder(const std::filesystem::path& folder) {
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) ThrowErrno("cannot open folder", folder);
  // EINVAL is how a file system says that it cannot flush a folder, and that is accepted.
  if (::fsync(dir.get()) != 0 && errno != EINVAL) ThrowErrno("cannot flush folder", folder);
}

// lstat looks at the name itself, so a symbolic link whose target is gone still counts as taken.
bool Exists(const std::filesystem::path& file) {
  struct stat info {};
  return ::lstat(file.c_str(), &info) == 0;
}

// Makes `backup` hold the current `file`, leaving `file` in place: a hard link
// renamed over the backup. False when the storage has no hard links.
bool LinkBackup(const std::filesystem::path& file, const std::filesystem::path& backup) {
  // link refuses an existing name, so the link is made under a spare name and renamed over the
  // backup. The old backup stays in place until that rename, and a spare left by an interrupted
  // run is removed first.
  auto staging = backup;
  staging += ".new";
  ::unlink(staging.c_str());
  if (::link(file.c_str(), staging.c_str()) != 0) {
    // These errors say that no hard link can be made here, and the caller then falls back to a
    // rename. Others are real failures.
    if (errno == EPERM || errno == EXDEV || errno == ENOTSUP || errno == EOPNOTSUPP || errno == EMLINK) {
      return false;
    }
    ThrowErrno("cannot keep a backup of", file);
  }
  if (::rename(staging.c_str(), backup.c_str()) != 0) {
    const int error = errno;
    ::unlink(staging.c_str());
    errno = error;
    ThrowErrno("cannot keep a backup of", file);
  }
  return true;
}

}  // namespace

std::optional<std::string> ReadFileIfPresent(const std::filesystem::path& file, std::size_t limit) {
  // Non-blocking, so that opening a FIFO returns at once instead of waiting
  // for a writer; it changes nothing for a regular file.
  Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (fd.get() < 0) {
    // Just a missing name counts as absent; a refused permission, for one, throws, so the caller
    // does not mistake an unreadable file for a fresh start.
    if (errno == ENOENT) return std::nullopt;
    ThrowErrno("cannot open", file);
  }
  struct stat info {};
  // Asks about the open file and not the path, so what is checked is what will be read even if the
  // name changes hands meanwhile.
  if (::fstat(fd.get(), &info) != 0) ThrowErrno("cannot read", file);
  if (!S_ISREG(info.st_mode)) {
    throw std::system_error(std::make_error_code(std::errc::invalid_argument), file.string() + " is not a regular file");
  }
  const auto tooLarge = [&] {
    return std::system_error(std::make_error_code(std::errc::file_too_large),
                             file.string() + " is larger than " + std::to_string(limit) + " bytes");
  };
  if (static_cast<std::uintmax_t>(info.st_size) > limit) throw tooLarge();
  std::string contents;
  contents.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      ThrowErrno("cannot read", file);
    }
    if (got == 0) break;
    // The file may grow while it is read.
    if (contents.size() + static_cast<std::size_t>(got) > limit) throw tooLarge();
    contents.append(buffer, static_cast<size_t>(got));
  }
  return contents;
}

// The order carries the promise: contents are flushed before the rename, so the final name does
// not come to stand for unwritten data, and the backup is made before the old file loses its name.
void ReplaceFileDurably(const std::filesystem::path& file, std::string_view contents,
                        const ReplaceOptions& options) {
  auto temporary = file;
  temporary += ".tmp";
  const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  try {
    // O_TRUNC empties a temporary file left by an interrupted run. The name is fixed, so two
    // replacements of one file must not overlap.
    Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (fd.get() < 0) ThrowErrno("cannot create", temporary);
    WriteAll(fd.get(), contents, temporary);
    if (options.sync && ::fsync(fd.get()) != 0) ThrowErrno("cannot flush", temporary);
    if (fd.Close() != 0) ThrowErrno("cannot close", temporary);

    bool movedToBackup = false;
    if (options.backup && Exists(file) && !LinkBackup(file, *options.backup)) {
      // No hard links here: the old file moves to the backup, and for the
      // moment until the next rename only the backup holds it.
      if (::rename(file.c_str(), options.backup->c_str()) != 0) ThrowErrno("cannot keep a backup of", file);
      movedToBackup = true;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
      const int error = errno;
      // Without links the old file has already left its name, so it is put back before the failure
      // is reported.
      if (movedToBackup) ::rename(options.backup->c_str(), file.c_str());
      errno = error;
      ThrowErrno("cannot replace", file);
    }
  } catch (...) {
    ::unlink(temporary.c_str());
    throw;
  }
  if (options.sync) SyncFolder(folder);
}

// With "save" and the suffix ".old", an existing "save.old1" makes the result "save.old2".
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string_view suffix) {
  for (int n = 1;; ++n) {
    auto aside = file;
    aside += std::string(suffix) + std::to_string(n);
    if (Exists(aside)) continue;
    // link + unlink rather than rename, so that a name taken meanwhile is
    // never overwritten.
    if (::link(file.c_str(), aside.c_str()) == 0) {
      // Until this unlink both names lead to the same file, so a crash in between loses nothing.
      if (::unlink(file.c_str()) != 0) ThrowErrno("cannot move aside", file);
      return aside;
    }
    // The name was taken after the Exists check, so the next number is tried.
    if (errno == EEXIST) continue;
    if (errno == EPERM || errno == EXDEV || errno == ENOTSUP || errno == EOPNOTSUPP || errno == EMLINK) {
      if (::rename(file.c_str(), aside.c_str()) != 0) ThrowErrno("cannot move aside", file);
      return aside;
    }
    ThrowErrno("cannot move aside", file);
  }
}

std::filesystem::path KeepCopy(const std::filesystem::path& file, std::string_view contents, std::string_view suffix) {
  const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  for (int n = 1;; ++n) {
    auto copy = file;
    copy += std::string(suffix) + std::to_string(n);
    // O_EXCL makes the test for a free name and its creation one step, so two callers cannot both
    // get the same number.
    Descriptor fd(::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (fd.get() < 0) {
      if (errno == EEXIST) continue;
      ThrowErrno("cannot create", copy);
    }
    // The name was created by this call, so removing it after a failure takes nothing from anyone
    // else.
    try {
      WriteAll(fd.get(), contents, copy);
      if (::fsync(fd.get()) != 0) ThrowErrno("cannot flush", copy);
      if (fd.Close() != 0) ThrowErrno("cannot close", copy);
      SyncFolder(folder);
    } catch (...) {
      ::unlink(copy.c_str());
      throw;
    }
    return copy;
  }
}

}  // namespace engine
