// Reeling: the reel step, the tension gauge and its red zone, the sway of a
// hooked fish, the clamp that keeps a fish pulling away inside the water of
// the location's water map, and the landing.

#include <algorithm>
#include <cmath>
#include <optional>

#include "catalogs/FD.h"
#include "catalogs/ND.h"
#include "engine/Engine.h"
#include "engine/NumberText.h"
#include "fishing/BiteModel.h"
#include "fishing/FishingGear.h"
#include "fishing/FishingManager.h"
#include "fishing/FishingPlaceController.h"
#include "fishing/FishingPlaceScene.h"
#include "locations/LocationsData.h"
#include "rules/Rounding.h"
#include "rules/UnitLabels.h"
#include "shell/GameManager.h"
#include "shell/ui/ScreenLayout.h"
#include "shell/ui/WorldUnits.h"

namespace {

using State = FishingManager::FishingState;
using Type = FishingManager::FishingType;

// A null element is skipped, so callers can pass scene references that may be unset.
void Show(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}

enum class SizeClass { Big, MiddleUpper, MiddleLower, Small };

// The thresholds use integer division, which drops the remainder. With bigLength 50 they are 50,
// 25 and 16, so a length of exactly 50 is MiddleUpper, 25 is MiddleLower, 16 is still MiddleLower
// and 15.9 is Small.
SizeClass ClassOf(float length, int bigLength) {
  const float big = static_cast<float>(bigLength);
  const float half = static_cast<float>(bigLength / 2);
  const float third = static_cast<float>(bigLength / 3);
  if (length > big) return SizeClass::Big;
  if (length > half) return SizeClass::MiddleUpper;
  if (length >= third) return SizeClass::MiddleLower;
  return SizeClass::Small;
}

// Gauge points per second of reeling. Only a big fish's rate follows its power: 0.5 gives 30 a
// second, filling an empty gauge in a little over three seconds, while the middle classes need
// about 17 and a small fish about 33.
float RisePerSecond(SizeClass c, float fishPower) {
  switch (c) {
    case SizeClass::Big: return 60 * fishPower;
    case SizeClass::Small: return 3;
    default: return 6;
  }
}

// The least power a fish tires down to. At 0.1 a big fish still raises the gauge by 60 * 0.1 = 6 a
// second, the same as a middle one.
float Floor(SizeClass c) { return c == SizeClass::Small ? 0.05f : 0.1f; }

float Amplitude(float x, bool goLeft, bool middle) {
  bite::GameDraws draws;
  return bite::GetBigFishAmplitude(x, goLeft, middle, GameManager::fScreenRatio, draws);
}

}  // namespace

// Maps the gauge linearly onto the dial: 0 gives 180 degrees, 50 gives 45 and 100 gives -90. The
// lower bound matters only for values above 100.
float FishingManager::NeedleAngle(float scaleValue) { return std::max(-90.0f, 180.0f - 2.7f * scaleValue); }

// ---- the reel step

void FishingManager::UseKatuha() {
  const float dt = static_cast<float>(App().Time().DeltaTime());
  const SizeClass size = ClassOf(ppFishLenght, iBigFishLenght);

  if (fishingType == Type::Poplavok) {
    ResetPopAnimation();
    // DotColour runs only on the step that first shows the gauge, because later steps find it
    // active.
    if (fishingState == State::Bite && !r_.oScale->ActiveSelf()) {
      DotColour();
      Show(r_.oScale, true);
    }
  }
  if (fishingState == State::Bite) DrawRod(size == SizeClass::Big ? "bite2" : "bite1");

  // The position at the frame's start decides whether the line is in.
  const engine::Vec2 start = MarkerScenePosition();
  const float y0 = start.y;

  if (fishingState == State::WaitingForBite || fishingState == State::WaitingForStrike ||
      fishingState == State::PullEmpty || fishingState == State::PullBait) {
    // Reeling before a bite turns the state into PullBait, so this branch runs once per cast.
    // WaitingForStrike keeps its state instead, and its strike time drains for as long as the reel
    // turns.
    if (fishingState == State::WaitingForBite) {
      DotColour();
      DrawRod("pull_empty");
      fishingState = State::PullBait;
    } else if (fishingState == State::WaitingForStrike) {
      DrawRod("pull_empty");
      ppSpinningStrikeAfterSec -= dt;
    }
    float v = fReelSpeed;
    // Only spinning reels in at its own speed. The other types take the fast speed and also store
    // it in fReelSpeed.
    if (fishingType != Type::Spinning) {
      v = fReelSpeedFast;
      fReelSpeed = fReelSpeedFast;
    }
    SetMarkerScenePosition({start.x, y0 - v * dt});
    // The test uses the height from before this step's move, so the line counts as in on the step
    // after the marker crosses the limit.
    if (y0 < fBeregLimitBottom) {
      ButtonKatuhaManager::_pressed = false;
      Show(r_.btnKatuha, false);
      Show(r_.fishingPlacePoint, false);
      DrawRod("taked");
      Show(r_.btnRodOff, true);
      fishingState = State::RodTaked;
    }
  }

  if (fishingState == State::Bite) {
    const float now = static_cast<float>(App().Time().GameTime());
    if (now < ppNextAfterBiteTime && ppNextAfterBiteTime != 0) ppNextAfterBiteTime = 0;

    // The sway while reeling moves the scene x a hair and compares the
    // marker's canvas x with the sway's canvas bounds.
    float x = start.x;
    // Small fish do not sway. On a turn x stays put for this step, and a new amplitude is drawn
    // for the opposite direction.
    if (size != SizeClass::Small) {
      const bool middle = size != SizeClass::Big;
      const float canvasX = MarkerAnchored().x;
      if (bBigFishGoLeft) {
        if (canvasX > fBigFishStartX - fBigFishAmplitude) {
          x -= 0.001f * dt;
        } else {
          bBigFishGoLeft = false;
          fBigFishAmplitude = Amplitude(canvasX, false, middle);
        }
      } else {
        if (canvasX < fBigFishStartX + fBigFishAmplitude) {
          x += 0.001f * dt;
        } else {
          bBigFishGoLeft = true;
          fBigFishAmplitude = Amplitude(canvasX, true, middle);
        }
      }
    }

    const float floor = Floor(size);
    // The rise uses the power from before this step's tiring. The gauge is capped before the tests
    // below, so at 100 the fish neither tires nor moves.
    fScaleValue += RisePerSecond(size, ppFishPower) * dt;
    if (fScaleValue > 100) {
      fScaleValue = 100;
    } else if (fScaleValue < 100 && ppFishPower > floor) {
      // Tiring costs 0.03 power a second, so going from 0.4 to the 0.1 floor takes ten seconds of
      // reeling.
      ppFishPower -= 0.03f * dt;
    }
    // Catches the last tiring step overshooting the floor, and also lifts a fish that began weaker
    // than the floor.
    ppFishPower = std::max(ppFishPower, floor);

    // At full tension the fish stands still, sideways too.
    if (fScaleValue < 100) {
      // The difference in power is a speed in scene units. Fish 0.5 against fisherman 0.3 over
      // 0.02 s gives +0.004, away from the shore; a weaker fish gives a negative step towards it.
      const float d = (ppFishPower - fFishmanPower) * dt;
      float y1 = std::min(y0 + d, fBeregLimitTop);
      // The marker takes its new x at the old height first, because ClampUpToCeilingWorldY reads x
      // from the marker and would otherwise check the column of the previous x.
      SetMarkerScenePosition({x, y0});
      if (d > 0) y1 = ClampUpToCeilingWorldY(y0, y1, 80);
      SetMarkerScenePosition({x, y1});
    }
    // Landing is tested outside the tension check, so a fish already at the shore lands even with
    // a full gauge.
    if (y0 < fBeregLimitBottom) Land();
  }

  const ConfigData& user = GameManager::gUserData;
  if (user.UserInventory && user.UserInventory->HasDepthmeter && r_.oDepthmeter != nullptr &&
      r_.oDepthmeter->ActiveSelf()) {
    Show(r_.oDepthmeter, false);
  }
}

// ---- per-frame steps of the fight

void FishingManager::ReleaseSway() {
  const SizeClass size = ClassOf(ppFishLenght, iBigFishLenght);
  if (size != SizeClass::Big && size != SizeClass::MiddleUpper) return;
  // A MiddleUpper fish swings half as wide: with an amplitude of 40 it turns once it is 20 from
  // fBigFishStartX. The halving is done here, so Amplitude is asked for without its middle flag.
  const float reach = size == SizeClass::Big ? fBigFishAmplitude : 0.5f * fBigFishAmplitude;
  const float step = size == SizeClass::Big ? 0.3f : 0.2f;
  engine::Vec2& at = r_.fishingPlaceTransform->geometry.position;
  if (bBigFishGoLeft) {
    if (at.x > fBigFishStartX - reach) {
      at.x -= step;
    } else {
      bBigFishGoLeft = false;
      fBigFishAmplitude = Amplitude(at.x, false, false);
    }
  } else {
    if (at.x < fBigFishStartX + reach) {
      at.x += step;
    } else {
      bBigFishGoLeft = true;
      fBigFishAmplitude = Amplitude(at.x, true, false);
    }
  }
}

// Must run only while a fish is on. The red time is not cleared here, so another call after the
// loss would queue the failure message again.
void FishingManager::GaugeAndRedZone() {
  // The float rod's gauge is left out because UseKatuha shows it on the first reel step of a bite.
  if (fishingType == Type::Feeder || fishingType == Type::Spinning) Show(r_.oScale, true);
  if (r_.arrowTransform != nullptr) r_.arrowTransform->geometry.rotation = NeedleAngle(fScaleValue);
  const float dt = static_cast<float>(App().Time().DeltaTime());
  // Leaving the red zone pauses the count without clearing it, so spells of 2 s and 1.4 s add up
  // to a lost fish.
  if (fScaleValue > 95) fRedScaleTime += dt;
  const ConfigData& user = GameManager::gUserData;
  // Missing statistics count as no fish caught, which also protects the fish from being lost.
  const int caught = user.UserStatistics ? user.UserStatistics->iTotalFishCount : 0;
  // The red time adds up over the whole fight; the first fish ever is never lost.
  if (caught > 0 && fRedScaleTime > 3.3f) {
    DotColour();
    DrawRod("pull_empty");
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlaySound("WaterSplash", 1);
    Queue("MSG_FISHING_FAIL");
    // From here UseKatuha treats the line as an empty one and pulls it straight in.
    fishingState = State::PullEmpty;
  }
}

// With reel power 0 the gauge falls 36 points a second, with power 1 it falls 66, and the soup
// adds 6 more. A full gauge thus empties in about 2.8 s at the slowest of these.
void FishingManager::GaugeFall() {
  const float dt = static_cast<float>(App().Time().DeltaTime());
  const float power = FishingGear::GetActiveReelPower(static_cast<int>(fishingType));
  // The end time is not compared with the clock, so the bonus lasts until that field is back at
  // zero.
  const float soup = GameManager::gUserData.UserSPowerEndTime > 0 ? 0.1f : 0.0f;
  fScaleValue -= 60 * (0.5f * power + 0.6f + soup) * dt;
  if (fScaleValue < 0) fScaleValue = 0;
}

// ---- the water-map clamp

int FishingManager::ColumnShiftFromOffset(float o) {
  const float s = o < -OFFSET_MAX ? 12.0f : (OFFSET_MAX - std::min(o, OFFSET_MAX)) / 6.92f * 12.0f;
  return std::clamp(StaticUtils::RoundHalfToEven(s), 0, 12);
}

// Pixels are first scaled to a 1080 by 1920 screen, so x 270 on a 540 pixel wide screen becomes
// 540. The visible column is then shifted by the view's offset. Both results are clamped to the 19
// by 5 map, so callers may index it without a check.
std::pair<int, int> FishingManager::GetRawMapIndicesAtScreenPos(engine::Vec2 p) const {
  const engine::ScreenInfo screen = App().Screen();
  const int xr = StaticUtils::RoundHalfToEven(p.x * (1080.0f / static_cast<float>(screen.width)));
  const int yr = StaticUtils::RoundHalfToEven(p.y * (1920.0f / static_cast<float>(screen.height)));
  const int i = ClosestIndex(_centersX, xr);
  const int shift = ColumnShiftFromOffset(FishingPlaceController::ScreenOffsetNow());
  const int j = ClosestIndex(_trueY, yr - 1815);
  return {std::clamp(i + shift, 0, 18), std::clamp(j, 0, 4)};
}

// Rows count downwards from the far edge, and -1 marks a cell that is not water. Row 4 is returned
// unchecked, so a column with no water also gives 4 and the caller must still test the cell.
int FishingManager::GetCeilingRowForColumn(int mapX, const Location::Map& water) {
  for (int k = 0; k < 4; ++k) {
    if (water[static_cast<std::size_t>(k)][static_cast<std::size_t>(mapX)] != -1) return k;
  }
  return 4;
}

// Limits upward moves only; a move down, a level one or an unknown location returns desiredY
// unchanged. The caller must set the marker's x beforehand.
float FishingManager::ClampUpToCeilingWorldY(float currentY, float desiredY, int marginPx) const {
  if (desiredY <= currentY) return desiredY;
  const Location* location = LocationsData::GetLocationById(GameManager::gUserData.UserCurrentBase, false);
  if (location == nullptr) return desiredY;
  const float x = MarkerScenePosition().x;
  const auto screenAt = [this, x](float y) { return SceneToScreen({x, y}); };

  const int c = GetRawMapIndicesAtScreenPos(screenAt(currentY)).first;
  const int r0 = GetCeilingRowForColumn(c, location->WaterMap);
  float lo = currentY;
  float hi = fBeregLimitTop;
  // Bisects for the water's upper edge in this column, narrowing the range 65536-fold. If no probe
  // hits water, lo stays at currentY and the fish cannot rise.
  for (int step = 0; step < 16; ++step) {
    const float mid = (lo + hi) * 0.5f;
    const int row = GetRawMapIndicesAtScreenPos(screenAt(mid)).second;
    const bool inWater =
        row >= r0 && location->WaterMap[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)] != -1;
    (inWater ? lo : hi) = mid;
  }
  if (marginPx <= 0) return std::min(desiredY, lo);
  // The highest point that keeps the margin. The upper end of the last step
  // would lie a hair inside the margin, and a fish held there for a long
  // fight would creep up by that hair every frame.
  const float limit = screenAt(lo).y - static_cast<float>(marginPx);
  // The search starts from the current height, so a fish already inside the margin is held where
  // it is and not pushed down.
  float a = currentY;
  float b = lo;
  for (int step = 0; step < 12; ++step) {
    const float mid = (a + b) * 0.5f;
    (screenAt(mid).y < limit ? a : b) = mid;
  }
  return std::min(desiredY, a);
}

// ---- the landing

void FishingManager::ShowDoNazivkaButton() {
  Show(r_.btnOutFish, false);
  Show(r_.btnDoNazivka, true);
  if (r_.btnTakeFish != nullptr) {
    r_.btnTakeFish->geometry.position.x = kTakeFishBesideBaitX;
    ui::ResizeButton(*r_.btnTakeFish, {kTakeFishBesideBaitW, r_.btnTakeFish->geometry.size.y});
  }
}

void FishingManager::HideDoNazivkaButton() {
  Show(r_.btnOutFish, true);
  Show(r_.btnDoNazivka, false);
  if (r_.btnTakeFish != nullptr) {
    r_.btnTakeFish->geometry.position.x = kTakeFishX;
    ui::ResizeButton(*r_.btnTakeFish, {kTakeFishW, r_.btnTakeFish->geometry.size.y});
  }
}

namespace {

// Pairs the kind remembered in currentDoNazivka with the bait id that picks the button's picture.
struct BaitKind {
  FishingManager::DoNazivkaType kind;
  int bait;
};

// The kind of bait a catch can become; none for a fish of 30 cm or more.
std::optional<BaitKind> BaitKindOf(int fish, float length) {
  using K = FishingManager::DoNazivkaType;
  // Species are tested before length, so these catches become bait at any size. For the rest the
  // bounds are exclusive: 9.9 cm is SMALLFISH, 10 cm is PEACEFISH.
  if (fish == FD::LAGUSHKA) return BaitKind{K::LAGUSHKA, ND::LAGUSHKA};
  if (fish == FD::RAK || fish == FD::RAK_NORTH) return BaitKind{K::RAK, ND::RAK};
  if (fish == FD::KRAB) return BaitKind{K::CRAB, ND::KRAB};
  if (fish == FD::KREVETKA) return BaitKind{K::KREVETKA, ND::KREVETKA};
  if (fish == FD::KALMAR) return BaitKind{K::KALMAR, ND::KUS_KALMAR};
  if (length < 10) return BaitKind{K::SMALLFISH, ND::ZHIVEC};
  if (length < 20) return BaitKind{K::PEACEFISH, ND::KUS_RYBY};
  if (length < 30) return BaitKind{K::BIGFISH, ND::BIGFISH};
  return std::nullopt;
}

}  // namespace

void FishingManager::Land() {
  ButtonKatuhaManager::_pressed = false;
  Show(r_.btnKatuha, false);
  Show(r_.fishingPlacePoint, false);

  const float L = ppFishLenght;
  if (r_.imgFish != nullptr) {
    if (auto* picture = r_.imgFish->GetComponent<engine::Image>()) picture->sprite = GameManager::GetFishSprite(ppFishType);
  }
  // Fish types count from 1 while the array starts at 0, so ppFishType must be at least 1.
  const Fish& fish = FD::FishArray[static_cast<std::size_t>(ppFishType - 1)];
  const std::string& name = GameManager::GetTranslate(fish.Name);
  if (ppFishType == FD::LAGUSHKA) {
    // A frog is told in centimetres, with no weight, whatever the unit setting.
    GameManager::LocalizeUniversal(r_.txtFish, r_.txtFishPro,
                                   name + " " + engine::ShortestText(L) + " " + GameManager::GetTranslate("LENGHT_SM"),
                                   false);
    // Cleared so that the estimate of an earlier catch does not stay on screen.
    if (r_.txtFishComment != nullptr) r_.txtFishComment->text.clear();
    if (r_.txtFishCommentPro != nullptr) r_.txtFishCommentPro->text.clear();
  } else {
    GameManager::LocalizeUniversal(
        r_.txtFish, r_.txtFishPro,
        name + " " + StaticUtils::PrintLength(L) + " / " + StaticUtils::PrintWeight(ppFishType, L), false);
    GameManager::LocalizeUniversal(
        r_.txtFishComment, r_.txtFishCommentPro,
        GameManager::GetTranslate("ESTIMATED_LEN") + ": " + StaticUtils::PrintLength(fish.GrossLength), false);
  }

  if (const auto kind = BaitKindOf(ppFishType, L)) {
    if (r_.btnDoNazivka != nullptr) {
      if (auto* image = r_.btnDoNazivka->Find("Image")) {
        if (auto* picture = image->GetComponent<engine::Image>()) picture->sprite = GameManager::GetBaitSprite(kind->bait);
      }
    }
    currentDoNazivka = kind->kind;
    ShowDoNazivkaButton();
  } else {
    HideDoNazivkaButton();
  }

  // When set, this callback replaces the built-in sequence entirely.
  if (catchSequence) {
    catchSequence(*this);
  } else {
    RunCatchSequence();
  }
}
