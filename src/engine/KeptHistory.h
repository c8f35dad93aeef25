#pragma once

// What the engine keeps of its own history for tests and the scripted driver
// (log lines, clips played) must not grow for as long as a player plays: it
// keeps the newest entries only. Dropping happens in batches, so adding an
// entry stays amortised constant time.

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class KeptHistory {
 public:
  // At least `keep` newest entries are always there; never more than twice that.
  explicit KeptHistory(std::size_t keep) : keep_(keep) {}

  void Add(std::string entry) {
    if (entries_.size() >= 2 * keep_) {
      entries_.erase(entries_.begin(), entries_.end() - static_cast<std::ptrdiff_t>(keep_ - 1));
    }
    entries_.push_back(std::move(entry));
  }
  const std::vector<std::string>& Entries() const { return entries_; }
  void Clear() { entries_.clear(); }

 private:
  std::size_t keep_;
  std::vector<std::string> entries_;
};

}  // namespace engine
