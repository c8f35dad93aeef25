#pragma once
// The fishing place's backdrop: the current base's picture, scrolled sideways
// by the arrow buttons. Its horizontal place, in world units, is the screen
// offset that turns screen columns into water-map columns.

#include <string>
#include <vector>

#include "engine/InstanceSlot.h"
#include "engine/Object.h"
#include "engine/Ui.h"

class FishingPlaceController : public engine::Behaviour {
 public:
  static inline engine::InstanceSlot<FishingPlaceController> Instance;
  static constexpr float kScrollLimit = 3.5f;
  // World units a second the background moves while an arrow is tapped.
  static constexpr float kScrollSpeed = 30.0f;

  // One background picture per location id (element id - 1).
  std::vector<std::string> aBg;
  engine::Image* ImgBg = nullptr;
  // The background's object, recorded at set-up; none before.
  engine::GameObject* bgTransform = nullptr;

  void MoveScreenLeft();
  void MoveScreenRight();
  // The background's x in world units, -3.5 to 3.5; 0 with no background.
  float GetScreenOffset() const;
  // The live controller's offset, 0 when there is none.
  static float ScreenOffsetNow();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetX(float worldX);
  float offset_ = 0;
};
