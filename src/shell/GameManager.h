#pragma once

#include <string>

#include "model/ConfigData.h"

// The persistent game manager. It holds the one save record in use.
class GameManager {
 public:
  static ConfigData gUserData;

  // Stays and soup effects count a game day as 6172 real seconds and show the
  // time left in game hours of 1800/7 s (single precision); the game clock
  // itself steps by 6171 and 257.
  static constexpr int SECONDS_ONE_GAME_DAY = 6172;
  static constexpr float SECONDS_ONE_GAME_HOUR = 257.142853f;

  // The game clock's weekday, 1 Monday to 7 Sunday; 0 before its first tick.
  inline static int iGameDayOfWeek = 0;

  // The text of a translation key in the current language.
  static const std::string& GetTranslate(const std::string& key);
};
