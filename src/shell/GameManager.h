#pragma once

#include <string>
#include <vector>

#include "model/ConfigData.h"
#include "model/GameMessage.h"
#include "model/Quest.h"

// The persistent game manager. It holds the one save record in use.
class GameManager {
 public:
  static ConfigData gUserData;
  // Unscaled real seconds since start at the last save.
  static float lastSaveTime;
  // Set whenever a save record has been read, so owned gear names are refilled.
  static bool bNeedToUpdateLabels;

  // Stays and soup effects count a game day as 6172 real seconds and show the
  // time left in game hours of 1800/7 s (single precision); the game clock
  // itself steps by 6171 and 257.
  static constexpr int SECONDS_ONE_GAME_DAY = 6172;
  static constexpr float SECONDS_ONE_GAME_HOUR = 257.142853f;

  // The game clock's weekday, 1 Monday to 7 Sunday; 0 before its first tick.
  inline static int iGameDayOfWeek = 0;

  // The text of a translation key in the current language.
  static const std::string& GetTranslate(const std::string& key);

  // --- screen ratio, quest offers and message queue ---
  // Screen height divided by width, in pixels.
  static inline float fScreenRatio = 0;
  // The quest offers, one per location in id order; memory only.
  static inline std::vector<Quest> QuestList;
  // The player's log of short messages, newest first; memory only.
  static inline std::vector<GameMessage> glMessage;
  // Queues an already translated text. The panel's toast and the game-time
  // stamp come with the panel and the game clock; until then only the queue.
  static void CreateMessage(const std::string& text);
  // The quest-offer timer's body ("UpdateQuestList"): rebuilds the offers.
  static void UpdateQuestList();
  // --- end ---
};
