#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/Ui.h"
#include "shell/GameManager.h"
#include "support/HeadlessEngine.h"
#include "text/LabelWriter.h"

namespace {

const LabelFonts kFonts{"def", "def-b", "hi", "hi-b", "th", "th-b", "ar", "ar-b", "iw", "iw-b"};

// A label pair in its old state: both labels visible with old texts.
class LabelPair : public testing::Test {
 protected:
  LabelPair()
      : plain(headless.Engine().CreateObject("Text").AddComponent<engine::Label>("old plain")),
        rtl(headless.Engine().CreateObject("TextPro").AddComponent<engine::Label>("old rtl")) {
    plain.font = "plain-font";
    rtl.font = "rtl-font";
  }
  qmtest::HeadlessEngine headless;
  engine::Label& plain;
  engine::Label& rtl;
};

TEST_F(LabelPair, VisibleLabelAndFontPerLanguageFamily) {
  struct Case {
    std::string_view code;
    bool bold;
    bool rightToLeft;  // which label shows
    std::string_view font;
  };
  const Case cases[] = {
      {"AR", false, true, "ar"},   {"AR", true, true, "ar-b"},   {"IW", false, true, "iw"},
      {"IW", true, true, "iw-b"},  {"HI", false, false, "hi"},   {"HI", true, false, "hi-b"},
      {"TH", false, false, "th"},  {"TH", true, false, "th-b"},  {"EN", false, false, "def"},
      {"EN", true, false, "def-b"}, {"ZH", false, false, "def"}, {"RU", true, false, "def-b"},
      {"XX", false, false, "def"}, {"ar", false, false, "def"},  {"", true, false, "def-b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + (c.bold ? " bold" : ""));
    plain.text = "old plain";
    rtl.text = "old rtl";
    plain.Object().SetActive(true);
    rtl.Object().SetActive(true);
    rtl.rightToLeft = false;
    WriteLabelPair(c.code, kFonts, &plain, &rtl, "new 12 text", c.bold);
    engine::Label& shown = c.rightToLeft ? rtl : plain;
    engine::Label& hidden = c.rightToLeft ? plain : rtl;
    EXPECT_TRUE(shown.Object().ActiveSelf());
    EXPECT_FALSE(hidden.Object().ActiveSelf());
    // Logical order kept: the renderer reorders, not the writer.
    EXPECT_EQ(shown.text, "new 12 text");
    EXPECT_EQ(shown.font, c.font);
    EXPECT_EQ(shown.rightToLeft, c.rightToLeft);
    EXPECT_EQ(hidden.text, c.rightToLeft ? "old plain" : "old rtl");
  }
}

// The shown label carries the code it was written in, which picks its CJK face;
// a label not written again keeps the code it had, as it keeps its text.
TEST_F(LabelPair, TheShownLabelRecordsItsLanguageUntilWrittenAgain) {
  engine::Label& other = headless.Engine().CreateObject("Other").AddComponent<engine::Label>();
  WriteLabelPair("JP", kFonts, &plain, &rtl, "\u9AA8", false);
  WriteLabelPair("JP", kFonts, &other, nullptr, "\u76F4", false);
  EXPECT_EQ(plain.language, "JP");
  EXPECT_EQ(rtl.language, "");  // hidden, never written

  // The language switches; only the label written again follows it.
  WriteLabelPair("ZH", kFonts, &plain, &rtl, "\u9AA8", false);
  EXPECT_EQ(plain.language, "ZH");
  EXPECT_EQ(other.language, "JP");
  WriteLabelPair("KR", kFonts, &plain, &rtl, "\uBF08", true);
  EXPECT_EQ(plain.language, "KR");
  WriteLabelPair("IW", kFonts, &plain, &rtl, "\u05E9", false);
  EXPECT_EQ(rtl.language, "IW");
  EXPECT_EQ(plain.language, "KR");  // hidden now, left as it was
  // A pair missing the label its language needs changes nothing.
  WriteLabelPair("AR", kFonts, &other, nullptr, "x", false);
  EXPECT_EQ(other.language, "JP");
}

TEST_F(LabelPair, ArabicTextStaysInLogicalOrder) {
  const std::string text = "\u0627\u0644\u0639\u0631\u0628\u064A\u0629 123";
  WriteLabelPair("AR", kFonts, &plain, &rtl, text, false);
  EXPECT_EQ(rtl.text, text);
  EXPECT_TRUE(rtl.rightToLeft);
}

TEST_F(LabelPair, AMissingLabelLeavesThePairUntouched) {
  // Arabic needs the right-to-left label; without it nothing changes.
  WriteLabelPair("AR", kFonts, &plain, nullptr, "new", true);
  EXPECT_TRUE(plain.Object().ActiveSelf());
  EXPECT_EQ(plain.text, "old plain");
  EXPECT_EQ(plain.font, "plain-font");
  // Likewise a left-to-right language without a plain label.
  WriteLabelPair("EN", kFonts, nullptr, &rtl, "new", false);
  EXPECT_TRUE(rtl.Object().ActiveSelf());
  EXPECT_EQ(rtl.text, "old rtl");
  EXPECT_EQ(rtl.font, "rtl-font");
  // The needed label alone is enough.
  WriteLabelPair("IW", kFonts, nullptr, &rtl, "new", false);
  EXPECT_EQ(rtl.text, "new");
  WriteLabelPair("DE", kFonts, &plain, nullptr, "neu", false);
  EXPECT_EQ(plain.text, "neu");
  WriteLabelPair("DE", kFonts, nullptr, nullptr, "neu", false);  // no labels: no crash
}

TEST_F(LabelPair, GameManagerWriterFollowsTheSavedLanguage) {
  const std::optional<std::string> saved = GameManager::gUserData.UserLanguage;
  GameManager::gUserData.UserLanguage = "IW";
  GameManager::LocalizeUniversal(&plain, &rtl, "shalom", true);
  EXPECT_EQ(rtl.text, "shalom");
  EXPECT_EQ(rtl.font, GameManager::fontIvritBold);
  EXPECT_FALSE(plain.Object().ActiveSelf());

  GameManager::gUserData.UserLanguage = "TH";
  GameManager::LocalizeUniversal(&plain, &rtl, "sawasdee", false);
  EXPECT_EQ(plain.text, "sawasdee");
  EXPECT_EQ(plain.font, GameManager::fontThai);
  EXPECT_TRUE(plain.Object().ActiveSelf());
  EXPECT_FALSE(rtl.Object().ActiveSelf());
  EXPECT_EQ(rtl.text, "shalom");

  GameManager::gUserData.UserLanguage.reset();
  GameManager::LocalizeUniversal(&plain, &rtl, "hello", true);
  EXPECT_EQ(plain.font, GameManager::fontDefaultBold);

  EXPECT_EQ(GameManager::Localize(&plain, "LANG_NAME", true, {{"{1}", "x"}}, "s"), &plain);
  EXPECT_EQ(plain.text, "hello");
  GameManager::gUserData.UserLanguage = saved;
}

TEST(LabelFonts, TheTenFontsAreDistinct) {
  const std::set<std::string> names{
      GameManager::fontDefault, GameManager::fontDefaultBold, GameManager::fontHindi,
      GameManager::fontHindiBold, GameManager::fontThai, GameManager::fontThaiBold,
      GameManager::fontArab, GameManager::fontArabBold, GameManager::fontIvrit,
      GameManager::fontIvritBold};
  EXPECT_EQ(names.size(), 10u);
  EXPECT_FALSE(names.contains(""));  // an empty name is the engine's default font
}

}  // namespace
