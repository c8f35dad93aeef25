#pragma once

// A small file system of its own (tmpfs) mounted over a folder, in a mount
// namespace private to this test process, so the data folder can be what a
// phone's storage sometimes is: full, or mounted read-only. Mounting needs the
// right to; Problem() says why it could not be done, and the test skips.

#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace qmtest {

class SmallFolder {
 public:
  explicit SmallFolder(std::filesystem::path at, std::size_t bytes = 64 * 1024) : at_(std::move(at)) {
    if (const std::string problem = PrivateMounts(); !problem.empty()) {
      problem_ = problem;
      return;
    }
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
    if (::mount("quillmere-test", at_.c_str(), "tmpfs", 0, options.c_str()) != 0) {
      problem_ = std::string("cannot mount a small folder: ") + std::strerror(errno);
    }
  }
  ~SmallFolder() {
    if (problem_.empty()) ::umount2(at_.c_str(), MNT_DETACH);
  }
  SmallFolder(const SmallFolder&) = delete;
  SmallFolder& operator=(const SmallFolder&) = delete;

  const std::string& Problem() const { return problem_; }

  bool SetReadOnly(bool readOnly) {
    return ::mount(nullptr, at_.c_str(), nullptr, MS_REMOUNT | (readOnly ? MS_RDONLY : 0), nullptr) == 0;
  }
  // A filler file takes every byte left; Free gives them back.
  void Fill() {
    std::ofstream filler(at_ / ".filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
    }
    filler.clear();
    while (filler.put('f') && filler.flush()) {
    }
  }
  void Free() { std::filesystem::remove(at_ / ".filler"); }

 private:
  // Once per process: later mounts are seen by this process only, and go
  // with it.
  static std::string PrivateMounts() {
    static const std::string problem = [] {
      if (::unshare(CLONE_NEWNS) != 0) return std::string("no mount namespace: ") + std::strerror(errno);
      if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return std::string("mounts cannot be made private: ") + std::strerror(errno);
      }
      return std::string();
    }();
    return problem;
  }

  std::filesystem::path at_;
  std::string problem_;
};

}  // namespace qmtest
