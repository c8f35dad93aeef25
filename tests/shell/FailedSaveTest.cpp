// A data folder that cannot take the save (mounted read-only, or full) never
// ends the game: every caller of the save keeps running, the failure is logged
// once for its cause, the old file stays as it was, the save stays pending,
// and once the folder takes writes again the scheduler's retry writes the
// live record.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/FishingBaseController.h"
#include "catalogs/FD.h"
#include "persistence/ConfigManager.h"
#include "persistence/SaveScheduler.h"
#include "rules/Prizes.h"
#include "rules/Quests.h"
#include "rules/Tournament.h"
#include "shell/AudioManager.h"
#include "shell/ShellFixture.h"
#include "support/FakePlayerPanel.h"
#include "support/Files.h"
#include "support/JoinedTournament.h"
#include "support/LogLines.h"
#include "support/SmallFolder.h"

namespace {

enum class Folder { ReadOnly, Full };

// One way the game comes to save. The name ends up in the test's name, and the function must lead
// to a save while the folder refuses writes.
struct Caller {
  const char* name;
  bool firstStart;  // the new player's record is the save; no old file
  std::function<void(AudioManager&)> save;
};

const Caller kCallers[] = {
    {"the task-list refresh", false, [](AudioManager&) { StaticUtils::UpdateQuestList(); }},
    {"the sound switch", false, [](AudioManager& audio) { audio.ToggleMute(); }},
    {"the tournament start", false, [](AudioManager&) { StaticUtils::GenerateTournament(2); }},
    {"the prize step", false,
     [](AudioManager&) {
       // Filled in when the caller runs, after the first good save, so the old file holds none of
       // these entries.
       auto& entries = GameManager::gUserData.UserStatistics->aFishStatistics;
       for (int id = 1; id <= 5; ++id) {
         StatisticsFish entry;
         entry.FishId = id;
         entry.MaxLength = 10.0f;
         entry.Count = 1;
         entries.push_back(entry);
       }
       StatisticsManager::CheckPrizes();
     }},
    {"the deferred save", false, [](AudioManager&) { SaveScheduler::Request(false); }},
    {"the first start", true, [](AudioManager&) { GameManager::gUserData = ConfigManager::LoadOrCreateConfig(); }},
};

// The parameter pairs a kind of failure with an index into kCallers.
class FailedSave : public qmtest::ShellTest, public testing::WithParamInterface<std::tuple<Folder, int>> {
 protected:
  qmtest::TournamentsOnOffer onOffer_{FD::SHCUKA, FD::KARP, FD::OKUN};

  void RunFor(double seconds) { Engine().RunForSeconds(seconds); }
  std::string SaveFile() { return qmtest::ReadAll(headless_.DataFolder() / "config.ini"); }
  // A failure may be logged by the save itself or by the scheduler, so both prefixes are added up
  // and the total must be one.
  static int FailureLines() {
    return qmtest::LogCount("SaveConfig error: ") + qmtest::LogCount("SaveScheduler error: ");
  }

  FakePlayerPanel panel_;
};

TEST_P(FailedSave, KeepsTheGameRunningTheOldFileAndTheSavePending) {
  const auto [folderKind, callerIndex] = GetParam();
  const Caller& caller = kCallers[callerIndex];
  qmtest::SmallFolder folder(headless_.DataFolder());
  // Some machines cannot set up such a folder. The test is then skipped, not failed.
  if (!folder.Problem().empty()) GTEST_SKIP() << folder.Problem();
  ConfigManager::SetDurableWrites(true);
  AudioManager& audio = Engine().CreateObject("Sound").AddComponent<AudioManager>();
  SaveScheduler::Bootstrap();

  GameManager::gUserData = ConfigManager::CreateDefaultConfig();
  GameManager::gUserData.UserMoney = 500;
  if (!caller.firstStart) {
    ConfigManager::SaveConfig();
    // SaveConfig may return before the file is written, so the old contents are read only after
    // this wait.
    ConfigManager::WaitForSave();
  }
  const std::string before = SaveFile();
  // Makes sure the starting point is real: no file for the first start, a written one for the
  // other callers.
  ASSERT_EQ(before.empty(), caller.firstStart);
  // Changed after the good save, so the live record differs from the old file and a retry that
  // wrote stale data would show at the end.
  GameManager::gUserData.UserLevel = 4;
  // Drops the lines of the set-up, including its successful save, so the counts below start from
  // zero.
  engine::Log::Clear();

  if (folderKind == Folder::ReadOnly) {
    ASSERT_TRUE(folder.SetReadOnly(true));
  } else {
    folder.Fill();
  }
  ASSERT_NO_THROW(caller.save(audio));
  ASSERT_NO_THROW(RunFor(25));  // the scheduler tries again twice meanwhile
  EXPECT_EQ(SaveFile(), before);
  // One line after the caller's attempt and two retries: a repeated failure with the same cause is
  // not logged again.
  EXPECT_EQ(FailureLines(), 1) << (engine::Log::Lines().empty() ? "" : engine::Log::Lines().back());
  // The system's own texts for the two errors, which shows that the log names the real cause.
  EXPECT_TRUE(engine::Log::Contains(folderKind == Folder::ReadOnly ? "Read-only file system"
                                                                   : "No space left on device"))
      << (engine::Log::Lines().empty() ? "" : engine::Log::Lines().back());
  EXPECT_TRUE(SaveScheduler::IsPending());
  EXPECT_EQ(qmtest::LogLineCount("Saved config"), 0);

  if (folderKind == Folder::ReadOnly) {
    ASSERT_TRUE(folder.SetReadOnly(false));
  } else {
    folder.Free();
  }
  // Long enough for one more retry, which now succeeds without a new request.
  RunFor(12);
  EXPECT_EQ(qmtest::LogLineCount("Saved config"), 1);
  EXPECT_FALSE(SaveScheduler::IsPending());
  // Both records go through the same serialisation, so the whole contents are compared, not just
  // the changed level.
  EXPECT_EQ(ConfigManager::ZipData(ConfigManager::ReadFromFile()), ConfigManager::ZipData(GameManager::gUserData));
}

// Two kinds of failure times six callers gives twelve tests. The range follows the size of
// kCallers, so a new entry is covered without a change here.
INSTANTIATE_TEST_SUITE_P(EveryCaller, FailedSave,
                         testing::Combine(testing::Values(Folder::ReadOnly, Folder::Full),
                                          testing::Range(0, static_cast<int>(std::size(kCallers)))),
                         [](const auto& info) {
                           std::string name = std::string(std::get<0>(info.param) == Folder::ReadOnly ? "ReadOnly_"
                                                                                                      : "Full_") +
                                              kCallers[std::get<1>(info.param)].name;
                           // Test names may hold only letters, digits and underscores, so "the
                           // task-list refresh" becomes "the_task_list_refresh".
                           for (char& c : name) {
                             if (c == ' ' || c == '-') c = '_';
                           }
                           return name;
                         });

}  // namespace
