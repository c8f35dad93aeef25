#pragma once

// A list of callbacks run in order. The count is read afresh before each call,
// so a callback added during a run also runs in it; an exception ends the run
// and reaches the caller.

#include <functional>
#include <vector>

namespace engine {

template <typename... Args>
class Event {
 public:
  void Add(std::function<void(Args...)> callback) { callbacks_.push_back(std::move(callback)); }
  void Clear() { callbacks_.clear(); }
  std::size_t Count() const { return callbacks_.size(); }
  void Invoke(Args... args) {
    for (std::size_t i = 0; i < callbacks_.size(); ++i) {
      auto callback = callbacks_[i];  // a callback may clear the list under us
      if (callback) callback(args...);
    }
  }

 private:
  std::vector<std::function<void(Args...)>> callbacks_;
};

}  // namespace engine
