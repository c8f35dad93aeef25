/*
 * Checks how the data folder is chosen and how whole files are read from it. The choice takes the
 * command line and an environment lookup as arguments, so the tests pass a map in place of the
 * process environment and never change the real one. The file reader is tried on real files in a
 * temporary folder.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/DataFolder.h"
#include "support/Files.h"
#include "support/TempFolder.h"

namespace {

struct FolderCase {
  const char* name;
  // Unset and empty are separate inputs here, but both have to fall through to the next source.
  std::optional<std::string> commandLine;
  std::map<std::string, std::string> env;
  std::string expected;
};

class DataFolderChoice : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DataFolderChoice, FirstSetSourceWins) {
  const auto& c = GetParam();
  // Returns an empty value as it is, so treating it as unset is left to the function under test.
  auto env = [&](const char* name) -> std::optional<std::string> {
    auto it = c.env.find(name);
    if (it == c.env.end()) return std::nullopt;
    return it->second;
  };
  EXPECT_EQ(engine::ResolveDataFolder(c.commandLine, env), std::filesystem::path(c.expected));
}

// The command line and QUILLMERE_DATA_DIR name the folder itself, while the shared XDG and HOME
// locations get a quillmere folder below them. Normalising "/a/b/../c/." drops b and the dots but
// keeps the closing slash, and path comparison counts that slash.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataFolderChoice,
    ::testing::Values(
        FolderCase{"CommandLineFirst", "/cli", {{"QUILLMERE_DATA_DIR", "/env"}, {"XDG_DATA_HOME", "/xdg"}}, "/cli"},
        FolderCase{"EnvironmentSecond", std::nullopt, {{"QUILLMERE_DATA_DIR", "/env"}, {"XDG_DATA_HOME", "/xdg"}}, "/env"},
        FolderCase{"EmptyCommandLineIsUnset", "", {{"QUILLMERE_DATA_DIR", "/env"}}, "/env"},
        FolderCase{"XdgThird", std::nullopt, {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/u"}}, "/xdg/quillmere"},
        FolderCase{"EmptyXdgIsUnset", std::nullopt, {{"XDG_DATA_HOME", ""}, {"HOME", "/home/u"}},
                   "/home/u/.local/share/quillmere"},
        FolderCase{"HomeFallback", std::nullopt, {{"HOME", "/home/u"}}, "/home/u/.local/share/quillmere"},
        FolderCase{"TrailingDotsNormalised", "/a/b/../c/.", {}, "/a/c/"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataFolder, RelativeFolderIsMadeAbsolute) {
  auto env = [](const char*) -> std::optional<std::string> { return std::nullopt; };
  const auto folder = engine::ResolveDataFolder(std::string("rel/dir"), env);
  EXPECT_TRUE(folder.is_absolute());
  EXPECT_EQ(folder, (std::filesystem::current_path() / "rel/dir").lexically_normal());
}

// A folder where a file is expected (or a missing file) reads as nothing,
// never as an empty text that a caller would take for a blank file.
TEST(DataFolder, WholeFileReadTellsNothingFromEmpty) {
  qmtest::TempFolder folder;
  qmtest::WriteAll(folder.Path() / "empty", "");
  qmtest::WriteAll(folder.Path() / "text", "a\n\nb");
  std::filesystem::create_directory(folder.Path() / "folder");
  // An optional without a value never equals a string, so this passes only if the empty file was
  // really read.
  EXPECT_EQ(engine::ReadWholeFile(folder.Path() / "empty"), std::string());
  EXPECT_EQ(engine::ReadWholeFile(folder.Path() / "text"), std::string("a\n\nb"));
  EXPECT_FALSE(engine::ReadWholeFile(folder.Path() / "none").has_value());
  EXPECT_FALSE(engine::ReadWholeFile(folder.Path() / "folder").has_value());
}

}  // namespace
