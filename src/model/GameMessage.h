#pragma once

#include <cstdint>
#include <string>

// One entry of the message queue.
class GameMessage {
 public:
  std::int32_t Id = 0;
  std::string Time;  // game time at which it was queued
  std::string Text;  // already translated

  template <class Self, class V>
  static void VisitFields(Self& self, V&& v) {
    v("Id", self.Id);
    v("Time", self.Time);
    v("Text", self.Text);
  }
  bool operator==(const GameMessage&) const = default;
};
