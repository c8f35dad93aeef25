// Every language as it reaches the screen: each character of each text that a
// label shows has a glyph in the fonts of its language's slot, Arabic numbers
// keep their order inside right-to-left lines, no line ends at a no-break
// space, and a window draws each registered table's texts inside their boxes.
// The walks take each registered table, and until a language's table lands,
// the texts its pins fix.

#include <SDL_ttf.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "engine/Ui.h"
#include "engine/desktop/FontLookup.h"
#include "engine/desktop/TextLayout.h"
#include "shell/GameManager.h"
#include "shell/ui/LabelPair.h"
#include "support/HeadlessEngine.h"
#include "support/LanguageTexts.h"
#include "text/FillPlaceholders.h"
#include "text/LabelWriter.h"
#include "text/Languages.h"
#include "text/tables/TextTables.h"

namespace {

using namespace engine::desktop;

// Texts that go to the system's share sheet or into the feedback mail, never
// to a label.
const std::set<std::string> kNotOnLabels = {"SHARE_FISH_DESC",  "SHARE_GAME_DESC", "SHARE_GAME_TITLE",
                                            "SHARE_FISH_TITLE", "SHARE_TITLE",     "SHARE_FISH",
                                            "FEEDBACK_SUB",     "FEEDBACK_SUB_ADD"};

const LabelFonts kGameFonts{GameManager::fontDefault, GameManager::fontDefaultBold, GameManager::fontHindi,
                            GameManager::fontHindiBold, GameManager::fontThai,      GameManager::fontThaiBold,
                            GameManager::fontArab,      GameManager::fontArabBold,  GameManager::fontIvrit,
                            GameManager::fontIvritBold};

// The font name the label writer gives a language's labels.
std::string FontNameFor(std::string_view code, bool bold) {
  qmtest::HeadlessEngine headless;
  auto& plain = headless.Engine().CreateObject("Text").AddComponent<engine::Label>();
  auto& rtl = headless.Engine().CreateObject("TextPro").AddComponent<engine::Label>();
  WriteLabelPair(code, kGameFonts, &plain, &rtl, "x", bold);
  return plain.Object().ActiveSelf() ? plain.font : rtl.font;
}

// The fonts a slot draws with, opened as the renderer opens them.
class FontChains {
 public:
  FontChains() { TTF_Init(); }
  ~FontChains() {
    for (auto& [key, fonts] : chains_) {
      for (TTF_Font* font : fonts) TTF_CloseFont(font);
    }
    TTF_Quit();
  }
  bool Draws(const std::string& fontName, char32_t c, std::string_view language = {}) {
    for (TTF_Font* font : Chain(fontName, language)) {
      if (TTF_GlyphIsProvided32(font, c)) return true;
    }
    return false;
  }
  bool Empty(const std::string& fontName, std::string_view language = {}) { return Chain(fontName, language).empty(); }

 private:
  // The chain of a slot as a label written in `language` has it: its CJK face is the language's.
  const std::vector<TTF_Font*>& Chain(const std::string& fontName, std::string_view language) {
    const std::string key = fontName + "/" + std::string(CjkFace(language) == FontScript::Chinese ? "" : language);
    auto found = chains_.find(key);
    if (found != chains_.end()) return found->second;
    std::vector<TTF_Font*> fonts;
    const FontSlot slot = ParseFontSlot(fontName);
    for (FontScript script : SlotScripts(slot.pair, language)) {
      if (auto file = FindFont(script, slot.bold)) {
        if (TTF_Font* font = TTF_OpenFontIndex(file->path.c_str(), 24, file->index)) fonts.push_back(font);
      }
    }
    return chains_.emplace(key, std::move(fonts)).first->second;
  }
  std::map<std::string, std::vector<TTF_Font*>> chains_;
};

std::string CodePoint(char32_t c) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
  return name;
}

TEST(LanguageGlyphs, EveryCharacterOnALabelHasAGlyphInItsLanguagesFonts) {
  FontChains chains;
  std::vector<std::string> missing;
  int checked = 0;
  for (const LanguageInfo& language : Languages()) {
    for (bool bold : {false, true}) {
      const std::string font = FontNameFor(language.code, bold);
      ASSERT_FALSE(chains.Empty(font, language.code)) << "no font found for " << font;
      // A private-use character no font draws: the check can fail.
      ASSERT_FALSE(chains.Draws(font, 0xE000, language.code)) << font;
      for (const auto& [key, text] : qmtest::LanguageTexts(language.code)) {
        if (kNotOnLabels.count(key)) continue;
        std::set<char32_t> reported;
        for (char32_t c : DecodeUtf8(text)) {
          if (c == U'\n' || reported.count(c)) continue;
          ++checked;
          if (!chains.Draws(font, c, language.code)) {
            reported.insert(c);
            missing.push_back(std::string(language.code) + " " + key + " " + CodePoint(c) + " in " + font);
          }
        }
      }
    }
  }
  EXPECT_GT(checked, 1000);
  EXPECT_THAT(missing, testing::IsEmpty());
}

// Ten units a character: the layout's order and breaks, not the fonts, are under test.
class EvenMeasure : public TextMeasure {
 public:
  int FontFor(char32_t) override { return 0; }
  float Width(std::u32string_view text, int, bool, std::uint32_t) override {
    return 10.0f * static_cast<float>(text.size());
  }
};

std::u32string Visual(std::u32string_view text, BaseDirection base) {
  EvenMeasure measure;
  const auto lines = LayoutText(text, base, 0, measure);
  std::u32string out;
  for (const TextLine& line : lines) out += VisualText(line) + U"\n";
  return out;
}

std::string Arabic(std::string_view key) {
  const auto text = qmtest::LanguageText("AR", key);
  EXPECT_TRUE(text) << "AR " << key;
  return text.value_or("");
}

TEST(ArabicLines, NumbersKeepTheirOrderAndBracketsTurnWithTheLine) {
  const std::u32string info = DecodeUtf8(FillPlaceholders(Arabic("BASE_INFO"), {{"{1}", "12"}, {"{2}", "250"}, {"{3}", "4000"}}));
  const std::u32string shown = Visual(info, BaseDirection::RightToLeft);
  for (const char32_t* number : {U"12", U"250", U"4000"}) {
    EXPECT_NE(shown.find(number), std::u32string::npos) << EncodeUtf8(number) << " in " << EncodeUtf8(shown);
  }
  const std::u32string level = DecodeUtf8(Arabic("MSG_LEVEL_UP") + "27");
  EXPECT_NE(Visual(level, BaseDirection::RightToLeft).find(U"27"), std::u32string::npos);

  // The task line: target, length and fish, then the count caught in brackets.
  const std::u32string task = DecodeUtf8(
      FillPlaceholders(Arabic("LBL_QUEST_TARGET_4"), {{"{1}", "سمك الشبوط"}, {"{2}", "30 سم"}, {"{3}", "3"}, {"{4}", "10"}}));
  EvenMeasure measure;
  const auto lines = LayoutText(task, BaseDirection::RightToLeft, 0, measure);
  ASSERT_EQ(lines.size(), 1u);
  for (const TextRun& run : lines[0].runs) {
    // A bracket in a right-to-left run is drawn mirrored by the shaper, so
    // "(3)" still opens towards its number when read from the right.
    if (run.text.find_first_of(U"()") != std::u32string::npos) {
      EXPECT_TRUE(run.rightToLeft) << EncodeUtf8(run.text);
    }
  }
  const std::u32string visual = VisualText(lines[0]);
  EXPECT_NE(visual.find(U"10"), std::u32string::npos);
  EXPECT_NE(visual.find(U"30"), std::u32string::npos);
  // Read from the left, the mirrored closing bracket comes first, the count in between.
  const std::size_t closing = visual.find(U')');
  const std::size_t opening = visual.find(U'(');
  ASSERT_NE(closing, std::u32string::npos);
  ASSERT_NE(opening, std::u32string::npos);
  EXPECT_LT(closing, opening);
  EXPECT_NE(visual.substr(closing, opening - closing).find(U'3'), std::u32string::npos);
}

// Wherever a table binds two words with a no-break space, they stay on one line at every width.
TEST(LanguageLineBreaks, NoLineEndsAtANoBreakSpace) {
  EvenMeasure measure;
  int bound = 0;
  for (const LanguageInfo& language : Languages()) {
    for (const auto& [key, text] : qmtest::LanguageTexts(language.code)) {
      const std::u32string u = DecodeUtf8(text);
      std::vector<std::u32string> pairs;
      for (std::size_t i = 1; i + 1 < u.size(); ++i) {
        if (u[i] == 0x00A0 || u[i] == 0x202F) pairs.push_back(u.substr(i - 1, 3));
      }
      if (pairs.empty()) continue;
      bound += static_cast<int>(pairs.size());
      const BaseDirection base = IsRightToLeft(language.fonts) ? BaseDirection::RightToLeft : BaseDirection::LeftToRight;
      for (float width = 20; width <= 1200; width += 20) {
        std::u32string joined;
        for (const TextLine& line : LayoutText(u, base, width, measure)) joined += VisualText(line) + U"\n";
        for (const std::u32string& pair : pairs) {
          EXPECT_NE(joined.find(pair), std::u32string::npos)
              << language.code << " " << key << " breaks at its no-break space at width " << width;
        }
      }
    }
  }
  // The French bonus line and the German and Czech skill texts at the least.
  EXPECT_GE(bound, 10);
}

// One label pair per language, as a screen would show it: its name, its
// longest button caption and a text of several lines, from its table, or its
// pins until the table lands.
class LanguageWindow : public qmtest::WindowFixture {
 protected:
  ~LanguageWindow() override { GameManager::gUserData.UserLanguage = saved_; }

  static std::vector<std::string> TextsToShow(std::string_view code) {
    const auto texts = qmtest::LanguageTexts(code);
    std::vector<std::string> shown;
    std::string longestButton;
    std::string lines;
    for (const auto& [key, text] : texts) {
      if (key == "LANG_NAME") shown.push_back(text);
      if (key.starts_with("BTN_") && DecodeUtf8(text).size() > DecodeUtf8(longestButton).size()) longestButton = text;
      if (lines.empty() && (key == "LBL_MARKET" || key == "BASE_INFO")) lines = text;
    }
    for (const std::string& text : {longestButton, lines}) {
      if (!text.empty()) shown.push_back(text);
    }
    return shown;
  }

  std::optional<std::string> saved_ = GameManager::gUserData.UserLanguage;
};

TEST_F(LanguageWindow, EachLanguagesNameLongestButtonAndLinesDrawInsideTheirBoxes) {
  const float rowTops[] = {1500, 1100, 700};
  std::vector<engine::GameObject*> screens;
  for (const LanguageInfo& language : Languages()) {
    const std::string code(language.code);
    SCOPED_TRACE(code);
    for (engine::GameObject* screen : screens) screen->SetActive(false);
    engine::GameObject& screen = App().CreateObject("Lang" + code);
    screen.geometry.size = {engine::kCanvasWidth, engine::kCanvasHeight};
    screens.push_back(&screen);
    GameManager::gUserData.UserLanguage = code;

    const std::vector<std::string> texts = TextsToShow(code);
    ASSERT_FALSE(texts.empty());
    std::vector<LabelPair> pairs;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      engine::Geometry box;
      box.anchor = {0.5f, 0};
      box.pivot = {0.5f, 1};
      box.position = {0, rowTops[i]};
      box.size = {960, 320};
      LabelStyle style;
      style.fontSize = 64;
      style.alignment = engine::TextAlign::Left;
      style.bestFit = true;
      pairs.push_back(CreateLabelPair(screen, "txtRow" + std::to_string(i + 1), box, style));
      pairs.back().Write(texts[i], i == 1);
    }
    App().RunFrame();
    const auto& frame = Draw();
    EXPECT_THAT(qmtest::TextProblems(App(), frame), testing::IsEmpty());

    // Arabic and Hebrew show the right-to-left twin, the others the plain label.
    const bool rightToLeft = IsRightToLeft(language.fonts);
    for (const LabelPair& pair : pairs) {
      const engine::Label* shown = rightToLeft ? pair.rtlText : pair.text;
      const engine::Label* hidden = rightToLeft ? pair.text : pair.rtlText;
      EXPECT_TRUE(shown->Object().ActiveInHierarchy());
      EXPECT_FALSE(hidden->Object().ActiveSelf());
      const auto drawn = std::find_if(frame.texts.begin(), frame.texts.end(),
                                      [&](const DrawnText& t) { return t.label == shown; });
      ASSERT_NE(drawn, frame.texts.end()) << shown->Object().Path() << " drew nothing";
      EXPECT_FALSE(drawn->ink.Empty());
      EXPECT_TRUE(drawn->box.Holds(drawn->ink, 1));
    }
  }
}

}  // namespace
