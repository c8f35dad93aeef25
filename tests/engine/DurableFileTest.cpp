#include "engine/DurableFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include <filesystem>
#include <string>
#include <system_error>

#include "support/Files.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

class DurableFileTest : public ::testing::Test {
 protected:
  std::string Read(const std::string& name) { return qmtest::ReadAll(folder_ / name); }
  void Write(const std::string& name, const std::string& contents) { qmtest::WriteAll(folder_ / name, contents); }

  qmtest::TempFolder temp_;
  const std::filesystem::path& folder_ = temp_.Path();
};

TEST_F(DurableFileTest, ReadTellsAMissingFileFromAnEmptyOne) {
  EXPECT_FALSE(ReadFileIfPresent(folder_ / "none").has_value());
  Write("empty", "");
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
  ASSERT_EQ(::mkfifo((folder_ / "fifo").c_str(), 0600), 0);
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
  ReplaceFileDurably(file, "three", {.backup = folder_ / "save.bak", .sync = false});
  EXPECT_EQ(Read("save"), "three");
  EXPECT_EQ(Read("save.bak"), "two");
  ReplaceFileDurably(file, "four");
  EXPECT_EQ(Read("save.bak"), "two");
  for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
    EXPECT_TRUE(entry.path().filename() == "save" || entry.path().filename() == "save.bak") << entry.path();
  }
}

TEST_F(DurableFileTest, FailedReplaceLeavesTheOldContents) {
  const auto file = folder_ / "save";
  ReplaceFileDurably(file, "old");
  std::filesystem::create_directory(folder_ / "save.tmp");
  EXPECT_THROW(ReplaceFileDurably(file, "new", {.backup = folder_ / "save.bak"}), std::system_error);
  EXPECT_EQ(Read("save"), "old");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "save.bak"));
}

TEST_F(DurableFileTest, ReplaceInAMissingFolderThrows) {
  EXPECT_THROW(ReplaceFileDurably(folder_ / "no" / "save", "x"), std::system_error);
}

TEST_F(DurableFileTest, MoveAsideTakesTheFirstFreeName) {
  Write("save", "a");
  EXPECT_EQ(MoveAside(folder_ / "save", ".old-"), folder_ / "save.old-1");
  Write("save", "b");
  Write("save.old-2", "taken");
  EXPECT_EQ(MoveAside(folder_ / "save", ".old-"), folder_ / "save.old-3");
  EXPECT_EQ(Read("save.old-1"), "a");
  EXPECT_EQ(Read("save.old-2"), "taken");
  EXPECT_EQ(Read("save.old-3"), "b");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "save"));
  EXPECT_THROW(MoveAside(folder_ / "save", ".old-"), std::system_error);
}

}  // namespace
}  // namespace engine
