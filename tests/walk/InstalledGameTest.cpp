// The game installed where a Linux game goes: `cmake --install` into a fresh
// prefix lays out bin/quillmere and share/quillmere/, and the installed
// program, started from another folder, finds its pictures and clips there.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/Files.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

TEST(InstalledGame, RunsHeadlessFromItsPrefixWithItsPicturesAndClips) {
  qmtest::TempFolder folder;
  const fs::path prefix = folder.Path() / "prefix";
  const std::string install = std::string(Quoted(QM_CMAKE_COMMAND)) + " --install " + Quoted(QM_BINARY_DIR) +
                              " --prefix " + Quoted(prefix) + " > " + Quoted(folder.Path() / "install.log") + " 2>&1";
  ASSERT_EQ(std::system(install.c_str()), 0) << qmtest::ReadAll(folder.Path() / "install.log");

  EXPECT_TRUE(fs::is_regular_file(prefix / "bin" / "quillmere"));
  EXPECT_TRUE(fs::is_regular_file(prefix / "share" / "quillmere" / "manifest.json"));
  EXPECT_FALSE(fs::exists(prefix / "bin" / "assets"));
  std::size_t files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(prefix / "share" / "quillmere")) {
    files += entry.is_regular_file() ? 1 : 0;
  }
  EXPECT_GT(files, 500u);

  // Started from the temporary folder, not the build folder.
  const fs::path err = folder.Path() / "run.err";
  const std::string run = "cd " + Quoted(folder.Path()) + " && " + Quoted(prefix / "bin" / "quillmere") +
                          " --headless --frames 30 --data-dir " + Quoted(folder.Path() / "data") + " > " +
                          Quoted(folder.Path() / "run.out") + " 2> " + Quoted(err);
  ASSERT_EQ(std::system(run.c_str()), 0) << qmtest::ReadAll(err);
  EXPECT_EQ(qmtest::ReadAll(err).find("placeholders"), std::string::npos) << qmtest::ReadAll(err);
  EXPECT_NE(qmtest::ReadAll(folder.Path() / "run.out").find("scene 1_Menu"), std::string::npos);
  EXPECT_TRUE(fs::is_regular_file(folder.Path() / "data" / "config.ini"));
}

}  // namespace
