/*
 * Drives the reeling half of a cast frame by frame: a bait or lure wound in, a bite struck or
 * missed, tension rising and falling, and the fish lost at the red zone or landed into the success
 * panel. Most tests put a fish on the line with chosen values, hold or release the reel, and read
 * back the marker, gauge and state. The frame arithmetic assumes 30 frames a second. The fishing
 * state and bite values are statics of FishingManager, so they carry over between passes of a
 * loop. Loops therefore end by bringing the line in, to RodTaked, before casting again. The last
 * tests check the column, needle and ceiling helpers, then the clamp that uses a ceiling.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FishingPlaceFixture.h"
#include "catalogs/FD.h"
#include "catalogs/ND.h"
#include "rules/UnitLabels.h"
#include "shell/ui/WorldUnits.h"

namespace fishtest {
namespace {

class Reeling : public FishingPlace {
 protected:
  // A fish on the line after a cast on `row`, with the bite values given.
  void Hook(float length, float power, float angler, int row = 2) {
    // The cast must come first: the sway centre below is read from where the marker landed, and
    // the forced bite replaces the waiting state the cast leaves.
    CastOn(row);
    FishingManager::fishingState = State::Bite;
    FishingManager::ppFishType = FD::SUDAK;
    FishingManager::ppFishLenght = length;
    FishingManager::ppFishPower = power;
    FishingManager::fFishmanPower = angler;
    // Zero means no strike deadline, so the bite does not lapse however long a test leaves the
    // reel alone.
    FishingManager::ppNextAfterBiteTime = 0;
    FishingManager::fBigFishStartX = fm->MarkerAnchored().x;
    FishingManager::fBigFishAmplitude = 40;
  }
  // Writes the reel's flag directly, without a touch. It stays set over the following frames until
  // a test or the game clears it, as landing and reaching the shore do.
  void Hold(bool held) { ButtonKatuhaManager::_pressed = held; }
  float MarkerY() const { return fm->MarkerScenePosition().y; }
  void WithCatches() { User().UserStatistics->iTotalFishCount = 5; }
};

TEST_F(Reeling, ReelingInAnEmptyLineABaitOrALure) {
  // A waiting bait reeled closer is re-armed where it stops.
  CastOn(1);
  // Packs the three side flags into one number (1, 2 and 4), so a single comparison later shows
  // that none of them changed.
  const int side = fm->bCastLeft * 1 + fm->bCastCenter * 2 + fm->bCastRight * 4;
  const float y = MarkerY();
  Hold(true);
  e.RunFrame();
  EXPECT_EQ(FishingManager::fishingState, State::PullBait);
  EXPECT_TRUE(RodPose("PullEmpty"));
  EXPECT_TRUE(Played("sndReel@0.500000"));
  e.RunFrames(10);
  // One frame started the pull and ten followed: 11 frames at 0.2 units a second is 0.2 x 11 / 30,
  // about 0.073 units towards the shore.
  EXPECT_NEAR(MarkerY(), y - 0.2f * 11 / 30, 1e-4f);  // the fast speed, for a feeder too
  Hold(false);
  e.RunFrame();
  EXPECT_EQ(FishingManager::fishingState, State::WaitingForBite);
  EXPECT_TRUE(RodPose("Wait"));
  EXPECT_EQ(fm->bCastLeft * 1 + fm->bCastCenter * 2 + fm->bCastRight * 4, side);
  // The depth is the cell's under the marker: row 1 still, column 9 of home.
  EXPECT_EQ(fm->ffFishingDepth, 440);

  // Reeled to the shore: the rod is back in hand; the shore is judged at the frame's start.
  Hold(true);
  // Stops in the frame that carried the marker past the limit. The state has not changed yet,
  // because that frame made its shore check before moving; the next one sees the new position.
  RunUntil([this] { return MarkerY() < fm->fBeregLimitBottom; }, 2000);
  EXPECT_NE(FishingManager::fishingState, State::RodTaked);
  e.RunFrame();
  EXPECT_EQ(FishingManager::fishingState, State::RodTaked);
  EXPECT_FALSE(ButtonKatuhaManager::_pressed);
  EXPECT_FALSE(Active("btnKatuha"));
  EXPECT_FALSE(Active("fishingPlacePoint"));
  EXPECT_TRUE(Active("btnRodOff"));
  EXPECT_TRUE(RodPose("Taked"));

  // A lure that reaches the shore before its strike ends the cast with no fish.
  User().FishingSpeed = 2;
  CastOn(4, Type::Spinning);
  EXPECT_EQ(FishingManager::fishingState, State::WaitingForStrike);
  // The loop runs at most 2000 frames, about 67 s, so a strike 500 s away cannot come before the
  // shore does.
  FishingManager::ppSpinningStrikeAfterSec = 500;
  Hold(true);
  int reelFrames = 0;
  while (FishingManager::fishingState != State::RodTaked && reelFrames < 2000) {
    e.RunFrame();
    ++reelFrames;
  }
  EXPECT_EQ(FishingManager::fishingState, State::RodTaked);
  // Every reeling frame counted down the strike, the last one too.
  EXPECT_NEAR(FishingManager::ppSpinningStrikeAfterSec, 500 - reelFrames / 30.0f, 1e-2f);
}

TEST_F(Reeling, StrikeWindowByLevelAndTheFloatsSinking) {
  struct Case {
    int level;
    bool missed;
  };
  for (const Case c : {Case{1, false}, Case{2, true}}) {
    SCOPED_TRACE(c.level);
    User().UserLevel = c.level;
    // The deadline is static. Without this reset a value from an earlier cast could be taken for
    // this pass's window.
    FishingManager::ppNextAfterBiteTime = 0;
    CastOn(3, Type::Poplavok);
    RunUntil([] { return FishingManager::fishingState == State::Bite; }, 400);
    const float window = FishingManager::ppNextAfterBiteTime - static_cast<float>(e.Time().GameTime());
    // From level 2 the bite carries a deadline about 5 to 6 s ahead. At level 1 it stays 0, so a
    // beginner's fish waits for the strike.
    if (c.level > 1) {
      EXPECT_GE(window, 4.9f);
      EXPECT_LE(window, 6.0f + 1e-3f);
    } else {
      EXPECT_EQ(FishingManager::ppNextAfterBiteTime, 0);
    }
    // A first fish is 13.1 to 14.9 cm, not above the big-fish length: "MultiDown".
    EXPECT_TRUE(fm->Obj("animatorPop")->GetComponent<engine::Animator>()->GetBool("MultiDown"));
    // Seven seconds outlasts the longest window of 6 s, so level 2 must have missed by now while
    // level 1 still has its bite.
    Seconds(7);
    EXPECT_EQ(FishingManager::fishingState, c.missed ? State::PullEmpty : State::Bite);
    if (c.missed) {
      EXPECT_TRUE(fm->Obj("animatorPop")->GetComponent<engine::Animator>()->GetBool("IdleLie"));
    }
    // The level 1 pass is still in Bite here. Forcing the empty pull lets both passes reel to the
    // shore and leaves the rod ready for the next cast.
    FishingManager::fishingState = State::PullEmpty;
    Hold(true);
    RunUntil([] { return FishingManager::fishingState == State::RodTaked; }, 2000);
    Hold(false);
  }
  // A big fish sinks the float at once.
  CastOn(3, Type::Poplavok);
  // Makes the bite due now, so the very next frame starts it with the length set below, just over
  // the big-fish limit of 40.
  FishingManager::ppNextBiteTime = static_cast<float>(e.Time().GameTime());
  FishingManager::ppFishLenght = 40.1f;
  e.RunFrame();
  EXPECT_TRUE(fm->Obj("animatorPop")->GetComponent<engine::Animator>()->GetBool("SimpleDown"));
  EXPECT_TRUE(Played("sndPoplavok@1.000000"));
}

TEST_F(Reeling, StrikingInsideTheWindowKeepsTheFish) {
  User().UserLevel = 3;
  CastOn(3);
  RunUntil([] { return FishingManager::fishingState == State::Bite; }, 400);
  ASSERT_NE(FishingManager::ppNextAfterBiteTime, 0);
  // The first held frame inside the window counts as the strike and clears the deadline to 0. The
  // 8 s that follow would outlast any window, so the bite surviving them shows the deadline is
  // really gone.
  Hold(true);
  e.RunFrame();
  EXPECT_EQ(FishingManager::ppNextAfterBiteTime, 0);
  Hold(false);
  Seconds(8);
  EXPECT_EQ(FishingManager::fishingState, State::Bite);
}

TEST_F(Reeling, SizeClassesSetTheGaugeRiseAndTheRodPose) {
  struct Case {
    float length;
    float risePerSecond;
    const char* pose;
  };
  // B = 40: B/3 = 13 and B/2 = 20 as whole numbers.
  for (const Case c : {Case{12.9f, 3, "Bite1"}, Case{13, 6, "Bite1"}, Case{20, 6, "Bite1"}, Case{20.1f, 6, "Bite1"},
                       Case{40, 6, "Bite1"}, Case{40.1f, 60 * 0.5f, "Bite2"}}) {
    SCOPED_TRACE(c.length);
    Hook(c.length, 0.5f, 0.8f);
    Hold(true);
    e.RunFrame();
    EXPECT_NEAR(fm->fScaleValue, c.risePerSecond / 30, 1e-4f);
    EXPECT_TRUE(RodPose(c.pose));
    Hold(false);
    fm->HideRod();  // refused during a bite
    EXPECT_EQ(FishingManager::fishingState, State::Bite);
    FishingManager::fishingState = State::PullEmpty;
    Hold(true);
    RunUntil([] { return FishingManager::fishingState == State::RodTaked; }, 2000);
  }
}

TEST_F(Reeling, FullTensionHoldsTheFishAndOnlyLettingGoLowersIt) {
  Hook(100, 2.0f, 0.3f);
  const engine::Vec2 at = fm->MarkerScenePosition();
  // A fish of 2.0 against an angler of 0.3 would otherwise drag the marker away, so a marker that
  // stays put is the full gauge's doing.
  fm->fScaleValue = 100;
  Hold(true);
  e.RunFrames(10);
  EXPECT_EQ(fm->MarkerScenePosition(), at);
  EXPECT_EQ(fm->fScaleValue, 100);
  EXPECT_FLOAT_EQ(FishingManager::ppFishPower, 2.0f);  // no tiring at full tension
  Hold(false);
  e.RunFrame();
  // Reel 1 (power 0.1): 60 x (0.05 + 0.6) a second.
  EXPECT_NEAR(fm->fScaleValue, 100 - 60 * 0.65f / 30, 1e-3f);
  // The needle trails the value by a frame: the gauge has already dropped by 1.3 to 98.7, but the
  // arrow still stands at the angle for 100.
  EXPECT_FLOAT_EQ(Obj("oScaleArrow").geometry.rotation, FishingManager::NeedleAngle(100));
  // A nonzero end time is enough to count the boost here. It raises the factor from 0.65 to 0.75,
  // so this frame takes 1.5 where the last took 1.3, leaving 97.2.
  User().UserSPowerEndTime = 1;
  e.RunFrame();
  EXPECT_NEAR(fm->fScaleValue, 100 - 60 * 0.65f / 30 - 60 * 0.75f / 30, 1e-3f);
  // A frame's fall of 1.5 is more than the 0.5 left, so the gauge must stop at 0 and not go
  // negative.
  fm->fScaleValue = 0.5f;
  e.RunFrame();
  EXPECT_EQ(fm->fScaleValue, 0);
}

TEST_F(Reeling, AFishPullingHarderMovesAwayAndTiresToItsFloor) {
  Hook(30, 0.2f, 0.1f, 3);  // middle class: floor 0.1
  const float y = MarkerY();
  Hold(true);
  e.RunFrame();
  // Tiring costs 0.03 a second, 0.001 a frame. From 0.2 to the floor of 0.1 takes 100 frames, so
  // the 150 frames run below reach the floor and show that it holds.
  EXPECT_NEAR(FishingManager::ppFishPower, 0.2f - 0.03f / 30, 1e-6f);
  // A larger y is farther from the shore: the fish at 0.2 outpulls the angler at 0.1 even while
  // the reel is held.
  EXPECT_GT(MarkerY(), y);
  e.RunFrames(30 * 5);
  EXPECT_FLOAT_EQ(FishingManager::ppFishPower, 0.1f);
  // A small fish with no pull is raised to its floor at once.
  Hold(false);
  FishingManager::fishingState = State::PullEmpty;
  Hold(true);
  RunUntil([] { return FishingManager::fishingState == State::RodTaked; }, 4000);
  Hook(10, 0, 0.5f);
  Hold(true);
  e.RunFrame();
  EXPECT_FLOAT_EQ(FishingManager::ppFishPower, 0.05f);
}

TEST_F(Reeling, RedZoneStretchesAddUpAndTheFirstFishIsNeverLost) {
  // An earlier catch is needed for the loss: with a count of 0 the red zone never breaks the line,
  // as the second half shows.
  WithCatches();
  Hook(100, 2.0f, 0.1f);
  fm->fScaleValue = 100;
  Hold(true);
  Seconds(2);
  Hold(false);
  RunUntil([this] { return fm->fScaleValue < 90; });
  Seconds(0.5);
  EXPECT_EQ(FishingManager::fishingState, State::Bite);
  // The time in the red is kept when the tension drops, neither reset nor still growing. The first
  // 2 s therefore count towards the limit of a little over 3.3 s, and the next stretch needs only
  // the remainder.
  EXPECT_NEAR(fm->fRedScaleTime, 2.0f, 0.2f);
  Hold(true);
  RunUntil([] { return FishingManager::fishingState != State::Bite; }, 200);
  EXPECT_EQ(FishingManager::fishingState, State::PullEmpty);
  EXPECT_GT(fm->fRedScaleTime, 3.3f);
  EXPECT_TRUE(Queued("MSG_FISHING_FAIL"));
  EXPECT_TRUE(Played("WaterSplash@1.000000"));
  EXPECT_TRUE(RodPose("PullEmpty"));
  // The empty line comes in.
  RunUntil([] { return FishingManager::fishingState == State::RodTaked; }, 2000);
  EXPECT_FALSE(Active("oScale"));

  // Without a catch ever, the red zone only counts.
  Hold(false);
  User().UserStatistics->iTotalFishCount = 0;
  Hook(100, 2.0f, 0.1f);
  fm->fScaleValue = 100;
  Hold(true);
  // Five seconds is well past the limit that lost the fish above, so only the missing first catch
  // keeps this one on the line.
  Seconds(5);
  EXPECT_EQ(FishingManager::fishingState, State::Bite);
  EXPECT_GT(fm->fRedScaleTime, 4.5f);
}

TEST_F(Reeling, AHeldReelIsLetGoWhenTheAppPauses) {
  CastOn(3);
  // A real press is needed here, since the pause has to release a touch the game itself
  // registered. No finger is lifted afterwards, and resuming must not bring the hold back.
  h.Down(Obj("btnKatuha"));
  e.RunFrame();
  EXPECT_TRUE(ButtonKatuhaManager::_pressed);
  h.Backend().QueuePause(true);
  e.RunFrame();
  EXPECT_FALSE(ButtonKatuhaManager::_pressed);
  h.Backend().QueuePause(false);
  e.RunFrame();
  EXPECT_FALSE(ButtonKatuhaManager::_pressed);
}

TEST_F(Reeling, ReleaseSwayStepsPerFrameWithinItsBounds) {
  // Big: 0.3 a frame within centre +- amplitude; middle upper: 0.2 within half of it.
  struct Case {
    float length;
    float step;
    float reach;
  };
  for (const Case c : {Case{60, 0.3f, 40}, Case{30, 0.2f, 20}}) {
    SCOPED_TRACE(c.length);
    Hook(c.length, 0.1f, 0.5f);
    // Fixes the first direction to the right, so one frame must add exactly one step to x.
    FishingManager::bBigFishGoLeft = false;
    const float x0 = fm->MarkerAnchored().x;
    e.RunFrame();
    EXPECT_NEAR(fm->MarkerAnchored().x, x0 + c.step, 1e-4f);
    RunUntil([] { return FishingManager::bBigFishGoLeft; }, 2000);
    // The fish turns only on reaching its bound, so x may be past it by up to one step. With an
    // amplitude of 40, the 60 cm fish turns near 40 and the 30 cm one near half of that, 20.
    EXPECT_NEAR(fm->MarkerAnchored().x, x0 + c.reach, c.step + 1e-3f);
    // The amplitude after the turn may differ from the 40 set by Hook, but it does not fall below
    // 5.
    EXPECT_GE(FishingManager::fBigFishAmplitude, 5);
    FishingManager::fishingState = State::PullEmpty;
    Hold(true);
    RunUntil([] { return FishingManager::fishingState == State::RodTaked; }, 2000);
    Hold(false);
  }
  // A small fish does not sway.
  Hook(12, 0.1f, 0.5f);
  const float x0 = fm->MarkerAnchored().x;
  e.RunFrames(5);
  EXPECT_EQ(fm->MarkerAnchored().x, x0);
}

TEST_F(Reeling, LandingFillsTheSuccessPanelAndPutsTheRodBackInHand) {
  struct Case {
    int fish;
    float length;
    bool baitButton;
    int baitPicture;
  };
  // For one species the length picks the bait: 9.9, 15 and 29.9 each give another picture, and
  // from 30 the fish is no bait at all, so the other button takes the place. The last two rows get
  // a picture of their own species.
  const Case cases[] = {{FD::SUDAK, 9.9f, true, ND::ZHIVEC},   {FD::SUDAK, 15, true, ND::KUS_RYBY},
                        {FD::SUDAK, 29.9f, true, ND::BIGFISH}, {FD::SUDAK, 30, false, 0},
                        {FD::KRAB, 40, true, ND::KRAB},        {FD::LAGUSHKA, 12.5f, true, ND::LAGUSHKA}};
  User().UserMetricSystem = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    // An angler of 2.0 against 0.1, from a row near the shore, brings the fish in without the
    // gauge or a deadline interfering.
    Hook(c.length, 0.1f, 2.0f, 4);
    FishingManager::ppFishType = c.fish;
    Hold(true);
    RunUntil([] { return FishingManager::fishingState != State::Bite; }, 2000);
    EXPECT_EQ(FishingManager::fishingState, State::RodTaked);
    EXPECT_FALSE(ButtonKatuhaManager::_pressed);
    EXPECT_TRUE(RodPose("Taked"));
    EXPECT_EQ(Obj("imgFish").GetComponent<engine::Image>()->sprite, GameManager::GetFishSprite(c.fish));
    // Fish ids start at 1 and the array at 0.
    const Fish& fish = FD::FishArray[static_cast<std::size_t>(c.fish - 1)];
    const std::string& name = GameManager::GetTranslate(fish.Name);
    if (c.fish == FD::LAGUSHKA) {
      // Centimetres, no weight, with imperial units too.
      EXPECT_EQ(Text("txtFish"), name + " 12.5 " + GameManager::GetTranslate("LENGHT_SM"));
      EXPECT_EQ(Text("txtFishComment"), "");
    } else {
      EXPECT_EQ(Text("txtFish"), name + " " + StaticUtils::PrintLength(c.length) + " / " +
                                     StaticUtils::PrintWeight(c.fish, c.length));
      EXPECT_EQ(Text("txtFishComment"),
                GameManager::GetTranslate("ESTIMATED_LEN") + ": " + StaticUtils::PrintLength(fish.GrossLength));
    }
    EXPECT_EQ(Obj("btnDoNazivka").ActiveSelf(), c.baitButton);
    EXPECT_EQ(Obj("btnOutFish").ActiveSelf(), !c.baitButton);
    EXPECT_EQ(Obj("btnTakeFish").geometry.size.x, c.baitButton ? 300 : 373);
    if (c.baitButton) {
      EXPECT_EQ(Obj("btnDoNazivka").Find("Image")->GetComponent<engine::Image>()->sprite,
                GameManager::GetBaitSprite(c.baitPicture));
    }
    Hold(false);
    // The next cast waits for the catch to be dealt with.
    EXPECT_TRUE(Active("oSuccessPanel"));
    Obj("oSuccessPanel").SetActive(false);
  }
}

TEST_F(Reeling, TheLandingHandsOverToTheCatchSequenceOnce) {
  int calls = 0;
  // The replacement has to leave Bite itself, because the loop below waits for that. The count
  // then shows the landing called it once and did not also run on its own.
  FishingManager::catchSequence = [&calls](FishingManager&) {
    ++calls;
    FishingManager::fishingState = State::RodTaked;
  };
  Hook(20, 0.1f, 2.0f, 4);
  Hold(true);
  RunUntil([] { return FishingManager::fishingState != State::Bite; }, 2000);
  EXPECT_EQ(calls, 1);
}

TEST_F(Reeling, SpinSpeedCyclesWithoutSavingAndRedrawsAWaitingLure) {
  Obj("btnSpinSpeed").SetActive(true);
  User().FishingSpeed = 1;
  // With no config file yet, this holds the default time. A file created by the taps would then
  // differ from it and fail the check below.
  const auto saved = std::filesystem::exists(ConfigManager::GetConfigPath())
                         ? std::filesystem::last_write_time(ConfigManager::GetConfigPath())
                         : std::filesystem::file_time_type{};
  // The speed in use starts at 2, apart from the saved 1, and wraps: 2 to 3, then 1, then 2 again.
  // The cast that follows therefore starts at the normal speed, and one more tap makes it fast.
  for (const char* label : {"3", "1", "2"}) {
    h.Tap(Obj("btnSpinSpeed"));
    e.RunFrame();
    EXPECT_EQ(Text("txtSpinText"), label);
  }
  EXPECT_EQ(User().FishingSpeed, 1);
  if (std::filesystem::exists(ConfigManager::GetConfigPath())) {
    EXPECT_EQ(std::filesystem::last_write_time(ConfigManager::GetConfigPath()), saved);
  }
  CastOn(3, Type::Spinning);
  ASSERT_EQ(FishingManager::fishingState, State::WaitingForStrike);
  EXPECT_EQ(fm->fReelSpeed, fm->fReelSpeedNormal);
  // A marker value: if the tap did not draw a new strike time, 999 would still be there, as a
  // single frame could only lower it slightly and the lure is not being reeled.
  FishingManager::ppSpinningStrikeAfterSec = 999;
  h.Tap(Obj("btnSpinSpeed"));
  e.RunFrame();
  EXPECT_EQ(fm->fReelSpeed, fm->fReelSpeedFast);
  EXPECT_NE(FishingManager::ppSpinningStrikeAfterSec, 999);  // a new bite at the new speed
}

TEST_F(Reeling, AFishingPlaceNeverStartsWet) {
  // The state is static and outlives the scene, so leaving mid-cast would carry the wait into the
  // next visit unless the new place resets it.
  FishingManager::fishingState = State::WaitingForBite;
  GameManager::SwitchScene("2_FishingBase");
  RunUntil([] { return Manager()->currentSceneName == "2_FishingBase"; });
  GameManager::SwitchScene("3_FishingPlace");
  RunUntil([] { return Manager()->currentSceneName == "3_FishingPlace" &&
                       Manager()->sceneState == GameManager::SceneState::Run; });
  e.RunFrame();
  EXPECT_EQ(FishingManager::fishingState, State::NoRod);
  EXPECT_TRUE(engine::Log::Contains("starting with no rod"));
}

TEST(ReelingHelpers, ColumnShiftClosestIndexAndNeedle) {
  struct Shift {
    float offset;
    int shift;
  };
  // The rows fit (3.46 - offset) / (6.92 / 12), rounded. At 0.28 that is 5.51, so 6; at 0.29 it is
  // 5.497, so 5; at -0.29 it is 6.503, so 7.
  for (const Shift s : {Shift{3.5f, 0}, Shift{3.46f, 0}, Shift{0, 6}, Shift{-3.46f, 12}, Shift{-3.47f, 12},
                        Shift{1.5f, 3}, Shift{0.28f, 6}, Shift{0.29f, 5}, Shift{-0.29f, 7}}) {
    EXPECT_EQ(FishingManager::ColumnShiftFromOffset(s.offset), s.shift) << s.offset;
  }
  // Kept as the game had it: the cast's own table differs by a column at
  // some offsets (4 at 1.5, 6 at +-0.29).
  EXPECT_EQ(LocationsData::GetMapX(0, Location::Map{}, 1.5f), 4);
  EXPECT_EQ(LocationsData::GetMapX(0, Location::Map{}, 0.29f), 6);
  EXPECT_EQ(LocationsData::GetMapX(0, Location::Map{}, -0.29f), 6);

  constexpr std::array<int, 3> keys = {10, 20, 30};
  EXPECT_EQ(FishingManager::ClosestIndex(keys, 15), 0);  // a tie: the first
  EXPECT_EQ(FishingManager::ClosestIndex(keys, 25), 1);
  EXPECT_EQ(FishingManager::ClosestIndex(keys, 1000), 2);
  // The row table holds heights relative to 1815, so screen heights are shifted the same way
  // before the search. The highest, 920, is row 0 and the lowest, 420, is row 4, nearest the
  // shore.
  EXPECT_EQ(FishingManager::ClosestIndex(FishingManager::_trueY, 920 - 1815), 0);
  EXPECT_EQ(FishingManager::ClosestIndex(FishingManager::_trueY, 420 - 1815), 4);
  constexpr std::array<int, 0> none = {};
  // An empty table still answers 0, so a caller cannot tell it from a match on the first entry.
  EXPECT_EQ(FishingManager::ClosestIndex(none, 3), 0);

  // The needle sweeps 270 degrees over the gauge, 180 - 2.7 x value: 50 gives 180 - 135 = 45.
  EXPECT_EQ(FishingManager::NeedleAngle(0), 180);
  EXPECT_EQ(FishingManager::NeedleAngle(50), 45);
  EXPECT_EQ(FishingManager::NeedleAngle(100), -90);

  Location::Map water{};
  for (auto& row : water) row.fill(100);
  // Land is -1. The ceiling is the first water row under the land at the top: two land rows give
  // 2, four give 4, and a column with none gives 0.
  water[0][5] = water[1][5] = -1;
  water[0][6] = water[1][6] = water[2][6] = water[3][6] = -1;
  EXPECT_EQ(FishingManager::GetCeilingRowForColumn(4, water), 0);
  EXPECT_EQ(FishingManager::GetCeilingRowForColumn(5, water), 2);
  EXPECT_EQ(FishingManager::GetCeilingRowForColumn(6, water), 4);
}

// The clamp on a water map of our own: column 9 is land in rows 0 and 1.
class Clamp : public Reeling {
 protected:
  Clamp() {
    Location* home = LocationsData::GetLocationById(1, false);
    // The location is shared by all tests, so its whole map is copied before the edit and put back
    // by the destructor.
    saved_ = home->WaterMap;
    home->WaterMap[0][9] = home->WaterMap[1][9] = -1;
    // Land in row 1 with water above it: the ceiling expected for this column is still row 0.
    home->WaterMap[1][10] = -1;
  }
  ~Clamp() override { LocationsData::GetLocationById(1, false)->WaterMap = saved_; }
  Location::Map saved_{};
};

TEST_F(Clamp, AFishPullingAwayStaysInTheWaterBelowTheCeilingWithItsMargin) {
  WithCatches();
  struct Case {
    int column;       // screen column 3 is map column 9, 4 is 10
    int ceilingRow;
  };
  for (const Case c : {Case{3, 2}, Case{4, 0}}) {
    SCOPED_TRACE(c.column);
    Hook(20, 3.0f, 0.1f, 3);
    // Turns the column's screen x into scene units: the 1080 wide screen has its centre at 540,
    // which is scene x 0.
    fm->SetMarkerScenePosition({(RowPoint(3, c.column).x - 540) / kWorldUnit, fm->MarkerScenePosition().y});
    Hold(true);
    float highest = -10;
    for (int i = 0; i < 30 * 20; ++i) {
      // With the reel held the gauge would climb, and at full tension the fish stops moving.
      // Emptying it each frame keeps the fish pulling away for all 600 frames.
      fm->fScaleValue = 0;  // keep the line whole
      e.RunFrame();
      highest = std::max(highest, MarkerY());

    }
    EXPECT_LE(highest, fm->fBeregLimitTop);
    const auto [col, row] = fm->GetRawMapIndicesAtScreenPos(fm->SceneToScreen(fm->MarkerScenePosition()));
    EXPECT_GE(row, c.ceilingRow);
    EXPECT_NE(LocationsData::GetLocationById(1, false)->WaterMap[static_cast<std::size_t>(row)]
                                                                  [static_cast<std::size_t>(col)],
              -1);
    // 80 px below the last water probe, also after a long hold.
    const float ceilingScreenY = fm->SceneToScreen({0, fm->ClampUpToCeilingWorldY(MarkerY(), 10, 0)}).y;

    const float gap = ceilingScreenY - fm->SceneToScreen(fm->MarkerScenePosition()).y;
    EXPECT_GE(gap, 79.99f);  // the two probes of the ceiling agree to a hair
    EXPECT_LT(gap, 81.0f);  // and it did get that close
    Hold(false);
    FishingManager::fishingState = State::PullEmpty;
    Hold(true);
    RunUntil([] { return FishingManager::fishingState == State::RodTaked; }, 4000);
    Hold(false);
  }
  // Moving down is never clamped.
  EXPECT_EQ(fm->ClampUpToCeilingWorldY(-1, -1.5f, 80), -1.5f);
}

}  // namespace
}  // namespace fishtest
