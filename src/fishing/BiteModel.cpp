/*
 * Works out one bite from a snapshot of the player's state. ComputeBite narrows the location's
 * rows to the fish that fit bait, depth and hour, draws one by weight, then derives length, delay,
 * sway and pulling power from it. Small threshold tables supply most figures, and nothing is kept
 * here between calls. Random numbers come one after another from the Draws passed in, so adding,
 * dropping or reordering a draw shifts what the later steps receive. Later steps also read or
 * overwrite earlier results in BiteValues, so their order matters too.
 */
#include "fishing/BiteModel.h"

#include <algorithm>
#include <array>

#include "catalogs/FD.h"
#include "catalogs/PrikormData.h"
#include "locations/LocationsData.h"
#include "rules/GameRandom.h"
#include "rules/Rounding.h"

namespace bite {

int GameDraws::Int(int min, int max) { return StaticUtils::Rng().IntInclusive(min, max); }
float GameDraws::Float(float min, float max) { return StaticUtils::Rng().FloatInclusive(min, max); }

bool IsAvailableForBait(const LocFishRow& row, RodKind type, int baitId, int lureId) {
  if (type == RodKind::Feeder || type == RodKind::Poplavok) return row.NazhivkaId == baitId;
  return row.LureId == lureId;
}

// Picks which of the fish's three layer chances must be above 0. Spinning goes by speed, a float
// by how far down the water its line hangs, and a feeder by the bottom alone. In 200 cm of water a
// line of 60 cm or less is the top layer, 140 cm or more the bottom, and anything between the
// middle.
bool IsAvailableForDepth(const Fish& fish, RodKind type, int fishingSpeed, float lineDepth, int waterDepth) {
  if (type == RodKind::Spinning) {
    switch (fishingSpeed) {
      case 0: return fish.BottomChance > 0;
      case 1: return fish.MiddleChance > 0;
      case 2: return fish.TopChance > 0;
      default: return false;
    }
  }
  if (type == RodKind::Poplavok) {
    const float w = static_cast<float>(waterDepth);
    if (lineDepth <= w * 0.3f) return fish.TopChance > 0;
    if (lineDepth >= w * 0.7f) return fish.BottomChance > 0;
    return fish.MiddleChance > 0;
  }
  return fish.BottomChance > 0;
}

namespace {

// Ids count from 1 and serve as positions, so the fish with id n must stand at index n - 1 of
// FishArray. Ids outside the array give null.
const Fish* FishById(int id) {
  if (id < 1 || static_cast<std::size_t>(id) > FD::FishArray.size()) return nullptr;
  return &FD::FishArray[static_cast<std::size_t>(id - 1)];
}

// A feeder lies on the bottom, so the water depth is tested; a float fish is tested against the
// line depth. Both limits are inclusive, and spinning has no limit here.
bool InDepthRange(const Fish& fish, const BiteInput& in) {
  switch (in.type) {
    case RodKind::Feeder: return fish.MinDepth <= in.waterDepth && in.waterDepth <= fish.MaxDepth;
    case RodKind::Poplavok:
      return static_cast<float>(fish.MinDepth) <= in.lineDepth && in.lineDepth <= static_cast<float>(fish.MaxDepth);
    default: return true;
  }
}

template <std::size_t N>
bool Listed(const std::array<int, N>& list, int fishType) {
  return std::find(list.begin(), list.end(), fishType) != list.end();
}

}  // namespace

// A row must pass every test to stay. Rows with an unknown fish id are dropped here, which is what
// lets ComputeBite dereference FishById without a check.
std::vector<LocFishRow> Candidates(const BiteInput& in) {
  std::vector<LocFishRow> found;
  if (in.rows == nullptr) return found;
  for (const LocFishRow& row : *in.rows) {
    const Fish* fish = FishById(row.FishId);
    if (fish == nullptr) continue;
    if (!IsAvailableForBait(row, in.type, in.baitId, in.lureId)) continue;
    if (!IsAvailableForDepth(*fish, in.type, in.fishingSpeed, in.lineDepth, in.waterDepth)) continue;
    if (!InDepthRange(*fish, in)) continue;
    if (!(in.night ? fish->NigthActivity : fish->DayActivity)) continue;
    found.push_back(row);
  }
  return found;
}

// With weights 30, 50 and 20, g = 30 gives index 0, g = 31 gives 1 and g = 81 gives 2. A g above
// the sum falls to the last row. An empty list also returns 0, which is no valid index, so callers
// must rule that case out first.
std::size_t PickWeighted(const std::vector<LocFishRow>& candidates, int g) {
  int sum = 0;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    sum += candidates[i].Chance;
    if (sum >= g) return i;
  }
  return candidates.empty() ? 0 : candidates.size() - 1;
}

// Multiplies the delay, so below 1 means a quicker bite: a 25 second wait becomes 20 for a fish on
// the list of the prikorm in use and 30 for one that is not. An unknown id counts as a miss.
float GetPrikormFactor(RodKind type, int prikormId, int fishType) {
  if (type != RodKind::Feeder) return 1.0f;
  switch (prikormId) {
    case PrikormData::UNIVERSAL: return 0.9f;
    case PrikormData::KARAMEL: return Listed(PrikormData::KARAMEL_LIST, fishType) ? 0.8f : 1.2f;
    case PrikormData::ANIS: return Listed(PrikormData::ANIS_LIST, fishType) ? 0.8f : 1.2f;
    case PrikormData::CHESNOK: return Listed(PrikormData::CHESNOK_LIST, fishType) ? 0.8f : 1.2f;
    case PrikormData::MOTYL: return Listed(PrikormData::MOTYL_LIST, fishType) ? 0.8f : 1.2f;
    default: return 1.2f;
  }
}

float GetAmplitudeMultiplier(float fishLength) {
  if (fishLength <= 50) return 1.2f;
  if (fishLength <= 150) return 1.5f;
  if (fishLength <= 300) return 2.0f;
  if (fishLength <= 450) return 2.5f;
  return 3.0f;
}

// Returns a distance, positive for either direction, cut so the swing ends at the bound. From x =
// -430 going left, a draw of 40 would reach -470, past -455, so 25 is returned.
float GetBigFishAmplitude(float fCurrentX, bool bGoLeft, bool bForMiddleFish, float screenRatio, Draws& draws) {
  const float a = static_cast<float>(draws.Int(5, bForMiddleFish ? 24 : 64));
  const float bound = screenRatio <= 1.9f ? 455.0f : 405.0f;
  if (bGoLeft) return fCurrentX - a < -bound ? fCurrentX + bound : a;
  return fCurrentX + a > bound ? bound - fCurrentX : a;
}

// Prices are matched exactly, not by range: 24 gives 0.3, but 25 is in no row and gets 0.7, as
// does any dearer rod.
float RodPowerForPrice(float basePrice) {
  struct Row {
    float price;
    float power;
  };
  static constexpr Row kRows[] = {{4, 0.2f},   {12, 0.25f}, {24, 0.3f},  {40, 0.35f},
                                  {70, 0.4f},  {100, 0.45f}, {200, 0.5f}};
  for (const Row& row : kRows) {
    if (basePrice == row.price) return row.power;
  }
  return 0.7f;
}

// The first row exceeded wins, so the rows must stay in descending order. The limits are strict: a
// length of exactly 50 gives 0.5, and 50.1 gives 0.6.
float FishPowerForLength(float length) {
  struct Row {
    float above;
    float power;
  };
  static constexpr Row kRows[] = {{500, 2.0f}, {450, 1.9f}, {400, 1.8f}, {360, 1.7f}, {330, 1.6f},
                                  {300, 1.5f}, {260, 1.4f}, {230, 1.3f}, {200, 1.2f}, {160, 1.1f},
                                  {130, 1.0f}, {100, 0.9f}, {80, 0.8f},  {60, 0.7f},  {50, 0.6f},
                                  {40, 0.5f},  {30, 0.4f},  {20, 0.3f},  {10, 0.2f}};
  for (const Row& row : kRows) {
    if (length > row.above) return row.power;
  }
  return 0.1f;
}

void BaseDelayRange(int chance, int& from, int& to) {
  struct Row {
    int atLeast;
    int from;
    int to;
  };
  static constexpr Row kRows[] = {{91, 2, 4},   {81, 4, 7},   {71, 7, 11},  {61, 11, 14}, {51, 16, 19},
                                  {41, 19, 22}, {31, 22, 25}, {21, 27, 30}, {11, 32, 35}};
  for (const Row& row : kRows) {
    if (chance >= row.atLeast) {
      from = row.from;
      to = row.to;
      return;
    }
  }
  from = 37;
  to = 43;
}

// The speed must equal one of the three presets exactly, since nothing is rounded to the nearest.
// Weight 2 at normal speed gives 4 to 19 seconds. When no preset matches, from and to are left
// untouched.
bool SpinningDelayRange(int chance, const BiteInput& in, float& from, float& to) {
  // Columns fast, normal, slow; rows by the lure row's weight 1, 2, 3, other.
  static constexpr float kRanges[4][3][2] = {
      {{1, 6}, {2, 8}, {3, 12}},
      {{2, 14}, {4, 19}, {6, 27}},
      {{2, 24}, {4, 34}, {6, 48}},
      {{2, 36}, {4, 48}, {6, 72}},
  };
  int column;
  if (in.reelSpeed == in.reelSpeedFast) {
    column = 0;
  } else if (in.reelSpeed == in.reelSpeedNormal) {
    column = 1;
  } else if (in.reelSpeed == in.reelSpeedSlow) {
    column = 2;
  } else {
    return false;
  }
  const int row = chance >= 1 && chance <= 3 ? chance - 1 : 3;
  from = kRanges[row][column][0];
  to = kRanges[row][column][1];
  return true;
}

float RoundToTenth(float value) { return StaticUtils::RoundHalfToEvenReal(value * 10.0f) / 10.0f; }

void ComputeBite(const BiteInput& in, BiteValues& out, Draws& draws) {
  const std::vector<LocFishRow> candidates = Candidates(in);
  if (candidates.empty()) {
    // No fish fits: only the two timing fields are reset, and the others keep the values of the
    // previous bite.
    out.ppNextBiteTime = 0;
    out.ppSpinningStrikeAfterSec = 1000;
    return;
  }

  int total = 0;
  for (const LocFishRow& row : candidates) total += row.Chance;
  const LocFishRow& picked = candidates[PickWeighted(candidates, draws.Int(1, total))];
  out.ppFishType = picked.FishId;

  // Length, from the picked row's fish even when the first catch overrides it.
  const Fish& fish = *FishById(picked.FishId);
  float length;
  if (in.totalFishCount != 0) {
    const float max = fish.MaxLength;
    const float deep = in.waterDepth > in.krupnjakDepth ? max * 0.1f : 0.0f;
    const float lvl = max * 0.1f * static_cast<float>(in.userLevel) * 0.01f;
    // For a fish of maximum length 100 at level 50 in deep water, lvl is 5 and deep is 10, so a
    // Krupnjak row draws 40 to 95 and another row draws from MinLength to 75.
    length = picked.Krupnjak ? draws.Float(max * 0.4f, max * 0.8f + lvl + deep)
                             : draws.Float(fish.MinLength, max * 0.6f + lvl + deep);
  } else {
    out.ppFishType = FD::KRASNOPERKA;
    length = draws.Float(13.1f, 14.9f);
  }
  out.ppFishLenght = RoundToTenth(length);
  // Applied after the rounding, so the length may carry more than one decimal. The sway and power
  // below use the enlarged figure.
  if (in.expSoup) out.ppFishLenght = out.ppFishLenght + out.ppFishLenght * 0.05f;

  if (in.type == RodKind::Spinning) {
    float from = 0;
    float to = 0;
    if (SpinningDelayRange(picked.Chance, in, from, to)) {
      out.ppSpinningStrikeAfterSec = RoundToTenth(draws.Float(from, to));
    }
  } else {
    int from = 0;
    int to = 0;
    BaseDelayRange(picked.Chance, from, to);
    // Uses the fish type in out, which the first catch may have replaced, not the picked row's.
    float delay = static_cast<float>(draws.Int(from, to)) * GetPrikormFactor(in.type, in.prikormId, out.ppFishType);
    if (in.luckSoup) delay *= 0.9f;
    // Replaces the finished delay instead of skipping the draw, so the first catch takes as many
    // draws as later ones.
    if (in.totalFishCount == 0) delay = 7;
    out.ppNextBiteTime = static_cast<float>(in.now) + delay;
  }

  if (out.ppFishLenght > 50) {
    out.fBigFishStartX = in.markerX;
    out.bBigFishGoLeft = draws.Float(0, 1) > 0.5f;
    out.fBigFishAmplitude = GetAmplitudeMultiplier(out.ppFishLenght) *
                            GetBigFishAmplitude(out.fBigFishStartX, out.bBigFishGoLeft, false, in.screenRatio, draws);
  }

  out.ppFishPower = FishPowerForLength(out.ppFishLenght);

  // The rotan pond: every bite is a small sleeper until its task is done.
  if (in.base == LocationsData::LOC_HELLOWINE && !in.rotanQuestCompleted) {
    // Must come after the steps above, as it overwrites their type, length, bite time and power.
    // The length is drawn afresh, so expSoup does not enlarge it.
    out.ppFishType = FD::ROTAN;
    out.ppFishLenght = RoundToTenth(draws.Float(5.1f, 9.1f));
    out.ppNextBiteTime = static_cast<float>(in.now) + static_cast<float>(draws.Int(3, 11));
    out.ppFishPower = 0;
  }

  out.fFishmanPower = in.reelPower + RodPowerForPrice(in.rodBasePrice);
  // Both factors may apply together: a power of 0.8 becomes 0.96 with the soup, and 0.768 when the
  // angler is also tired.
  if (in.powerSoup) out.fFishmanPower *= 1.2f;
  if (in.tiredness >= 90) out.fFishmanPower *= 0.8f;
}

}  // namespace bite
