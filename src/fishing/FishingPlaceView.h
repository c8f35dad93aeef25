#pragma once
// What the fishing place shows of the line's work, drawn from the fishing
// controller's state without changing it: the cast flying from the rod tip
// to the water in the splash's own time, the splash, and the line from the
// rod tip to the float, bait or lure, slack while it waits, straight while
// reeled, warming toward red as the tension nears the red zone; and the
// rod-off button not drawn peeking out from under the catch panel that lies
// over it (it cannot be used then).

#include <string_view>

#include "engine/Geometry.h"
#include "engine/Media.h"
#include "engine/Object.h"
#include "engine/Ui.h"
#include "model/Location.h"

class FishingManager;

class FishingPlaceView : public engine::Behaviour {
 public:
  // Canvas point of the tip of the rod in hand, in the frame drawn now.
  engine::Vec2 RodTip() const;
  // Whether the cast is in the air, and the share of its flight flown.
  bool InFlight() const;
  float FlightShare() const;
  // The line's colour at a tension of the gauge (0 to 100).
  static engine::Color LineColour(float tension);
  // How far a line from `from` to `to` bows off straight, toward the shore
  // (canvas units, signed as engine::BowedCurve takes it), at a slack from
  // 0 (taut) to 1 (left to hang).
  static float Bow(engine::Vec2 from, engine::Vec2 to, float slack);

  // The flight's arc: the share `t` of the way from `from` to `to`, lifted
  // as a thrown weight rises and falls.
  static engine::Vec2 FlightPoint(engine::Vec2 from, engine::Vec2 to, float t);

  // Rings that come and go on the water: a ripple effect over every third
  // water cell of the place's map, children of the backdrop so they scroll
  // with it.
  static constexpr std::string_view kRippleEffect = "psWaterRipple";
  static constexpr double kRippleSeconds = 2.6;
  // The water rows' centres on the backdrop, from its bottom on the 1920-tall reference.
  static constexpr float kWaterRowCentres[5] = {920, 795, 670, 545, 420};
  static void AddWaterRipples(engine::GameObject& backdrop, const Location::Map& water);

  static constexpr float kLineWidth = 5;
  static constexpr float kSplashSeconds = 0.6f;

 protected:
  void Start() override;
  void Update() override;

 private:
  void ShowLine(engine::Vec2 from, engine::Vec2 to, float slack, float tension);
  void Splash(engine::Vec2 at);

  FishingManager* fm_ = nullptr;
  engine::GameObject* marker_ = nullptr;
  engine::GameObject* lineObject_ = nullptr;
  engine::LineStrip* line_ = nullptr;
  engine::GameObject* flight_ = nullptr;
  engine::Image* flightImage_ = nullptr;
  engine::GameObject* splash_ = nullptr;
  engine::Animator* splashAnimator_ = nullptr;
  engine::GameObject* successPanel_ = nullptr;
  engine::GameObject* rodOff_ = nullptr;
  engine::Image* rodOffImage_ = nullptr;
  int lastState_ = 0;
};
