#pragma once

// The handle of work that completes over frames (a scene load, an asset
// release). Done() turns true in the frame the work completes and stays true.

#include <memory>

namespace engine {

class AsyncOperation {
 public:
  AsyncOperation() : state_(std::make_shared<State>()) {}
  bool Done() const { return state_->done; }
  // 0 at the start, 1 once done.
  float Progress() const { return state_->done ? 1.0f : state_->progress; }

 private:
  friend class Engine;
  struct State {
    bool done = false;
    float progress = 0;
  };
  std::shared_ptr<State> state_;
};

}  // namespace engine
