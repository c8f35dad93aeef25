// The driver's `run NAME` step: commands the game registered with the engine.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/ScriptDriver.h"
#include "support/HeadlessEngine.h"

namespace {

class RunStep : public ::testing::Test {
 protected:
  engine::ScriptResult Run(std::string_view script) { return driver.Run(script, out); }

  // The engine has to exist before the driver that is built from it, so these members keep this
  // order.
  qmtest::HeadlessEngine h;
  engine::Engine& e = h.Engine();
  engine::ScriptDriver driver{e, h.Backend()};
  std::ostringstream out;
};

// The command runs between frames, then one frame runs: a capture that
// waits for the end of a frame is done when the step is.
TEST_F(RunStep, RunsTheRegisteredCommandThenOneFrame) {
  // A sequence is started on a component, so the command borrows this one as the owner.
  auto& owner = e.CreateObject("tool").AddComponent<engine::Behaviour>();
  std::vector<std::string> log;
  // Outside the command, so the coroutine's captures outlive it.
  auto shown = [&]() -> engine::Sequence {
    co_await engine::WaitForEndOfFrame();
    log.push_back("shown at frame " + std::to_string(e.Time().FrameCount()));
  };
  // The command holds references to log, owner and shown, which are declared before it and are
  // still alive while the script runs.
  e.RegisterCommand("note", [&] {
    log.push_back("note at frame " + std::to_string(e.Time().FrameCount()));
    owner.StartSequence(shown());
  });
  const auto result = Run("frames 2\nrun note\nrun note\n");
  ASSERT_TRUE(result.ok) << result.message;
  // After "frames 2" the count is 2, so the first command logs frame 2 and its sequence finishes
  // at the end of frame 3. The second command then runs at 3 and its sequence finishes in 4. Had
  // the step not run a frame, both notes would carry the same number.
  EXPECT_EQ(log, (std::vector<std::string>{"note at frame 2", "shown at frame 3", "note at frame 3",
                                           "shown at frame 4"}));
  EXPECT_EQ(e.Time().FrameCount(), 4);
}

TEST_F(RunStep, ALaterRegistrationReplacesTheFirst) {
  int first = 0, second = 0;
  e.RegisterCommand("go", [&] { ++first; });
  e.RegisterCommand("go", [&] { ++second; });
  ASSERT_TRUE(Run("run go\n").ok);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  // The name is listed once, so the second registration took the place of the first and was not
  // added beside it.
  EXPECT_EQ(e.CommandNames(), std::vector<std::string>{"go"});
}

struct RunFault {
  const char* name;
  bool registered;
  const char* step;
  const char* message;
};

class RunStepFaults : public RunStep, public ::testing::WithParamInterface<RunFault> {};

TEST_P(RunStepFaults, NameTheProblemAndRunNoFrame) {
  const auto& c = GetParam();
  int runs = 0;
  // The names go in with capture-jpg first, yet the Unknown case expects beep first: the message
  // lists them in alphabetical order, not in order of registration.
  if (c.registered) {
    e.RegisterCommand("capture-jpg", [&] { ++runs; });
    e.RegisterCommand("beep", [&] { ++runs; });
  }
  const auto result = Run(c.step);
  ASSERT_FALSE(result.ok);
  EXPECT_EQ(result.message, std::string("script:1: ") + c.message);
  EXPECT_EQ(runs, 0);
  // A step refused for its name or its arguments must not run the frame that follows a successful
  // command.
  EXPECT_EQ(e.Time().FrameCount(), 0);
}

// The argument count leaves out the word run itself, so a bare "run" has 0 and "run beep
// capture-jpg" has 2. With nothing registered the list of names reads "none".
INSTANTIATE_TEST_SUITE_P(
    Cases, RunStepFaults,
    ::testing::Values(
        RunFault{"Unknown", true, "run capture-png", "run capture-png: no command \"capture-png\" (the game has beep, capture-jpg)"},
        RunFault{"NoneRegistered", false, "run capture-jpg", "run capture-jpg: no command \"capture-jpg\" (the game has none)"},
        RunFault{"NoName", true, "run", "run: takes 1 argument, got 0"},
        RunFault{"TwoNames", true, "run beep capture-jpg", "run beep capture-jpg: takes 1 argument, got 2"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
