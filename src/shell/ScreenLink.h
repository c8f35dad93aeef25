#pragma once

// How a lower layer reaches the screen that implements one of its interfaces
// without naming the screen: the composition root installs a finder (the
// screen's live instance). Before that, and while no such screen is live,
// the link reads empty, as a scene without that screen would.

#include <stdexcept>

template <class Interface>
class ScreenLink {
 public:
  using Finder = Interface* (*)();

  void Install(Finder find) { find_ = find; }
  Interface* Get() const { return find_ == nullptr ? nullptr : find_(); }
  // The screen, for a step that cannot run without it: `missing` is thrown
  // as std::logic_error when none is live.
  Interface& Require(const char* missing) const {
    Interface* screen = Get();
    if (screen == nullptr) throw std::logic_error(missing);
    return *screen;
  }

 private:
  Finder find_ = nullptr;
};
