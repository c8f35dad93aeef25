/*
 * Turns the fishing state into pictures: it lays ripples on the lake once at the start, then on
 * each frame places the flying tackle, the splash and the line. Start looks up the scene's objects
 * by name and keeps pointers to them, which Update works with. Update compares the state with the
 * previous frame's to catch the landing, and places the flying tackle before the line, because the
 * line ends at it. Points pass between the methods in canvas units, and ShowLine turns them into
 * the line object's own space. Curve, arc and colour come from static functions that depend on
 * their arguments alone.
 */
#include "fishing/FishingPlaceView.h"

#include <algorithm>
#include <cmath>

#include "assets/FishingLooks.h"
#include "engine/Engine.h"
#include "engine/ScrollClip.h"
#include "fishing/FishingManager.h"
#include "locations/LocationsData.h"
#include "shell/GameManager.h"

namespace {

using State = FishingManager::FishingState;
using Type = FishingManager::FishingType;

constexpr int kLineSegments = 24;
// A slack line's bow: a share of its length and a little more.
constexpr float kSlackShare = 0.09f, kSlackMin = 18;
// The cast's rise at its middle: a share of the way and a little more.
constexpr float kArcShare = 0.3f, kArcMin = 150;
// Line colours: pale while easy, yellow, orange, red in the red zone (above 95).
constexpr engine::Color kLineEasy{0.96f, 0.96f, 0.9f, 1};
constexpr engine::Color kLineStrained{1.0f, 0.86f, 0.2f, 1};
constexpr engine::Color kLineRed{1.0f, 0.12f, 0.08f, 1};
// These must stay in rising order, as LineColour divides by the gaps between them.
constexpr float kWarmFrom = 40, kStrainedAt = 75, kRedAt = 95;

// What flies for each rod: the feeder's cage, the float, the lure.
constexpr const char* kFlightSprite[] = {"FlyFeeder", "FlyPoplavok", "FlyLure"};

// The clamp keeps a share outside 0 to 1 from overshooting either colour. Alpha is blended too.
engine::Color Mix(engine::Color a, engine::Color b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

engine::Rect CanvasBox(const engine::GameObject& o) { return engine::CanvasBounds(o.CanvasTransform(), o.LocalRect()); }

// Boxes that merely share an edge do not overlap, nor does a box without width or height.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return std::min(a.x + a.width, b.x + b.width) > std::max(a.x, b.x) &&
         std::min(a.y + a.height, b.y + b.height) > std::max(a.y, b.y);
}

// RodTaked is left out on purpose: the line of a cast still in the air is drawn through InFlight
// instead.
bool InWater(State s) {
  return s == State::WaitingForBite || s == State::WaitingForStrike || s == State::Bite || s == State::PullEmpty ||
         s == State::PullBait;
}

}  // namespace

void FishingPlaceView::AddWaterRipples(engine::GameObject& backdrop, const Location::Map& water) {
  const engine::Vec2 size = backdrop.geometry.size;
  constexpr int kRows = static_cast<int>(Location::MapRows), kColumns = static_cast<int>(Location::MapColumns);
  const float columnWidth = size.x / static_cast<float>(kColumns);
  for (int row = 0; row < kRows; ++row) {
    // Each row starts one cell further along than the row before, so the rings do not line up in
    // columns: row 0 takes columns 0, 3, 6, row 1 takes 1, 4, 7, and row 3 begins at 0 again.
    for (int column = row % 3; column < kColumns; column += 3) {
      if (water[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == -1) continue;
      engine::GameObject& o = backdrop.CreateChild(std::string(kRippleEffect));
      // Positions count from the backdrop's centre. The top water row, at 920 of 1920, lies 40
      // units below the centre on a backdrop 1920 tall, and the lowest, at 420, lies 540 below.
      o.geometry.position = {(static_cast<float>(column) + 0.5f) * columnWidth - size.x / 2,
                             (kWaterRowCentres[row] / 1920.0f - 0.5f) * size.y};
      auto& effect = o.AddComponent<engine::ParticleEffect>();
      effect.loop = true;
      // Each cell starts its rings at its own moment, so the lake never pulses as one.
      const double delay = std::fmod(0.37 * (row * kColumns + column), kRippleSeconds);
      effect.Invoke("Ripple", delay, [&effect] { effect.Play(); });
    }
  }
}

engine::Color FishingPlaceView::LineColour(float tension) {
  if (tension <= kWarmFrom) return kLineEasy;
  if (tension < kStrainedAt) return Mix(kLineEasy, kLineStrained, (tension - kWarmFrom) / (kStrainedAt - kWarmFrom));
  // Goes only 70% of the way to red, so passing 95 shows as a clear jump in colour. At 85 the
  // blend is 0.5 * 0.7 = 0.35.
  if (tension <= kRedAt) return Mix(kLineStrained, kLineRed, (tension - kStrainedAt) / (kRedAt - kStrainedAt) * 0.7f);
  return kLineRed;
}

float FishingPlaceView::Bow(engine::Vec2 from, engine::Vec2 to, float slack) {
  const engine::Vec2 d = to - from;
  const float length = std::hypot(d.x, d.y);
  if (length <= 0 || slack <= 0) return 0;
  const float bow = (kSlackShare * length + kSlackMin) * std::min(slack, 1.0f);
  // The right-hand side of the way points down the screen (toward the
  // shore) when the line runs to the right; else the left-hand side does.
  return d.x >= 0 ? bow : -bow;
}

engine::Vec2 FishingPlaceView::FlightPoint(engine::Vec2 from, engine::Vec2 to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const engine::Vec2 d = to - from;
  // The factor 4t(1 - t) is 0 at both ends and 1 in the middle, so the arc begins and ends exactly
  // on its points. Over 500 units the rise is 300 at the middle and 225 at a quarter of the way.
  const float rise = (kArcShare * std::hypot(d.x, d.y) + kArcMin) * 4 * t * (1 - t);
  return from + d * t + engine::Vec2{0, rise};
}

void FishingPlaceView::Start() {
  fm_ = Object().GetComponent<FishingManager>();
  marker_ = Object().FindDescendant("fishingPlacePoint");
  lineObject_ = Object().FindDescendant("oFishingLine");
  flight_ = Object().FindDescendant("oCastFlight");
  splash_ = Object().FindDescendant("oSplash");
  successPanel_ = Object().FindDescendant("oSuccessPanel");
  rodOff_ = Object().FindDescendant("btnRodOff");
  if (rodOff_ != nullptr) rodOffImage_ = rodOff_->GetComponent<engine::Image>();
  if (lineObject_ != nullptr) line_ = lineObject_->GetComponent<engine::LineStrip>();
  if (flight_ != nullptr) flightImage_ = flight_->GetComponent<engine::Image>();
  if (splash_ != nullptr) splashAnimator_ = splash_->GetComponent<engine::Animator>();
  // Starts from the present state, so a scene opened with the tackle already in the water does not
  // splash on its first frame.
  lastState_ = static_cast<int>(FishingManager::fishingState);
  engine::GameObject* backdrop = Object().Find("ImgBg");
  // Without a backdrop or a known place only the ripples are left out.
  if (const Location* place = LocationsData::GetLocationById(GameManager::gUserData.UserCurrentBase, false);
      backdrop != nullptr && place != nullptr) {
    AddWaterRipples(*backdrop, place->WaterMap);
  }
}

// Worked out anew from the frame on show, so the line's end follows the rod as it bends. Without a
// rod picture it gives the canvas origin.
engine::Vec2 FishingPlaceView::RodTip() const {
  const engine::GameObject* rod = fm_ != nullptr ? fm_->oRod : nullptr;
  const engine::Image* picture = rod != nullptr ? rod->GetComponent<engine::Image>() : nullptr;
  if (picture == nullptr) return {};
  const engine::ShownFrame shown = engine::CurrentFrame(App(), *picture);
  const int state = assets::RodStateNumber(shown.state);
  const int type = static_cast<int>(FishingManager::fishingType);
  // State 0 has the single pose 0; in the other states the poses count from 1 while the frames
  // count from 0.
  const assets::RodBend pose = assets::RodPoseOf(type, state, state == 0 ? 0 : static_cast<int>(shown.index) + 1);
  const assets::PicturePoint tip = assets::RodPoint(assets::kRodFrameW, assets::kRodFrameH, type, pose, 1);
  const engine::Rect r = rod->LocalRect();
  // The picture's y runs down from its top edge and the rectangle's runs up from its bottom, hence
  // the subtraction.
  const engine::Vec2 local{r.x + static_cast<float>(tip.x / assets::kRodFrameW) * r.width,
                           r.y + r.height - static_cast<float>(tip.y / assets::kRodFrameH) * r.height};
  return rod->CanvasTransform().Apply(local);
}

// Answers 1, a flight already over, when there is no cast to time, which also avoids dividing by
// zero. It is not capped and grows past 1 after the landing.
float FishingPlaceView::FlightShare() const {
  if (fm_ == nullptr || fm_->castStartedAt < 0 || fm_->castFlightSeconds <= 0) return 1;
  return static_cast<float>((App().Time().GameTime() - fm_->castStartedAt) / fm_->castFlightSeconds);
}

bool FishingPlaceView::InFlight() const {
  return fm_ != nullptr && FishingManager::fishingState == State::RodTaked && fm_->oRod != nullptr &&
         fm_->oRod->ActiveSelf() && fm_->castStartedAt >= 0 && FlightShare() < 1;
}

void FishingPlaceView::ShowLine(engine::Vec2 from, engine::Vec2 to, float slack, float tension) {
  if (line_ == nullptr) return;
  engine::Affine toLocal;
  // A transform that cannot be inverted, such as one scaled to zero, leaves the line as it was.
  if (!lineObject_->CanvasTransform().Invert(toLocal)) return;
  const engine::Vec2 a = toLocal.Apply(from), b = toLocal.Apply(to);
  // The bow is measured between the converted points, so its size is in the same units as the
  // curve.
  line_->points = engine::BowedCurve(a, b, Bow(a, b, slack), kLineSegments);
  line_->color = LineColour(tension);
  line_->width = kLineWidth;
  lineObject_->SetActive(true);
}

void FishingPlaceView::Splash(engine::Vec2 at) {
  if (splash_ == nullptr) return;
  splash_->SetWorldPosition(at);
  splash_->SetActive(true);
  if (splashAnimator_ != nullptr) {
    // Nothing lowers Play when the splash is hidden, so it is still set from the last cast and has
    // to be dropped before it is raised again.
    splashAnimator_->SetBool("Play", false);
    splashAnimator_->SetBool("Play", true);
  }
  Invoke("HideSplash", kSplashSeconds, [this] {
    if (splash_ != nullptr) splash_->SetActive(false);
  });
}

void FishingPlaceView::Update() {
  if (fm_ == nullptr || marker_ == nullptr) return;
  const State state = FishingManager::fishingState;
  const engine::Vec2 end = marker_->WorldPosition();

  // The splash where the cast lands.
  if (lastState_ == static_cast<int>(State::RodTaked) && (state == State::WaitingForBite || state == State::WaitingForStrike)) {
    Splash(end);
  }
  // Stored only after the landing test, which needs the old value, and on every frame, or the
  // splash would start over and over.
  lastState_ = static_cast<int>(state);

  // Asked once, so the tackle and the line agree within the frame.
  const bool flying = InFlight();
  if (flight_ != nullptr) {
    if (flying) {
      const int type = std::clamp(static_cast<int>(FishingManager::fishingType), 0, 2);
      if (flightImage_ != nullptr) flightImage_->sprite = kFlightSprite[type];
      flight_->SetWorldPosition(FlightPoint(RodTip(), end, FlightShare()));
    }
    if (flight_->ActiveSelf() != flying) flight_->SetActive(flying);
  }

  if (engine::Image* picture = rodOffImage_) {
    // Only the picture is switched off, not the object. An inactive button would no longer count
    // as covered, and this test could not tell when to bring it back.
    const bool covered = rodOff_->ActiveInHierarchy() && successPanel_ != nullptr &&
                         successPanel_->ActiveInHierarchy() && Overlap(CanvasBox(*rodOff_), CanvasBox(*successPanel_));
    if (picture->Enabled() == covered) picture->SetEnabled(!covered);
  }

  const bool rodOut = fm_->oRod != nullptr && fm_->oRod->ActiveSelf();
  if (rodOut && flying) {
    ShowLine(RodTip(), flight_->WorldPosition(), 0.3f, 0);
  } else if (rodOut && InWater(state) && marker_->ActiveInHierarchy()) {
    float slack = 1;
    float tension = 0;
    // Reeling comes first: a held button draws the line straight whatever the state.
    if (ButtonKatuhaManager::_pressed) {
      slack = 0;
    } else if (state == State::Bite) {
      // A fish on the hook tightens the line as the gauge climbs: slack 0.6 at 0, 0.3 at 50 and
      // none at 100.
      slack = 0.6f * (1 - std::clamp(fm_->fScaleValue / 100.0f, 0.0f, 1.0f));
    }
    // In the other states the tension stays 0, so the line keeps its pale colour even while
    // reeled.
    if (state == State::Bite) tension = fm_->fScaleValue;
    ShowLine(RodTip(), end, slack, tension);
  } else if (lineObject_ != nullptr && lineObject_->ActiveSelf()) {
    lineObject_->SetActive(false);
  }
}
