// Every language as it reaches the screen: each character of each text that a
// label shows has a glyph in the fonts of its language's slot, Arabic numbers
// keep their order inside right-to-left lines, no line ends at a no-break
// space, and a window draws each registered table's texts inside their boxes.
// The walks take each registered table, and until a language's table lands,
// the texts its pins fix.

#include <SDL_ttf.h>
#include <gmock/gmock.h>
#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Shot.h"
#include "WindowFixture.h"
#include "engine/Ui.h"
#include "engine/desktop/FontLookup.h"
#include "engine/desktop/TextLayout.h"
#include "engine/desktop/TextRenderer.h"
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

// Letters and signs of the second and third groups that the default pair
// draws, checked one by one so a table that has not landed is covered too.
TEST(LanguageGlyphs, TheDefaultPairDrawsTheLettersOfEveryLatinAndCyrillicTable) {
  const std::pair<const char*, std::u32string_view> needed[] = {
      {"Kazakh", U"ӘәҒғҚқҢңӨөҰұҮүҺһІі"},
      {"Hungarian", U"ŐőŰűÁáÉéÍíÓóÖöÚúÜü"},
      {"Russian and Ukrainian", U"ЁёЄєІіЇїҐґ"},
      {"Romanian", U"ȘșȚțĂăÂâÎî"},
      {"Turkish", U"ĞğİıŞşÇçÖöÜü"},
      {"Uzbek quotes", U"\u2018\u2019\u02BB"},
      {"Vietnamese", U"ựđơĐƠƯư"},
      {"signs", U"\u2116\u202F\u00A0\u2013\u2014\u00D7\u201E\u201C\u201D\u00AB\u00BB"},
  };
  FontChains chains;
  for (const std::string font : {"Default", "DefaultBold"}) {
    for (const auto& [what, letters] : needed) {
      for (char32_t c : letters) EXPECT_TRUE(chains.Draws(font, c)) << what << " " << CodePoint(c) << " in " << font;
    }
  }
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

// Hebrew texts from the table, or until it lands, the texts its pins fix and
// small stand-ins written to the same rules.
std::string Hebrew(std::string_view key, std::string_view standIn) {
  return qmtest::LanguageText("IW", key).value_or(std::string(standIn));
}

std::u32string WithoutMarks(std::u32string text) {
  std::erase_if(text, [](char32_t c) { return c == 0x200E || c == 0x200F; });
  return text;
}

TEST(HebrewLines, TripNoticeNumbersKeepTheirDigitsAndTheMarksShowNothing) {
  const std::string notice = Hebrew(
      "TRIP_ATTENTION", "שים לב! כרטיס השהייה נגמר רק כשהחכה ביד. יום משחק נמשך \u05BE\u200E\u200F1\u200F\u200E שעה "
                        "ו\u05BE\u200E\u200F43\u200F\u200E דקות של זמן אמיתי.");
  ASSERT_NE(notice.find("\u200E\u200F43\u200F\u200E"), std::string::npos);
  const std::u32string shown = WithoutMarks(Visual(DecodeUtf8(notice), BaseDirection::RightToLeft));
  const std::size_t fortyThree = shown.find(U"43\u05BE");
  // Read from the right the hour comes first, so it stands right of the minutes;
  // each number sits on the maqaf that joins it to its word.
  const std::size_t one = shown.find(U"1\u05BE");
  EXPECT_EQ(shown.find(U"34"), std::u32string::npos) << EncodeUtf8(shown);
  ASSERT_NE(fortyThree, std::u32string::npos) << EncodeUtf8(shown);
  ASSERT_NE(one, std::u32string::npos) << EncodeUtf8(shown);
  EXPECT_TRUE(one == 0 || shown[one - 1] < U'0' || shown[one - 1] > U'9') << EncodeUtf8(shown);
  EXPECT_LT(fortyThree, one);

  // Drawn in the Hebrew face, the marks take no width and leave no ink.
  TextRenderer renderer(nullptr);
  const auto width = [&](const std::string& text) {
    TextStyle style;
    style.text = text;
    style.font = "Ivrit";
    style.rightToLeft = true;
    SDL_Surface* s = renderer.Draw(style);
    const int w = s != nullptr ? s->w : 0;
    if (s != nullptr) SDL_FreeSurface(s);
    return w;
  };
  const std::string plain = EncodeUtf8(WithoutMarks(DecodeUtf8(notice)));
  ASSERT_GT(width(plain), 0);
  EXPECT_EQ(width(notice), width(plain));
  EXPECT_EQ(width("\u200E\u200F\u200F\u200E"), 0);
}

TEST(HebrewLines, LevelUpNumberStandsRightAfterTheHyphen) {
  const std::string message = Hebrew("MSG_LEVEL_UP", "") + "12! " +
                              Hebrew("MSG_LEVEL_UP_BONUS", "ותקבל בונוס מטבעות באותו מספר!");
  ASSERT_TRUE(Hebrew("MSG_LEVEL_UP", "").ends_with("\u05DC-"));
  const std::u32string shown = Visual(DecodeUtf8(message), BaseDirection::RightToLeft);
  // Left to right on screen: the "!", the number in its own order, the hyphen, then "ל".
  EXPECT_NE(shown.find(U"!12-\u05DC"), std::u32string::npos) << EncodeUtf8(shown);
}

TEST(HebrewLines, CountInBracketsShowsTheBracketsMirrored) {
  const std::string count = FillPlaceholders(Hebrew("LBL_COUNT_ITEMS_HAVE", ""), {{"{1}", "25"}});
  ASSERT_TRUE(count.starts_with("("));
  EvenMeasure measure;
  const auto lines = LayoutText(DecodeUtf8(count), BaseDirection::RightToLeft, 0, measure);
  ASSERT_EQ(lines.size(), 1u);
  for (const TextRun& run : lines[0].runs) {
    if (run.text.find_first_of(U"()") != std::u32string::npos) {
      EXPECT_TRUE(run.rightToLeft) << EncodeUtf8(run.text);
    }
  }
  // The opening bracket, first in reading order, stands at the right end, the
  // count inside in its own order.
  const std::u32string visual = VisualText(lines[0]);
  EXPECT_EQ(visual.front(), U')');
  EXPECT_EQ(visual.back(), U'(');
  EXPECT_NE(visual.find(U"25"), std::u32string::npos);

  // A bracket in a right-to-left run is drawn as its mirror image.
  TextRenderer renderer(nullptr);
  const auto pixels = [&](const std::string& text, bool rightToLeft) {
    TextStyle style;
    style.text = text;
    style.font = "Ivrit";
    style.rightToLeft = rightToLeft;
    std::vector<std::uint32_t> out;
    if (SDL_Surface* s = renderer.Draw(style)) {
      for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
        out.insert(out.end(), row, row + s->w);
      }
      SDL_FreeSurface(s);
    }
    return out;
  };
  ASSERT_FALSE(pixels(")", true).empty());
  EXPECT_EQ(pixels(")", true), pixels("(", false));
  EXPECT_NE(pixels(")", true), pixels(")", false));
}

// The pointed texts carry their points on the letters: the same width as the
// bare word, and more ink.
TEST(HebrewLines, PointsStandOnTheirLetters) {
  TextRenderer renderer(nullptr);
  const auto draw = [&](const std::string& text) {
    TextStyle style;
    style.text = text;
    style.font = "Ivrit";
    style.rightToLeft = true;
    std::pair<int, long> out{0, 0};
    if (SDL_Surface* s = renderer.Draw(style)) {
      out.first = s->w;
      for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) out.second += row[x] >> 24;
      }
      SDL_FreeSurface(s);
    }
    return out;
  };
  const std::string pointed = Hebrew("PLAYER_NICKNAME", "כִּנּוּי");
  std::u32string bare = DecodeUtf8(pointed);
  std::erase_if(bare, [](char32_t c) { return c >= 0x05B0 && c <= 0x05C7 && c != 0x05BE; });
  ASSERT_NE(bare.size(), DecodeUtf8(pointed).size()) << "no points in " << pointed;
  const auto withPoints = draw(pointed);
  const auto without = draw(EncodeUtf8(bare));
  EXPECT_EQ(withPoints.first, without.first);
  EXPECT_GT(withPoints.second, without.second);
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

// Thai writes no blanks inside a phrase: a line of a long Thai run ends only
// where ICU's Thai word boundaries (its dictionary) allow, never inside a word.
TEST(LanguageLineBreaks, ThaiBreaksOnlyBetweenWords) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> words(icu::BreakIterator::createWordInstance(icu::Locale("th"), status));
  ASSERT_TRUE(U_SUCCESS(status));
  EvenMeasure measure;
  int insideRuns = 0;
  int paragraphs = 0;
  for (const auto& [key, text] : qmtest::LanguageTexts("TH")) {
    // The rival lists are split at their commas; no label shows one whole.
    if (key == "TOURNAMENT_MALE_NAMES" || key == "TOURNAMENT_FEMALE_NAMES") continue;
    for (std::size_t begin = 0; begin <= text.size();) {
      const std::size_t end = std::min(text.find('\n', begin), text.size());
      const std::u32string paragraph = DecodeUtf8(std::string_view(text).substr(begin, end - begin));
      begin = end + 1;
      if (std::none_of(paragraph.begin(), paragraph.end(), [](char32_t c) { return c >= 0x0E01 && c <= 0x0E5B; })) continue;
      ++paragraphs;
      // Word boundaries as UTF-16 offsets mapped back to code points.
      icu::UnicodeString utf16;
      std::vector<std::size_t> at;
      for (std::size_t i = 0; i < paragraph.size(); ++i) {
        for (int k = 0; k < U16_LENGTH(paragraph[i]); ++k) at.push_back(i);
        utf16.append(static_cast<UChar32>(paragraph[i]));
      }
      words->setText(utf16);
      std::set<std::size_t> boundaries;
      for (std::int32_t b = words->first(); b != icu::BreakIterator::DONE; b = words->next()) {
        boundaries.insert(static_cast<std::size_t>(b) < at.size() ? at[static_cast<std::size_t>(b)] : paragraph.size());
      }
      for (float width = 60; width <= 400; width += 20) {
        std::size_t from = 0;
        for (const TextLine& line : LayoutText(paragraph, BaseDirection::LeftToRight, width, measure)) {
          const std::u32string shown = VisualText(line);
          const std::size_t start = paragraph.find(shown, from);
          ASSERT_NE(start, std::u32string::npos) << key;
          EXPECT_TRUE(boundaries.count(start)) << "TH " << key << " breaks inside a word at width " << width << ": "
                                               << EncodeUtf8(shown);
          if (start > 0 && paragraph[start - 1] != U' ' && paragraph[start - 1] != U',') ++insideRuns;
          // A line wider than the width holds no place between two Thai words where it could have ended.
          const auto thai = [](char32_t c) { return c >= 0x0E01 && c <= 0x0E5B; };
          if (line.width > width) {
            EXPECT_EQ(std::count_if(boundaries.begin(), boundaries.end(),
                                    [&](std::size_t b) {
                                      return b > start && b < start + shown.size() && thai(paragraph[b - 1]) && thai(paragraph[b]);
                                    }),
                      0)
                << "TH " << key << " overflows at width " << width << ": " << EncodeUtf8(shown);
          }
          from = start + shown.size();
        }
      }
    }
  }
  EXPECT_GE(paragraphs, 10);
  // Blank-free runs wider than the line did break between their words.
  EXPECT_GT(insideRuns, 20);
}

// The Vietnamese menu button's two words stay together at every width.
TEST(LanguageLineBreaks, VietnameseMenuNeverBreaksAtItsNoBreakSpace) {
  const auto menu = qmtest::LanguageText("VI", "MENU");
  ASSERT_EQ(menu, "Th\u1EF1c\u00A0\u0111\u01A1n");
  EvenMeasure measure;
  for (float width = 10; width <= 200; width += 10) {
    EXPECT_EQ(LayoutText(DecodeUtf8(*menu), BaseDirection::LeftToRight, width, measure).size(), 1u) << width;
  }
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

// A label draws its Han characters in the face of the language it was last
// written in: after a switch from Japanese to Chinese the label not written
// again keeps the Japanese forms, and takes the Chinese ones once rewritten.
TEST_F(LanguageWindow, HanKeepsTheFaceOfTheLanguageItWasWrittenIn) {
  engine::GameObject& screen = App().CreateObject("Han");
  screen.geometry.size = {engine::kCanvasWidth, engine::kCanvasHeight};
  engine::Geometry box;
  box.anchor = {0.5f, 0.5f};
  box.pivot = {0.5f, 0.5f};
  box.size = {600, 300};
  LabelStyle style;
  style.fontSize = 160;
  const LabelPair pair = CreateLabelPair(screen, "txtHan", box, style);
  const std::string han = "\u8FD4\u6B21";
  const auto shoot = [&](const std::string& name) {
    App().RunFrame();
    const auto file = shots_.Path() / (name + ".png");
    Draw(file);
    return std::make_unique<qmtest::Shot>(file);
  };
  const auto same = [](const qmtest::Shot& a, const qmtest::Shot& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y) {
      for (int x = 0; x < a.Width(); ++x) {
        if (!qmtest::Shot::Near(a.At(x, y), b.At(x, y), 0)) return false;
      }
    }
    return true;
  };

  GameManager::gUserData.UserLanguage = "JP";
  pair.Write(han);
  const auto japanese = shoot("jp");
  GameManager::gUserData.UserLanguage = "ZH";
  const auto kept = shoot("kept");
  pair.Write(han);
  const auto chinese = shoot("zh");
  GameManager::gUserData.UserLanguage = "KR";
  pair.Write(han);
  const auto korean = shoot("kr");
  ASSERT_TRUE(japanese->Ok() && kept->Ok() && chinese->Ok() && korean->Ok());
  EXPECT_TRUE(same(*japanese, *kept));
  EXPECT_FALSE(same(*japanese, *chinese));
  EXPECT_FALSE(same(*korean, *chinese));
  EXPECT_FALSE(same(*korean, *japanese));
}

}  // namespace
