/*
 * Checks when the engine calls named timers set up on a component. The tests register callbacks,
 * drive a headless engine by frames or by seconds, and then read the counters, times or log that
 * those callbacks filled through captured references. Within a frame the timers come after the
 * updates and before the sequences, and a call goes out in the first frame whose time reaches its
 * due time. Frame length and pauses come from the backend, so they are set before the frames that
 * need them are run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/CaseNames.h"
#include "support/HeadlessEngine.h"
#include "support/Recorder.h"

namespace {

using Strings = std::vector<std::string>;

class Timers : public ::testing::Test {
 protected:
  engine::Component& NewComponent(const char* name = "obj") {
    return e.CreateObject(name).AddComponent<engine::Behaviour>();
  }
  double GameTime() { return h.Engine().Time().GameTime(); }

  // Declared before the engine, so it is destroyed after it: recorders and callbacks write into
  // this list for as long as the engine lives.
  Strings log;
  qmtest::HeadlessEngine h;
  engine::Engine& e = h.Engine();
};

// A timer set up in Start with no delay is first called in that same frame,
// after the updates.
TEST_F(Timers, FirstCallAtOnceComesInTheFrameOfSetUp) {
  auto& obj = e.CreateObject("a");
  auto& r = obj.AddComponent<qmtest::Recorder>(log, "a");
  r.onStart = [&] { r.InvokeRepeating("Tick", 0, 5, [&] { log.push_back("Tick"); }); };
  h.Frames(1);
  EXPECT_EQ(log, (Strings{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "Tick"}));
}

// Set up later in a frame (here from a sequence, which runs after timers) the
// first call waits for the next frame.
TEST_F(Timers, SetUpAfterTheTimerPhaseIsFirstCalledNextFrame) {
  auto& c = NewComponent();
  std::vector<std::int64_t> frames;
  // The coroutine reads its captures through this closure object, so the closure needs a name and
  // must outlive the sequence; calling a temporary lambda would leave the captures dangling.
  auto body = [&]() -> engine::Sequence {
    co_await engine::NextFrame();
    c.InvokeRepeating("Tick", 0, 100, [&] { frames.push_back(e.Time().FrameCount()); });
  };
  c.StartSequence(body());
  h.Frames(3);
  EXPECT_EQ(frames, (std::vector<std::int64_t>{2}));
}

// For these cases the count is floor((runSeconds - firstDelay) / period) + 1, or 0 if the run ends
// before the first delay. With 0, 25.714285 and 60 that is floor(2.33) + 1 = 3.
struct PeriodCase {
  double firstDelay;
  double period;
  double runSeconds;
  int expectedCalls;
};

class TimerPeriods : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(TimerPeriods, CallCountFollowsDelayAndPeriod) {
  qmtest::HeadlessEngine h;
  auto& c = h.Engine().CreateObject("o").AddComponent<engine::Behaviour>();
  int calls = 0;
  c.InvokeRepeating("T", GetParam().firstDelay, GetParam().period, [&] { ++calls; });
  h.Engine().RunForSeconds(GetParam().runSeconds);
  EXPECT_EQ(calls, GetParam().expectedCalls);
}

// Calls at delay, delay + period, ... up to and including the last frame.
INSTANTIATE_TEST_SUITE_P(Cases, TimerPeriods,
                         ::testing::Values(PeriodCase{0, 2, 4.5, 3},      // 0, 2, 4
                                           PeriodCase{3, 900, 10, 1},     // 3
                                           PeriodCase{3, 900, 2.9, 0},    // not yet
                                           PeriodCase{0, 25.714285, 60, 3},
                                           PeriodCase{1, 1, 5.5, 5}),  // 1..5
                         [](const auto& info) {
                           // GoogleTest needs unique case names, and two cases share delay 3 and
                           // period 900, so the run length must be part of the name.
                           return qmtest::CaseName("first", info.param.firstDelay, "every", info.param.period, "for",
                                                   info.param.runSeconds);
                         });

// Due times advance from the first one, not from the moment of the call. Counted from the late
// call at 3.85, the next would be due at 4.85 and the frame at 4.05 would stay silent.
TEST_F(Timers, LongFrameGivesOneCallAndKeepsThePhase) {
  auto& c = NewComponent();
  std::vector<double> at;
  c.InvokeRepeating("T", 0, 1, [&] { at.push_back(GameTime()); });
  h.Backend().SetFrameSeconds(0.25);
  h.Frames(1);  // t = 0.25: the call due at 0
  h.Backend().SetFrameSeconds(3.6);
  h.Frames(1);  // t = 3.85: due at 1, 2 and 3; one call only
  h.Backend().SetFrameSeconds(0.1);
  h.Frames(1);  // t = 3.95: next due 4, nothing
  h.Frames(1);  // t = 4.05: the call due at 4, on the original grid
  ASSERT_EQ(at.size(), 3u);
  EXPECT_NEAR(at[0], 0.25, 1e-9);
  EXPECT_NEAR(at[1], 3.85, 1e-9);
  EXPECT_NEAR(at[2], 4.05, 1e-9);
}

TEST_F(Timers, CallbackCancellingItselfIsCalledOnce) {
  auto& c = NewComponent();
  int calls = 0;
  c.InvokeRepeating("T", 0, 0.1, [&] {
    ++calls;
    c.CancelInvoke("T");
  });
  h.Frames(10);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(c.IsInvoking("T"));
}

// Destruction counts at once for timers still waiting in the same phase. T is registered first so
// that it runs first; U is already due by then, yet must not be called.
TEST_F(Timers, CallbackDestroyingItsOwnObjectEndsItsTimers) {
  auto& c = NewComponent("dies");
  int calls = 0, other = 0;
  c.InvokeRepeating("T", 0, 0.01, [&] {
    ++calls;
    e.Destroy(c.Object());
  });
  c.InvokeRepeating("U", 0, 0.01, [&] { ++other; });  // due in the same phase, after T
  h.Frames(5);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(other, 0);
  EXPECT_EQ(e.Find("dies"), nullptr);
}

TEST_F(Timers, StartingUnderARunningNameReplacesIt) {
  auto& c = NewComponent();
  Strings calls;
  c.InvokeRepeating("T", 0, 1, [&] { calls.push_back("old"); });
  c.InvokeRepeating("T", 0, 1, [&] { calls.push_back("new"); });
  h.Frames(1);
  EXPECT_EQ(calls, Strings{"new"});
}

TEST_F(Timers, CancelByNameLeavesTheOthers) {
  auto& c = NewComponent();
  int a = 0, b = 0;
  c.InvokeRepeating("A", 0, 1.0 / 30, [&] { ++a; });
  c.InvokeRepeating("B", 0, 1.0 / 30, [&] { ++b; });
  h.Frames(2);
  c.CancelInvoke("A");
  h.Frames(2);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 4);
  c.CancelInvoke();
  h.Frames(2);
  EXPECT_EQ(b, 4);
}

// The calls due at 1 and 2 fall in the inactive stretch and are lost, not saved up: reactivation
// brings only the call due at 3, so the total is 2 and not 4.
TEST_F(Timers, InactiveObjectDropsItsCallsButKeepsTheSchedule) {
  auto& c = NewComponent();
  int calls = 0;
  c.InvokeRepeating("T", 0, 1, [&] { ++calls; });
  h.Frames(1);
  c.Object().SetActive(false);
  e.RunForSeconds(2.5);
  EXPECT_EQ(calls, 1);
  c.Object().SetActive(true);
  e.RunForSeconds(0.6);  // t passes 3
  EXPECT_EQ(calls, 2);
}

TEST_F(Timers, OneShotCallRunsOnceAfterItsDelay) {
  auto& c = NewComponent();
  std::vector<double> at;
  c.Invoke("Reward", 0.1, [&] { at.push_back(GameTime()); });
  e.RunForSeconds(1);
  ASSERT_EQ(at.size(), 1u);
  EXPECT_GE(at[0], 0.1);
  EXPECT_LT(at[0], 0.1 + 1.0 / 30 + 1e-9);
}

// The last argument of R selects real time. In 2.1 s it is due at 0.5, 1, 1.5 and 2, while paused
// game time never reaches G's first 0.5.
TEST_F(Timers, GameTimeTimersStopDuringAPauseRealTimeOnesRunOn) {
  auto& c = NewComponent();
  int game = 0, real = 0;
  c.InvokeRepeating("G", 0.5, 0.5, [&] { ++game; });
  c.InvokeRepeating("R", 0.5, 0.5, [&] { ++real; }, true);
  h.Backend().QueuePause(true);
  e.RunForSeconds(2.1);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(real, 4);
}

// A period of 0 never moves the due time past the present, so catching up by adding periods would
// not end; one call a frame is the rule.
TEST_F(Timers, NonPositivePeriodCallsOncePerFrame) {
  auto& c = NewComponent();
  int calls = 0;
  c.InvokeRepeating("T", 0, 0, [&] { ++calls; });
  h.Frames(4);
  EXPECT_EQ(calls, 4);
}

}  // namespace
