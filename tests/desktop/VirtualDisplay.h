#pragma once

// A private X server (Xvfb) for the window tests: started on a display
// number it picks itself (-displayfd), so parallel test programs never
// collide, and ended when the object goes. The audio driver is SDL's silent
// one, so the tests need no sound card.

#include <string>

namespace qmtest {

class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  bool Ok() const { return !name_.empty(); }
  const std::string& Name() const { return name_; }  // ":N"
  const std::string& Error() const { return error_; }

 private:
  int pid_ = -1;
  std::string name_;
  std::string error_;
};

}  // namespace qmtest
