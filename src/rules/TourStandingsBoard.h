#pragma once

// Where the standings rule writes the five rows of the running tournament:
// the player panel's tournament page.

#include <string>

#include "shell/ScreenLink.h"

class TourStandingsBoard {
 public:
  // Row `place` (0 at the top) gets `text`; the player's own row is marked.
  virtual void WriteStandingRow(int place, const std::string& text, bool isPlayer) = 0;

  // The panel of the scene shown, if it has one.
  static inline ScreenLink<TourStandingsBoard> Screen;

 protected:
  ~TourStandingsBoard() = default;
};
