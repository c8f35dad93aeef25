#pragma once

// The notices the player sees, as the rules and the message queue ask for
// them: the player panel shows them.

#include <string>

#include "shell/ScreenLink.h"

class PlayerNotices {
 public:
  // The big message with its badge (0 none, 1..6 the prize counters).
  virtual void ShowBigMessage(const std::string& sMessage, int type) = 0;
  // The toast of a new message; `shop` places it as the shop has it.
  virtual void ShowMessage(const std::string& text, bool shop) = 0;
  // The messages button shows the queue's new count.
  virtual void ShowMessagesButton() = 0;

  // The panel of the scene shown, if it has one.
  static inline ScreenLink<PlayerNotices> Screen;

 protected:
  ~PlayerNotices() = default;
};
