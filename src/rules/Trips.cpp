/*
 * Keeps the paid-stay countdown of each location and turns it into checks, whole hours and message
 * texts. Every function here that takes a location id goes through Timer, which checks the id and
 * hands out the stored value itself, so AddTrip and CorrectLeavedLocationTime write straight into
 * the user's data. WholeHours and MinutesText split one timer into the two figures of the
 * time-left message.
 */
#include "rules/Trips.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "catalogs/TransportData.h"
#include "locations/LocationsData.h"
#include "shell/GameManager.h"
#include "text/FillPlaceholders.h"

namespace StaticUtils {
namespace {

std::int64_t& Timer(int locationId) {
  auto& timers = GameManager::gUserData.UserTripEndTimeList;
  if (locationId < 1 || locationId > static_cast<int>(timers.size())) {
    throw std::out_of_range("no stay timer for location " + std::to_string(locationId));
  }
  return timers[static_cast<std::size_t>(locationId - 1)];
}

// Whole game hours of a positive timer, in single precision as the clock
// shows them. A damaged record's huge timer saturates instead of overflowing.
int WholeHours(float seconds) {
  const float hours = std::trunc(seconds / GameManager::SECONDS_ONE_GAME_HOUR);
  // As a float the int limit becomes 2147483648, so >= already catches the first value an int
  // cannot hold.
  if (hours >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(hours);
}

// About ten game minutes per 43 seconds of timer.
const char* MinutesText(float rest) {
  // Each limit belongs to the step above it: 42.9 gives "00", 43 gives "10", 100 gives "20", and
  // from 215 on the text stays "50".
  if (rest < 43.0f) return "00";
  if (rest < 86.0f) return "10";
  if (rest < 129.0f) return "20";
  if (rest < 172.0f) return "30";
  if (rest < 215.0f) return "40";
  return "50";
}

}  // namespace

void AddTrip(int iLocationId) {
  // The id is checked before the house test, so a bad one throws even where no time would be
  // added.
  std::int64_t& timer = Timer(iLocationId);
  if (LocationsData::HasHouse(iLocationId)) return;
  // Without this reset a timer of -1 would end up one second short of a full day.
  if (timer < 0) timer = 0;
  timer += GameManager::SECONDS_ONE_GAME_DAY;
}

bool IsTripOpen(int iLocationId) { return Timer(iLocationId) != 0; }

bool IsTripActive(int iLocationId) { return Timer(iLocationId) > 0; }

void CorrectLeavedLocationTime(int iLocationId) {
  std::int64_t& timer = Timer(iLocationId);
  if (timer < 0) timer = 0;
}

int GetWholeGameHoursLeft(int locationId) {
  const std::int64_t timer = Timer(locationId);
  if (timer <= 0) return 0;
  return WholeHours(static_cast<float>(timer));
}

std::string GetTimeLeftMessage(int iLocationId, bool isFull) {
  const std::int64_t timer = Timer(iLocationId);
  if (timer <= 0) return std::string(GameManager::GetTranslate("MSG_TRIP_FINISHED"));
  const float t = static_cast<float>(timer);
  const std::string hours = std::to_string(WholeHours(t));
  // The seconds beyond the whole hours, which MinutesText then rounds down to a ten-minute step.
  const float rest = std::fmod(t, GameManager::SECONDS_ONE_GAME_HOUR);
  const char* key = isFull ? "LBL_TIME_TRIP_LESS" : "LBL_TIME_TRIP_LESS_SH";
  return FillPlaceholders(GameManager::GetTranslate(key), {{"{1}", hours}, {"{2}", MinutesText(rest)}});
}

bool HasPremiumAuto() {
  return GameManager::gUserData.UserProperty.value().TransportId == TransportData::PREMIUM_ID;
}

}  // namespace StaticUtils
