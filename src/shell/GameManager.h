#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/ConfigData.h"
#include "model/GameMessage.h"
#include "model/Quest.h"

namespace engine {
class Label;
}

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

  // ---- Label writer (defined in text/GameManagerText.cpp) ----
  // Writes a finished text into a label pair (plain label, right-to-left
  // label; either may be missing), showing the one the current language needs
  // in its regular or bold font and hiding the other.
  static void LocalizeUniversal(engine::Label* text, engine::Label* rtlText,
                                const std::string& localizedText, bool is_bold);
  // Gives back `text` and changes nothing.
  static engine::Label* Localize(engine::Label* text, const std::string& key, bool is_bold,
                                 const std::map<std::string, std::string>& replacements,
                                 const std::string& string_only);
  // The label writer's fonts, by name; never changed by the game.
  inline static std::string fontDefault = "Default";
  inline static std::string fontDefaultBold = "DefaultBold";
  inline static std::string fontHindi = "Hindi";
  inline static std::string fontHindiBold = "HindiBold";
  inline static std::string fontThai = "Thai";
  inline static std::string fontThaiBold = "ThaiBold";
  inline static std::string fontArab = "Arab";
  inline static std::string fontArabBold = "ArabBold";
  inline static std::string fontIvrit = "Ivrit";
  inline static std::string fontIvritBold = "IvritBold";
  // ---- end of label writer ----
};
