/*
 * Checks the durable file functions in a temporary folder owned by the fixture: reading, replacing
 * through a temporary file, moving aside, and restricting rights to the owner. The ordering tests
 * install a StepLog, which collects the steps reported through RecordFileSteps, and compare what
 * was made, flushed and renamed once the code under test has finished. The last tests loosen
 * rights on purpose, call the repairing functions and look at the mode bits again; the parts that
 * need a second owner run only as root.
 */
#include "engine/DurableFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"

#include "support/Files.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

class DurableFileTest : public ::testing::Test {
 protected:
  std::string Read(const std::string& name) { return qmtest::ReadAll(folder_ / name); }
  void Write(const std::string& name, const std::string& contents) { qmtest::WriteAll(folder_ / name, contents); }

  qmtest::TempFolder temp_;
  // Refers into temp_, so temp_ must stay declared above it: members are built in the order of
  // declaration.
  const std::filesystem::path& folder_ = temp_.Path();
};

TEST_F(DurableFileTest, ReadTellsAMissingFileFromAnEmptyOne) {
  EXPECT_FALSE(ReadFileIfPresent(folder_ / "none").has_value());
  Write("empty", "");
  // An optional without a value is unequal to every string, so this also fails if the empty file
  // is taken for a missing one.
  EXPECT_EQ(ReadFileIfPresent(folder_ / "empty"), std::string());
  const std::string big(100000, 'q');
  Write("big", big + "\n");
  EXPECT_EQ(ReadFileIfPresent(folder_ / "big"), big + "\n");
}

TEST_F(DurableFileTest, ReadOfSomethingThatIsNoFileThrows) {
  std::filesystem::create_directory(folder_ / "folder");
  EXPECT_THROW(ReadFileIfPresent(folder_ / "folder"), std::system_error);
}

// What could sit under a save file's name: none of these may hang the read
// or fill memory; each is refused with its reason.
TEST_F(DurableFileTest, ReadRefusesWhatIsNoRegularFileOrTooLargeWithoutReadingIt) {
  // Opening a FIFO for reading normally blocks until someone opens it for writing, and nobody does
  // here, so a plain open would hang.
  ASSERT_EQ(::mkfifo((folder_ / "fifo").c_str(), 0600), 0);
  // Reads from this device never reach an end, and it reports no useful size, so a size check up
  // front would not stop them.
  std::filesystem::create_symlink("/dev/zero", folder_ / "zeros");
  {
    // Sparse: 400 MB long, next to nothing on disk.
    std::FILE* huge = std::fopen((folder_ / "huge").c_str(), "w");
    ASSERT_NE(huge, nullptr);
    ASSERT_EQ(::ftruncate(::fileno(huge), 400LL * 1024 * 1024), 0);
    std::fclose(huge);
  }
  struct Case {
    const char* name;
    std::errc error;
  };
  for (const Case& c : {Case{"fifo", std::errc::invalid_argument}, Case{"zeros", std::errc::invalid_argument},
                        Case{"huge", std::errc::file_too_large}}) {
    try {
      ReadFileIfPresent(folder_ / c.name);
      ADD_FAILURE() << c.name << " was read";
    } catch (const std::system_error& error) {
      // Two error codes are equal only if their categories match too, so the function must throw
      // with the generic category that make_error_code gives here.
      EXPECT_EQ(error.code(), std::make_error_code(c.error)) << c.name << ": " << error.what();
      EXPECT_NE(std::string(error.what()).find(c.name), std::string::npos) << error.what();
    }
  }
  // The limit is the largest size read.
  Write("edge", std::string(64, 'x'));
  EXPECT_EQ(ReadFileIfPresent(folder_ / "edge", 64)->size(), 64u);
  EXPECT_THROW(ReadFileIfPresent(folder_ / "edge", 63), std::system_error);
}

TEST_F(DurableFileTest, ReplaceCreatesReplacesAndKeepsTheBackup) {
  const auto file = folder_ / "save";
  const ReplaceOptions options{.backup = folder_ / "save.bak"};
  ReplaceFileDurably(file, "one", options);
  EXPECT_EQ(Read("save"), "one");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "save.bak"));
  ReplaceFileDurably(file, "two", options);
  EXPECT_EQ(Read("save"), "two");
  EXPECT_EQ(Read("save.bak"), "one");
  // The backup stays one version behind: "two" goes there and "one" is lost. Turning sync off must
  // not change which contents end up where.
  ReplaceFileDurably(file, "three", {.backup = folder_ / "save.bak", .sync = false});
  EXPECT_EQ(Read("save"), "three");
  EXPECT_EQ(Read("save.bak"), "two");
  // Without the backup option the old contents, "three", are dropped and the existing backup is
  // left as it was.
  ReplaceFileDurably(file, "four");
  EXPECT_EQ(Read("save.bak"), "two");
  for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
    EXPECT_TRUE(entry.path().filename() == "save" || entry.path().filename() == "save.bak") << entry.path();
  }
}

TEST_F(DurableFileTest, FailedReplaceLeavesTheOldContents) {
  const auto file = folder_ / "save";
  ReplaceFileDurably(file, "old");
  // The new contents are first written under the name with .tmp added, so a folder of that name
  // makes the replacement fail early.
  std::filesystem::create_directory(folder_ / "save.tmp");
  EXPECT_THROW(ReplaceFileDurably(file, "new", {.backup = folder_ / "save.bak"}), std::system_error);
  EXPECT_EQ(Read("save"), "old");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "save.bak"));
}

TEST_F(DurableFileTest, ReplaceInAMissingFolderThrows) {
  // Missing parent folders are not made along the way; a caller makes them first with
  // CreateFolderDurably.
  EXPECT_THROW(ReplaceFileDurably(folder_ / "no" / "save", "x"), std::system_error);
}

TEST_F(DurableFileTest, MoveAsideTakesTheFirstFreeName) {
  Write("save", "a");
  EXPECT_EQ(MoveAside(folder_ / "save", ".old-"), folder_ / "save.old-1");
  Write("save", "b");
  Write("save.old-2", "taken");
  // Number 1 is in use from the first move and 2 by the file just written, so 3 is the first free
  // one; neither may be overwritten.
  EXPECT_EQ(MoveAside(folder_ / "save", ".old-"), folder_ / "save.old-3");
  EXPECT_EQ(Read("save.old-1"), "a");
  EXPECT_EQ(Read("save.old-2"), "taken");
  EXPECT_EQ(Read("save.old-3"), "b");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "save"));
  EXPECT_THROW(MoveAside(folder_ / "save", ".old-"), std::system_error);
}

// ---- private and durable folders

namespace fs = std::filesystem;

// Looks at a link itself, not its target. The result includes the sticky and set-id bits, so
// comparing it with 0700 also proves that those are clear.
fs::perms Mode(const fs::path& path) { return fs::symlink_status(path).permissions(); }

// The file steps of a stretch of code, in order, from any thread.
class StepLog {
 public:
  // The callback keeps a pointer to this object, so a log must stay where it was built while it
  // records. Paths are normalised so that they compare equal to the ones the tests put together.
  StepLog() {
    RecordFileSteps([this](std::string_view step, const fs::path& path) {
      std::lock_guard lock(mutex_);
      steps_.emplace_back(std::string(step), path.lexically_normal());
    });
  }
  // Unregisters before the members are destroyed, as a later step would otherwise lock a dead
  // mutex.
  ~StepLog() { RecordFileSteps(nullptr); }
  std::vector<std::pair<std::string, fs::path>> Steps() {
    std::lock_guard lock(mutex_);
    return steps_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::pair<std::string, fs::path>> steps_;
};

// Each folder made is flushed in its parent after it is made and before any
// file inside it is renamed into place (the moment a write is done).
void ExpectEveryNewFolderFlushedBeforeItsFiles(const std::vector<std::pair<std::string, fs::path>>& steps) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].first != "make") continue;
    const fs::path& made = steps[i].second;
    std::size_t flushed = steps.size();
    // Starts after the making: a flush of the parent from before it cannot have covered the new
    // entry.
    for (std::size_t j = i + 1; j < steps.size(); ++j) {
      if (steps[j].first == "flush-folder" && steps[j].second == made.parent_path()) {
        flushed = j;
        break;
      }
    }
    ASSERT_LT(flushed, steps.size()) << made << " is never flushed in its parent";
    for (std::size_t j = 0; j < flushed; ++j) {
      // With made = /t/a, a rename to /t/a/f gives "f" and counts as inside, while /t/b gives
      // "../b" and does not. An empty result means that no relative path exists.
      const auto rel = steps[j].second.lexically_relative(made);
      const bool inside = !rel.empty() && *rel.begin() != "..";
      EXPECT_FALSE(steps[j].first == "rename" && inside) << steps[j].second << " was done before " << made
                                                           << " was flushed in its parent";
    }
  }
}

TEST_F(DurableFileTest, ANewFolderIsFlushedInItsParentBeforeAnythingInsideIsDone) {
  StepLog log;
  const fs::path deep = folder_ / "a" / "b" / "c";
  CreateFolderDurably(deep);
  ReplaceFileDurably(deep / "f", "x");
  const auto steps = log.Steps();
  // Outermost folder first, each flushed in its parent before the next is made inside it. For the
  // file, the contents are flushed under the temporary name, then renamed, and then the folder is
  // flushed so that the new name lasts.
  const std::vector<std::pair<std::string, fs::path>> expected = {
      {"make", folder_ / "a"},        {"flush-folder", folder_},
      {"make", folder_ / "a/b"},      {"flush-folder", folder_ / "a"},
      {"make", folder_ / "a/b/c"},    {"flush-folder", folder_ / "a/b"},
      {"flush", deep / "f.tmp"},      {"rename", deep / "f"},
      {"flush-folder", deep}};
  EXPECT_EQ(steps, expected);
  for (const fs::path& made : {folder_ / "a", folder_ / "a/b", deep}) EXPECT_EQ(Mode(made), fs::perms(0700)) << made;
  // Already there: nothing is made again.
  StepLog second;
  CreateFolderDurably(deep);
  EXPECT_TRUE(second.Steps().empty());
}

TEST_F(DurableFileTest, AFirstStartInANewDataFolderFlushesEachNewFolderBeforeItsFirstFile) {
  StepLog log;
  const fs::path data = folder_ / "home" / "share" / "quillmere";
  {
    // The block ends the engine before the steps are read, so whatever it writes while closing is
    // checked too.
    Engine engine(EngineOptions{data, {}}, std::make_unique<HeadlessBackend>());
    engine.Prefs().SetInt("volume", 3);  // written at once
    std::string record = "record";
    engine.Writer().Write(data / "config.ini", record, {}, [](const std::string&) {});
    engine.Writer().Wait();
  }
  const auto steps = log.Steps();
  ExpectEveryNewFolderFlushedBeforeItsFiles(steps);
  // The check above also passes on a list without a single "make" step, so these two lines prove
  // that the folder was made and the file put in place.
  EXPECT_NE(std::find(steps.begin(), steps.end(), std::pair<std::string, fs::path>{"make", data}), steps.end());
  EXPECT_NE(std::find(steps.begin(), steps.end(), std::pair<std::string, fs::path>{"rename", data / "config.ini"}),
            steps.end());
}

TEST_F(DurableFileTest, MakePrivateSetsOwnerOnlyRightsWhateverTheyWere) {
  struct Case {
    const char* name;
    bool folder;
    fs::perms before;
  };
  // Rights are set as a whole, not just trimmed: none is raised to 0700, 01777 loses its sticky
  // bit, and 0777 on a file becomes 0600.
  const Case cases[] = {{"open folder", true, fs::perms::all},   {"shut folder", true, fs::perms::none},
                        {"sticky folder", true, fs::perms(01777)}, {"shared file", false, fs::perms(0644)},
                        {"open file", false, fs::perms(0777)},    {"private file", false, fs::perms(0600)}};
  for (const Case& c : cases) {
    const fs::path path = folder_ / c.name;
    if (c.folder) {
      fs::create_directory(path);
    } else {
      Write(c.name, "x");
    }
    fs::permissions(path, c.before);
    MakePrivate(path);
    EXPECT_EQ(Mode(path), c.folder ? fs::perms(0700) : fs::perms(0600)) << c.name;
  }
}

TEST_F(DurableFileTest, WhatIsNotTheGamesToMakePrivateIsRefusedAndLeftAlone) {
  // The link has to be refused as such; following it would aim the change at a file outside the
  // folder.
  fs::create_symlink("/etc/passwd", folder_ / "link");
  ASSERT_EQ(::mkfifo((folder_ / "fifo").c_str(), 0644), 0);
  EXPECT_THROW(MakePrivate(folder_ / "link"), std::system_error);
  EXPECT_THROW(MakePrivate(folder_ / "fifo"), std::system_error);
  EXPECT_EQ(Mode(folder_ / "fifo"), fs::perms(0644));
  EXPECT_THROW(MakePrivate(folder_ / "none"), std::system_error);

  if (::geteuid() != 0) GTEST_SKIP() << "handing a file to another user needs root";
  fs::create_directory(folder_ / "theirs");
  fs::permissions(folder_ / "theirs", fs::perms::all);
  ASSERT_EQ(::chown((folder_ / "theirs").c_str(), 4242, 4242), 0);
  try {
    MakePrivate(folder_ / "theirs");
    ADD_FAILURE() << "another user's folder was made private";
  } catch (const std::system_error& e) {
    EXPECT_NE(std::string(e.what()).find("belongs to another user"), std::string::npos) << e.what();
  }
  // Root may change the mode of anybody's folder, so only a check of the owner made before the
  // change leaves this as it was.
  EXPECT_EQ(Mode(folder_ / "theirs"), fs::perms::all);
}

TEST_F(DurableFileTest, AStartRepairsTheDataFolderAndRefusesAnotherUsersOne) {
  const fs::path data = folder_ / "data";
  fs::create_directory(data);
  qmtest::WriteAll(data / "config.ini", "x");
  fs::permissions(data, fs::perms::all);
  fs::permissions(data / "config.ini", fs::perms(0644));
  // The returned list names what was refused, so empty means that everything was repaired.
  EXPECT_TRUE(MakeDataFolderPrivate(data).empty());
  EXPECT_EQ(Mode(data), fs::perms(0700));
  EXPECT_EQ(Mode(data / "config.ini"), fs::perms(0600));

  fs::create_directories(data / "cloud" / "T" / "players");
  qmtest::WriteAll(data / "cloud" / "T" / "accounts.json", "{}");
  fs::permissions(data / "cloud", fs::perms::all);
  fs::permissions(data / "cloud" / "T" / "players", fs::perms(0755));
  fs::permissions(data / "cloud" / "T" / "accounts.json", fs::perms(0666));
  EXPECT_TRUE(MakeTreePrivate(data / "cloud").empty());
  for (const fs::path& f : {data / "cloud", data / "cloud/T", data / "cloud/T/players"}) {
    EXPECT_EQ(Mode(f), fs::perms(0700)) << f;
  }
  EXPECT_EQ(Mode(data / "cloud" / "T" / "accounts.json"), fs::perms(0600));

  if (::geteuid() != 0) GTEST_SKIP() << "handing a folder to another user needs root";
  // Loosened again first, so that a refused file can be told from a repaired one: 0666 must stay,
  // where 0600 would mean it was changed.
  fs::permissions(data / "cloud" / "T" / "accounts.json", fs::perms(0666));
  ASSERT_EQ(::chown((data / "cloud" / "T" / "accounts.json").c_str(), 4242, 4242), 0);
  const auto refused = MakeTreePrivate(data / "cloud");
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_NE(refused[0].find("accounts.json belongs to another user"), std::string::npos) << refused[0];
  EXPECT_EQ(Mode(data / "cloud" / "T" / "accounts.json"), fs::perms(0666));

  // Another user's file inside the tree was only reported in the list. A data folder with the
  // wrong owner throws instead, and the Engine constructor lets the error out, so no engine starts
  // on it.
  ASSERT_EQ(::chown(data.c_str(), 4242, 4242), 0);
  EXPECT_THROW(MakeDataFolderPrivate(data), std::system_error);
  EXPECT_THROW(Engine(EngineOptions{data, {}}, std::make_unique<HeadlessBackend>()), std::system_error);
}

}  // namespace
}  // namespace engine
