// The window tour: one run per language and window shape walks a player
// through every screen and panel by the game's own buttons, and on each one
// holds what the window drew to the label audit (inside its box and holder,
// no overlap, the size floor), the contrast rule and the button check. A
// failure names the screen, the language, the shape and the label.
//
// Every screen's picture goes to tests/tour/<language>/<shape>/ in the build
// folder, and a contact sheet of them all per language to
// tests/tour/<language>/contact-sheet.png, for a maintainer to look at.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ContactSheet.h"
#include "GameWindowFixture.h"
#include "catalogs/ExpData.h"
#include "engine/ScriptDriver.h"
#include "locations/LocationsData.h"
#include "shell/GameManager.h"
#include "support/ButtonFamily.h"
#include "support/CaseNames.h"
#include "text/tables/TextTables.h"

namespace {

namespace fs = std::filesystem;
using qmtest::WindowAspect;

struct TourCase {
  std::string language;
  WindowAspect aspect;
};

void PrintTo(const TourCase& c, std::ostream* out) { *out << c.language << " at " << c.aspect.name; }

std::vector<TourCase> EveryLanguageAndShape() {
  std::vector<TourCase> cases;
  for (std::string_view code : TextTableCodes()) {
    for (const WindowAspect& aspect : qmtest::kWindowAspects) cases.push_back({std::string(code), aspect});
  }
  return cases;
}

// The rules a screen is held to.
constexpr const char* kText = "text";
constexpr const char* kContrast = "contrast";
constexpr const char* kButtons = "buttons";

// Screens where a rule still fails, to be mended by the screen's owner. The
// tour prints every problem it meets on these and fails on no other.
struct KnownProblem {
  const char* screen;
  const char* rule;
};
constexpr KnownProblem kKnownProblems[] = {
    {"menu", kContrast},  // the version line and the buttons' captions
    {"base", kContrast},  // the captions of Hints, Save and Load
    {"home", kContrast},  // the level on the player panel's top bar
    {"kitchen", kContrast},  // the soups' recipes, and the level on the top bar
};

bool IsKnown(const std::string& screen, const char* rule) {
  for (const KnownProblem& k : kKnownProblems) {
    if (screen == k.screen && std::string_view(rule) == k.rule) return true;
  }
  return false;
}

std::string ShapeFolder(const WindowAspect& aspect) { return qmtest::SafeName(aspect.name); }

class Tour : public qmtest::GameWindowFixture, public testing::WithParamInterface<TourCase> {
 protected:
  // The generated art, as a player sees the screens.
  fs::path AssetFolder() const override { return QM_ASSET_DIR; }
  void SetUp() override {
    GameWindowFixture::SetUp();
    if (HasFatalFailure()) return;
    std::string why;
    ASSERT_TRUE(App().Resources().LoadManifest(QM_ASSET_DIR, &why)) << why;
    App().SetTargetFrameRate(0);
    folder_ = LanguageFolder() / ShapeFolder(GetParam().aspect);
    std::error_code error;
    fs::remove_all(folder_, error);
    fs::create_directories(folder_);
    SetUpPlayer();
    UseAspect(GetParam().aspect);
    Reload();
  }

  fs::path LanguageFolder() const { return fs::path(QM_BINARY_DIR) / "tests" / "tour" / GetParam().language; }

  // A player some way into the game, so the screens show their fuller selves.
  void SetUpPlayer() {
    ConfigData& user = GameManager::gUserData;
    user.UserLanguage = GetParam().language;
    user.UserTutorial = false;
    user.UserLevel = 20;
    user.UserExp = (ExpData::ExpList[20] + ExpData::ExpList[21]) / 2;
    user.UserMoney = 12345.5f;
    user.UserTiredness = 37;
    user.UserNickname = "Old Pike";
    user.UserKladSum = 320;
    LocationsData::LoadCurrentLocation();
  }

  // Driver steps, as a player's taps; false (and a failure naming the screen
  // about to be visited) when one fails.
  bool Play(const std::string& script) {
    engine::ScriptDriver driver(App(), Backend());
    std::ostringstream out;
    const engine::ScriptResult result = driver.Run(script, out, "tour");
    if (!result.ok) ADD_FAILURE() << Where() << "on the way: " << result.message;
    return result.ok;
  }

  std::string Where() const {
    return "screen " + current_ + ", " + GetParam().language + " at " + GetParam().aspect.name + ": ";
  }

  // The three rules on the window as it is now, and its picture kept.
  void Look(const std::string& screen) {
    current_ = screen;
    App().RunFrame();
    char number[8];
    std::snprintf(number, sizeof number, "%02d-", ++visited_);
    const fs::path shot = folder_ / (number + screen + ".png");
    shots_taken_.push_back({shot, screen});
    const engine::desktop::DrawnFrame frame = Draw(shot);
    std::vector<std::pair<const char*, std::string>> problems;
    for (const std::string& p : qmtest::TextProblems(App(), frame)) problems.emplace_back(kText, p);
    for (const std::string& p : ContrastProblemsOfTheWindow(shots_.Path() / "under.bmp")) {
      problems.emplace_back(kContrast, p);
    }
    // The tree holds the scene's hidden panels as well: each button is named once.
    for (const std::string& p : qmtest::FlatButtons(App())) {
      if (buttons_seen_.insert(p).second) problems.emplace_back(kButtons, p);
    }
    std::string failing;
    for (const auto& [rule, line] : problems) {
      if (IsKnown(screen, rule)) {
        std::cout << "known problem, " << Where() << rule << ": " << line << "\n";
      } else {
        failing += "\n  " + std::string(rule) + ": " + line;
      }
    }
    EXPECT_TRUE(failing.empty()) << Where() << failing;
  }

  // This shape's part of the language's contact sheet, then the whole sheet
  // once every shape has its part (the last run of the language to end makes it).
  void WriteContactSheets() {
    const std::string title = GetParam().language + " " + GetParam().aspect.name;
    EXPECT_TRUE(qmtest::WriteContactSheet(shots_taken_, title, 14, 0.25f, folder_ / "contact-part.png"));
    std::vector<fs::path> parts;
    for (const WindowAspect& aspect : qmtest::kWindowAspects) {
      const fs::path part = LanguageFolder() / ShapeFolder(aspect) / "contact-part.png";
      if (!fs::exists(part)) return;
      parts.push_back(part);
    }
    EXPECT_TRUE(qmtest::StackPictures(parts, LanguageFolder() / "contact-sheet.png"));
  }

  fs::path folder_;
  std::string current_ = "(start)";
  int visited_ = 0;
  std::vector<qmtest::SheetPicture> shots_taken_;
  std::set<std::string> buttons_seen_;
};

TEST_P(Tour, EveryScreenAndPanelPassesTheAuditContrastAndButtonChecks) {
  for (const KnownProblem& k : kKnownProblems) {
    std::cout << "known problem list: " << k.screen << " (" << k.rule << ")\n";
  }

  // The menu and its settings.
  if (Play("wait 3")) Look("menu");
  if (Play("tap Menu/oPanelButtons/btnSettings\nwait 1")) Look("menu-settings");
  Play("tap Menu/oSettings/btnCloseSettings\nwait 0.5");

  // The base and its help pages.
  Play("tap Menu/oPanelButtons/btnPlay");
  RunUntilResting("2_FishingBase");
  if (Play("wait 2")) Look("base");
  if (Play("tap FishingBase/panelTop/btnHelp\nwait 0.5")) Look("help");
  for (const char* page : {"Bases", "Fish", "Bait", "Other"}) {
    if (Play(std::string("tap FishingBase/oPanelHints/oPanelMenu/btnMenu") + page + "\nwait 0.5")) {
      Look(std::string("help-") + qmtest::SafeName(page));
    }
    Play("tap FishingBase/oPanelHints/btnCloseHints\nwait 0.5");  // back to the pages' menu
  }
  Play("tap FishingBase/oPanelHints/btnCloseHints\nwait 0.5");

  // The home and its kitchen.
  Play("tap FishingBase/panelLeft/btnToHome");
  RunUntilResting("3_Home");
  if (Play("wait 1")) Look("home");
  if (Play("tap Home/oBtnBG/Buttons/btnToKitchen\nwait 0.5")) Look("kitchen");

  WriteContactSheets();
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, Tour, testing::ValuesIn(EveryLanguageAndShape()),
                         [](const testing::TestParamInfo<TourCase>& info) {
                           return qmtest::CaseName(info.param.language, info.param.aspect.name);
                         });

}  // namespace
