#pragma once
// The bite model: which fish takes the bait, how long it is, when it bites
// (or after how much reeling a lure is struck), how hard it pulls and sways,
// and how hard the angler pulls back. Plain functions of what they read, so
// the fishing controller gathers the inputs once and tables test the rest.
// Single precision throughout; every draw comes from one Draws source, the
// game's generator in play.

#include <vector>

#include "model/Fish.h"
#include "model/Location.h"

namespace bite {

enum class RodKind : int { Feeder = 0, Poplavok = 1, Spinning = 2 };

// Where the draws come from: the game's one generator in play, a script in tests.
class Draws {
 public:
  virtual ~Draws() = default;
  // Both ends included.
  virtual int Int(int min, int max) = 0;
  virtual float Float(float min, float max) = 0;
};

// Draws from StaticUtils::Rng().
class GameDraws final : public Draws {
 public:
  int Int(int min, int max) override;
  float Float(float min, float max) override;
};

// Everything one bite computation reads.
struct BiteInput {
  RodKind type = RodKind::Feeder;
  const std::vector<LocFishRow>* rows = nullptr;  // the side the cast hit
  int krupnjakDepth = 0;                          // of the location
  int base = 1;                                   // UserCurrentBase
  bool rotanQuestCompleted = true;

  int waterDepth = 0;      // W, cm under the marker
  float lineDepth = 0;     // D, the float's line depth, cm
  int fishingSpeed = 0;    // 0 slow, 1 normal, 2 fast
  bool night = false;

  int baitId = 0;  // the bait in use (feeder, float)
  int lureId = 0;  // the lure in use (spinning)
  int prikormId = 0;

  int userLevel = 1;
  int totalFishCount = 0;
  bool expSoup = false;
  bool luckSoup = false;
  bool powerSoup = false;
  float tiredness = 0;

  float reelSpeed = 0;
  float reelSpeedFast = 0.2f;
  float reelSpeedNormal = 0.14f;
  float reelSpeedSlow = 0.1f;

  float markerX = 0;  // canvas x of the marker
  float screenRatio = 16.0f / 9.0f;
  float reelPower = 0;     // Power of the reel in use
  float rodBasePrice = 0;  // BasePrice of the rod in use

  double now = 0;  // game time
};

// The results; what a step does not write keeps its earlier value.
struct BiteValues {
  int ppFishType = 0;
  float ppFishLenght = 0;
  float ppNextBiteTime = 0;
  float ppSpinningStrikeAfterSec = 0;
  float ppFishPower = 0;
  float fFishmanPower = 0;
  float fBigFishStartX = 0;
  bool bBigFishGoLeft = false;
  float fBigFishAmplitude = 0;
};

bool IsAvailableForBait(const LocFishRow& row, RodKind type, int baitId, int lureId);
bool IsAvailableForDepth(const Fish& fish, RodKind type, int fishingSpeed, float lineDepth, int waterDepth);
// The candidate rows of the side, in list order.
std::vector<LocFishRow> Candidates(const BiteInput& in);
// Index into `candidates` of the row whose running weight first reaches g.
std::size_t PickWeighted(const std::vector<LocFishRow>& candidates, int g);

float GetPrikormFactor(RodKind type, int prikormId, int fishType);
float GetAmplitudeMultiplier(float fishLength);
float GetBigFishAmplitude(float fCurrentX, bool bGoLeft, bool bForMiddleFish, float screenRatio, Draws& draws);
float RodPowerForPrice(float basePrice);
float FishPowerForLength(float length);
// Base seconds range of a feeder or float bite by the row's weight.
void BaseDelayRange(int chance, int& from, int& to);
// Seconds of reeling range of a lure strike; false when the reel speed is none of the three.
bool SpinningDelayRange(int chance, const BiteInput& in, float& from, float& to);
float RoundToTenth(float value);

void ComputeBite(const BiteInput& in, BiteValues& out, Draws& draws);

}  // namespace bite
