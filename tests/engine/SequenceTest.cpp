/*
 * Starts coroutines as sequences on components, steps a headless engine frame by frame and checks
 * in which frame each one resumes, stops or gives up its locals. A body runs to its first wait
 * inside StartSequence; after that, frames drive it. Most tests record what happened in a shared
 * list of steps or keep the number of the frame that resumed the body. The others end a sequence
 * early, through its handle, its owner, a deactivated object or an exception, and check that it
 * stays ended.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/HeadlessEngine.h"

namespace {

using Steps = std::vector<std::string>;

class Sequences : public ::testing::Test {
 protected:
  // Each call makes a new object, so a test can destroy or deactivate the owner without touching
  // anything else.
  engine::Component& NewComponent(const char* name = "owner") {
    return e.CreateObject(name).AddComponent<engine::Behaviour>();
  }
  std::int64_t Frame() { return h.Engine().Time().FrameCount(); }

  // Declared before the engine and so destroyed after it: bodies still held by the engine refer to
  // this list.
  Steps steps;
  qmtest::HeadlessEngine h;
  engine::Engine& e = h.Engine();
};

// Sets a flag when the coroutine frame is destroyed, so a test can see that a
// stopped sequence released its locals.
struct Sentinel {
  // The flag lives outside the coroutine and must outlast its frame, since the destructor writes
  // to it.
  bool* destroyed;
  ~Sentinel() { *destroyed = true; }
};

TEST_F(Sequences, RunsToTheFirstWaitAtOnceThenOncePerFrame) {
  auto& c = NewComponent();
  // The captures belong to this lambda object and not to the coroutine frame. It is therefore kept
  // in a named variable that lives as long as the sequence may resume.
  auto body = [&]() -> engine::Sequence {
    steps.push_back("start@" + std::to_string(Frame()));
    co_await engine::NextFrame();
    steps.push_back("next@" + std::to_string(Frame()));
    co_await engine::NextFrame();
    steps.push_back("after@" + std::to_string(Frame()));
  };
  auto handle = c.StartSequence(body());
  EXPECT_EQ(steps, Steps{"start@0"});
  EXPECT_TRUE(handle.Running());
  h.Frames(3);
  // The body starts in frame 0, resumes in 1 and finishes in 2; the third frame adds nothing.
  EXPECT_EQ(steps, (Steps{"start@0", "next@1", "after@2"}));
  EXPECT_FALSE(handle.Running());
}

struct WaitCase {
  const char* name;
  double frameSeconds;
  double wait;
  bool real;
  std::int64_t expectedFrame;
};

class SequenceWaits : public ::testing::TestWithParam<WaitCase> {};

// A time wait ends in the first frame whose clock reached start + seconds;
// every wait lasts at least one frame.
TEST_P(SequenceWaits, EndInTheFirstFrameAtOrPastTheTime) {
  const auto& c = GetParam();
  qmtest::HeadlessEngine h;
  h.Backend().SetFrameSeconds(c.frameSeconds);
  auto& owner = h.Engine().CreateObject("o").AddComponent<engine::Behaviour>();
  // Stays -1 if the wait does not end within the frames run below.
  std::int64_t resumedAt = -1;
  auto body = [&]() -> engine::Sequence {
    if (c.real) {
      co_await engine::WaitRealSeconds(c.wait);
    } else {
      co_await engine::WaitSeconds(c.wait);
    }
    resumedAt = h.Engine().Time().FrameCount();
  };
  owner.StartSequence(body());
  // 40 frames go well beyond the longest case, which ends at 15, so a late resume shows up as a
  // wrong number.
  h.Frames(40);
  EXPECT_EQ(resumedAt, c.expectedFrame);
}

// Half a second at 30 frames a second is 15 frames. With frames of 0.25 s a wait of 0.9 is still
// short at frame 3 (0.75) and ends at frame 4 (1.0). A single frame of 5 s covers a wait of 1, and
// a wait of 0 still takes one frame.
INSTANTIATE_TEST_SUITE_P(Cases, SequenceWaits,
                         ::testing::Values(WaitCase{"HalfSecondAt30", 1.0 / 30, 0.5, false, 15},
                                           WaitCase{"ZeroIsOneFrame", 1.0 / 30, 0, false, 1},
                                           WaitCase{"QuarterFrames", 0.25, 1, true, 4},
                                           WaitCase{"BetweenFrames", 0.25, 0.9, false, 4},
                                           WaitCase{"LongFrame", 5, 1, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Sequences, WaitUntilIsCheckedOncePerFrameFromTheNext) {
  auto& c = NewComponent();
  bool ready = true;
  int checks = 0;
  std::int64_t resumedAt = -1;
  auto body = [&]() -> engine::Sequence {
    co_await engine::WaitUntil([&] {
      ++checks;
      return ready;
    });
    resumedAt = Frame();
  };
  c.StartSequence(body());
  // The condition is true from the start, yet it is not asked while the sequence is being started.
  EXPECT_EQ(checks, 0);
  h.Frames(2);
  EXPECT_EQ(resumedAt, 1);
  // The second frame asks no more, because the wait was over in the first.
  EXPECT_EQ(checks, 1);
}

TEST_F(Sequences, RealTimeWaitRunsOnThroughAPauseGameTimeWaitDoesNot) {
  auto& c = NewComponent();
  // The flag is a parameter by value, so each of the two sequences keeps its own copy in its
  // frame.
  auto body = [&](bool real) -> engine::Sequence {
    if (real) {
      co_await engine::WaitRealSeconds(1);
    } else {
      co_await engine::WaitSeconds(1);
    }
    steps.push_back(real ? "real" : "game");
  };
  c.StartSequence(body(true));
  c.StartSequence(body(false));
  // The pause is queued before any frame runs, so the two seconds that follow count for the real
  // clock only. The game-time wait then needs its full second after the pause ends, and 1.1 covers
  // it.
  h.Backend().QueuePause(true);
  e.RunForSeconds(2);
  EXPECT_EQ(steps, Steps{"real"});
  h.Backend().QueuePause(false);
  e.RunForSeconds(1.1);
  EXPECT_EQ(steps, (Steps{"real", "game"}));
}

TEST_F(Sequences, OwnerDestroyedMidWaitNeverResumesAndReleasesItsFrame) {
  auto& c = NewComponent("owner");
  bool destroyed = false;
  auto body = [&]() -> engine::Sequence {
    Sentinel s{&destroyed};
    co_await engine::WaitSeconds(1);
    steps.push_back("resumed");
  };
  auto handle = c.StartSequence(body());
  // Five frames are about 0.17 s, so the owner goes while the one-second wait is still open.
  h.Frames(5);
  e.Destroy(c.Object());
  EXPECT_FALSE(handle.Running());
  // 60 frames are two seconds, long past the time at which the wait would have ended.
  h.Frames(60);
  EXPECT_TRUE(steps.empty());
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(e.Timers().RunningSequenceCount(), 0u);
}

TEST_F(Sequences, StopByHandleAndStopAllOnTheOwner) {
  auto& c = NewComponent();
  // The name is taken by value, so it lives in the coroutine frame and not in the caller's
  // temporary.
  auto body = [&](std::string name) -> engine::Sequence {
    for (;;) {
      co_await engine::NextFrame();
      steps.push_back(name);
    }
  };
  auto a = c.StartSequence(body("a"));
  c.StartSequence(body("b"));
  h.Frames(1);
  a.Stop();
  h.Frames(1);
  c.StopAllSequences();
  h.Frames(1);
  // Both run in the first frame, only b in the second, and none in the third.
  EXPECT_EQ(steps, (Steps{"a", "b", "b"}));
  EXPECT_EQ(e.Timers().RunningSequenceCount(), 0u);
}

TEST_F(Sequences, StopFromInsideTakesEffectAtTheNextWait) {
  auto& c = NewComponent();
  // Declared ahead of the body, which captures it by reference. The handle is assigned only when
  // StartSequence returns, so the body waits a frame before it calls Stop.
  engine::SequenceHandle self;
  auto body = [&]() -> engine::Sequence {
    co_await engine::NextFrame();
    self.Stop();
    steps.push_back("same step goes on");
    co_await engine::NextFrame();
    steps.push_back("never");
  };
  self = c.StartSequence(body());
  h.Frames(3);
  EXPECT_EQ(steps, Steps{"same step goes on"});
}

TEST_F(Sequences, DeactivatingTheOwnerStopsIt) {
  auto& c = NewComponent();
  auto body = [&]() -> engine::Sequence {
    co_await engine::WaitSeconds(0.1);
    steps.push_back("resumed");
  };
  auto handle = c.StartSequence(body());
  c.Object().SetActive(false);
  EXPECT_FALSE(handle.Running());
  // Switching the object on again does not bring the sequence back; ten frames would be ample for
  // its 0.1 s.
  c.Object().SetActive(true);
  h.Frames(10);
  EXPECT_TRUE(steps.empty());
}

TEST_F(Sequences, AnEscapingExceptionStopsTheSequenceAndReachesTheFrame) {
  auto& c = NewComponent();
  auto body = [&]() -> engine::Sequence {
    co_await engine::NextFrame();
    throw std::runtime_error("fault in a step");
  };
  auto handle = c.StartSequence(body());
  // The exception comes out of the call that runs the frame, so whoever drives the engine sees it.
  EXPECT_THROW(h.Frames(1), std::runtime_error);
  EXPECT_FALSE(handle.Running());
  EXPECT_NO_THROW(h.Frames(2));
}

TEST_F(Sequences, ASequenceMayStartAnotherAndWaitForIt) {
  auto& c = NewComponent();
  auto inner = [&]() -> engine::Sequence {
    co_await engine::WaitSeconds(0.2);
    steps.push_back("inner done");
  };
  auto outer = [&]() -> engine::Sequence {
    // The child is a sequence of its own on the same owner; the outer one only waits for its
    // handle to finish.
    auto child = c.StartSequence(inner());
    co_await engine::WaitFor(child);
    steps.push_back("outer done");
  };
  c.StartSequence(outer());
  e.RunForSeconds(1);
  EXPECT_EQ(steps, (Steps{"inner done", "outer done"}));
}

TEST_F(Sequences, CannotStartOnAnInactiveObject) {
  auto& c = NewComponent("asleep");
  c.Object().SetActive(false);
  auto body = [&]() -> engine::Sequence {
    steps.push_back("ran");
    co_return;
  };
  auto handle = c.StartSequence(body());
  EXPECT_FALSE(handle.Running());
  EXPECT_TRUE(steps.empty());
  // The log line ends with the object's name, which is why this owner is called asleep.
  EXPECT_TRUE(engine::Log::Contains("Step sequence not started: asleep"));
}

TEST_F(Sequences, WaitsOnAnOperationUntilItIsDone) {
  auto& c = NewComponent();
  std::int64_t resumedAt = -1;
  auto body = [&]() -> engine::Sequence {
    engine::AsyncOperation release = e.ReleaseUnusedAssets();
    co_await engine::WaitUntil(release);
    resumedAt = Frame();
  };
  c.StartSequence(body());
  h.Frames(3);
  EXPECT_EQ(resumedAt, 2);  // done at the end of frame 1, seen by frame 2's sequences
}

// A condition captured by copy and named first is released once.
TEST_F(Sequences, NamedConditionKeepsItsCapturesCounted) {
  auto& c = NewComponent();
  auto token = std::make_shared<int>(0);
  // Held is a copy in the coroutine frame and ready captures another, so the count goes back to 1
  // only when every copy made for the wait has been released exactly once.
  auto body = [&](std::shared_ptr<int> held) -> engine::Sequence {
    auto ready = [held] { return true; };
    co_await engine::WaitUntil(ready);
  };
  c.StartSequence(body(token));
  h.Frames(2);
  EXPECT_EQ(token.use_count(), 1);
}

TEST_F(Sequences, EmptyHandleIsHarmless) {
  // A handle that was not given a sequence reports that nothing is running, and stopping it does
  // nothing.
  engine::SequenceHandle none;
  EXPECT_FALSE(none.Running());
  none.Stop();
}

}  // namespace
