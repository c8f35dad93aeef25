#pragma once

// Stay timers. UserTripEndTimeList holds, per location (element id - 1), the
// seconds of paid stay left: above 0 a running stay, 0 none, below 0 an open
// stay that has run out (the fishing place writes -1; any negative value
// means the same). These rules keep and read the timers; callers charge and save.
// A location id outside 1 to 14 is a program fault (std::out_of_range).

#include <string>

namespace StaticUtils {

// One paid game day more, unless the player owns a house there; a negative
// timer is first reset to 0.
void AddTrip(int iLocationId);
// The timer is not 0.
bool IsTripOpen(int iLocationId);
// The timer is above 0.
bool IsTripActive(int iLocationId);
// A negative timer becomes 0 (for the base the player leaves).
void CorrectLeavedLocationTime(int iLocationId);
// Whole game hours left, truncated; 0 for a timer of 0 or less.
int GetWholeGameHoursLeft(int locationId);
// "MSG_TRIP_FINISHED" for a timer of 0 or less; else the long (home) or the
// short (fishing place) time-left text with the hours and the ten-minute step.
std::string GetTimeLeftMessage(int iLocationId, bool isFull);
// The player travels with the trailer, which needs no paid stay anywhere.
bool HasPremiumAuto();

}  // namespace StaticUtils
