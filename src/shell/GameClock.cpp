// The game clock: the device's local time of day compressed so that fourteen
// game days pass in one real day, and the darkness it casts over the water.

#include <array>
#include <cstdio>

#include "engine/Engine.h"
#include "shell/GameManager.h"

namespace {

// Monday comes first, so weekday 1 to 7 reads element 0 to 6, here and in the short names.
constexpr std::array<const char*, 7> kDayKeys = {"DAY_MONDAY",   "DAY_TUESDAY",  "DAY_WEDNESDAY", "DAY_THURDAY",
                                                 "DAY_FRIDAY",   "DAY_SATURDAY", "DAY_SUNDAY"};
constexpr std::array<const char*, 7> kShortDayKeys = {"DAY_MONDAY_SH", "DAY_TUESDAY_SH",  "DAY_WEDNESDAY_SH",
                                                      "DAY_THURDAY_SH", "DAY_FRIDAY_SH", "DAY_SATURDAY_SH",
                                                      "DAY_SUNDAY_SH"};

constexpr std::array<const char*, 6> kMinuteTexts = {"00", "10", "20", "30", "40", "50"};

// Rows by hour, columns by the ten-minute text; hours not listed are 0.
constexpr std::array<float, 6> kDarkness20 = {0.0f, 0.1f, 0.15f, 0.25f, 0.3f, 0.35f};
constexpr std::array<float, 6> kDarkness21 = {0.4f, 0.45f, 0.5f, 0.55f, 0.6f, 0.65f};
constexpr std::array<float, 6> kDarkness04 = {0.65f, 0.6f, 0.55f, 0.5f, 0.45f, 0.4f};
constexpr std::array<float, 6> kDarkness05 = {0.35f, 0.3f, 0.25f, 0.2f, 0.15f, 0.1f};

// The text must match an entry exactly. The empty text before the first tick gives -1, which
// GetDarkness turns into no shade.
int MinuteColumn(const std::string& minutes) {
  for (std::size_t i = 0; i < kMinuteTexts.size(); ++i) {
    if (minutes == kMinuteTexts[i]) return static_cast<int>(i);
  }
  return -1;
}

// Night spans midnight, hence "or": 22, 23 and 0 to 4. Hour 5 already counts as day, though
// GetDarkness still shades it.
bool IsNightHour(int hour) { return hour >= 22 || hour <= 4; }

}  // namespace

void GameManager::SetGameDateTime() {
  const engine::DateTime now = engine::Engine::Current().Time().LocalNow();
  SetGameDateTimeAt(now.hour * 3600 + now.minute * 60 + now.second);
}

void GameManager::SetGameDateTimeAt(int s) {
  // Example: 14:30:00 is s = 52200. Eight game days take 49368, leaving r = 2832, which is hour 11
  // with m = 5. The clock shows 11:00, and k = 8 gives weekday 2, Tuesday.
  const int r = s % CLOCK_SECONDS_GAME_DAY;
  // 24 x 257 = 6168: the three seconds left over at the end of a game day show hour 0.
  iGameHours = r / CLOCK_SECONDS_GAME_HOUR;
  if (iGameHours == 24) iGameHours = 0;

  // The 257 seconds of a game hour split into five steps of 43 and a last one of 42; m = 100 shows
  // "20". The texts must stay equal to those in kMinuteTexts.
  const int m = r % CLOCK_SECONDS_GAME_HOUR;
  if (m <= 42) {
    sGameMinutes = "00";
  } else if (m <= 85) {
    sGameMinutes = "10";
  } else if (m <= 128) {
    sGameMinutes = "20";
  } else if (m <= 171) {
    sGameMinutes = "30";
  } else if (m <= 214) {
    sGameMinutes = "40";
  } else {
    sGameMinutes = "50";
  }

  const bool night = IsNightHour(iGameHours);
  // The menu and fishing place music starts over whenever it is chosen, so asking on each tick
  // would keep restarting it. The flag is stored first because the choice reads it.
  if (night != bIsNightNow) {
    bIsNightNow = night;
    UpdateBackgroundMusic();
  }

  // Fourteen game days take six seconds less than a real day; those last six
  // seconds (k = 14) keep the weekday of the tick before.
  const int k = s / CLOCK_SECONDS_GAME_DAY;
  if (k <= 13) iGameDayOfWeek = (k % 7) + 1;
}

std::string GameManager::GetGameTime(bool bWithDay, bool bShort) {
  char hours[8];
  std::snprintf(hours, sizeof hours, "%02d", iGameHours);
  const std::string clock = std::string(hours) + ":" + sGameMinutes;
  if (!bWithDay) return clock;

  std::string day;
  // Weekday 0, before the first tick, leaves the day empty instead of indexing before the table.
  if (iGameDayOfWeek >= 1 && iGameDayOfWeek <= 7) {
    const auto& keys = bShort ? kShortDayKeys : kDayKeys;
    day = GetTranslate(keys[static_cast<std::size_t>(iGameDayOfWeek - 1)]);
  }
  const auto& language = gUserData.UserLanguage;
  // Arabic and Hebrew, written right to left, put the day before the clock.
  if (language && (*language == "AR" || *language == "IW")) return day + ", " + clock;
  return clock + ", " + day;
}

float GameManager::GetDarkness() {
  if (gUserData.UserTutorial) return 0;
  const int column = MinuteColumn(sGameMinutes);
  auto from = [column](const std::array<float, 6>& row) {
    return column < 0 ? 0.0f : row[static_cast<std::size_t>(column)];
  };
  // The shade grows from 0 at 20:00 to 0.75 at 23:00, holds through hour 3, then fades to 0.1 at
  // 05:50 and is gone at 06:00.
  switch (iGameHours) {
    case 20: return from(kDarkness20);
    case 21: return from(kDarkness21);
    case 22: return 0.65f;
    case 23:
    case 0:
    case 1:
    case 2:
    case 3: return 0.75f;
    case 4: return from(kDarkness04);
    case 5: return from(kDarkness05);
    default: return 0;
  }
}

GameManager::ScreenAspect GameManager::AspectOf(float width, float height) {
  const float longer = width > height ? width : height;
  const float shorter = width > height ? height : width;
  // A shorter side of zero gives ratio 0 and so Wide, without a division by zero. 1920 by 1080 is
  // 1.78, Normal; 2400 by 1080 is 2.22, Tall.
  const float r = shorter > 0 ? longer / shorter : 0;
  if (r < 1.5f) return ScreenAspect::Wide;
  if (r < 1.86f) return ScreenAspect::Normal;
  if (r < 2.4f) return ScreenAspect::Tall;
  return ScreenAspect::ExtraTall;
}

std::string_view GameManager::AspectName(ScreenAspect aspect) {
  switch (aspect) {
    case ScreenAspect::Wide: return "Wide";
    case ScreenAspect::Normal: return "Normal";
    case ScreenAspect::Tall: return "Tall";
    case ScreenAspect::ExtraTall: return "ExtraTall";
  }
  return "Wide";
}
