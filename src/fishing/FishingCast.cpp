// Casting: the checks before a cast, the cast itself and its timed splash,
// the groundbait a feeder cast uses and the bait a bite uses, the depth label
// and the bait count on the rods button.

#include <string>

#include "engine/Engine.h"
#include "fishing/FishingGear.h"
#include "fishing/FishingManager.h"
#include "fishing/FishingPlaceController.h"
#include "inventory/InventoryManager.h"
#include "locations/LocationsData.h"
#include "rules/Keepnet.h"
#include "rules/NumberFormat.h"
#include "rules/Trips.h"
#include "shell/GameManager.h"

namespace {

using State = FishingManager::FishingState;
using Type = FishingManager::FishingType;

// A null object is skipped, so callers can pass scene references without checking them first.
void Show(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}

constexpr int kTrailer = 3;

}  // namespace

// Returns true when wear forbids the cast, with the message already queued. The repair button is a
// separate matter: premium gear at wear 95 shows it, yet the function still returns false and the
// cast goes on.
bool FishingManager::IsNeedRepair() {
  const int type = static_cast<int>(fishingType);
  if (type < FishingGear::Feeder || type > FishingGear::Spinning) return false;
  // The caches as they stand: the wear check resolves nothing.
  const Rod* rod = FishingGear::CachedRod(type);
  const Reel* reel = FishingGear::CachedReel(type);
  // With no rod or reel to read, wear counts as 0, so missing gear does not stop a cast here.
  const float rodWear = rod != nullptr ? rod->Iznos : 0.0f;
  const float reelWear = reel != nullptr ? reel->Iznos : 0.0f;
  // Premium gear can be mended with a kit before it wears out.
  if ((rod != nullptr && rod->ShopId > 0 && rodWear > 90) || (reel != nullptr && reel->ShopId > 0 && reelWear > 90)) {
    Show(r_.btnRepair, true);
  }
  const char* key = nullptr;
  // The rod is tested first, so when both are worn out only the rod's message is queued.
  if (rodWear > 99.9f) {
    key = "MSG_IZNOS_ROD";
  } else if (reelWear > 99.9f) {
    key = "MSG_IZNOS_REEL";
  } else {
    return false;
  }
  PlayTap();
  Queue(key);
  return true;
}

// Runs all the refusals before the cast changes anything: a refused cast spends no groundbait and
// leaves the rod as it was. The fishing state is not changed in this body either;
// PlayCastSoundAndDrawPoint sets it at the splash.
void FishingManager::FishingCast(float coord_x, float coord_y) {
  ConfigData& user = GameManager::gUserData;
  if (r_.oSuccessPanel != nullptr && r_.oSuccessPanel->ActiveSelf()) return;
  if (IsNeedRepair()) return;

  const int base = user.UserCurrentBase;
  // All four conditions must hold to refuse: a base without a house, whose trip is open but not
  // active, for a player without the premium car.
  if (!LocationsData::HasHouse(base) && StaticUtils::IsTripOpen(base) && !StaticUtils::IsTripActive(base) &&
      !StaticUtils::HasPremiumAuto()) {
    Queue("MSG_CONTINUE_TRIP");
    return;
  }

  const bool trailer = user.UserProperty && user.UserProperty->TransportId == kTrailer;
  // The keepnet is judged by the scene's gear controller (its basket).
  if (InventoryManager::Instance) {
    // Fullness is compared with 100, so 99 still allows a cast.
    if (StaticUtils::GetSadokFullness() >= 100) {
      PlayTap();
      // The button to move fish is offered only with a trailer whose trunk holds no fish yet.
      if (trailer && user.UserCarTrunk && user.UserCarTrunk->FishCount == 0) Show(r_.btnMoveFishToCar, true);
      Queue("MSG_SADOK_IS_FULL");
      return;
    }
    // Hides the button that an earlier refused cast may have left on show; the sleep button below
    // is treated the same way.
    if (trailer) Show(r_.btnMoveFishToCar, false);
  }

  if (user.UserTiredness >= 100) {
    PlayTap();
    if (trailer) Show(r_.btnSleepInCar, true);
    Queue("MSG_FULL_TIREDNESS");
    return;
  }
  if (trailer) Show(r_.btnSleepInCar, false);

  const int type = static_cast<int>(fishingType);
  bool baitReady;
  // Spinning needs a lure, and one with Id 0 counts as none. The other types need at least one
  // piece of bait.
  if (fishingType == Type::Spinning) {
    const Lure* lure = FishingGear::GetActiveLure();
    baitReady = lure != nullptr && lure->Id != 0;
  } else {
    // A count below 0 (left by older saves) is as used up as 0.
    const Nazhivka* bait = FishingGear::GetActiveNazhivka(type);
    baitReady = bait != nullptr && bait->Count > 0;
  }
  if (!baitReady) {
    PlayTap();
    Queue("MSG_NO_ACTIVE_BAIT");
    return;
  }

  // The cast.
  if (FishingPlaceController* place = FishingPlaceController::Instance.Get()) place->CastMade();
  UpdateNazivkaButtonCount();
  if (fishingType == Type::Spinning) {
    CalculateReelSpeed(false);
  } else {
    fReelSpeed = FishingGear::GetActiveReelPower(type);
  }
  // The screen is split at its middle: at a width of 1080, a tap at x 540 or more sets
  // bRodFromLeftSide, which puts the scale at +320 and the rod-off button at -400. A tap at 539
  // mirrors both.
  const int half = App().Screen().width / 2;
  bRodFromLeftSide = coord_x >= static_cast<float>(half);
  r_.oScale->geometry.position = {bRodFromLeftSide ? 320.0f : -320.0f, 300.0f};
  r_.btnRodOff->geometry.position = {bRodFromLeftSide ? -400.0f : 400.0f, rodOffBtnY};
  // The player's setting puts the pull button in the centre; otherwise it goes to the same side as
  // the scale.
  r_.btnKatuha->geometry.position.x = user.UserPullBtnCenter ? 0.0f : bRodFromLeftSide ? 360.0f : -360.0f;
  DrawRod("do_cast");
  // Groundbait is used up before ComputeBite runs, so ppPrikormId already belongs to this cast by
  // then.
  if (fishingType == Type::Feeder) PrikormConsumption();

  // The tapped place gives the side flags, the depth and the marker position. They are stored
  // before ComputeBite so that it never runs with those of the cast before.
  const LocationPoint p = LocationsData::GetFishingPoint({coord_x, coord_y}, FishingPlaceController::ScreenOffsetNow());
  bCastLeft = p.IsLeft;
  bCastCenter = p.IsCenter;
  bCastRight = p.IsRight;
  ffFishingDepth = p.Depth;
  r_.fishingPlaceTransform->geometry.position = {static_cast<float>(p.X), static_cast<float>(p.Y)};
  ComputeBite();
  fScaleValue = 0;
  fRedScaleTime = 0;
  // Hidden while the line is in flight; the splash sequence shows it again.
  Show(r_.btnKatuha, false);
  castStartedAt = App().Time().GameTime();
  // Uses the same SplashDelay as the sequence waits for, so the stored flight time and the real
  // wait agree.
  castFlightSeconds = SplashDelay(p.MapY);
  StartSequence(PlayCastSoundAndDrawPoint(p.Depth, p.MapY, fishingType));
}

// Takes one portion from each selected entry. With a count of 1 the cast still gets that
// groundbait and leaves 0; the next cast then reports it absent and sets ppPrikormId to 0, but is
// not stopped.
void FishingManager::PrikormConsumption() {
  ConfigData& user = GameManager::gUserData;
  if (!user.UserInventory) return;
  for (Prikorm& entry : user.UserInventory->aPrikorm) {
    if (!entry.Selected) continue;
    if (entry.Count >= 1) {
      entry.Count -= 1;
      ppPrikormId = entry.Id;
    } else if (entry.Count == 0) {
      GameManager::CreateMessage(GameManager::GetTranslate("MSG_NO_ONE_LURE") + " " +
                                 GameManager::GetTranslate("PRIKORM_ABSENT"));
      ppPrikormId = 0;
    }
  }
}

// Rows 0 and 1 wait 0.5 seconds, row 2 waits 0.25, and from row 3 on there is no wait.
double FishingManager::SplashDelay(int mapY) { return mapY < 2 ? 0.5 : mapY == 2 ? 0.25 : 0; }

// Takes its arguments by value, because the members may change during the wait. castType is the
// type at the moment of the cast, compared afterwards to notice a swapped rod.
engine::Sequence FishingManager::PlayCastSoundAndDrawPoint(int depth, int mapY, FishingType castType) {
  if (const double delay = SplashDelay(mapY); delay > 0) co_await engine::WaitSeconds(delay);
  // A rod put away or swapped meanwhile, or a scene left, has nothing in the
  // water: going on would leave a wet state with no rod or the wrong one.
  if (fishingState != State::RodTaked || fishingType != castType ||
      GameManager::GetCurrentSceneName() != GameManager::SCENE_FISHING_PLACE) {
    co_return;
  }
  PlayClip(sndSplash);
  fishingState = fishingType == Type::Spinning ? State::WaitingForStrike : State::WaitingForBite;
  Show(r_.fishingPlacePoint, true);
  DrawFishPoint();
  const ConfigData& user = GameManager::gUserData;
  if (user.UserInventory && user.UserInventory->HasDepthmeter) ShowDepth(depth);
  // Below a fast-rod skill of 100 the rod cannot be put away by this button while the line is in
  // the water.
  if (user.SkillFastRod < 100) Show(r_.btnRodOff, false);
  Show(r_.btnKatuha, true);
}

// Feeder and float fishing have separate selection marks on a bait entry, so the mark to read
// depends on the current type.
void FishingManager::BaitConsumption() {
  ConfigData& user = GameManager::gUserData;
  if (!user.UserInventory) return;
  const bool feeder = fishingType == Type::Feeder;
  for (Nazhivka& entry : user.UserInventory->aNazhivka) {
    if (!(feeder ? entry.SelectedFeeder : entry.SelectedPop)) continue;
    // Never below none: a negative count would read as bait in hand elsewhere.
    if (entry.Count > 0) entry.Count -= 1;
  }
}

// Takes centimetres: 250 becomes 2.5 in metres, or 2.5 * 3.28084, shown as 8.2, in feet. The cast
// to float comes before the division, which would otherwise drop the fraction.
std::string FishingManager::GetDepth(int iDepth) const {
  if (GameManager::gUserData.UserMetricSystem) {
    return StaticUtils::FormatNumber(static_cast<float>(iDepth) / 100.0f, "0.0") + " " +
           GameManager::GetTranslate("LENGHT_M");
  }
  return StaticUtils::FormatNumber(static_cast<float>(iDepth) / 100.0f * 3.28084f, "0.0") + " " +
         GameManager::GetTranslate("LENGHT_FT");
}

// Spinning, or no active bait, gives an empty badge; bait that has run out still shows its count
// of 0.
void FishingManager::UpdateNazivkaButtonCount() {
  std::string badge;
  if (fishingType == Type::Feeder || fishingType == Type::Poplavok) {
    if (const Nazhivka* bait = FishingGear::GetActiveNazhivka(static_cast<int>(fishingType))) {
      badge = std::to_string(bait->Count);
    }
  }
  SetRodBadge(badge);
}
