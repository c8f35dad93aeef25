// The menu's tables as the player meets them: the language ring and its
// flags, the label offsets by language, the end markers by aspect class, and
// the seven settings switches with their effects and saves.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "menu/MenuFixture.h"
#include "menu/MenuTables.h"
#include "shell/ui/ScreenLayout.h"
#include "text/Languages.h"
#include "text/tables/TextTables.h"
#include "support/CaseNames.h"

namespace {

using qmtest::MenuTest;

// ---- the ring

TEST(LanguageRingTable, HoldsEveryTableCodeOnceWithItsOwnFlag) {
  std::set<std::string_view> codes, flags;
  for (const RingLanguage& row : LanguageRing()) {
    codes.insert(row.code);
    flags.insert(row.flag);
    // Each code's flag is named after it, second letter in lower case; English flies the British flag.
    const std::string expected = row.code == "EN" ? "flagGb"
                                                  : "flag" + std::string(1, row.code[0]) +
                                                        static_cast<char>(row.code[1] - 'A' + 'a');
    // For DE the expected name is "flag", then D, then 'E' - 'A' + 'a' = e: flagDe.
    EXPECT_EQ(row.flag, expected) << row.code;
  }
  // Sets drop repeats, so 37 of each means that no two codes share a flag.
  EXPECT_EQ(codes.size(), 37u);
  EXPECT_EQ(flags.size(), 37u);
  for (const LanguageInfo& language : Languages()) EXPECT_TRUE(codes.contains(language.code)) << language.code;
}

TEST_F(MenuTest, ThirtySevenPressesFromEnglishVisitEveryCodeOnceAndComeBack) {
  StartGame();
  std::vector<std::string> visited;
  const int saves = ConfigManager::SaveCount();
  for (int press = 0; press < 37; ++press) {
    Menu().SwitchLanguage();
    // Recorded after the press, so the list starts with DE, the successor of the starting EN, and
    // EN itself comes last when the ring closes.
    visited.push_back(*GameManager::gUserData.UserLanguage);
    // The flag follows the code at every press.
    EXPECT_EQ(SpriteAt("oPanelButtons/btnLang/imgFlag"), FindRingLanguage(visited.back())->flag);
  }
  EXPECT_EQ(ConfigManager::SaveCount(), saves + 37);
  ASSERT_EQ(visited.back(), "EN");
  const std::vector<std::string> expected = {"DE", "ES", "IT", "FR", "PT", "NL", "SV", "DA", "NO", "FI",
                                             "RO", "RU", "UA", "SK", "CS", "PL", "BG", "SR", "HR", "HU",
                                             "AR", "TR", "AZ", "UZ", "KK", "EL", "ZH", "JP", "KR", "IW",
                                             "HI", "TH", "ID", "MS", "TL", "VI", "EN"};
  EXPECT_EQ(visited, expected);
}

TEST_F(MenuTest, ThePressesThatMatter) {
  StartGame();
  struct Case {
    std::optional<std::string> from;
    std::optional<std::string> to;
    std::string flag;  // the flag shown after the press
  };
  const Case cases[] = {
      {"HU", "AR", "flagAr"},
      {"VI", "EN", "flagGb"},
      // Outside the ring: unchanged, and the flag keeps what it showed.
      {"en", "en", "flagVi"},
      {std::nullopt, std::nullopt, "flagVi"},
  };
  GameManager::gUserData.UserLanguage = "VI";
  Menu().UpdatePage();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from.value_or("(none)"));
    // For a code outside the ring the press leaves the flag alone, so VI is drawn first to give it
    // a known picture; otherwise it would show what the case before left, here the British flag.
    if (c.from == "en" || !c.from) {
      GameManager::gUserData.UserLanguage = "VI";
      Menu().UpdatePage();
    }
    // Set without a redraw, so only the press below can change the flag.
    GameManager::gUserData.UserLanguage = c.from;
    const int saves = ConfigManager::SaveCount();
    Press("oPanelButtons/btnLang");
    // Both sides are optional, so for the last case this demands that the language is still unset,
    // not an empty code.
    EXPECT_EQ(GameManager::gUserData.UserLanguage, c.to);
    EXPECT_EQ(SpriteAt("oPanelButtons/btnLang/imgFlag"), c.flag);
    EXPECT_EQ(ConfigManager::SaveCount(), saves + 1);
    if (c.to) {
      EXPECT_EQ(ConfigManager::ReadFromFile().UserLanguage, c.to);
    }
  }
}

TEST_F(MenuTest, ArabicShowsTheRightToLeftHalves) {
  StartGame();
  // HU comes just before AR in the ring, so one switch lands on Arabic.
  GameManager::gUserData.UserLanguage = "HU";
  Menu().SwitchLanguage();
  EXPECT_TRUE(At("oPanelButtons/btnPlay/textBtnPlayPro").ActiveSelf());
  EXPECT_FALSE(At("oPanelButtons/btnPlay/textBtnPlay").ActiveSelf());
  EXPECT_TRUE(LabelAt("oPanelButtons/btnPlay/textBtnPlayPro").rightToLeft);
  EXPECT_EQ(BottomOffset(At("oPanelButtons/btnPlay/textBtnPlayPro")), -15);
}

TEST_F(MenuTest, CyclingTheLanguageBuildsEachTableOnce) {
  StartGame();
  ASSERT_TRUE(FindTextTable("RU") && FindTextTable("DE"));
  // Going back and forth would make a store that kept only the last table build each one again.
  for (const char* code : {"RU", "DE", "RU", "DE"}) {
    GameManager::gUserData.UserLanguage = code;
    Menu().UpdatePage();
  }
  // Twice round the ring: every language with a table is drawn, more than once.
  GameManager::gUserData.UserLanguage = "EN";
  // 74 presses are two whole rounds of 37, so the language ends on English again, which the last
  // check relies on.
  for (int press = 0; press < 2 * 37; ++press) Menu().SwitchLanguage();
  // Exactly one build per code: none would mean the table was never drawn, two that it was not
  // kept.
  for (std::string_view code : TextTableCodes()) EXPECT_EQ(TextTableBuilds(code), 1) << code;
  EXPECT_EQ(LabelAt("oPanelButtons/btnLang/textBtnLang").text, "English");
}

// ---- label offsets

TEST(LabelOffsetHelper, MovesTheLowerEdgeAndKeepsHeightAndX) {
  qmtest::HeadlessEngine headless;
  engine::GameObject& label = headless.Engine().CreateObject("Label");
  label.geometry.pivot = {0.3f, 0.25f};
  label.geometry.size = {200, 80};
  // The pivot lies a quarter of the height up, so the lower edge starts at 5 - 0.25 x 80 = -15 and
  // has to rise by 36 to reach 21.
  label.geometry.position = {17, 5};
  SetBottomOffset(label, 21);
  EXPECT_FLOAT_EQ(BottomOffset(label), 21);
  EXPECT_FLOAT_EQ(label.geometry.position.y, 41);  // 21 + 0.25 x 80
  EXPECT_FLOAT_EQ(label.geometry.position.x, 17);
  EXPECT_EQ(label.geometry.size, (engine::Vec2{200, 80}));
}

struct Offsets {
  float play, language, settings, exit, title;
};

TEST_F(MenuTest, LabelOffsetsByLanguage) {
  StartGame();
  const char* const kLabels[] = {"oPanelButtons/btnPlay/textBtnPlay", "oPanelButtons/btnLang/textBtnLang",
                                 "oPanelButtons/btnSettings/textBtnSettings", "oPanelButtons/btnExit/textBtnExit",
                                 "oSettings/txtSettings"};
  // The values come in the order of kLabels: play, language, settings, exit, title. The suffix
  // "Pro" picks the right-to-left halves, an empty one the plain halves.
  auto read = [&](const char* suffix) {
    std::vector<float> values;
    for (const char* label : kLabels) values.push_back(BottomOffset(At(std::string(label) + suffix)));
    return values;
  };
  struct Case {
    std::vector<std::string> codes;  // drawn in turn
    // An empty list of values means that this half is not checked in the case.
    std::vector<float> plain;
    std::vector<float> rtl;
  };
  const std::vector<float> kDefault = {0, 21, 28, 21, 23};
  const Case cases[] = {
      {{"DE"}, kDefault, {}},
      {{"IW"}, {}, {0, 30, 20, 26, 14}},
      {{"AR"}, {}, {-15, 13, 0, 26, 0}},
      {{"HI"}, {-25, 0, 15, 7, 0}, {}},
      // Hindi moves the plain halves; the hidden right-to-left ones keep the Hebrew values.
      {{"IW", "HI"}, {-25, 0, 15, 7, 0}, {0, 30, 20, 26, 14}},
      {{"AR", "EN"}, kDefault, {-15, 13, 0, 26, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codes.front() + (c.codes.size() > 1 ? " then " + c.codes.back() : ""));
    // The codes are drawn on the same menu without a reset, because the two-code cases are about
    // what the first language leaves on the half the second does not move.
    for (const std::string& code : c.codes) {
      GameManager::gUserData.UserLanguage = code;
      Menu().UpdatePage();
    }
    if (!c.plain.empty()) {
      EXPECT_EQ(read(""), c.plain);
    }
    if (!c.rtl.empty()) {
      EXPECT_EQ(read("Pro"), c.rtl);
    }
  }
}

TEST_F(MenuTest, ASwitchTapRedrawsTheWholePage) {
  StartGame();
  // Spoils text, offset, flag and identifier, all outside the settings panel, so that only a full
  // redraw puts them right.
  LabelAt("oPanelButtons/btnPlay/textBtnPlay").text = "stale";
  SetBottomOffset(At("oPanelButtons/btnExit/textBtnExit"), 99);
  At("oPanelButtons/btnLang/imgFlag").GetComponent<engine::Image>()->sprite = "flagRu";
  LabelAt("txtPFID").text = "stale";
  OpenSettings();
  Press("oSettings/btnSpinSpeed");
  EXPECT_EQ(LabelAt("oPanelButtons/btnPlay/textBtnPlay").text, "Play");
  EXPECT_EQ(BottomOffset(At("oPanelButtons/btnExit/textBtnExit")), 21);
  EXPECT_EQ(SpriteAt("oPanelButtons/btnLang/imgFlag"), "flagGb");
  EXPECT_EQ(LabelAt("txtPFID").text, "");
  EXPECT_EQ(GameManager::gUserData.UserLanguage, "EN");
}

// ---- end markers by aspect class

class MenuMarkers : public MenuTest, public testing::WithParamInterface<int> {};

TEST_P(MenuMarkers, FollowTheAspectClass) {
  struct Case {
    int height;  // on a 1080-wide screen
    GameManager::ScreenAspect aspect;
    float logoY;
    engine::Vec2 social;
  };
  const Case cases[] = {
      {1440, GameManager::ScreenAspect::Wide, 500, {-110, -65}},
      {1920, GameManager::ScreenAspect::Normal, 570, {-15, 20}},
      {2400, GameManager::ScreenAspect::Tall, 630, {20, -10}},
      {2640, GameManager::ScreenAspect::ExtraTall, 700, {50, 55}},
  };
  const Case& c = cases[GetParam()];
  StartGame(1080, c.height);
  // Asserted before the positions: with another aspect class the markers below would belong to a
  // different row.
  ASSERT_EQ(GameManager::screenAspect, c.aspect);
  const engine::Geometry& logo = At("logoPath/logoEndPath").geometry;
  EXPECT_EQ(logo.position, (engine::Vec2{0, c.logoY}));  // x kept
  EXPECT_EQ(At("socialPath/socialEndPath").geometry.position, c.social);
  // The logo rests that far above the canvas centre, the social row that far
  // from its strip's centre; a screen taller than the layout band lays out
  // in its middle.
  const float centreY = static_cast<float>(c.height) / 2;
  // Half of the height beyond the tallest layout lies below the band; max keeps it at 0 for
  // screens that fit.
  const float bandBottom = std::max(0.0f, (static_cast<float>(c.height) - 1080 * ui::kTallestLayoutRatio) / 2);
  // At 1920 rows the centre is 960, so the logo rests at 960 + 570 = 1530, with x at half of 1080.
  EXPECT_EQ(At("imgLogo").WorldPosition(), (engine::Vec2{540, centreY + c.logoY}));
  // The social strip's centre lies 420 above the bottom of the band. With that bottom at 0, an
  // offset of {-15, 20} gives {525, 440}.
  EXPECT_EQ(At("oPanelSocial").WorldPosition(), (engine::Vec2{540 + c.social.x, bandBottom + 420 + c.social.y}));
}

// Range leaves out its end, so the parameters are 0 to 3; they index both the cases table and the
// names below, which must keep the same order and length.
INSTANTIATE_TEST_SUITE_P(AllFour, MenuMarkers, testing::Range(0, 4),
                         [](const auto& info) {
                           return std::string(
                                              std::array{"wide_1440", "normal_1920", "tall_2400", "extra_tall_2640"}.at(static_cast<std::size_t>(info.param)));
                         });

}  // namespace
