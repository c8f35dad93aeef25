// The fishing place's slow clocks: darkness, the soup boosts, the paid stay
// and the first-run tutorial's hint hands. Each runs on its own repeating
// timer from the controller's creation; the tournament clock is in
// FishingPlaceTournament.cpp.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "engine/Engine.h"
#include "fishing/FishingManager.h"
#include "fishing/FishingPlaceController.h"
#include "fishing/FishingPlaceScene.h"
#include "fishing/HintHands.h"
#include "panel/PlayerPanelController.h"
#include "persistence/ConfigManager.h"
#include "rules/Rounding.h"
#include "rules/Trips.h"
#include "shell/GameManager.h"
#include "shell/ui/ScreenLayout.h"
#include "shell/ui/ScreenRatioBands.h"

namespace {

using State = FishingManager::FishingState;

void Show(engine::GameObject* o, bool shown) {
  if (o != nullptr && o->ActiveSelf() != shown) o->SetActive(shown);
}

bool Shown(const engine::GameObject* o) { return o != nullptr && o->ActiveInHierarchy(); }

// A hint hand is shown with its picture drawn.
void ShowHand(engine::GameObject* hand, bool shown) {
  if (hand == nullptr) return;
  hand->SetActive(shown);
  if (auto* picture = hand->GetComponent<engine::Image>()) picture->SetEnabled(shown);
}

// Nudges a hand by the least amount that keeps its picture wholly inside the
// screen area: on a short screen the bottom row's hands would hang
// off the edge at their places.
void KeepOnScreen(engine::GameObject* hand) {
  if (hand == nullptr) return;
  const engine::Rect area = ui::ScreenArea(hand->App());
  const engine::Vec2 low{area.x, area.y};
  const engine::Vec2 high{area.x + area.width, area.y + area.height};
  const engine::Rect r = hand->LocalRect();
  const auto t = hand->CanvasTransform();
  const engine::Vec2 a = t.Apply({r.x, r.y}), b = t.Apply({r.x + r.width, r.y + r.height});
  const auto shift = [](float lo, float hi, float min, float max) {
    if (lo > hi) std::swap(lo, hi);
    if (lo < min) return min - lo;
    if (hi > max) return max - hi;
    return 0.0f;
  };
  hand->geometry.position.x += shift(a.x, b.x, std::min(low.x, high.x), std::max(low.x, high.x));
  hand->geometry.position.y += shift(a.y, b.y, std::min(low.y, high.y), std::max(low.y, high.y));
}

void PlaceHand(engine::GameObject* hand, engine::Vec2 at) {
  if (hand == nullptr) return;
  hand->geometry.position = at;
  KeepOnScreen(hand);
}

// A hand beside a button, pointing at it: its fingertip just off the
// button's edge, so the hand never covers the button. The picture's
// fingertip sits a little left of its middle, near its top (its bottom when
// the hand is mirrored to point down).
constexpr float kFingertipGap = 6;
void PointFromBelow(engine::GameObject* hand, const engine::GameObject* button) {
  if (hand == nullptr || button == nullptr) return;
  const engine::Rect r = button->LocalRect();
  const engine::Vec2 bottom = button->CanvasTransform().Apply({r.x + r.width / 2, r.y});
  const engine::Vec2 canvas = hand->App().CanvasSize();
  const engine::Vec2 size = hand->geometry.size;
  hand->geometry.position = {bottom.x + 0.04f * size.x - canvas.x / 2,
                             bottom.y - kFingertipGap - 0.5f * size.y - canvas.y / 2};
  KeepOnScreen(hand);
}
void PointFromAbove(engine::GameObject* hand, const engine::GameObject* button) {
  if (hand == nullptr || button == nullptr) return;
  const engine::Rect r = button->LocalRect();
  const engine::Vec2 top = button->CanvasTransform().Apply({r.x + r.width / 2, r.y + r.height});
  const engine::Vec2 canvas = hand->App().CanvasSize();
  const engine::Vec2 size = hand->geometry.size;
  hand->geometry.position = {top.x + 0.04f * size.x - canvas.x / 2, top.y + kFingertipGap + 0.5f * size.y - canvas.y / 2};
  KeepOnScreen(hand);
}

// The take-rod hand lies right of the open tab's take-rod button, its finger
// (turned to the left) at the button's right edge.
void PointAtTakeRod(engine::GameObject* hand, const PlayerPanelController& panel) {
  if (hand == nullptr || hand->Parent() == nullptr) return;
  const engine::GameObject* button = nullptr;
  for (const engine::GameObject* b : {panel.btnTakeRodFeeder, panel.btnTakeRodPoplavok, panel.btnTakeRodSpinning}) {
    if (b != nullptr && b->ActiveInHierarchy()) button = b;
  }
  if (button == nullptr) return;
  const engine::Rect r = button->LocalRect();
  const engine::Vec2 right = button->CanvasTransform().Apply({r.x + r.width, r.y + r.height / 2});
  // The hand's root spans the canvas with its centre at the canvas centre.
  const engine::Vec2 canvas = hand->App().CanvasSize();
  const float half = hand->geometry.size.x / 2;
  hand->geometry.position = {right.x + half - canvas.x / 2, right.y - canvas.y / 2};
  KeepOnScreen(hand);
}

// The room left between a message and the buttons above it.
constexpr float kMessageGap = 16;

// The lowest canvas height of the buttons' boxes.
float LowestEdge(std::initializer_list<const engine::GameObject*> buttons) {
  float lowest = std::numeric_limits<float>::max();
  for (const engine::GameObject* button : buttons) {
    if (button == nullptr) continue;
    const engine::Rect r = button->LocalRect();
    const auto t = button->CanvasTransform();
    lowest = std::min({lowest, t.Apply({r.x, r.y}).y, t.Apply({r.x, r.y + r.height}).y});
  }
  return lowest;
}

}  // namespace

void FishingPlaceController::StartClocks() {
  InvokeRepeating("UpdateDarkness", 0, kDarknessPeriod, [this] { UpdateDarkness(); });
  InvokeRepeating("UpdateSoups", 0, kSoupsPeriod, [this] { UpdateSoups(); });
  InvokeRepeating("UpdateTripTime", 0, kTripPeriod, [this] { UpdateTripTime(); });
  InvokeRepeating("UpdateTourTime", 0, kTourPeriod, [this] { UpdateTourTime(); });
  InvokeRepeating("UpdateTutorial", 0, kTutorialPeriod, [this] { UpdateTutorial(); });
}

void FishingPlaceController::SetUpClocks() {
  engine::GameObject& root = Object();
  const auto find = [&root](const char* name) { return root.FindDescendant(name); };
  if (auto* dark = find("oDarkness")) oDarkness = dark->GetComponent<engine::Image>();
  oSoupPower = find("oSoupPower");
  oSoupExp = find("oSoupExp");
  oSoupLuck = find("oSoupLuck");
  oSoupBodrost = find("oSoupBodrost");
  oSoupAccuracy = find("oSoupAccuracy");
  oTimeLeft = find("oTimeLeft");
  if (oTimeLeft != nullptr) txtTripTimeLeft = FindLabelPair(*oTimeLeft, "txtTripTimeLeft");
  if (hints_ != nullptr) {
    oTutHandOpenRod = hints_->Find("oTutHandOpenRod");
    oTutHandTakeRod = hints_->Find("oTutHandTakeRod");
    oTutHandRodCast = hints_->Find("oTutHandRodCast");
    oTutHandPull = hints_->Find("oTutHandPull");
    oTutHandTakeFish = hints_->Find("oTutHandTakeFish");
    oTutRodOff = hints_->Find("oTutRodOff");
    oTutHandTakeOut = hints_->Find("oTutHandTakeOut");
  }
  oSuccessPanel_ = find("oSuccessPanel");

  // 1. The stay label moves off a notch on tall screens.
  if (oTimeLeft != nullptr) {
    if (GameManager::screenAspect == GameManager::ScreenAspect::Tall) oTimeLeft->geometry.position.x = -25;
    if (GameManager::screenAspect == GameManager::ScreenAspect::ExtraTall) oTimeLeft->geometry.position.x = -40;
  }
  // 2.
  bTutMoveScreen = false;
}

void FishingPlaceController::UpdateDarkness() {
  if (oDarkness != nullptr) oDarkness->color = {0, 0, 0, GameManager::GetDarkness()};
}

void FishingPlaceController::UpdateSoups() {
  engine::GameObject* icons[] = {oSoupPower, oSoupExp, oSoupLuck, oSoupBodrost, oSoupAccuracy};
  if (GameManager::GetCurrentSceneName() != GameManager::SCENE_FISHING_PLACE) {
    for (engine::GameObject* icon : icons) Show(icon, false);
    return;
  }
  ConfigData& user = GameManager::gUserData;
  std::int64_t* ends[] = {&user.UserSPowerEndTime, &user.UserSExpEndTime, &user.UserSLuckEndTime,
                          &user.UserSBodrostEndTime, &user.UserSAccuracyEndTime};
  for (std::size_t i = 0; i < 5; ++i) {
    std::int64_t& end = *ends[i];
    if (end <= 0) continue;
    const std::int64_t now = App().Time().LocalNow().ticks;
    const std::int64_t seconds = (end - now) / engine::DateTime::kTicksPerSecond;
    const float hours = static_cast<float>(seconds) / GameManager::SECONDS_ONE_GAME_HOUR;
    if (icons[i] != nullptr) {
      if (engine::GameObject* text = icons[i]->Find("Text")) {
        // The nearest whole game hour, halves to even.
        text->GetComponent<engine::Label>()->text = std::to_string(StaticUtils::RoundHalfToEven(hours));
      }
    }
    if (end < App().Time().LocalNow().ticks) {
      end = 0;
      Show(icons[i], false);
      ConfigManager::SaveConfig();
    }
  }
  for (std::size_t i = 0; i < 5; ++i) Show(icons[i], *ends[i] > 0);
}

// A running stay counts down only while a rod is out. One that runs out is
// marked ended (-1) and saved at once, so the next cast asks for another day
// instead of the paid stay turning into free fishing; a new stay day or
// leaving the base turns it back to 0.
void FishingPlaceController::UpdateTripTime() {
  ConfigData& user = GameManager::gUserData;
  const int base = user.UserCurrentBase;
  if (base < 1 || base > static_cast<int>(user.UserTripEndTimeList.size())) return;
  std::int64_t& stay = user.UserTripEndTimeList[static_cast<std::size_t>(base - 1)];
  if (!StaticUtils::IsTripOpen(base)) {
    Show(oTimeLeft, false);
    _lastTripTimeText.reset();
    return;
  }
  if (StaticUtils::IsTripActive(base) && FishingManager::fishingState != State::NoRod) {
    stay -= kTripPeriod;
    if (stay <= 0) {
      stay = -1;
      ConfigManager::SaveConfig();
    }
  }
  const std::string text = StaticUtils::GetTimeLeftMessage(base, false);
  if (!_lastTripTimeText || *_lastTripTimeText != text) {
    txtTripTimeLeft.Write(text, true);
    _lastTripTimeText = text;
  }
  Show(oTimeLeft, true);
}

void FishingPlaceController::CastMade() {
  bTutDoCast = true;
  ShowHand(oTutHandRodCast, false);
  if (PlayerPanelController* panel = PlayerPanelController::Instance.Get()) {
    panel->WithdrawMessage(GameManager::GetTranslate("MSG_TUTORIAL_DO_CAST"));
  }
}

void FishingPlaceController::UpdateTutorial() {
  const ConfigData& user = GameManager::gUserData;
  if (!user.UserTutorial) return;
  PlayerPanelController* panel = PlayerPanelController::Instance.Get();
  const FishingManager* fm = FishingManager::Instance.Get();
  const float offset = GetScreenOffset();
  const State state = FishingManager::fishingState;
  const bool rodsOpen = panel != nullptr && panel->openPanel == PlayerPanelController::PlayerPanel::Rods;
  const int kept = user.UserSadok ? user.UserSadok->FishCount : 0;
  const float ratio = GameManager::fScreenRatio;

  if (offset == 0 && !bTutMoveScreen) {
    // The message asks for the arrows: it hangs below them, leaving them free to tap.
    if (panel != nullptr && fm != nullptr) {
      panel->ShowBigMessageBelow(GameManager::GetTranslate("MSG_TUTORIAL_MOVE_SCREEN"),
                                 LowestEdge({fm->Obj("btnMoveScreenLeft"), fm->Obj("btnMoveScreenRight")}) -
                                     kMessageGap);
    }
    bTutMoveScreen = true;
  }
  HintHands* guard = hints_ != nullptr ? hints_->GetComponent<HintHands>() : nullptr;
  const auto aim = [guard](engine::GameObject* hand, const engine::GameObject* target) {
    if (guard != nullptr) guard->Aim(hand, target);
  };
  if (offset != 0 && !bTutOpenInventary && !rodsOpen) {
    // Above the rods button, pointing down at it.
    PointFromAbove(oTutHandOpenRod, panel != nullptr ? panel->btnRods : nullptr);
    aim(oTutHandOpenRod, panel != nullptr ? panel->btnRods : nullptr);
    if (panel != nullptr) panel->HideBigMessage();
    ShowHand(oTutHandOpenRod, true);
    bTutOpenInventary = true;
  }
  if (bTutOpenInventary && !bTutGetRod && rodsOpen) {
    ShowHand(oTutHandOpenRod, false);
    PointAtTakeRod(oTutHandTakeRod, *panel);
    ShowHand(oTutHandTakeRod, true);
    bTutGetRod = true;
  }
  if (bTutGetRod && !bTutDoCast && state == State::RodTaked) {
    ShowHand(oTutHandTakeRod, false);
    ShowHand(oTutHandRodCast, true);
    bTutDoCast = true;
  }
  if (bTutDoCast && state == State::WaitingForBite) ShowHand(oTutHandRodCast, false);
  if (state == State::Bite && !bTutPullFish) {
    // Above the reel button, pointing down at it.
    engine::GameObject* reel = fm != nullptr ? fm->Obj("btnKatuha") : nullptr;
    PointFromAbove(oTutHandPull, reel);
    aim(oTutHandPull, reel);
    ShowHand(oTutHandPull, true);
    bTutPullFish = true;
  }
  if (Shown(oSuccessPanel_) && !bTutTakeFish) {
    ShowHand(oTutHandPull, false);
    PointFromBelow(oTutHandTakeFish, oSuccessPanel_->Find("btnTakeFish"));
    aim(oTutHandTakeFish, oSuccessPanel_->Find("btnTakeFish"));
    ShowHand(oTutHandTakeFish, true);
    bTutTakeFish = true;
  }
  if (state == State::RodTaked && kept > 0) {
    ShowHand(oTutHandTakeFish, false);
    engine::GameObject* rodOff = fm != nullptr ? fm->Obj("btnRodOff") : nullptr;
    PointFromAbove(oTutRodOff, rodOff);
    aim(oTutRodOff, rodOff);
    ShowHand(oTutRodOff, true);
  }
  // A hand whose step the player has already passed goes, however quickly
  // the steps followed one another between two ticks.
  if (state != State::NoRod) {
    ShowHand(oTutHandOpenRod, false);
    ShowHand(oTutHandTakeRod, false);
  }
  if (state != State::RodTaked) ShowHand(oTutHandRodCast, false);
  if (state != State::Bite) ShowHand(oTutHandPull, false);
  if (!Shown(oSuccessPanel_)) ShowHand(oTutHandTakeFish, false);
  if (state == State::NoRod && kept > 0) {
    if (panel != nullptr) panel->HideBigMessage();
    ShowHand(oTutRodOff, false);
    // The way to the base is the top bar's first button: the hand takes its
    // band's place measured up from the centre, below the button, pointing at it.
    static constexpr std::array<engine::Vec2, ScreenRatioBands::kBandCount> kTakeOut = {
        engine::Vec2{-400, 850}, engine::Vec2{-400, 820}, engine::Vec2{-450, 750}, engine::Vec2{-450, 750},
        engine::Vec2{-500, 650}};
    PlaceHand(oTutHandTakeOut, ScreenRatioBands::Pick(ratio, kTakeOut));
    ShowHand(oTutHandTakeOut, true);
  }
}
