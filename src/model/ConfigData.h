#pragma once

// ConfigData: the save record, the player's whole state.
//
// Field order is the save file's member order, and a member missing from a
// save text keeps the default below, so names, order and defaults are all part
// of the file format. VisitFields lists the fields once, in that order, for the
// save file's writer and reader:
//   template <class Self, class V> static void VisitFields(Self& self, V&& v)
// calls v(name, field) for every field; Self is the record, const or not.
//
// Representation:
//   - int32_t, int64_t, float, bool and std::string fields as in the file.
//   - What a fresh record leaves absent is std::optional: the nested records,
//     the task list and UserLanguage (absent is not the same as ""; the save
//     file writes absent as zero values, the new player's record fills them).
//   - Lists of plain values are std::vector; lists of owned gear are OwnedList,
//     whose items keep their addresses (see OwnedList.h). Lists inside nested
//     records start empty: the file does not tell an absent list from an empty
//     one and every way of making those records fills them.
//   - UserTripEndTimeList has a fixed length of 14, one per location, so it is
//     a std::array.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/CurrentTour.h"
#include "model/Gear.h"
#include "model/Inventory.h"
#include "model/Property.h"
#include "model/Quest.h"
#include "model/Sadok.h"
#include "model/Statistics.h"

class ConfigData {
 public:
  static constexpr std::size_t LocationCount = 14;

  std::string PlayFabId;
  std::int32_t UserLevel = 1;
  std::int32_t UserCurrentBase = 1;
  std::int32_t UserCurrentWorld = 1;
  std::int32_t UserExp = 0;
  float UserMoney = 0;
  std::int32_t UserRates = 1;  // reward multiplier
  std::optional<std::string> UserLanguage;
  bool UserSound = true;
  bool UserMusic = true;
  bool UserVibrate = false;
  bool UserColorDot = false;
  bool UserPullBtnCenter = false;
  bool UserBtnSpinSpeed = true;  // count badges and the reel-speed button
  bool UserMetricSystem = true;
  bool UserAds = true;
  bool UserRatedUs = false;
  bool UserTutorial = true;
  float UserTiredness = 0;  // 0 to 100
  std::optional<Inventory> UserInventory;
  std::optional<Statistics> UserStatistics;
  std::optional<Sadok> UserSadok;
  std::optional<Sadok> UserCarTrunk;
  std::optional<Property> UserProperty;
  // Stay seconds left per location, element id - 1.
  std::array<std::int64_t, LocationCount> UserTripEndTimeList{};
  // Soup end times in local date-time ticks (see DateTimeTicks.h); 0 = none.
  std::int64_t UserSPowerEndTime = 0;
  std::int64_t UserSExpEndTime = 0;
  std::int64_t UserSLuckEndTime = 0;
  std::int64_t UserSBodrostEndTime = 0;
  std::int64_t UserSAccuracyEndTime = 0;
  std::optional<std::vector<Quest>> UserQuest;  // newest first
  std::int32_t UserRepairKitCount = 0;
  std::int32_t UserPrizeFish = 0;
  std::int32_t UserPrizeCount = 0;
  std::int32_t UserPrizeQuest = 0;
  std::int32_t UserPrizePearls = 0;
  std::int32_t UserPrizeOnline = 0;
  std::int32_t UserPrizeRelease = 0;
  std::int32_t UserQuestCount = 0;
  std::int32_t UserKladCount = 0;
  float UserKladSum = 0;  // pearls owned
  bool UserGDPRConfirmed = false;
  std::int32_t UserVideoAdsCnt = 0;
  float FishingDepth = 100;  // cm
  std::int32_t FishingSpeed = 0;  // 0 to 2
  std::int32_t BonusDay = 0;  // day of the year, 0 = never
  std::int32_t BonusAmount = 0;
  std::int32_t SkillFastRod = 0;
  std::int32_t SkillEkonomy = 0;
  std::int32_t SkillSadok = 0;
  std::int32_t SkillPearls = 0;
  bool HasAirplan = false;
  std::int32_t OfferId = 0;
  // A tournament runs only while this exists and its FishId is not 0.
  std::optional<CurrentTour> currentTour;
  bool TourPageSelected = false;
  std::int32_t TourTotal = 0;
  std::int32_t TourWin = 0;
  std::int32_t TourTie = 0;
  std::string UserNickname;

  template <class Self, class V>
  static void VisitFields(Self& self, V&& v) {
    v("PlayFabId", self.PlayFabId);
    v("UserLevel", self.UserLevel);
    v("UserCurrentBase", self.UserCurrentBase);
    v("UserCurrentWorld", self.UserCurrentWorld);
    v("UserExp", self.UserExp);
    v("UserMoney", self.UserMoney);
    v("UserRates", self.UserRates);
    v("UserLanguage", self.UserLanguage);
    v("UserSound", self.UserSound);
    v("UserMusic", self.UserMusic);
    v("UserVibrate", self.UserVibrate);
    v("UserColorDot", self.UserColorDot);
    v("UserPullBtnCenter", self.UserPullBtnCenter);
    v("UserBtnSpinSpeed", self.UserBtnSpinSpeed);
    v("UserMetricSystem", self.UserMetricSystem);
    v("UserAds", self.UserAds);
    v("UserRatedUs", self.UserRatedUs);
    v("UserTutorial", self.UserTutorial);
    v("UserTiredness", self.UserTiredness);
    v("UserInventory", self.UserInventory);
    v("UserStatistics", self.UserStatistics);
    v("UserSadok", self.UserSadok);
    v("UserCarTrunk", self.UserCarTrunk);
    v("UserProperty", self.UserProperty);
    v("UserTripEndTimeList", self.UserTripEndTimeList);
    v("UserSPowerEndTime", self.UserSPowerEndTime);
    v("UserSExpEndTime", self.UserSExpEndTime);
    v("UserSLuckEndTime", self.UserSLuckEndTime);
    v("UserSBodrostEndTime", self.UserSBodrostEndTime);
    v("UserSAccuracyEndTime", self.UserSAccuracyEndTime);
    v("UserQuest", self.UserQuest);
    v("UserRepairKitCount", self.UserRepairKitCount);
    v("UserPrizeFish", self.UserPrizeFish);
    v("UserPrizeCount", self.UserPrizeCount);
    v("UserPrizeQuest", self.UserPrizeQuest);
    v("UserPrizePearls", self.UserPrizePearls);
    v("UserPrizeOnline", self.UserPrizeOnline);
    v("UserPrizeRelease", self.UserPrizeRelease);
    v("UserQuestCount", self.UserQuestCount);
    v("UserKladCount", self.UserKladCount);
    v("UserKladSum", self.UserKladSum);
    v("UserGDPRConfirmed", self.UserGDPRConfirmed);
    v("UserVideoAdsCnt", self.UserVideoAdsCnt);
    v("FishingDepth", self.FishingDepth);
    v("FishingSpeed", self.FishingSpeed);
    v("BonusDay", self.BonusDay);
    v("BonusAmount", self.BonusAmount);
    v("SkillFastRod", self.SkillFastRod);
    v("SkillEkonomy", self.SkillEkonomy);
    v("SkillSadok", self.SkillSadok);
    v("SkillPearls", self.SkillPearls);
    v("HasAirplan", self.HasAirplan);
    v("OfferId", self.OfferId);
    v("currentTour", self.currentTour);
    v("TourPageSelected", self.TourPageSelected);
    v("TourTotal", self.TourTotal);
    v("TourWin", self.TourWin);
    v("TourTie", self.TourTie);
    v("UserNickname", self.UserNickname);
  }
  bool operator==(const ConfigData&) const = default;
};
