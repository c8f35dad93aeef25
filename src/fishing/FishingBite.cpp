// The bite at the fishing place: gathers what the bite model reads and keeps
// its results in the controller's run-long fields.

#include "engine/Engine.h"
#include "fishing/BiteModel.h"
#include "fishing/FishingGear.h"
#include "fishing/FishingManager.h"
#include "locations/LocationsData.h"
#include "rules/Quests.h"
#include "shell/GameManager.h"

// Takes a snapshot for one computation. The rows are pointed to, not copied, so the result must
// not be used after the location's arrays change or go away. With no location found, rows stays
// null and the model finds no candidates.
bite::BiteInput FishingManager::BiteInputNow() const {
  const ConfigData& user = GameManager::gUserData;
  const int type = static_cast<int>(fishingType);
  bite::BiteInput in;
  in.type = static_cast<bite::RodKind>(type);
  if (const Location* location = LocationsData::GetLocationById(user.UserCurrentBase, false)) {
    // Left is tested before centre, and right is what remains when neither flag is set.
    in.rows = bCastLeft     ? &location->LocLeftFishArray
              : bCastCenter ? &location->LocCenterFishArray
                            : &location->LocRightFishArray;
    in.krupnjakDepth = location->KrupnjakDepth;
  }
  in.base = user.UserCurrentBase;
  in.rotanQuestCompleted = StaticUtils::RotanQuestCompleted();
  in.waterDepth = ffFishingDepth;
  in.lineDepth = user.FishingDepth;
  in.fishingSpeed = user.FishingSpeed;
  in.night = GameManager::bIsNightNow;
  // No bait or lure in use matches no row (0 would match the other kind's rows).
  const Nazhivka* bait = FishingGear::GetActiveNazhivka(type);
  const Lure* lure = FishingGear::GetActiveLure();
  in.baitId = bait != nullptr ? bait->Id : -1;
  in.lureId = lure != nullptr ? lure->Id : -1;
  in.prikormId = ppPrikormId;
  in.userLevel = user.UserLevel;
  // Missing statistics count as 0 catches, which makes the model treat this bite as the first
  // catch.
  in.totalFishCount = user.UserStatistics ? user.UserStatistics->iTotalFishCount : 0;
  // A soup counts as active while its end time is above 0; the time is not compared with the clock
  // here.
  in.expSoup = user.UserSExpEndTime > 0;
  in.luckSoup = user.UserSLuckEndTime > 0;
  in.powerSoup = user.UserSPowerEndTime > 0;
  in.tiredness = user.UserTiredness;
  in.reelSpeed = fReelSpeed;
  in.reelSpeedFast = fReelSpeedFast;
  in.reelSpeedNormal = fReelSpeedNormal;
  in.reelSpeedSlow = fReelSpeedSlow;
  in.markerX = r_.fishingPlaceTransform != nullptr ? MarkerAnchored().x : 0.0f;
  in.screenRatio = GameManager::fScreenRatio;
  in.reelPower = FishingGear::GetActiveReelPower(type);
  const Rod* rod = FishingGear::GetActiveRod(type);
  in.rodBasePrice = rod != nullptr ? rod->BasePrice : 0.0f;
  in.now = App().Time().GameTime();
  return in;
}

// The fields go in as starting values because the model leaves some unwritten, such as the strike
// time for a feeder; without that they would be reset to 0 on the way back. The initialiser is
// positional, so its order must follow the members of BiteValues, and a new member needs a line
// both here and in the copy back.
void FishingManager::ComputeBite() {
  bite::BiteValues values{ppFishType,       ppFishLenght,      ppNextBiteTime,
                          ppSpinningStrikeAfterSec, ppFishPower, fFishmanPower,
                          fBigFishStartX,   bBigFishGoLeft,    fBigFishAmplitude};
  bite::GameDraws draws;
  bite::ComputeBite(BiteInputNow(), values, draws);
  ppFishType = values.ppFishType;
  ppFishLenght = values.ppFishLenght;
  ppNextBiteTime = values.ppNextBiteTime;
  ppSpinningStrikeAfterSec = values.ppSpinningStrikeAfterSec;
  ppFishPower = values.ppFishPower;
  fFishmanPower = values.fFishmanPower;
  fBigFishStartX = values.fBigFishStartX;
  bBigFishGoLeft = values.bBigFishGoLeft;
  fBigFishAmplitude = values.fBigFishAmplitude;
}
