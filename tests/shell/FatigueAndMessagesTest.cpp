// Fatigue ticks by chair comfort and the vigour soup, their messages and the
// deferred save; the message queue in and out of the fishing place; level
// progress.

#include <gtest/gtest.h>

#include <optional>

#include <string>
#include <vector>

#include "catalogs/ExpData.h"
#include "fishing/FishingManager.h"
#include "persistence/SaveScheduler.h"
#include "shell/GameManager.h"
#include "shell/ShellFixture.h"
#include "support/CaseNames.h"
#include "support/FakeInventoryManager.h"
#include "support/FakePlayerPanel.h"
#include "support/FreshUserData.h"

namespace {

using qmtest::ShellTest;
using Fishing = FishingManager::FishingState;

// Translation keys, not the shown text. The queue holds translated messages, so tests pass these
// through GetTranslate before comparing.
const char* const kTired30 = "MSG_TIREDNESS_INCRESED_30";
const char* const kTired60 = "MSG_TIREDNESS_INCRESED_60";
const char* const kTired90 = "MSG_TIREDNESS_INCRESED_90";

// A manager whose target is the fishing place, with a rod out and the
// tutorial done; no frames run, so nothing but the tick under test changes.
class Fatigue : public ShellTest {
 protected:
  Fatigue() {
    CreateManager();
    GameManager::SwitchScene("3_FishingPlace");
    FishingManager::fishingState = Fishing::WaitingForBite;
    User().UserTutorial = false;
    User().UserInventory->oChair->ComfortType = 1;
    // Counts as saved just now, so a tick does not ask for a save unless a test moves this time
    // back.
    GameManager::lastSaveTime = static_cast<float>(RealTime());
    // Drops any request left by the set-up, so a pending save can only come from the test.
    SaveScheduler::Reset();
  }

  static ConfigData& User() { return GameManager::gUserData; }

  // Newest first, the order of the queue itself.
  static std::vector<std::string> QueuedTexts() {
    std::vector<std::string> texts;
    for (const auto& m : GameManager::glMessage) texts.push_back(m.Text);
    return texts;
  }

  // Stands in for the fishing place's gear controller, without which no tick takes effect, and
  // counts how often the chair is asked for.
  FakeInventoryManager gear_;
};

// One tick from one starting value. The step is 1.4 less a tenth of the comfort, halved by the
// soup: comfort 3 gives 1.1, or 0.55 with soup.
struct TickCase {
  int comfort;
  bool soup;
  float before;
  float after;
  std::vector<const char*> messages;  // oldest first
};

class FatigueTick : public Fatigue, public testing::WithParamInterface<TickCase> {};

TEST_P(FatigueTick, AddsByComfortAndSoupAndMarksThirtySixtyNinety) {
  const TickCase& c = GetParam();
  User().UserInventory->oChair->ComfortType = c.comfort;
  // The soup is switched by its end time alone; 0 means none.
  User().UserSBodrostEndTime = c.soup ? 638'000'000'000'000'000 : 0;
  User().UserTiredness = c.before;

  GameManager::UpdateUserTiredness();

  EXPECT_FLOAT_EQ(User().UserTiredness, c.after);
  std::vector<std::string> expected;
  // The case lists its messages oldest first and the queue holds the newest first, so the list is
  // walked backwards.
  for (auto it = c.messages.rbegin(); it != c.messages.rend(); ++it) expected.push_back(GameManager::GetTranslate(*it));
  EXPECT_EQ(QueuedTexts(), expected);
  // The chair is asked for once in each tick, even when the value is already at the cap.
  EXPECT_EQ(gear_.chairCalls, 1);
}

// Comfort 10 gives 0.4 and comfort 0 gives 1.4, the ends of the ordinary range here. The row that
// starts at 10 shows that the step does not depend on the tiredness already there.
INSTANTIATE_TEST_SUITE_P(
    Chairs, FatigueTick,
    testing::Values(TickCase{10, false, 0, 0.4f, {}}, TickCase{10, true, 0, 0.2f, {}},
                    TickCase{1, false, 0, 1.3f, {}}, TickCase{1, true, 0, 0.65f, {}},
                    TickCase{3, false, 0, 1.1f, {}}, TickCase{3, true, 0, 0.55f, {}},
                    TickCase{7, false, 0, 0.7f, {}}, TickCase{7, true, 0, 0.35f, {}},
                    TickCase{5, false, 10, 10.9f, {}}, TickCase{0, false, 0, 1.4f, {}}),
    [](const auto& info) {
      return qmtest::CaseName("comfort", info.param.comfort, info.param.soup ? "soup" : "", "from", info.param.before);
    });

INSTANTIATE_TEST_SUITE_P(
    Marks, FatigueTick,
    testing::Values(TickCase{1, false, 29.5f, 30.8f, {kTired30}},
                    TickCase{1, false, 59.0f, 60.3f, {kTired60}},
                    TickCase{1, false, 89.9f, 91.2f, {kTired90}},
                    TickCase{1, false, 99.5f, 100, {}},      // capped, and 90 lies behind
                    TickCase{1, false, 100, 100, {}},
                    TickCase{1, false, 28.0f, 29.3f, {}},
                    TickCase{9, false, 29.5f, 30.0f, {kTired30}},  // lands exactly on the mark
                    TickCase{9, false, 59.5f, 60.0f, {kTired60}},
                    TickCase{9, false, 89.5f, 90.0f, {kTired90}},
                    TickCase{9, false, 30.0f, 30.5f, {}},     // a mark already reached gives nothing more
                    TickCase{-80, false, 25.0f, 34.4f, {kTired30}},    // a jump may pass one mark ...
                    TickCase{-200, false, 25.0f, 46.4f, {kTired30}},
                    TickCase{-400, false, 25.0f, 66.4f, {kTired30, kTired60}},  // ... or several
                    TickCase{-800, false, 25.0f, 100, {kTired30, kTired60, kTired90}}),
    [](const auto& info) {
      return qmtest::CaseName("comfort", info.param.comfort, info.param.soup ? "soup" : "", "from", info.param.before);
    });

// The third tick lands on 30 and gives the message. The fourth starts at 30, no longer below the
// mark, and stays silent, as do the two after it.
TEST_F(Fatigue, ExactlyOnTheMarkGivesTheMessageOnceAcrossTicks) {
  User().UserInventory->oChair->ComfortType = 9;  // 0.5 a tick
  User().UserTiredness = 28.5f;
  for (int i = 0; i < 6; ++i) GameManager::UpdateUserTiredness();
  EXPECT_FLOAT_EQ(User().UserTiredness, 31.5f);
  EXPECT_EQ(QueuedTexts(), std::vector<std::string>{GameManager::GetTranslate(kTired30)});
}

// A state in which one of the conditions for a tick is missing.
struct IdleCase {
  const char* scene;
  Fishing fishing;
  bool tutorial;
};

class FatigueIdle : public Fatigue, public testing::WithParamInterface<IdleCase> {};

TEST_P(FatigueIdle, ChangesNothingAndRequestsNoSave) {
  const IdleCase& c = GetParam();
  GameManager::SwitchScene(c.scene);
  FishingManager::fishingState = c.fishing;
  User().UserTutorial = c.tutorial;
  // One ordinary tick from here would add 1.3 and cross 30, so a tick that wrongly ran would also
  // leave a message.
  User().UserTiredness = 29.9f;
  // More than a minute ago at any engine time, so a tick that wrongly ran would request a save
  // too.
  GameManager::lastSaveTime = -100;
  GameManager::UpdateUserTiredness();
  EXPECT_EQ(User().UserTiredness, 29.9f);
  EXPECT_TRUE(GameManager::glMessage.empty());
  EXPECT_FALSE(SaveScheduler::IsPending());
  EXPECT_EQ(gear_.chairCalls, 0);
}

// The first row has no rod out, the second is still in the tutorial, and the last two are in other
// scenes. The other conditions hold in each row, so each one is tested alone.
INSTANTIATE_TEST_SUITE_P(Conditions, FatigueIdle,
                         testing::Values(IdleCase{"3_FishingPlace", Fishing::NoRod, false},
                                         IdleCase{"3_FishingPlace", Fishing::WaitingForBite, true},
                                         IdleCase{"2_FishingBase", Fishing::WaitingForBite, false},
                                         IdleCase{"3_Home", Fishing::RodTaked, false}),
                         [](const auto& info) {
                           return qmtest::CaseName(info.param.scene, qmtest::StateName(info.param.fishing),
                                                   info.param.tutorial ? "tutorial" : "");
                         });

// Built on ShellTest and not on Fatigue, whose fake inventory manager would fill the very slot
// that has to be empty here.
TEST_F(ShellTest, FatigueWaitsForTheFishingPlacesGearController) {
  CreateManager();
  GameManager::SwitchScene("3_FishingPlace");  // still loading: no gear controller yet
  FishingManager::fishingState = Fishing::RodTaked;
  GameManager::gUserData.UserTutorial = false;
  GameManager::gUserData.UserTiredness = 10;
  ASSERT_EQ(InventoryManager::Instance.Get(), nullptr);
  GameManager::UpdateUserTiredness();
  EXPECT_EQ(GameManager::gUserData.UserTiredness, 10.0f);
}

// The limit is strict: a gap of 60 s requests nothing, 61 s does.
TEST_F(Fatigue, SavesThroughTheSchedulerOnlyAMinuteAfterTheLastSave) {
  GameManager::lastSaveTime = static_cast<float>(RealTime()) - 60;
  GameManager::UpdateUserTiredness();
  EXPECT_FALSE(SaveScheduler::IsPending());  // exactly 60 s is not more than 60
  GameManager::lastSaveTime = static_cast<float>(RealTime()) - 61;
  GameManager::UpdateUserTiredness();
  EXPECT_TRUE(SaveScheduler::IsPending());
}

TEST_F(Fatigue, RunsEveryTenthOfAGameHourOnceTheTimersStart) {
  User().UserInventory->oChair->ComfortType = 10;
  User().UserTiredness = 0;
  Engine().RunForSeconds(1.7);  // the timers start about 1.57 s after creation, first call at once
  EXPECT_FLOAT_EQ(User().UserTiredness, 0.4f);
  // A tenth of a game hour. Fourteen game days fit into 86400 s, so a game hour lasts 257.142857 s
  // and a tenth of it 25.714285 s. The second tick comes at about 27.3 s and the run ends at about
  // 27.4 s, long before a third.
  Engine().RunForSeconds(25.714285);
  EXPECT_FLOAT_EQ(User().UserTiredness, 0.8f);
}

TEST_F(Fatigue, TheDeferredSaveWritesTheRecordAFewSecondsAfterTheTick) {
  User().UserInventory->oChair->ComfortType = 10;
  User().UserTiredness = 0;
  Engine().RunForSeconds(1.7);  // first tick: within a minute of the last save, kept in memory
  ASSERT_FLOAT_EQ(User().UserTiredness, 0.4f);
  ASSERT_NE(SaveScheduler::Instance(), nullptr);  // made once the first scene was in view
  // The tick changed only the live record; the file still has the value of a new player.
  EXPECT_EQ(ConfigManager::ReadFromFile().UserTiredness, 0.0f);

  // Other timers (the quest offers) may save in between; the minute counts from the last save.
  Engine().RunForSeconds(5);
  // Set only now, after the 5 s, so that a save made meanwhile by another timer cannot overwrite
  // it before the tick.
  GameManager::lastSaveTime = static_cast<float>(RealTime()) - 61;
  Engine().RunForSeconds(21);  // the second tick, at about 27.3 s, requests the save
  ASSERT_FLOAT_EQ(User().UserTiredness, 0.8f);
  // The clock is at about 27.7 s, just after the request. The file may hold 0 or 0.4, depending on
  // whether another timer saved in between, so only the new value is ruled out.
  EXPECT_LT(ConfigManager::ReadFromFile().UserTiredness, 0.8f);
  // Gives the scheduler the few seconds by which it holds back a requested save.
  Engine().RunForSeconds(3.5);
  EXPECT_FLOAT_EQ(ConfigManager::ReadFromFile().UserTiredness, 0.8f);
}

// ---- message queue

class MessageQueue : public ShellTest {
 protected:
  MessageQueue() {
    CreateManager();
    // 172 is the first second of the "40" step within an hour of 257 s. Messages take their time
    // text from this clock.
    GameManager::SetGameDateTimeAt(7 * 257 + 172);  // 07:40
  }
  // Optional so that a test can destroy the panel early. As a member it exists before the
  // constructor body creates the manager.
  std::optional<FakePlayerPanel> panelSlot_{std::in_place};
  // Valid only while the slot is filled, so it must not be used after a reset, and it has to be
  // declared after the slot.
  FakePlayerPanel& panel_ = *panelSlot_;
};

// What two equal messages leave behind in one scene: entries in the queue, toasts on the panel and
// updates of the messages button.
struct QueueCase {
  const char* scene;
  int queued;          // after the same text twice
  int toasts;
  bool shopToast;
  std::vector<int> buttonCounts;
};

class QueueByScene : public MessageQueue, public testing::WithParamInterface<QueueCase> {};

// Only the fishing place drops a repeat, which then gives no second toast or button update. The
// shop keeps both and shows each in its own kind of toast; the other scenes queue both and show
// nothing.
TEST_P(QueueByScene, TheSameTextTwice) {
  const QueueCase& c = GetParam();
  GameManager::SwitchScene(c.scene);
  GameManager::CreateMessage("Keepnet is full");
  GameManager::CreateMessage("Keepnet is full");

  ASSERT_EQ(static_cast<int>(GameManager::glMessage.size()), c.queued);
  // The newest message is at the front, and its id equals the number queued.
  EXPECT_EQ(GameManager::glMessage.front().Id, c.queued);
  EXPECT_EQ(GameManager::glMessage.front().Time, "07:40");
  ASSERT_EQ(static_cast<int>(panel_.toasts.size()), c.toasts);
  for (const auto& toast : panel_.toasts) {
    EXPECT_EQ(toast.text, "Keepnet is full");
    EXPECT_EQ(toast.shop, c.shopToast);
  }
  EXPECT_EQ(panel_.messagesButtonCounts, c.buttonCounts);
}

INSTANTIATE_TEST_SUITE_P(Scenes, QueueByScene,
                         testing::Values(QueueCase{"3_FishingPlace", 1, 1, false, {1}},
                                         QueueCase{"3_Shop", 2, 2, true, {}},
                                         QueueCase{"2_FishingBase", 2, 0, false, {}},
                                         QueueCase{"3_Market", 2, 0, false, {}},
                                         QueueCase{"3_Home", 2, 0, false, {}},
                                         QueueCase{"1_Menu", 2, 0, false, {}}),
                         [](const auto& info) { return qmtest::CaseName(info.param.scene); });

// The second "A" is kept because "B" is the newest by then, although an equal text lies further
// back. All four messages differ from the one before them, so the button is updated four times.
TEST_F(MessageQueue, AtTheWaterOnlyTheNewestMessageIsCompared) {
  GameManager::SwitchScene("3_FishingPlace");
  GameManager::CreateMessage("A");
  GameManager::CreateMessage("B");
  GameManager::CreateMessage("A");
  GameManager::CreateMessage("a");  // the comparison is case-sensitive
  ASSERT_EQ(GameManager::glMessage.size(), 4u);
  EXPECT_EQ(GameManager::glMessage[0].Text, "a");
  EXPECT_EQ(GameManager::glMessage[1].Text, "A");
  EXPECT_EQ(GameManager::glMessage[3].Text, "A");
  EXPECT_EQ(panel_.messagesButtonCounts, (std::vector<int>{1, 2, 3, 4}));
}

// Ids follow what is in the queue and not a running counter, so an id is not unique over a whole
// game: "four" gets the id that "one" had.
TEST_F(MessageQueue, IdsCountFromTheOldestAndStartAgainAfterEmptying) {
  GameManager::SwitchScene("2_FishingBase");
  for (const char* text : {"one", "two", "three"}) GameManager::CreateMessage(text);
  EXPECT_EQ(GameManager::glMessage[0].Id, 3);
  EXPECT_EQ(GameManager::glMessage[2].Id, 1);
  EXPECT_EQ(GameManager::glMessage[2].Text, "one");
  GameManager::glMessage.clear();
  GameManager::CreateMessage("four");
  EXPECT_EQ(GameManager::glMessage[0].Id, 1);
}

TEST_F(MessageQueue, WithoutThePanelTheMessageIsOnlyQueued) {
  // The scene that would show a toast if the panel were there, so the missing panel is what is
  // tested.
  GameManager::SwitchScene("3_FishingPlace");
  panelSlot_.reset();  // the slot reads empty once its panel is gone
  ASSERT_EQ(PlayerPanelController::Instance.Get(), nullptr);
  GameManager::CreateMessage("loading");
  EXPECT_EQ(GameManager::glMessage.size(), 1u);
}

// ---- level progress

struct ProgressCase {
  int level;
  int expIntoLevel;  // experience above ExpList[level]
  int percent;
};

// Needs only a fresh user record, no engine and no manager.
class LevelProgress : public FreshUserData, public testing::WithParamInterface<ProgressCase> {};

// The percentage is the experience gained within the level over the level's span: 18 of 150 is 12.
// The rows at level 101 tell the rounding rules apart: 12.5 goes down to 12 and 13.5 up to 14,
// where rounding halves up would give 13 and 14. A level can read 100 before it is finished, as
// 269 of 270 is 99.63.
TEST_P(LevelProgress, RoundsHalvesToEven) {
  const ProgressCase& c = GetParam();
  GameManager::gUserData.UserLevel = c.level;
  GameManager::gUserData.UserExp = ExpData::ExpList[static_cast<std::size_t>(c.level)] + c.expIntoLevel;
  EXPECT_EQ(GameManager::GetExpLineWidth(), c.percent);
}

// Level 2 spans 30 to 120 (90 points), level 3 120 to 270 (150), level 5
// 480 to 750 (270), level 11 3000 to 3630 (630); level 101 spans 6000, where
// 60 points are one percent and 30 a half.
INSTANTIATE_TEST_SUITE_P(Levels, LevelProgress,
                         testing::Values(ProgressCase{2, 45, 50}, ProgressCase{2, 0, 0}, ProgressCase{2, 90, 100},
                                         ProgressCase{3, 18, 12},     // 12.0
                                         ProgressCase{11, 0, 0},
                                         ProgressCase{3, 150 - 1, 99},  // 99.33
                                         ProgressCase{5, 270 - 1, 100},   // 99.63
                                         ProgressCase{101, 750, 12},      // 12.5 exactly
                                         ProgressCase{101, 810, 14}),  // 13.5 exactly
                         [](const auto& info) {
                           return qmtest::CaseName("level", info.param.level, "plus", info.param.expIntoLevel);
                         });

}  // namespace
