/*
 * Runs small scripts against a menu scene on a headless engine and checks the step count, the
 * clock, the log and the exact failure messages. A scene is loaded first and comes up only as
 * frames run, which is why the menu scripts open with "frames 2". Separate table tests cover the
 * splitting of a line into tokens and the reading of the command line. The last group starts the
 * built game as a child process and judges it by its exit code and the files its output was sent
 * to.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/Application.h"
#include "engine/DataFolder.h"
#include "engine/ScriptDriver.h"
#include "support/CaseNames.h"
#include "support/HeadlessEngine.h"

namespace {

using engine::ScriptDriver;

// A menu with a title, a play button that retitles it and logs, and a
// settings panel that starts hidden.
class Script : public ::testing::Test {
 protected:
  // Loading is only requested here. The objects exist once a script has run some frames, so a step
  // that names a menu path must come after them.
  void SetUp() override {
    e.RegisterScene("1_Menu", [](engine::Engine& engine) {
      auto& menu = engine.CreateObject("menu");
      menu.geometry.size = {1080, 1920};
      // Title and Play both keep the default anchor and position, so their centres coincide. Title
      // has no image, and a tap aimed at it would reach Play.
      auto& title = menu.CreateChild("Title");
      auto& label = title.AddComponent<engine::Label>("Quillmere");
      auto& play = menu.CreateChild("Play");
      play.geometry.size = {300, 120};
      play.AddComponent<engine::Image>();
      // The handler keeps a reference to the label, which belongs to the same scene as the button.
      play.AddComponent<engine::Button>().onClick.Add([&label] {
        label.text = "Fishing!";
        engine::Log::Write("Play pressed");
      });
      auto& settings = menu.CreateChild("Settings");
      settings.SetActive(false);
      auto& close = settings.CreateChild("Close");
      close.geometry.size = {100, 100};
      close.AddComponent<engine::Image>();
      // Cover and Top share the anchor (0.5, 0.1). Top is created later and is larger, 400 against
      // 200, so it lies over the centre of Cover and takes the touch meant for it.
      auto& cover = menu.CreateChild("Cover");
      cover.geometry.anchor = {0.5f, 0.1f};
      cover.geometry.size = {200, 200};
      cover.AddComponent<engine::Image>();
      auto& hidden = menu.CreateChild("UnderCover");
      hidden.geometry.anchor = {0.5f, 0.1f};
      hidden.geometry.size = {50, 50};
      // Corner has a size but no image, so there is nothing at its centre to take a touch.
      auto& corner = menu.CreateChild("Corner");
      corner.geometry.anchor = {0, 0};
      corner.geometry.size = {10, 10};
      auto& top = menu.CreateChild("Top");
      top.geometry.anchor = {0.5f, 0.1f};
      top.geometry.size = {400, 400};
      top.AddComponent<engine::Image>();
    });
    e.LoadSceneAsync("1_Menu");
  }

  engine::ScriptResult Run(std::string_view script) { return driver.Run(script, out); }

  qmtest::HeadlessEngine h;
  engine::Engine& e = h.Engine();
  ScriptDriver driver{e, h.Backend()};
  std::ostringstream out;
};

TEST_F(Script, DrivesTheGameFromTheFirstScreen) {
  const auto result = Run(
      "# the menu comes up in two frames\n"
      "frames 2\n"
      "expect-text menu/Title \"Quillmere\"\n"
      "\n"
      "tap menu/Play\n"
      "expect-text menu/Title \"Fishing!\"\n"
      "expect-log \"Play pressed\"\n"
      "wait 1.5\n"
      "back\n"
      "dump\n");
  EXPECT_TRUE(result.ok) << result.message;
  // The script has ten lines; the comment and the blank line are not steps, which leaves 8.
  EXPECT_EQ(result.stepsRun, 8);
  // Two frames, one for the tap, 1.5 seconds of waiting and one for back, at 30 frames a second: 4
  // / 30 + 1.5, about 1.633 seconds. The expect steps and dump take no time.
  EXPECT_NEAR(e.Time().RealTime(), 2.0 / 30 + 1.0 / 30 + 1.5 + 1.0 / 30, 1e-6);
  EXPECT_NE(out.str().find("Title text=\"Fishing!\""), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("Settings [inactive]"), std::string::npos) << out.str();
}

TEST_F(Script, TapsAtACanvasPointReachWhatLiesOnTopThere) {
  // Play is 300 x 120 at the canvas centre (540, 960); Top covers the cover
  // near the bottom.
  const auto result = Run(
      "frames 2\n"
      "tap-at 400 910\n"
      "expect-text menu/Title \"Fishing!\"\n");
  EXPECT_TRUE(result.ok) << result.message;
  // Just outside Play's edge the tap lands on the menu backdrop only.
  Run("frames 1\n");
  // The first tap has already logged "Play pressed", so the log is emptied before looking for a
  // second press.
  engine::Log::Clear();
  // Play reaches from 540 - 150 = 390 to 690 across and from 900 to 1020 in height. The earlier
  // point (400, 910) is just within it, while 389 is one unit past its left edge.
  const auto beside = Run("tap-at 389 960\n");
  EXPECT_FALSE(beside.ok);
  EXPECT_EQ(beside.message, "script:1: tap-at 389 960: nothing takes touches at (389, 960)");
  EXPECT_FALSE(engine::Log::Contains("Play pressed"));
}

// Fails on purpose: the message names the script line, the step and the fault,
// and nothing after the failing step runs.
TEST_F(Script, FailingStepEndsTheRunWithAMessageNamingIt) {
  const auto result = Run(
      "frames 2\n"
      "expect-active menu/Title\n"
      "expect-text menu/Title \"Welcome\"\n"
      "tap menu/Play\n");
  EXPECT_FALSE(result.ok);
  // Script lines count from 1. The third line fails, and stepsRun counts only the two steps that
  // passed before it.
  EXPECT_EQ(result.line, 3);
  EXPECT_EQ(result.stepsRun, 2);
  // The step is repeated in the message without the quotes around Welcome, while the expected and
  // found texts get their own.
  EXPECT_EQ(result.message, "script:3: expect-text menu/Title Welcome: expected \"Welcome\", found \"Quillmere\"");
  EXPECT_FALSE(engine::Log::Contains("Play pressed"));
}

// The message is what follows the "script:2: " prefix, which the test itself puts in front.
struct FailureCase {
  const char* name;
  const char* step;
  const char* message;
};

class ScriptFailures : public Script, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ScriptFailures, SayWhatWentWrong) {
  const auto result = Run(std::string("frames 2\n") + GetParam().step + "\n");
  ASSERT_FALSE(result.ok);
  EXPECT_EQ(result.line, 2);
  EXPECT_EQ(result.message, std::string("script:2: ") + GetParam().message);
}

// The limits are tried just past their edge where possible. The canvas is 1920 high, so its last
// point lies below 1920 and (540, 1920) is off it; 18446744073709551616 is 2^64, one more than the
// largest seed. An hour is 3600 seconds, so 4000 is refused. An inactive parent counts too: Close
// is refused because Settings is switched off, and expect-active names that parent.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptFailures,
    ::testing::Values(
        FailureCase{"UnknownStep", "swim fast", "swim fast: unknown step \"swim\""},
        FailureCase{"BadCount", "frames -3", "frames -3: not a frame count: \"-3\""},
        FailureCase{"BadSeconds", "wait soon", "wait soon: not a number of seconds: \"soon\""},
        FailureCase{"Arity", "tap", "tap: takes 1 argument, got 0"},
        FailureCase{"MissingObject", "tap menu/Quit", "tap menu/Quit: no object at \"menu/Quit\""},
        FailureCase{"InactiveTarget", "tap menu/Settings/Close", "tap menu/Settings/Close: \"menu/Settings/Close\" is not active"},
        FailureCase{"LandsOnWhatIsOnTop", "tap menu/Title", "tap menu/Title: the touch on \"menu/Title\" would land on \"menu/Play\""},
        FailureCase{"NoHitArea", "tap menu/Corner", "tap menu/Corner: \"menu/Corner\" takes no touches (no hit area at its centre)"},
        FailureCase{"Covered", "tap menu/Cover", "tap menu/Cover: the touch on \"menu/Cover\" would land on \"menu/Top\""},
        FailureCase{"InactiveExpected", "expect-active menu/Settings/Close",
                    "expect-active menu/Settings/Close: \"menu/Settings/Close\" is not active (\"menu/Settings\" is switched off)"},
        FailureCase{"NoLabel", "expect-text menu/Play \"x\"", "expect-text menu/Play x: \"menu/Play\" has no label or text field"},
        FailureCase{"LogMissing", "expect-log \"[TOUR] \"", "expect-log \"[TOUR] \": no log line contains \"[TOUR] \""},
        FailureCase{"OpenQuote", "expect-text menu/Title \"Quill", "expect-text menu/Title \"Quill: a quote is not closed"},
        FailureCase{"TooLong", "wait 4000", "wait 4000: waits longer than an hour"},
        FailureCase{"PointArity", "tap-at 10", "tap-at 10: takes 2 arguments, got 1"},
        FailureCase{"NotAPoint", "tap-at 10 up", "tap-at 10 up: not a canvas point: \"10 up\""},
        FailureCase{"OffCanvas", "tap-at 540 1920", "tap-at 540 1920: (540, 1920) lies outside the canvas of 1080 x 1920"},
        FailureCase{"BadSeed", "seed -1", "seed -1: not a seed (a whole number from 0 to 2^64 - 1): \"-1\""},
        FailureCase{"SeedTooLarge", "seed 18446744073709551616",
                    "seed 18446744073709551616: not a seed (a whole number from 0 to 2^64 - 1): \"18446744073709551616\""}),
    [](const auto& info) { return std::string(info.param.name); });

// The game's generator hears of the run's seed whether it is set up before or
// after the driver, and the seed step restarts it.
TEST_F(Script, StartsFromTheDefaultSeedAndTheSeedStepRestartsTheGamesDraws) {
  std::vector<std::uint64_t> seeds;
  // Setting the seeder calls it at once with the seed already in force, which is why the default
  // comes first in seeds.
  e.SetGameSeeder([&](std::uint64_t seed) { seeds.push_back(seed); });
  ASSERT_EQ(e.GameSeed(), engine::Engine::kDefaultSeed);  // the fixture's driver set it
  const auto result = Run("seed 18446744073709551615\nseed 7\n");
  ASSERT_TRUE(result.ok) << result.message;
  // 18446744073709551615 is 2^64 - 1, the largest seed there is, and it has to arrive without
  // losing a digit.
  EXPECT_EQ(seeds, (std::vector<std::uint64_t>{engine::Engine::kDefaultSeed, 18446744073709551615ULL, 7}));
  EXPECT_EQ(e.GameSeed(), 7U);
  // A driver made after a seed was given keeps it.
  ScriptDriver second(e, h.Backend());
  EXPECT_EQ(e.GameSeed(), 7U);
  // Still three entries: building the second driver did not call the seeder again.
  EXPECT_EQ(seeds.size(), 3U);
}

TEST_F(Script, AQuitEndsTheScript) {
  e.RegisterScene("quitter", [](engine::Engine& engine) { engine.Quit(); });
  e.LoadSceneAsync("quitter");
  // The scene quits while the first step is running its frames. That step is not the one reported;
  // the next one is, since it finds the game gone.
  const auto result = Run("frames 10\nframes 1\n");
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, "script:2: frames 1: the game has quit");
}

struct TokenCase {
  const char* line;
  std::vector<std::string> tokens;
};

class Tokens : public ::testing::TestWithParam<TokenCase> {};

TEST_P(Tokens, SplitAtBlanksAndKeepQuotedTextWhole) {
  // Tokenize is called on the class, without a driver or an engine.
  EXPECT_EQ(ScriptDriver::Tokenize(GetParam().line), GetParam().tokens);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Tokens,
    ::testing::Values(TokenCase{"frames 3", {"frames", "3"}}, TokenCase{"  tap\ta/b  ", {"tap", "a/b"}},
                      TokenCase{"expect-text p \"two words\"", {"expect-text", "p", "two words"}},
                      TokenCase{"expect-text p \"say \\\"hi\\\" \\\\o/\"", {"expect-text", "p", "say \"hi\" \\o/"}},
                      TokenCase{"expect-text p \"\"", {"expect-text", "p", ""}},
                      TokenCase{"expect-log \"✅ Scene fully loaded\"", {"expect-log", "✅ Scene fully loaded"}},
                      TokenCase{"back\r", {"back"}}, TokenCase{"", {}}),
    [](const auto& info) { return qmtest::CaseName(info.param.line); });

// The optional fields tell an option that was not given from one given a plain value: "--frames 0"
// must read as 0, not as absent.
struct ArgsCase {
  std::vector<const char*> args;
  bool headless;
  std::optional<std::string> script;
  std::optional<int> frames;
  std::optional<std::string> dataDir;
  std::optional<std::uint64_t> seed;
};

class CommandLine : public ::testing::TestWithParam<ArgsCase> {};

TEST_P(CommandLine, IsRead) {
  // The first entry stands for the program name, as in main. No null pointer closes the list, so
  // the parser has to go by the count.
  std::vector<const char*> argv{"quillmere"};
  argv.insert(argv.end(), GetParam().args.begin(), GetParam().args.end());
  const auto o = engine::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
  EXPECT_EQ(o.headless, GetParam().headless);
  EXPECT_EQ(o.script, GetParam().script);
  EXPECT_EQ(o.frames, GetParam().frames);
  EXPECT_EQ(o.dataDir, GetParam().dataDir);
  EXPECT_EQ(o.seed, GetParam().seed);
}

// The arguments themselves ("headless_seed_18446744073709551615").
std::string ArgsName(const testing::TestParamInfo<ArgsCase>& info) {
  std::string all;
  for (const char* arg : info.param.args) all += std::string(arg) + " ";
  // A test name may not be empty, so the case without arguments gets a name of its own.
  return all.empty() ? "no_arguments" : qmtest::CaseName(all);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLine,
    ::testing::Values(ArgsCase{{}, false, {}, {}, {}, {}}, ArgsCase{{"--headless"}, true, {}, {}, {}, {}},
                      ArgsCase{{"--headless", "--script", "a.txt", "--data-dir", "/tmp/q"}, true, "a.txt", {}, "/tmp/q", {}},
                      ArgsCase{{"--frames", "0"}, false, {}, 0, {}, {}},
                      ArgsCase{{"--headless", "--seed", "18446744073709551615"}, true, {}, {}, {}, 18446744073709551615ULL}),
    ArgsName);

TEST(CommandLineFaults, AreRefusedWithTheirReason) {
  // The list is taken by value, so the program name can be put in front without touching the
  // caller's.
  auto parse = [](std::vector<const char*> args) {
    args.insert(args.begin(), "quillmere");
    return engine::ParseCommandLine(static_cast<int>(args.size()), args.data());
  };
  EXPECT_THROW(parse({"--script"}), std::invalid_argument);
  EXPECT_THROW(parse({"--frames", "many"}), std::invalid_argument);
  EXPECT_THROW(parse({"--frames", "-1"}), std::invalid_argument);
  EXPECT_THROW(parse({"--data-dir", ""}), std::invalid_argument);
  EXPECT_THROW(parse({"--window"}), std::invalid_argument);
  // A size needs two positive whole numbers around a single x. These lack a half, have a zero, a
  // minus sign or a third part, hold no number at all, or are too large.
  for (const char* size : {"540", "540x", "x960", "0x960", "540x-960", "540x960x2", "wide", "99999x960"}) {
    EXPECT_THROW(parse({"--window", size}), std::invalid_argument) << size;
  }
  const auto sized = parse({"--window", "432x1008"});
  EXPECT_EQ(sized.windowWidth, 432);
  EXPECT_EQ(sized.windowHeight, 1008);
  // Without the option the width stays 0, which a given size cannot be, as 0x960 is refused above.
  EXPECT_EQ(parse({}).windowWidth, 0);
  EXPECT_THROW(parse({"--seed", "-4"}), std::invalid_argument);
  // Seeds are read as decimal digits only, so the hexadecimal form is turned down.
  EXPECT_THROW(parse({"--seed", "0x10"}), std::invalid_argument);
  EXPECT_THROW(parse({"--seed"}), std::invalid_argument);
}

// The game binary itself, as a player or CI would run it.
class Binary : public ::testing::Test {
 protected:
  // Returns the exit code of the game, -1 when the binary does not exist and -2 when the process
  // did not exit normally, for example when a signal ended it. Callers test for -1 first and skip,
  // so a build without the game does not count as a failure.
  int RunGame(const std::string& args) {
    const std::string binary = std::string(QM_BINARY_DIR) + "/src/quillmere";
    if (!std::filesystem::exists(binary)) return -1;
    const std::string command = binary + " --headless --data-dir " + (folder.Path() / "data").string() + " " + args +
                                " >" + (folder.Path() / "out").string() + " 2>" + (folder.Path() / "err").string();
    const int status = std::system(command.c_str());
    // std::system gives a wait status, not the exit code, so the code has to be taken out of it.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
  }
  // A file that cannot be read comes back as an empty text, so the check on its content fails
  // instead of the helper.
  std::string Read(const char* name) { return engine::ReadWholeFile(folder.Path() / name).value_or(""); }
  std::string WriteScript(const std::string& text) {
    const auto file = folder.Path() / "steps.txt";
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the game is started.
    std::ofstream(file) << text;
    return file.string();
  }
  // Each test gets its own folder, which holds the script, the game's data and both output files.
  qmtest::TempFolder folder;
};

TEST_F(Binary, ScriptedRunPassesAndFailsWithTheStepNamed) {
  const auto script = WriteScript("frames 3\nexpect-active no_such_panel/Title\n");
  const int code = RunGame("--script " + script);
  if (code == -1) GTEST_SKIP() << "the game binary is not built";
  // Exit code 1 stands for a script that failed; a command line that cannot be read gives 2.
  EXPECT_EQ(code, 1);
  // The game may log before it; the failure is the last line.
  EXPECT_TRUE(Read("err").ends_with(script + ":2: expect-active no_such_panel/Title: no object at \"no_such_panel/Title\"\n"))
      << Read("err");
}

TEST_F(Binary, HeadlessRunEndsAfterItsFramesAndShowsTheMenuScene) {
  const int code = RunGame("--frames 3");
  if (code == -1) GTEST_SKIP() << "the game binary is not built";
  EXPECT_EQ(code, 0) << Read("err");
  EXPECT_TRUE(Read("out").starts_with("scene 1_Menu\n")) << Read("out");
  // The file turns up under the folder passed with --data-dir, which shows that the option reached
  // the game.
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "data" / "device-id"));
}

TEST_F(Binary, BadCommandLineExitsWithUsage) {
  const int code = RunGame("--frames soon");
  if (code == -1) GTEST_SKIP() << "the game binary is not built";
  EXPECT_EQ(code, 2);
  EXPECT_NE(Read("err").find("usage: quillmere"), std::string::npos) << Read("err");
}

TEST_F(Binary, MissingScriptFileIsAFailure) {
  // Nothing writes none.txt, so the option itself is valid and only opening the script fails.
  const int code = RunGame("--script " + (folder.Path() / "none.txt").string());
  if (code == -1) GTEST_SKIP() << "the game binary is not built";
  EXPECT_EQ(code, 1);
  EXPECT_TRUE(Read("err").ends_with((folder.Path() / "none.txt").string() + ": cannot read the script\n"))
      << Read("err");
}

}  // namespace
