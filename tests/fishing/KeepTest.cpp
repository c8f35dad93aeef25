// After the catch: keeping, releasing, turning it into bait, sharing it,
// resting in the car and moving the keepnet's fish to the car trunk.

#include <gtest/gtest.h>

#include <memory>

#include "CatchFixture.h"
#include "catalogs/ND.h"
#include "rules/Counters.h"
#include "rules/Keepnet.h"
#include "rules/UnitLabels.h"
#include "services/ShareService.h"

namespace fishtest {
namespace {

// Click reaches a button's component by its object name, not by a point on the screen, so a test
// that cares whether the button shows asserts Active beforehand.
class AfterCatch : public CatchPlace {
 protected:
  void Click(const char* name) { Obj(name).GetComponent<engine::Button>()->Click(); }
  std::string SadokBadge() const {
    return PlayerPanelController::Instance->btnSadok->Find("Text")->GetComponent<engine::Label>()->text;
  }
};

TEST_F(AfterCatch, KeepingNumbersTheFishAndSavesIt) {
  // Starts from an empty keepnet: the id 1, the count of 1 and the length sum of 50 below all rest
  // on it.
  User().UserSadok = Sadok{};
  TakeRod(Type::Feeder);
  // The pike-perch's trophy length is 50 cm.
  Land(FD::SUDAK, 50);
  // Read between the landing and the click, since the kept fish must carry the experience of its
  // own landing.
  const int exp = fm->iLastAddedExp;
  const int saves = Saves();
  Click("btnTakeFish");
  const Sadok& keepnet = *User().UserSadok;
  ASSERT_EQ(keepnet.aItems.size(), 1u);
  // The trophy length itself already counts as a trophy: 50 sets the flag, while the 49.9 fish
  // further down does not.
  EXPECT_EQ(keepnet.aItems[0], (SadokItem{1, FD::SUDAK, 50, true, exp}));
  EXPECT_EQ(keepnet.FishCount, 1);
  EXPECT_FLOAT_EQ(keepnet.FishLenghtSum, 50);
  EXPECT_FALSE(Active("oSuccessPanel"));
  EXPECT_EQ(Saves(), saves + 1);
  EXPECT_TRUE(Played("Tap@1.000000"));
  EXPECT_EQ(SadokBadge(), std::to_string(StaticUtils::GetSadokFullness()) + "%");
  // Without this the line above would also pass if the fullness stayed at zero with a fish inside.
  EXPECT_NE(SadokBadge(), "0%");

  Land(FD::SUDAK, 49.9f);
  Click("btnTakeFish");
  EXPECT_EQ(User().UserSadok->aItems[1].Id, 2);
  EXPECT_FALSE(User().UserSadok->aItems[1].IsGross);

  // Ids continue from the largest present.
  User().UserSadok->aItems[1].Id = 7;
  // The next id is the largest plus one, 7 + 1 = 8. Numbering by the count of two fish would give
  // 3 instead.
  EXPECT_EQ(fm->GetNextSadokId(), 8);
}

TEST_F(AfterCatch, TheKeepnetMovedToTheCarCountsFromOneAgain) {
  User().UserSadok = Sadok{};
  User().UserCarTrunk = Sadok{};
  TakeRod(Type::Feeder);
  for (float length : {31.0f, 32.0f}) {
    Land(FD::SUDAK, length);
    Click("btnTakeFish");
  }
  // Switched on by hand, so that its being hidden after the move is a real change.
  Obj("btnMoveFishToCar").SetActive(true);
  const int saves = Saves();
  Click("btnMoveFishToCar");
  EXPECT_EQ(Saves(), saves + 1);
  EXPECT_EQ(User().UserSadok->FishCount, 0);
  EXPECT_FLOAT_EQ(User().UserSadok->FishLenghtSum, 0);
  EXPECT_TRUE(User().UserSadok->aItems.empty());
  ASSERT_EQ(User().UserCarTrunk->aItems.size(), 2u);
  EXPECT_EQ(User().UserCarTrunk->FishCount, 2);
  EXPECT_FLOAT_EQ(User().UserCarTrunk->FishLenghtSum, 63);
  EXPECT_FALSE(Active("btnMoveFishToCar"));
  EXPECT_TRUE(Queued("MSG_FISH_MOVED_TO_CAR"));
  EXPECT_EQ(SadokBadge(), "0%");

  Land(FD::SUDAK, 33);
  Click("btnTakeFish");
  // An id is unique only within its own container: the emptied keepnet starts at 1 again, while
  // the trunk still holds the fish 1 and 2 it was given.
  EXPECT_EQ(User().UserSadok->aItems[0].Id, 1);
  EXPECT_EQ(User().UserCarTrunk->aItems[1].Id, 2);
}

TEST_F(AfterCatch, ReleasePrizesAtTheirStepsOnly) {
  User().UserRates = 2;
  TakeRod(Type::Feeder);
  struct Case {
    int releasedBefore;
    int paidBefore;
    int coins;
  };
  // In the paying rows the coins are a fifth of the new count: the 10th release pays 2, the 50th
  // 10, the 100000th 20000. The 11th and the 56th lie between steps and pay nothing.
  const Case cases[] = {{9, 0, 2}, {10, 10, 0}, {49, 10, 10}, {99, 50, 20}, {99999, 50000, 20000}, {55, 50, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.releasedBefore + 1);
    User().UserStatistics->iTotalFishReleased = c.releasedBefore;
    User().UserPrizeRelease = c.paidBefore;
    // Clears the prize message of the case before, so that BigMessageShown below speaks for this
    // release alone.
    PlayerPanelController::Instance->HideBigMessage();
    Land(FD::SUDAK, 35);  // too big for bait: the release button shows
    ASSERT_TRUE(Active("btnOutFish"));
    // Taken after the landing, so that only what the release itself pays is compared.
    const float money = User().UserMoney;
    const int saves = Saves();
    Click("btnOutFish");
    EXPECT_FALSE(Active("oSuccessPanel"));
    EXPECT_EQ(User().UserStatistics->iTotalFishReleased, c.releasedBefore + 1);
    EXPECT_FLOAT_EQ(User().UserMoney, money + static_cast<float>(c.coins));
    EXPECT_EQ(Saves(), saves + 1);
    EXPECT_EQ(BigMessageShown(), c.coins > 0);
    if (c.coins > 0) {
      // The paid mark moves to the new count only when a prize is given; otherwise it stays at the
      // last paid step.
      EXPECT_EQ(User().UserPrizeRelease, c.releasedBefore + 1);
      EXPECT_EQ(BigMessage(), "Congratulations! You released " + std::to_string(c.releasedBefore + 1) +
                                  " fish and get this prize + " + std::to_string(c.coins) + " coins!");
    } else {
      EXPECT_EQ(User().UserPrizeRelease, c.paidBefore);
    }
  }
}

TEST_F(AfterCatch, BaitFromTheCatchByKindAndLengthSavedAtOnce) {
  using K = FishingManager::DoNazivkaType;
  TakeRod(Type::Feeder);
  struct Case {
    int fish;
    K kind;  // as the landing chose it
    float length;
    int bait;
    int pieces;
  };
  // Cut bait gives one piece for each full 5 cm: 4.9 gives 0, 12.5 gives 2, 16 gives 3. The other
  // kinds give one bait whatever the length. The row with 0 pieces still has to close the panel
  // and save.
  const Case cases[] = {{FD::KRAB, K::CRAB, 4.9f, ND::KRAB, 0},
                        {FD::KRAB, K::CRAB, 16, ND::KRAB, 3},
                        {FD::KALMAR, K::KALMAR, 12, ND::KUS_KALMAR, 2},
                        {FD::SUDAK, K::PEACEFISH, 12.5f, ND::KUS_RYBY, 2},
                        {FD::SUDAK, K::SMALLFISH, 9, ND::ZHIVEC, 1},
                        {FD::SUDAK, K::BIGFISH, 25, ND::BIGFISH, 1},
                        {FD::LAGUSHKA, K::LAGUSHKA, 6, ND::LAGUSHKA, 1},
                        {FD::RAK, K::RAK, 10, ND::RAK, 1},
                        {FD::KREVETKA, K::KREVETKA, 12, ND::KREVETKA, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    fm->bAskRating = true;
    // Set by hand because the fish alone does not decide the bait: the same SUDAK appears below
    // with three kinds and gives three different baits.
    fm->currentDoNazivka = c.kind;
    Land(c.fish, c.length);
    fm->ShowDoNazivkaButton();  // as the landing does for these
    const int before = StaticUtils::GetNazhivkaCount(c.bait);
    const int saves = Saves();
    Click("btnDoNazivka");
    EXPECT_EQ(StaticUtils::GetNazhivkaCount(c.bait), before + c.pieces);
    EXPECT_FALSE(Active("oSuccessPanel"));
    // The bait is on disk at once; a run that ends now keeps it.
    EXPECT_EQ(Saves(), saves + 1);
    // The file may be read only once the pending save has finished.
    ConfigManager::WaitForSave();
    const ConfigData disk = ConfigManager::ReadFromFile();
    int onDisk = 0;
    // Adds up every entry with this id, so the total holds even if the bait is spread over
    // several.
    for (const Nazhivka& n : disk.UserInventory->aNazhivka) onDisk += n.Id == c.bait ? n.Count : 0;
    EXPECT_EQ(onDisk, before + c.pieces);
    EXPECT_FALSE(Active("oAskRating"));
    EXPECT_TRUE(fm->bAskRating);  // still waiting for a keep or a release
  }
}

TEST_F(AfterCatch, SharingHandsTheFishToTheShareServiceAndKeepsThePanel) {
  auto recorder = std::make_shared<RecordingShareService>();
  ShareService::Set(recorder);
  User().UserMetricSystem = true;
  Land(FD::SUDAK, 40);
  Land(FD::SUDAK, 45);  // a new record offers the share
  ASSERT_TRUE(Active("btnShareFish"));
  Click("btnShareFish");
  // Taken out before the assertions below, because a failing ASSERT returns early and would leave
  // the recorder in place for later tests. The local pointer keeps the recorder readable.
  ShareService::Set(nullptr);
  ASSERT_EQ(recorder->requests.size(), 1u);
  // Fish ids count from 1 and the array from 0, hence the minus one.
  const std::string name = GameManager::GetTranslate(FD::FishArray[FD::SUDAK - 1].Name);
  EXPECT_EQ(recorder->requests[0].subject, "Fish " + name + " with a length of " + StaticUtils::PrintLength(45) +
                                               " and a weight of " + StaticUtils::PrintWeight(FD::SUDAK, 45));
  EXPECT_EQ(recorder->requests[0].chooserTitle, "Share fish");
  EXPECT_TRUE(Active("oSuccessPanel"));
}

TEST_F(AfterCatch, RestingInTheCarTakesAStepARealSecond) {
  User().UserTiredness = 100;
  TakeRod(Type::Feeder);
  Obj("btnSleepInCar").SetActive(true);
  Click("btnSleepInCar");
  EXPECT_EQ(FishingManager::fishingState, State::NoRod);  // the rod is put away
  EXPECT_TRUE(Active("oSleepPanel"));
  EXPECT_FALSE(Active("btnSleepInCar"));
  EXPECT_TRUE(Obj("psRest").GetComponent<engine::ParticleEffect>()->IsPlaying());
  EXPECT_TRUE(fm->bInRestMode);
  // A step takes 4.9 off. Twenty steps take 98 and leave 2, so the 21st, 20 seconds after the
  // first, must stop at zero and not go below. That is why the rest still runs at 19.5 seconds and
  // is over at 20.5.
  EXPECT_NEAR(User().UserTiredness, 95.1f, 1e-4f);  // the first step at once
  const int saves = Saves();
  // 21 steps: the first at once, then one a second.
  Seconds(19.5);
  EXPECT_TRUE(fm->bInRestMode);
  EXPECT_GT(User().UserTiredness, 0);
  Seconds(1);
  EXPECT_FALSE(fm->bInRestMode);
  EXPECT_FLOAT_EQ(User().UserTiredness, 0);
  EXPECT_FALSE(Active("oSleepPanel"));
  EXPECT_FALSE(Obj("psRest").GetComponent<engine::ParticleEffect>()->IsPlaying());
  EXPECT_TRUE(Queued("MSG_TIREDNESS_ABSENT"));
  EXPECT_GE(Saves(), saves + 1);
  EXPECT_FALSE(fm->RestRunning());
}

TEST_F(AfterCatch, StoppingTheRestKeepsTheTirednessAndSavesIt) {
  User().UserTiredness = 50;
  fm->StartToRest();
  Seconds(2.5);  // three steps
  const float left = User().UserTiredness;
  // The steps fall at 0, 1 and 2 seconds: 50 - 14.7 = 35.3.
  EXPECT_NEAR(left, 50 - 3 * 4.9f, 1e-3f);
  const int saves = Saves();
  Click("btnStopRest");
  EXPECT_EQ(Saves(), saves + 1);
  EXPECT_FALSE(Active("oSleepPanel"));
  EXPECT_FALSE(fm->bInRestMode);
  // Long enough for three more steps, had the stop left the repeating step running.
  Seconds(3);
  EXPECT_FLOAT_EQ(User().UserTiredness, left);
  EXPECT_FALSE(fm->RestRunning());
  EXPECT_FALSE(Queued("MSG_TIREDNESS_ABSENT"));

  // A new rest replaces a running one: each starts with a step, then one a second.
  fm->StartToRest();
  fm->StartToRest();
  Seconds(1.5);
  // Two starts give two immediate steps, and the one surviving rest adds a third at one second.
  // Had the first rest gone on beside it, there would be four.
  EXPECT_NEAR(User().UserTiredness, left - 3 * 4.9f, 1e-3f);
}

}  // namespace
}  // namespace fishtest
