// A headless run of the whole game is the same every time: the same script,
// run twice into fresh data folders, prints the same tree and leaves the same
// save file byte for byte, and the game's random draws (the task offers, the
// generator's state) match too. A seed step or --seed moves the draws.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "GameSetup.h"
#include "engine/Application.h"
#include "rules/GameRandom.h"
#include "shell/GameManager.h"
#include "shell/ShellFixture.h"
#include "support/Files.h"
#include "support/TempFolder.h"

namespace {

struct RunRecord {
  int code = -1;
  std::string out;
  std::string err;
  std::string save;
  std::string offers;        // the task offers the run drew
  std::uint64_t nextDraw{};  // where the generator stood at the end
};

std::string OffersText() {
  std::string text;
  for (const Quest& q : GameManager::QuestList) {
    text += std::to_string(q.BaseId) + ":" + std::to_string(q.TargetFish) + "x" + std::to_string(q.TargetCount) +
            ">" + std::to_string(q.TargetMinLenght) + "=" + std::to_string(q.PrizeMoney) + " ";
  }
  return text;
}

// One run of the game as main runs it, in a fresh data folder.
RunRecord RunGame(const std::string& script, std::vector<std::string> extraArgs = {}) {
  qmtest::TempFolder folder;
  qmtest::WriteAll(folder.Path() / "steps.txt", script);
  const std::string data = (folder.Path() / "data").string();
  const std::string steps = (folder.Path() / "steps.txt").string();
  std::vector<const char*> argv{"quillmere", "--headless", "--data-dir", data.c_str(), "--script", steps.c_str()};
  for (const auto& arg : extraArgs) argv.push_back(arg.c_str());

  qmtest::ResetShellStatics();
  // Whatever an earlier test left in the generator must not matter.
  StaticUtils::UseRandomSeed(engine::Random::EntropySeed());
  std::ostringstream out;
  std::ostringstream err;
  RunRecord record;
  engine::DeviceInfo device = qmtest::HeadlessEngine::DefaultDevice();
  device.uniqueId.clear();  // made in the data folder, as a first start does
  record.code = engine::RunApplication(engine::ParseCommandLine(static_cast<int>(argv.size()), argv.data()),
                                       device, quillmere::SetUpGame, out, err);
  record.out = out.str();
  record.err = err.str();
  record.save = qmtest::ReadAll(folder.Path() / "data" / "config.ini");
  record.offers = OffersText();
  record.nextDraw = StaticUtils::Rng().NextU64();
  qmtest::ResetShellStatics();
  return record;
}

// Past the first task-list refresh (3 s), which draws the offers and saves.
constexpr const char* kScript = "frames 120\nwait 2\ndump\n";

TEST(HeadlessRun, TheSameScriptTwiceGivesTheSameTreeSaveAndDraws) {
  const RunRecord first = RunGame(kScript);
  const RunRecord second = RunGame(kScript);
  ASSERT_EQ(first.code, 0) << first.err;
  ASSERT_EQ(second.code, 0) << second.err;
  ASSERT_TRUE(first.out.starts_with("scene 1_Menu\n")) << first.out;
  ASSERT_FALSE(first.save.empty());
  ASSERT_FALSE(first.offers.empty()) << "the run drew no task offers; the script no longer reaches the refresh";
  EXPECT_EQ(first.out, second.out);
  EXPECT_EQ(first.save, second.save);
  EXPECT_EQ(first.offers, second.offers);
  EXPECT_EQ(first.nextDraw, second.nextDraw);
}

TEST(HeadlessRun, ASeedStepOrASeedOnTheCommandLineMovesTheDraws) {
  const RunRecord plain = RunGame(kScript);
  const RunRecord stepped = RunGame(std::string("seed 99\n") + kScript);
  const RunRecord argued = RunGame(kScript, {"--seed", "99"});
  ASSERT_EQ(stepped.code, 0) << stepped.err;
  ASSERT_EQ(argued.code, 0) << argued.err;
  EXPECT_NE(plain.offers, stepped.offers);
  EXPECT_EQ(stepped.offers, argued.offers);
  EXPECT_EQ(stepped.nextDraw, argued.nextDraw);
}

}  // namespace
