// The dialogs one catch can raise at once (the task done, the day's bonus,
// the big message of a level reached, the rating asked at the keep), played
// through the scripted driver as a player taps: each is seen alone, newest
// first, closed by its own button, and what it tells of is paid once.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "CatchFixture.h"
#include "engine/ScriptDriver.h"

namespace fishtest {
namespace {

// The dialogs that can stand over the catch, by their paths, and the button
// that closes each.
struct Dialog {
  const char* path;
  const char* close;
};
constexpr Dialog kDialogs[] = {
    {"FishingPlace/oRepair", "btnCloseRepair"},   {"FishingPlace/oQuest", "btnOk"},
    {"FishingPlace/oAskRating", "btnNo"},         {"FishingPlace/oDailyBonus", "Button"},
    {"PlayerPanel/panelBigMessage", "btnCloseBigMessage"},
};

class CatchDialogs : public CatchPlace {
 protected:
  CatchDialogs() : driver_(e, h.Backend()) {}

  engine::ScriptResult Run(const std::string& script) {
    std::ostringstream out;
    return driver_.Run(script, out);
  }
  void Play(const std::string& script) {
    const engine::ScriptResult result = Run(script);
    ASSERT_TRUE(result.ok) << result.message;
  }

  // The dialogs a player sees now, and the close buttons among what is shown.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (const Dialog& d : kDialogs) {
      if (e.Find(d.path)->ActiveInHierarchy()) shown.push_back(d.path);
    }
    return shown;
  }
  int ShownCloseButtons() const {
    int count = 0;
    for (const Dialog& d : kDialogs) count += e.Find(d.path)->Find(d.close)->ActiveInHierarchy() ? 1 : 0;
    return count;
  }
  // Closes the dialog on top by its own button, as a player does, and says
  // what shows after.
  std::vector<std::string> CloseTop() {
    const std::vector<std::string> shown = Shown();
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(ShownCloseButtons(), 1);
    if (shown.empty()) return {};
    for (const Dialog& d : kDialogs) {
      if (shown[0] == d.path) Play("tap " + std::string(d.path) + "/" + d.close + "\nframes 2");
    }
    return Shown();
  }

  // A task of this base done by one fish of the species, and the day's first catch.
  void TaskAndBonusWaiting(int fish, int prize) {
    Quest task;
    task.BaseId = User().UserCurrentBase;
    task.TargetFish = fish;
    task.TargetCount = 1;
    task.PrizeMoney = prize;
    User().UserQuest = std::vector<Quest>{task};
    User().BonusDay = 0;
    User().BonusAmount = 0;
    User().UserRates = 3;
  }

  engine::ScriptDriver driver_;
};

using Seen = std::vector<std::string>;

TEST_F(CatchDialogs, TheDaysBonusThenTheTaskDoneEachAloneEachClosedAndEachPaidOnce) {
  AtLevel(4);
  TaskAndBonusWaiting(FD::SUDAK, 40);
  const float money = User().UserMoney;
  const float pearls = User().UserKladSum;
  const int tasksDone = User().UserQuestCount;
  Land(FD::SUDAK, 35);
  // The task's coins and the bonus's (a streak of one, times the rates) with its pearls.
  EXPECT_FLOAT_EQ(User().UserMoney, money + 40 + 3);
  EXPECT_FLOAT_EQ(User().UserKladSum, pearls + 10);
  EXPECT_EQ(User().UserQuestCount, tasksDone + 1);

  // The bonus, raised last, is the one shown; the task's dialog waits under
  // it and its button takes no tap.
  EXPECT_EQ(Shown(), (Seen{"FishingPlace/oDailyBonus"}));
  EXPECT_FALSE(Run("tap FishingPlace/oQuest/btnOk").ok);
  Play("expect-active FishingPlace/oSuccessPanel");
  EXPECT_EQ(CloseTop(), (Seen{"FishingPlace/oQuest"}));
  // The task's dialog comes back whole, its title over its own texts.
  Play("expect-text FishingPlace/oQuest/Title \"Task completed!\"\n"
       "expect-text FishingPlace/oQuest/PrizeText \"Reward: 40 coins\"");
  EXPECT_EQ(CloseTop(), Seen{});
  Play("expect-active FishingPlace/oSuccessPanel");

  // Closing them paid nothing more, and the next fish of the day brings neither again.
  EXPECT_FLOAT_EQ(User().UserMoney, money + 43);
  Play("tap FishingPlace/oSuccessPanel/btnTakeFish\nframes 2");
  Land(FD::SUDAK, 35);
  EXPECT_EQ(Shown(), Seen{});
  EXPECT_FLOAT_EQ(User().UserMoney, money + 43);
  EXPECT_FLOAT_EQ(User().UserKladSum, pearls + 10);
  EXPECT_EQ(User().UserQuestCount, tasksDone + 1);
}

// A level reached by the same catch speaks last, so first; the rating asked
// at that level comes with the keep, over whatever is still open.
TEST_F(CatchDialogs, ALevelReachedShowsItsMessageFirstAndTheRatingComesOverADialogLeftOpen) {
  User().UserLevel = 5;
  User().UserExp = ExpData::ExpList[6] - 1;
  TaskAndBonusWaiting(FD::SUDAK, 40);
  draws.Next(5);  // no ticket with the task
  PlayerPanelController::Instance->HideBigMessage();
  Land(FD::SUDAK, 35);
  ASSERT_EQ(User().UserLevel, 6);
  ASSERT_TRUE(fm->bAskRating);

  EXPECT_EQ(Shown(), (Seen{"PlayerPanel/panelBigMessage"}));
  EXPECT_EQ(BigMessage(), GameManager::GetTranslate("MSG_LEVELUP_6"));
  EXPECT_EQ(CloseTop(), (Seen{"FishingPlace/oDailyBonus"}));
  // The fish kept with the bonus still open: the rating goes over it, and
  // the bonus is back once the rating is answered, then the task.
  Play("tap FishingPlace/oSuccessPanel/btnTakeFish\nframes 2");
  EXPECT_EQ(Shown(), (Seen{"FishingPlace/oAskRating"}));
  EXPECT_EQ(CloseTop(), (Seen{"FishingPlace/oDailyBonus"}));
  EXPECT_EQ(CloseTop(), (Seen{"FishingPlace/oQuest"}));
  EXPECT_EQ(CloseTop(), Seen{});
  EXPECT_FALSE(User().UserRatedUs);
}

// The repair notice open while a fish is fought: the catch's dialogs go over
// it, and it is back, still open, once they are closed.
TEST_F(CatchDialogs, ANoticeOpenBeforeTheCatchWaitsUnderItsDialogs) {
  AtLevel(4);
  TaskAndBonusWaiting(FD::SUDAK, 40);
  e.Find("FishingPlace/oRepair")->SetActive(true);
  Land(FD::SUDAK, 35);
  EXPECT_EQ(Shown(), (Seen{"FishingPlace/oDailyBonus"}));
  EXPECT_EQ(CloseTop(), (Seen{"FishingPlace/oQuest"}));
  // Back under the catch, as it was before the fish came, and closed once the fish is kept.
  EXPECT_EQ(CloseTop(), (Seen{"FishingPlace/oRepair"}));
  Play("tap FishingPlace/oSuccessPanel/btnTakeFish\nframes 2");
  EXPECT_EQ(CloseTop(), Seen{});
}

}  // namespace
}  // namespace fishtest
