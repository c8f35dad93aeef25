#pragma once
// The fishing controller of the fishing place: rod in hand, the cast, the
// wait for a bite, the strike window and the fight, through to the landing.
// Its static state outlives the scene and is never saved: the back key,
// fatigue, the gear screens and the panel read fishingState.
//
// Sections (and the file that holds each):
//   state, set-up, rod handling, per-frame loop      FishingManager.cpp
//   casting and bait use                             FishingCast.cpp
//   bite computation (gathers the bite model's input) FishingBite.cpp
//   reeling, gauge, sway, water-map clamp, landing   FishingReel.cpp
//   the catch sequence and its rewards, rating       FishingCatch.cpp
//   keeping, releasing, bait, share, the car          FishingKeep.cpp

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/InstanceSlot.h"
#include "engine/Media.h"
#include "engine/Object.h"
#include "engine/Sequence.h"
#include "engine/Ui.h"
#include "fishing/BiteModel.h"
#include "model/Location.h"
#include "shell/AudioManager.h"
#include "shell/FishingRunState.h"

// The reel button: held while the pointer is down on it.
class ButtonKatuhaManager : public engine::Behaviour, public engine::PointerHandler {
 public:
  static inline bool _pressed = false;
  void OnPointerDown(const engine::PointerEvent&) override { _pressed = true; }
  void OnPointerUp(const engine::PointerEvent&) override { _pressed = false; }

 protected:
  // A phone put away with a finger on the reel never reports the finger lifted.
  void OnApplicationPause(bool paused) override {
    if (paused) _pressed = false;
  }
  void OnDisable() override { _pressed = false; }
};

// On each rod picture: the rod's reel handle.
class RodObject : public engine::Behaviour {
 public:
  engine::GameObject* handler = nullptr;
};

struct Rgba {
  unsigned char r = 255, g = 255, b = 255, a = 255;
  engine::Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

// FishingState and fishingState come from FishingRunState.
class FishingManager : public engine::Behaviour, public FishingRunState {
 public:
  enum class FishingType : int {
    Feeder = 0,
    Poplavok,
    Spinning,
  };

  enum class DoNazivkaType : int { LAGUSHKA = 0, SMALLFISH, BIGFISH, PEACEFISH, RAK, CRAB, KALMAR, KREVETKA };

  static inline engine::InstanceSlot<FishingManager> Instance;

  // ---- run-long state (never saved)
  static inline FishingType fishingType = FishingType::Feeder;
  static inline float ppNextBiteTime = 0;
  static inline float ppNextAfterBiteTime = 0;
  static inline float ppSpinningStrikeAfterSec = 0;
  static inline float ppFishLenght = 0;
  static inline int ppFishType = 0;
  static inline float ppFishPower = 0;
  static inline float fFishmanPower = 0;
  static inline int ppPrikormId = 0;
  static inline float fBigFishStartX = 0;
  static inline float fBigFishAmplitude = 0;
  static inline bool bBigFishGoLeft = false;
  static constexpr std::array<int, 7> _centersX = {90, 240, 390, 540, 690, 840, 990};
  static constexpr std::array<int, 5> _trueY = {-895, -1020, -1145, -1270, -1395};

  static constexpr int REF_W = 1080;
  static constexpr int REF_H = 1920;
  static constexpr float OFFSET_MAX = 3.46f;

  // ---- scene fields
  bool bRodFromLeftSide = true;
  int ffFishingDepth = 0;
  int iBigFishLenght = 40;
  float fScaleValue = 0;
  float fRedScaleTime = 0;
  // The shore line a fish is reeled to, in scene units below the centre.
  static constexpr float kBeregLimitBottom = -2.5f;
  float fBeregLimitBottom = kBeregLimitBottom;
  // Scene y a fish never pulls past; -0.6 at four bases.
  float fBeregLimitTop = 0.4f;
  float rodOffBtnY = -600;
  bool bCastLeft = false;
  bool bCastCenter = false;
  bool bCastRight = false;
  float fReelSpeed = 0;
  float fReelSpeedFast = 0.2f;
  float fReelSpeedNormal = 0.14f;
  float fReelSpeedSlow = 0.1f;
  Rgba colorColor{0, 255, 14, 255};
  Rgba colorWhite{255, 255, 255, 255};
  Rgba colorRodFeeder{128, 145, 255, 255};
  Rgba colorRodPop{38, 180, 11, 255};
  Rgba colorRodSpin{255, 226, 38, 255};
  Rgba colorCurrentRod;
  DoNazivkaType currentDoNazivka = DoNazivkaType::LAGUSHKA;
  bool bInRestMode = false;

  AudioClip sndReel{"sndReel"};
  AudioClip sndSplash{"sndSplash"};
  AudioClip sndBell{"sndBell"};
  AudioClip sndPoplavok{"sndPoplavok"};
  AudioClip sndFriktion{"sndFriktion"};

  engine::GameObject* oRod = nullptr;
  engine::GameObject* oReelHandle = nullptr;
  engine::Animator* animatorRod = nullptr;
  engine::Animator* animatorReel = nullptr;
  engine::AudioSource* rodAudioSource = nullptr;

  // ---- rod handling (virtual: the panel's tests stand in for the fishing place)
  virtual void GetRod(FishingType type);
  void HideRod();
  virtual void ShowNaviButtons();
  virtual void HideNaviButtons();
  void DrawRod(std::string_view sType);
  void ResetRodAnimation();
  static float GetRodDrawingStart();
  void PlayPopAnimation(std::string_view nameAnimation);
  void ResetPopAnimation();
  void DrawFishPoint();
  void CalculateReelSpeed(bool bRecomputeBite);
  virtual void UpdateReelSpeedLabel();

  // ---- casting
  void FishingCast(float coord_x, float coord_y);
  // Seconds from the cast to the splash on a water row (the far rows take longer).
  static double SplashDelay(int mapY);
  // The last cast, for the view that shows it flying: the game time it left
  // the rod (below 0 before the first) and how long it flies.
  double castStartedAt = -1;
  double castFlightSeconds = 0;
  bool IsNeedRepair();
  void PrikormConsumption();
  void BaitConsumption();
  std::string GetDepth(int iDepth) const;
  virtual void UpdateNazivkaButtonCount();

  // ---- bite
  void ComputeBite();

  // ---- reeling
  void UseKatuha();
  float ClampUpToCeilingWorldY(float currentY, float desiredY, int marginPx) const;
  std::pair<int, int> GetRawMapIndicesAtScreenPos(engine::Vec2 screenPos) const;
  static int GetCeilingRowForColumn(int mapX, const Location::Map& water);
  template <std::size_t N>
  static int ClosestIndex(const std::array<int, N>& arr, int v);
  static int ColumnShiftFromOffset(float screenOffset);
  void ShowDoNazivkaButton();
  void HideDoNazivkaButton();
  // The needle's angle for a tension: 180 at none, -90 at full.
  static float NeedleAngle(float scaleValue);

  // A stand-in for the catch sequence (tests of the landing alone); empty in
  // play, where the landing runs RunCatchSequence.
  static inline std::function<void(FishingManager&)> catchSequence;

  // ---- the catch sequence (FishingCatch.cpp)
  int iLastAddedExp = 0;
  // The rating dialog is prepared and waits for the next keep or release.
  bool bAskRating = false;
  // Every draw of the catch and of what follows it; the game's generator
  // unless a test hands in its own.
  bite::Draws* catchDraws = nullptr;
  void RunCatchSequence();
  void CheckKlad(int FishId);
  void UpdateIznos(float unusedLength = 0);
  static float GetIznos(float iBig, float iSmall, int iItemId, bool IsPremium);
  void CheckQuest(int iFishId, float iFishLength);
  void CheckDailyBonus();
  static void CheckTournament(int iFishId, float iFishLength);
  void AskRating();
  void AskRating2();

  // ---- after the catch (FishingKeep.cpp)
  void TakeFish();
  int GetNextSadokId() const;
  void OutFish();
  void DoNazivka();
  void ShareFish();
  void PlayDelaySound(std::string name);
  void StartToRest();
  void DoSleepStep();
  void StopRest();
  void MoveFishToTheCar();
  // The bait a catch of this kind turns into, and how many pieces.
  static int BaitOf(DoNazivkaType kind);
  static int BaitPieces(DoNazivkaType kind, float lengthCm);
  bool RestRunning() const { return restHandle_.Running(); }

  // ---- the marker in scene units (origin at the canvas centre, y up)
  // The water and what lies on it are drawn this many canvas units above
  // their scene places (FishingPlaceViewLift); the scene itself never moves.
  float viewLift = 0;
  engine::Vec2 MarkerScenePosition() const;
  void SetMarkerScenePosition(engine::Vec2 scene);
  // Screen pixels of a scene point.
  engine::Vec2 SceneToScreen(engine::Vec2 scene) const;
  // The screen point of the scene under a point touched on the drawing.
  engine::Vec2 TouchToScreen(engine::Vec2 touched) const;
  // The marker's place on the water panel (the cast point's own units).
  engine::Vec2 MarkerAnchored() const;

  // Scene objects by their names, found once at set-up.
  engine::GameObject* Obj(std::string_view name) const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  struct Refs {
    engine::GameObject *oRodFeeder, *oRodPoplavok, *oRodSpining, *fishingPlacePoint, *oSuccessPanel, *oDepthmeter,
        *oSleepPanel, *oQuest, *oAskRating, *oScale, *oRepair, *oDailyBonus, *btnKatuha, *btnTakeFish, *btnOutFish,
        *btnDoNazivka, *btnShareFish, *btnMoveScreenLeft, *btnMoveScreenRight, *btnSleepInCar, *btnMoveFishToCar,
        *btnRepair, *btnCloseRepair, *btnStopRest, *btnRodOff, *btnSpinSpeed, *imgFish;
    engine::Image* imgCastPoint;
    engine::Animator* animatorPop;
    engine::GameObject* fishingPlaceTransform;
    engine::GameObject* arrowTransform;
    engine::Label *txtSpinText, *txtDepth, *txtDepthPro, *txtFish, *txtFishPro, *txtFishComment, *txtFishCommentPro;
    engine::ParticleEffect* psRest;
  };

  // The catch's own elements, found once at set-up.
  struct CatchRefs {
    engine::GameObject *imgIsGross, *imgIsKlad, *txtKladAmount, *btnRatingOk, *btnRatingNo;
    engine::ParticleEffect* psLevelUp;
  };

  void SetUp();
  void SetUpCatch();
  bite::Draws& CatchDraws();
  engine::Sequence RestSequence();
  engine::Sequence DelaySound(std::string name);
  void ShowPendingRating();
  void ShowRatingQuestion(std::string_view title, std::string_view yes, std::string_view no,
                          std::function<void()> onYes);
  void BindButton(engine::GameObject* button, std::function<void()> handler);
  engine::Sequence PlayCastSoundAndDrawPoint(int depth, int mapY, FishingType castType);
  void ShowDepth(int depth);
  void DotColour();
  void FireBite();
  void ReleaseSway();
  void GaugeAndRedZone();
  void GaugeFall();
  void Land();
  bite::BiteInput BiteInputNow() const;
  static void PlayTap();
  static void SetRodBadge(const std::string& text);
  static void Queue(std::string_view key);
  void PlayClip(const AudioClip& clip);

  Refs r_{};
  CatchRefs k_{};
  std::function<void()> ratingYes_;
  engine::SequenceHandle restHandle_;
  engine::GameObject* root_ = nullptr;
  bool setUp_ = false;
};

template <std::size_t N>
int FishingManager::ClosestIndex(const std::array<int, N>& arr, int v) {
  int best = 0;
  long bestDiff = -1;
  for (std::size_t i = 0; i < N; ++i) {
    const long diff = arr[i] > v ? static_cast<long>(arr[i]) - v : static_cast<long>(v) - arr[i];
    if (bestDiff < 0 || diff < bestDiff) {
      best = static_cast<int>(i);
      bestDiff = diff;
    }
  }
  return best;
}
