// The includes of the game's own tree point down, and the check that says so
// fails on a planted upward include.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "LayerRules.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Runs the include check on the game's real source folder and then on small trees built in a
// temporary folder. The real tree has to yield no violation, and a failure lists every one found,
// with file, line and target. The planted trees show that the check can fail: each holds one file
// with one directive and, where given, the target file. PlantedInclude builds such a tree, runs
// FindUpwardIncludes on it and compares the result with the case's refused flag.
TEST(Layers, EveryIncludeOfTheSourceTreePointsDown) {
  const std::vector<layers::Violation> found = layers::FindUpwardIncludes(fs::path(QM_SOURCE_DIR) / "src");
  std::string report;
  for (const layers::Violation& v : found) report += layers::Describe(v) + "\n";
  EXPECT_TRUE(found.empty()) << report;
}

// One planted file of a small tree, the include it holds, and whether the
// check must refuse it. The tree also holds the include's target, so the
// lookup beside the file is met as the compiler meets it.
struct Planted {
  // Becomes the suffix of the generated test's name, so it must be unique in the list and use just
  // letters, digits and underscores.
  const char* name;
  const char* file;
  const char* include;  // the whole directive
  // With a target on disk the include is resolved by finding the file; with "" it is resolved by
  // its folder name alone.
  const char* target;   // a file the tree holds besides, or ""
  bool refused;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const Planted& c, std::ostream* out) { *out << c.name; }

class PlantedInclude : public testing::TestWithParam<Planted> {
 protected:
  void Write(const fs::path& relative, const std::string& text) {
    const fs::path path = tree_.Path() / relative;
    fs::create_directories(path.parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the check opens it.
    std::ofstream(path) << text;
  }

  // GoogleTest builds a new fixture object for each case, so files planted by one case are not in
  // the tree of the next.
  qmtest::TempFolder tree_;
};

TEST_P(PlantedInclude, IsRefusedOnlyWhenItPointsUp) {
  const Planted& c = GetParam();
  // Every folder of the game, so a name that is not one is told apart.
  for (const char* folder : {"engine", "model", "catalogs", "rules", "locations", "persistence", "text", "shell",
                             "services", "inventory", "panel", "fishing", "base", "menu"}) {
    // An include whose file does not exist counts only if its first component is a folder of the
    // tree. "menu/MenuScene.h" in text_to_menu has no target file and is refused only because menu
    // exists here.
    fs::create_directories(tree_.Path() / folder);
  }
  if (*c.target != '\0') Write(c.target, "#pragma once\n");
  Write(c.file, std::string("#pragma once\n\n") + c.include + "\n");

  const std::vector<layers::Violation> found = layers::FindUpwardIncludes(tree_.Path());
  if (!c.refused) {
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(found.empty()) << layers::Describe(found.front());
    return;
  }
  // Must stop the test on another size, because found[0] is read next.
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].file, c.file);
  EXPECT_EQ(found[0].line, 3);
}

// The refused cases cover quoted, angle-bracket, "../" and spaced directives; the accepted ones
// cover downward, sideways, system and commented-out includes.
INSTANTIATE_TEST_SUITE_P(
    Trees, PlantedInclude,
    testing::Values(
        Planted{"rule_to_panel", "rules/Prizes.cpp", "#include \"panel/PlayerPanelController.h\"",
                "panel/PlayerPanelController.h", true},
        Planted{"shell_widget_to_base", "shell/ui/Widget.h", "#include <base/ShopController.h>",
                "base/ShopController.h", true},
        Planted{"service_up_a_folder", "services/SaveManager.cpp", "#include \"../base/FishingBaseController.h\"",
                "base/FishingBaseController.h", true},
        Planted{"persistence_to_inventory", "persistence/ConfigManager.cpp",
                "#  include \"inventory/InventoryManager.h\"", "", true},
        Planted{"text_to_menu", "text/LabelWriter.cpp", "#include \"menu/MenuScene.h\"", "", true},
        Planted{"catalog_to_fishing", "catalogs/FD.cpp", "#include \"fishing/FishingManager.h\"", "", true},
        Planted{"location_to_panel", "locations/LocationsData.cpp", "#include \"panel/PanelText.h\"", "", true},
        Planted{"model_to_inventory", "model/Gear.h", "#include \"inventory/InventoryManager.h\"", "", true},
        Planted{"shell_to_the_root", "shell/GameManager.cpp", "#include \"GameSetup.h\"", "GameSetup.h", true},
        Planted{"engine_to_model", "engine/Object.cpp", "#include \"model/ConfigData.h\"", "model/ConfigData.h", true},
        Planted{"engine_to_a_rule", "engine/Ui.cpp", "#include \"rules/Rounding.h\"", "", true},
        Planted{"backend_to_a_root_file", "engine/desktop/Window.cpp", "#include \"GameVersion.h\"",
                "GameVersion.h", true},
        Planted{"screen_to_rule", "panel/PlayerPanelController.cpp", "#include \"rules/Prizes.h\"", "rules/Prizes.h",
                false},
        Planted{"screen_to_screen", "fishing/FishingCast.cpp", "#include \"inventory/InventoryManager.h\"",
                "inventory/InventoryManager.h", false},
        Planted{"rule_to_shell", "rules/Prizes.cpp", "#include \"shell/PlayerNotices.h\"", "shell/PlayerNotices.h",
                false},
        Planted{"engine_to_engine", "engine/Ui.cpp", "#include \"engine/Object.h\"", "engine/Object.h", false},
        Planted{"engine_beside_itself", "engine/desktop/Window.cpp", "#include \"Fonts.h\"", "engine/desktop/Fonts.h",
                false},
        Planted{"engine_to_a_system_header", "engine/desktop/Window.cpp", "#include <SDL.h>", "", false},
        Planted{"root_to_every_screen", "GameSetup.cpp", "#include \"menu/MenuScene.h\"", "menu/MenuScene.h", false},
        Planted{"commented_out", "rules/Prizes.cpp", "// #include \"panel/PlayerPanelController.h\"", "", false}),
    [](const testing::TestParamInfo<Planted>& info) { return std::string(info.param.name); });

}  // namespace
