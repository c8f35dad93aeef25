/*
 * Checks the model that decides which fish bites, when, how long it is and how hard it and the
 * angler pull. Most tests build a cast with one shared helper, change a few inputs, script the
 * random draws and run the whole computation. Draws come in a fixed order: the row, the length,
 * the delay, and for a long fish the side and amplitude of its sway. The scripted source also
 * records the ranges it was asked for, so tests can check limits as well as results. A changed
 * draw order therefore breaks many tests at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "catalogs/FD.h"
#include "catalogs/PrikormData.h"
#include "fishing/BiteModel.h"
#include "locations/LocationsData.h"
#include "ScriptedDraws.h"

namespace {

using bite::BiteInput;
using bite::BiteValues;
using bite::RodKind;

// Takes its arguments in a different order from the row's own fields, with the commonly varied
// ones first. The default bait 1 matches the bait of Cast, so a plain row qualifies by bait.
LocFishRow Row(int fish, int chance, bool big = false, int bait = 1, int lure = 0) {
  return LocFishRow{fish, bait, lure, chance, big};
}

// A feeder cast by day on 500 cm of water with bait 1, by a player with catches.
BiteInput Cast(const std::vector<LocFishRow>& rows, RodKind type = RodKind::Feeder) {
  BiteInput in;
  in.type = type;
  // Only the address is kept, so the vector must outlive the input; a temporary list passed here
  // would be gone before the bite is computed.
  in.rows = &rows;
  in.waterDepth = 500;
  in.lineDepth = 400;  // float: the bottom layer of 500 cm
  in.baitId = 1;
  in.lureId = 1;
  // Any count above 0 keeps the cast out of the special rules for a player's first fish.
  in.totalFishCount = 5;
  in.krupnjakDepth = 1000;
  // Bite times are absolute, so a delay of 40 seconds shows up as 140 in the results.
  in.now = 100;
  in.reelSpeed = in.reelSpeedSlow;
  return in;
}

// With bait 2 on the only row and bait 1 on the hook, only the two timing values are set. The
// others are seeded with odd numbers to show that they are left alone, and no random draw is used
// up.
TEST(BiteCandidates, NoRowQualifiesNoBiteEverAndEarlierValuesStay) {
  const std::vector<LocFishRow> rows = {Row(FD::SOM, 50, false, /*bait*/ 2)};
  BiteValues out;
  out.ppFishType = 7;
  out.ppFishLenght = 33;
  out.ppFishPower = 0.4f;
  out.fFishmanPower = 0.9f;
  ScriptedDraws draws;
  bite::ComputeBite(Cast(rows), out, draws);
  EXPECT_EQ(out.ppNextBiteTime, 0);
  EXPECT_EQ(out.ppSpinningStrikeAfterSec, 1000);
  EXPECT_EQ(out.ppFishType, 7);
  EXPECT_EQ(out.ppFishLenght, 33);
  EXPECT_EQ(out.ppFishPower, 0.4f);
  EXPECT_EQ(out.fFishmanPower, 0.9f);
  EXPECT_TRUE(draws.asked.empty());
}

TEST(BiteCandidates, BaitLayerDepthAndTimeOfDay) {
  struct Case {
    const char* what;
    RodKind type;
    int fish;
    // Picks the layer for a spinning rod: 0 bottom, 1 middle, 2 top. Any other number has no
    // layer, so even a fish that lives in all of them is ruled out.
    int speed;
    // Matters for the float only. Its share of the water depth gives the layer (300 of 1000 is
    // still top, 301 is middle, 350 of 500 is bottom), and the line depth itself must lie within
    // the fish's range.
    float line;
    // A feeder is checked against this depth, both ends included. A spinning rod is not: 5 cm
    // still yields a fish that lives from 200 cm down.
    int water;
    bool night;
    bool candidate;
  };
  // SHCUKA lives in every layer (bottom 50), 50-1000 cm, by day only; SUDAK
  // has no top layer, 200-1000 cm; NALIM bites only at night.
  const Case cases[] = {
      {"float at 30 % is the top layer", RodKind::Poplavok, FD::SUDAK, 0, 300, 1000, false, false},
      {"float above 30 % is the middle", RodKind::Poplavok, FD::SUDAK, 0, 301, 1000, false, true},
      {"float at 70 % is the bottom layer", RodKind::Poplavok, FD::SUDAK, 0, 350, 500, false, true},
      {"top layer fish at 30 %", RodKind::Poplavok, FD::SHCUKA, 0, 300, 1000, false, true},
      {"float line deeper than the fish lives", RodKind::Poplavok, FD::SUDAK, 0, 1001, 1200, false, false},
      {"float line shallower than the fish lives", RodKind::Poplavok, FD::SUDAK, 0, 199, 220, false, false},
      {"feeder water too shallow", RodKind::Feeder, FD::SUDAK, 0, 0, 199, false, false},
      {"feeder water at the fish's edge", RodKind::Feeder, FD::SUDAK, 0, 0, 1000, false, true},
      {"spinning slow is the bottom", RodKind::Spinning, FD::SUDAK, 0, 0, 5, false, true},
      {"spinning fast is the top", RodKind::Spinning, FD::SUDAK, 2, 0, 5, false, false},
      {"spinning normal is the middle", RodKind::Spinning, FD::SUDAK, 1, 0, 5, false, true},
      {"spinning at an unknown speed", RodKind::Spinning, FD::SHCUKA, 3, 0, 500, false, false},
      {"day fish at night", RodKind::Feeder, FD::SHCUKA, 0, 0, 500, true, false},
      {"night fish at night", RodKind::Feeder, FD::NALIM, 0, 0, 500, true, true},
      {"night fish by day", RodKind::Feeder, FD::NALIM, 0, 0, 500, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Carries both bait 1 and lure 1, so the row suits every rod type and only the layer, depth or
    // time of day can rule it out.
    const std::vector<LocFishRow> rows = {Row(c.fish, 10, false, 1, 1)};
    BiteInput in = Cast(rows, c.type);
    in.fishingSpeed = c.speed;
    in.lineDepth = c.line;
    in.waterDepth = c.water;
    in.night = c.night;
    EXPECT_EQ(bite::Candidates(in).size(), c.candidate ? 1u : 0u);
  }
  // The bait or lure must be the row's: a lure row never serves a feeder.
  const LocFishRow lureRow = Row(FD::SHCUKA, 10, false, 0, 4);
  EXPECT_TRUE(bite::IsAvailableForBait(lureRow, RodKind::Spinning, 0, 4));
  EXPECT_FALSE(bite::IsAvailableForBait(lureRow, RodKind::Spinning, 0, 3));
  // The lure number matches, but a feeder goes by the bait, and this row's bait is 0, not 4.
  EXPECT_FALSE(bite::IsAvailableForBait(lureRow, RodKind::Feeder, 4, 4));
}

// The running sums are 30, 90 and 100. A draw of 30 still belongs to the first row and 31 is the
// first to pass to the second, so each row gets as many draws as its weight.
TEST(BiteDraw, WeightsPickTheFirstRowWhoseRunningSumReachesTheDraw) {
  const std::vector<LocFishRow> rows = {Row(FD::SOM, 30), Row(FD::SUDAK, 60), Row(FD::PLOTVA, 10)};
  struct Case {
    int g;
    int fish;
  };
  for (const Case c : {Case{1, FD::SOM}, Case{30, FD::SOM}, Case{31, FD::SUDAK}, Case{90, FD::SUDAK},
                       Case{91, FD::PLOTVA}, Case{100, FD::PLOTVA}}) {
    SCOPED_TRACE(c.g);
    ScriptedDraws draws;
    draws.Next(static_cast<float>(c.g));
    BiteValues out;
    bite::ComputeBite(Cast(rows), out, draws);
    ASSERT_FALSE(draws.asked.empty());
    EXPECT_EQ(draws.asked[0], "int 1..100");
    EXPECT_EQ(out.ppFishType, c.fish);
  }
}

// The weight bands include their upper end: 81 and 90 share 4 to 7 seconds, and 91 moves on to 2
// to 4. The heavier the row, the shorter the wait.
TEST(BiteDelay, FeederAndFloatBaseSecondsByRowWeightAndFactors) {
  struct Case {
    int chance;
    const char* range;
  };
  for (const Case c : {Case{91, "int 2..4"}, Case{90, "int 4..7"}, Case{81, "int 4..7"}, Case{51, "int 16..19"},
                       Case{50, "int 19..22"}, Case{11, "int 32..35"}, Case{10, "int 37..43"}}) {
    SCOPED_TRACE(c.chance);
    const std::vector<LocFishRow> rows = {Row(FD::SUDAK, c.chance)};
    ScriptedDraws draws;
    BiteValues out;
    bite::ComputeBite(Cast(rows, RodKind::Poplavok), out, draws);
    ASSERT_GE(draws.asked.size(), 3u);
    EXPECT_EQ(draws.asked[2], c.range);  // after the row and the length
  }

  // Groundbait and luck on 40 base seconds (a weight of 10 draws 37 to 43).
  struct Factor {
    const char* what;
    int prikorm;
    int fish;
    bool luck;
    // Expected delay after the factors on 40 seconds: 40 x 1.2 = 48 without fitting groundbait, 40
    // x 0.9 = 36 with the universal one, 40 x 0.8 = 32 with the fish's own flavour. Luck
    // multiplies again, 36 x 0.9 = 32.4.
    float seconds;
  };
  const Factor factors[] = {
      {"no groundbait slows", 0, FD::SUDAK, false, 48},
      {"universal", PrikormData::UNIVERSAL, FD::SUDAK, false, 36},
      {"flavour for its fish", PrikormData::KARAMEL, FD::KRASNOPERKA, false, 32},
      {"flavour for another fish", PrikormData::KARAMEL, FD::SUDAK, false, 48},
      {"luck soup takes a tenth more", PrikormData::UNIVERSAL, FD::SUDAK, true, 32.4f},
  };
  for (const Factor& f : factors) {
    SCOPED_TRACE(f.what);
    const std::vector<LocFishRow> rows = {Row(f.fish, 10)};
    BiteInput in = Cast(rows);
    in.waterDepth = 300;  // within both fish's depths
    in.prikormId = f.prikorm;
    in.luckSoup = f.luck;
    ScriptedDraws draws;
    // In draw order: the first row, the lowest length, then 40 base seconds.
    draws.Next(1).Low().Next(40);
    BiteValues out;
    bite::ComputeBite(in, out, draws);
    EXPECT_FLOAT_EQ(out.ppNextBiteTime - 100, f.seconds);
  }
  // A float without groundbait is not slowed as a feeder is, and a spinning rod gains nothing from
  // the universal one.
  EXPECT_EQ(bite::GetPrikormFactor(RodKind::Poplavok, 0, FD::SUDAK), 1.0f);
  EXPECT_EQ(bite::GetPrikormFactor(RodKind::Spinning, PrikormData::UNIVERSAL, FD::SUDAK), 1.0f);
}

TEST(BiteDelay, SpinningStrikeRangeByWeightAndReelSpeed) {
  struct Case {
    int chance;
    int speed;  // 0 fast, 1 normal, 2 slow, 3 none of them
    float from, to;
  };
  const Case cases[] = {{1, 0, 1, 6},  {1, 1, 2, 8},   {1, 2, 3, 12},  {2, 0, 2, 14}, {2, 2, 6, 27},
                        {3, 1, 4, 34}, {4, 0, 2, 36},  {90, 2, 6, 72}, {1, 3, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.chance << " at " << c.speed);
    const std::vector<LocFishRow> rows = {Row(FD::SUDAK, c.chance, false, 0, 1)};
    BiteInput in = Cast(rows, RodKind::Spinning);
    // The speeds are copied from the input's own fields so that they match exactly; 0.33 is meant
    // to match none of the three. This reel speed sets the strike delay, while fishingSpeed
    // chooses the layer.
    const float speeds[] = {in.reelSpeedFast, in.reelSpeedNormal, in.reelSpeedSlow, 0.33f};
    in.reelSpeed = speeds[c.speed];
    ScriptedDraws draws;
    draws.Next(1).Next(20).Next(c.to);
    BiteValues out;
    // Both values are seeded to tell a kept value from a written one: an unknown reel speed must
    // leave -5, and no lure cast here may touch 77.
    out.ppSpinningStrikeAfterSec = -5;
    out.ppNextBiteTime = 77;
    bite::ComputeBite(in, out, draws);
    EXPECT_EQ(out.ppNextBiteTime, 77);  // a lure has no bite time
    if (c.speed == 3) {
      EXPECT_EQ(out.ppSpinningStrikeAfterSec, -5);
      EXPECT_EQ(draws.floatRanges.size(), 1u);  // the length only
    } else {
      ASSERT_EQ(draws.floatRanges.size(), 2u);
      EXPECT_EQ(draws.floatRanges[1].min, c.from);
      EXPECT_EQ(draws.floatRanges[1].max, c.to);
      EXPECT_EQ(out.ppSpinningStrikeAfterSec, c.to);
    }
  }
}

TEST(BiteLength, RangesForBigAndOtherRowsWithLevelAndDeepWater) {
  // SOM: 15 to 200 cm. Level 50 adds 200 x 0.1 x 0.5 = 10; water deeper than
  // the big-fish depth adds 20.
  struct Case {
    bool big;
    int water;
    // Without the additions the upper bound is 120 for an ordinary row and 160 for a big one, so
    // 120 + 10 = 130 and 160 + 10 + 20 = 190. Level and deep water never move the lower bound. The
    // depth must be exceeded: 1001 against 1000 here.
    float from, to;
  };
  for (const Case c : {Case{false, 500, 15, 130}, Case{false, 1001, 15, 150}, Case{true, 500, 80, 170},
                       Case{true, 1001, 80, 190}}) {
    SCOPED_TRACE(testing::Message() << c.big << " " << c.water);
    const std::vector<LocFishRow> rows = {Row(FD::SOM, 10, c.big)};
    BiteInput in = Cast(rows);
    in.userLevel = 50;
    in.waterDepth = c.water;
    ScriptedDraws draws;
    BiteValues out;
    bite::ComputeBite(in, out, draws);
    ASSERT_FALSE(draws.floatRanges.empty());
    EXPECT_FLOAT_EQ(draws.floatRanges[0].min, c.from);
    EXPECT_FLOAT_EQ(draws.floatRanges[0].max, c.to);
  }
  // Rounded to a tenth, halves to even; the experience soup adds 5 % unrounded.
  const std::vector<LocFishRow> rows = {Row(FD::SOM, 10)};
  BiteInput in = Cast(rows);
  ScriptedDraws draws;
  draws.Next(1).Next(20.04f);
  BiteValues out;
  bite::ComputeBite(in, out, draws);
  EXPECT_FLOAT_EQ(out.ppFishLenght, 20.0f);
  // 0.25 is 2.5 tenths, which goes down to the even 2; 13.15 is 131.5 tenths, which goes up to the
  // even 132.
  EXPECT_FLOAT_EQ(bite::RoundToTenth(0.25f), 0.2f);
  EXPECT_FLOAT_EQ(bite::RoundToTenth(13.15f), 13.2f);
}

TEST(BiteFirstFish, AlwaysTheRuddSevenSecondsAfterTheCastAndTheRotanAtItsPond) {
  struct Case {
    const char* what;
    RodKind type;
    int prikorm;
    bool luck;
    bool exp;
    // Weights 10, 95 and 50 would normally give quite different delays. With no fish caught yet,
    // weight, groundbait and luck all drop out and the bite comes at 100 + 7 = 107.
    int chance;
  };
  for (const Case c : {Case{"feeder, no groundbait", RodKind::Feeder, 0, false, false, 10},
                       Case{"feeder, luck and universal", RodKind::Feeder, 1, true, false, 95},
                       Case{"float", RodKind::Poplavok, 0, false, false, 50}}) {
    SCOPED_TRACE(c.what);
    const std::vector<LocFishRow> rows = {Row(FD::SUDAK, c.chance)};
    BiteInput in = Cast(rows, c.type);
    in.totalFishCount = 0;
    in.prikormId = c.prikorm;
    in.luckSoup = c.luck;
    ScriptedDraws draws;
    // The row is still drawn first although its fish is then replaced; the second value is the
    // length, taken from the replacement's narrow range.
    draws.Next(1).Next(14.9f);
    BiteValues out;
    bite::ComputeBite(in, out, draws);
    EXPECT_EQ(out.ppFishType, FD::KRASNOPERKA);
    ASSERT_FALSE(draws.floatRanges.empty());
    EXPECT_FLOAT_EQ(draws.floatRanges[0].min, 13.1f);
    EXPECT_FLOAT_EQ(draws.floatRanges[0].max, 14.9f);
    EXPECT_FLOAT_EQ(out.ppFishLenght, 14.9f);
    EXPECT_FLOAT_EQ(out.ppNextBiteTime, 107);
  }

  // With the experience soup 14.3 becomes 15.015.
  const std::vector<LocFishRow> rows = {Row(FD::SUDAK, 10)};
  BiteInput in = Cast(rows);
  in.totalFishCount = 0;
  in.expSoup = true;
  ScriptedDraws soup;
  soup.Next(1).Next(14.3f);
  BiteValues out;
  bite::ComputeBite(in, out, soup);
  // The bonus is applied after the draw and without rounding, 14.3 x 1.05, so the result may
  // exceed the 14.9 that limits the draw.
  EXPECT_NEAR(out.ppFishLenght, 15.015f, 1e-5f);

  // The rotan pond replaces fish, length, bite time and pull, for a lure too.
  for (RodKind type : {RodKind::Feeder, RodKind::Spinning}) {
    const std::vector<LocFishRow> pond = {Row(FD::SUDAK, 10, false, 1, 1)};
    BiteInput at5 = Cast(pond, type);
    at5.totalFishCount = 0;
    at5.base = LocationsData::LOC_HELLOWINE;
    at5.rotanQuestCompleted = false;
    at5.reelSpeed = at5.reelSpeedFast;
    at5.expSoup = true;
    ScriptedDraws draws;
    // The third value is the strike delay for the lure and only holds the place of the ordinary
    // delay for the feeder, whose bite time is replaced anyway. The pond's own length and seconds
    // follow it.
    draws.Next(1).Next(14).Next(type == RodKind::Spinning ? 3.0f : NAN).Next(9.06f).Next(11);
    BiteValues r;
    bite::ComputeBite(at5, r, draws);
    EXPECT_EQ(r.ppFishType, FD::ROTAN);
    EXPECT_FLOAT_EQ(r.ppFishLenght, 9.1f);  // no soup bonus
    // Set for the spinning rod too, although an ordinary lure cast leaves the bite time untouched.
    EXPECT_FLOAT_EQ(r.ppNextBiteTime, 111);
    EXPECT_EQ(r.ppFishPower, 0);
    EXPECT_EQ(draws.asked.back(), "int 3..11");
    if (type == RodKind::Spinning) {
      EXPECT_FLOAT_EQ(r.ppSpinningStrikeAfterSec, 3);  // kept
    }
  }
  // Once the task is done the pond fishes like any other.
  BiteInput done = Cast(rows);
  done.base = LocationsData::LOC_HELLOWINE;
  done.rotanQuestCompleted = true;
  ScriptedDraws draws;
  BiteValues r;
  bite::ComputeBite(done, r, draws);
  EXPECT_EQ(r.ppFishType, FD::SUDAK);
}

TEST(BiteSway, StartsOnlyAboveFiftyCentimetres) {
  const std::vector<LocFishRow> rows = {Row(FD::SOM, 10)};
  BiteInput in = Cast(rows);
  in.markerX = 150;
  {
    // Exactly 50 cm does not sway: the seeded values stay and the draws end after row, length and
    // delay.
    ScriptedDraws draws;
    draws.Next(1).Next(50).Next(40);
    BiteValues out;
    out.fBigFishStartX = -1;
    out.fBigFishAmplitude = 7;
    out.bBigFishGoLeft = true;
    bite::ComputeBite(in, out, draws);
    EXPECT_EQ(out.fBigFishStartX, -1);
    EXPECT_EQ(out.fBigFishAmplitude, 7);
    EXPECT_TRUE(out.bBigFishGoLeft);
    EXPECT_EQ(draws.asked.size(), 3u);
  }
  {
    ScriptedDraws draws;
    // The fourth draw picks the side and the fifth the amplitude, which is then multiplied by 1.5
    // because 50.1 cm falls in the next band.
    draws.Next(1).Next(50.1f).Next(40).Next(0.6f).Next(30);
    BiteValues out;
    bite::ComputeBite(in, out, draws);
    EXPECT_EQ(out.fBigFishStartX, 150);
    EXPECT_TRUE(out.bBigFishGoLeft);  // 0.6 > 0.5
    EXPECT_FLOAT_EQ(out.fBigFishAmplitude, 1.5f * 30);
    EXPECT_EQ(draws.asked[4], "int 5..64");
  }
}

// The amplitude drawn is cut to 25 when the fish starts near the edge it heads for: 40 stays 40
// from the centre but becomes 25 from -430 going left. The middle variant draws at most 24 and so
// stays below that cap. The length multiplier is not part of this result; ComputeBite applies it
// afterwards.
TEST(BiteSway, AmplitudeStaysInsideTheScreenBoundsAndMultiplierBands) {
  struct Case {
    float x;
    bool left;
    bool middle;
    float ratio;
    int drawn;
    float expected;
  };
  const Case cases[] = {
      {0, true, false, 16.0f / 9, 40, 40},    {-430, true, false, 16.0f / 9, 40, 25},
      {430, false, false, 16.0f / 9, 40, 25}, {430, false, false, 1.9f, 25, 25},
      {380, false, false, 2.0f, 40, 25},      {-380, true, true, 2.2f, 24, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " " << c.left << " " << c.ratio);
    ScriptedDraws draws;
    draws.Next(static_cast<float>(c.drawn));
    EXPECT_FLOAT_EQ(bite::GetBigFishAmplitude(c.x, c.left, c.middle, c.ratio, draws), c.expected);
    EXPECT_EQ(draws.asked[0], c.middle ? "int 5..24" : "int 5..64");
  }
  struct Band {
    float length, multiplier;
  };
  // Each band includes its upper end, so 450 gives 2.5 and 450.1 gives 3. ComputeBite sways only
  // fish above 50 cm, so the 1.2 band shows up only in a direct call.
  for (const Band b : {Band{50, 1.2f}, Band{50.1f, 1.5f}, Band{150, 1.5f}, Band{300, 2}, Band{450, 2.5f},
                       Band{450.1f, 3}}) {
    EXPECT_EQ(bite::GetAmplitudeMultiplier(b.length), b.multiplier) << b.length;
  }
}

TEST(BitePower, FishByLengthAndAnglerByGearSoupAndFatigue) {
  struct Case {
    float length, power;
  };
  // The steps also include their upper end: 500 gives 1.9 and 500.1 gives 2.0, the highest value
  // tested. The smallest step covers a length of 0 as well.
  for (const Case c : {Case{600, 2.0f}, Case{500.1f, 2.0f}, Case{500, 1.9f}, Case{130.1f, 1.0f}, Case{50, 0.5f},
                       Case{10.1f, 0.2f}, Case{10, 0.1f}, Case{0, 0.1f}}) {
    EXPECT_EQ(bite::FishPowerForLength(c.length), c.power) << c.length;
  }
  struct Price {
    float price, power;
  };
  // Prices are matched one by one, not by range: 50 lies between 40 and 70 but gets the fallback
  // 0.7, not something between 0.35 and 0.4.
  for (const Price p : {Price{4, 0.2f}, Price{12, 0.25f}, Price{24, 0.3f}, Price{40, 0.35f}, Price{70, 0.4f},
                        Price{100, 0.45f}, Price{200, 0.5f}, Price{0, 0.7f}, Price{50, 0.7f}}) {
    EXPECT_EQ(bite::RodPowerForPrice(p.price), p.power) << p.price;
  }

  struct Angler {
    const char* what;
    float tiredness;
    bool soup;
    // Multiplies the sum of reel and rod, 0.5 + 0.35 = 0.85. Tiredness counts from 90 on and takes
    // a fifth, the soup adds a fifth, and together they give 0.8 x 1.2 = 0.96.
    float factor;
  };
  for (const Angler a : {Angler{"rested", 89.9f, false, 1}, Angler{"tired", 90, false, 0.8f},
                         Angler{"tired with the power soup", 95, true, 0.96f},
                         Angler{"power soup", 0, true, 1.2f}}) {
    SCOPED_TRACE(a.what);
    const std::vector<LocFishRow> rows = {Row(FD::SUDAK, 10)};
    BiteInput in = Cast(rows);
    in.reelPower = 0.5f;
    in.rodBasePrice = 40;  // 0.35
    in.tiredness = a.tiredness;
    in.powerSoup = a.soup;
    ScriptedDraws draws;
    BiteValues out;
    bite::ComputeBite(in, out, draws);
    EXPECT_NEAR(out.fFishmanPower, 0.85f * a.factor, 1e-6f);
  }
}

}  // namespace
