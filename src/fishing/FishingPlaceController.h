#pragma once
// The fishing place's backdrop: the current base's picture, scrolled sideways
// by the arrow buttons. Its horizontal place, in world units, is the screen
// offset that turns screen columns into water-map columns.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/InstanceSlot.h"
#include "engine/Object.h"
#include "engine/Ui.h"
#include "fishing/BiteModel.h"
#include "model/CurrentTour.h"
#include "model/Fish.h"
#include "shell/ui/LabelPair.h"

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

  // ---- the place's slow clocks (FishingPlaceClocks.cpp), each on its own
  // repeating timer from creation
  static constexpr double kDarknessPeriod = 5, kSoupsPeriod = 2, kTripPeriod = 5, kTourPeriod = 5,
                          kTutorialPeriod = 1;
  void UpdateDarkness();
  void UpdateSoups();
  void UpdateTripTime();
  void UpdateTutorial();

  engine::Image* oDarkness = nullptr;
  // Power, experience, luck, vigour, accuracy; each has a "Text" label.
  engine::GameObject *oSoupPower = nullptr, *oSoupExp = nullptr, *oSoupLuck = nullptr, *oSoupBodrost = nullptr,
                     *oSoupAccuracy = nullptr;
  engine::GameObject* oTimeLeft = nullptr;
  LabelPair txtTripTimeLeft;
  std::optional<std::string> _lastTripTimeText;
  engine::GameObject *oTutHandOpenRod = nullptr, *oTutHandTakeRod = nullptr, *oTutHandRodCast = nullptr,
                     *oTutHandPull = nullptr, *oTutHandTakeFish = nullptr, *oTutRodOff = nullptr,
                     *oTutHandTakeOut = nullptr;
  bool bTutMoveScreen = false, bTutOpenInventary = false, bTutGetRod = false, bTutDoCast = false,
       bTutPullFish = false, bTutTakeFish = false;
  // The player has cast: the hint and the hand that asked for the cast go at
  // once, not at the tutorial's next tick, and that step does not come back.
  void CastMade();

  // ---- the tournament at the water (FishingPlaceTournament.cpp)
  static constexpr int kTourStepGameSeconds = 70;  // 5 real seconds at 14 game seconds each
  void UpdateTourTime();
  void UpdateTourBots();
  // Plays every bite of one bot that fell due by `elapsedGameSeconds`.
  static void ProcessBotBites(CurrentTour& tour, TourMember& bot, const std::optional<std::vector<int>>& biteTimes,
                              int& biteIndex, int elapsedGameSeconds, const Fish& fish, bite::Draws& draws);
  static void SimulateBotCatch(CurrentTour& tour, TourMember& bot, const Fish& fish, bite::Draws& draws);
  static int GetBotWeightForBiggest(const CurrentTour& tour, const Fish& fish, bite::Draws& draws);
  static int GetBotWeightForTotalWeight(const CurrentTour& tour, const Fish& fish, bite::Draws& draws);
  static bool ShouldBotCatch(const CurrentTour& tour, const TourMember& bot, bite::Draws& draws);
  // Result, prize and message; clears the tournament and draws new offers. Does not save.
  static void FinishTournament();
  // The tournament's draws; the game's generator unless a test hands in its own.
  static inline bite::Draws* tourDraws = nullptr;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetX(float worldX);
  void StartClocks();
  void SetUpClocks();
  float offset_ = 0;
  // The background's copy under it on short screens, scrolled with it.
  engine::GameObject* bankBelow_ = nullptr;
  engine::GameObject* oSuccessPanel_ = nullptr;
  // The hint hands' own root, above the player panel.
  engine::GameObject* hints_ = nullptr;
};
