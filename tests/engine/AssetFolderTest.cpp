// Where the program looks for its pictures and clips: beside itself in a
// build folder, under share/quillmere/ once installed.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Application.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// An empty JSON object is enough here: these tests only ask which folder is chosen and never load
// the manifest.
void Manifest(const fs::path& folder) {
  fs::create_directories(folder);
  std::ofstream(folder / "manifest.json") << "{}";
}

TEST(AssetFolder, BesideTheProgramThenTheInstalledShareFolder) {
  struct Case {
    const char* name;
    bool beside;
    bool installed;
    const char* expected;  // below the prefix
  };
  // With both manifests present the one beside the program wins, so a build run in place does not
  // pick up an installed copy's assets.
  const Case cases[] = {
      {"a build folder", true, false, "bin/assets"},
      {"an installed game", false, true, "share/quillmere"},
      {"both: the build folder's own wins", true, true, "bin/assets"},
      {"neither: beside, to say what is missing", false, false, "bin/assets"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qmtest::TempFolder prefix;
    if (c.beside) Manifest(prefix.Path() / "bin" / "assets");
    if (c.installed) Manifest(prefix.Path() / "share" / "quillmere");
    // The program file itself is never created, so the answer must come from its path and the
    // manifests alone.
    EXPECT_EQ(engine::AssetFolderFor(prefix.Path() / "bin" / "quillmere"), prefix.Path() / c.expected);
  }
}

// No manifest is put there first: an explicit folder is returned without the search above.
TEST(AssetFolder, AGivenFolderIsTakenAsItIs) {
  EXPECT_EQ(engine::ResolveAssetFolder(std::string("/somewhere/else")), fs::path("/somewhere/else"));
}

}  // namespace
