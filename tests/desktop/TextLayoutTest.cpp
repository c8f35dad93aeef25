#include "engine/desktop/TextLayout.h"

#include <gtest/gtest.h>
#include <hb.h>

#include <string>

namespace engine::desktop {
namespace {

// Every character is 10 units wide; font 0 draws Arabic, Hebrew and the
// blanks and digits, font 1 everything else, as a label's font chain would.
class FixedMeasure : public TextMeasure {
 public:
  int FontFor(char32_t c) override {
    const bool rtlLetter = (c >= 0x0590 && c <= 0x06FF);
    const bool neutral = c == U' ' || (c >= U'0' && c <= U'9');
    return (rtlLetter || neutral) ? 0 : 1;
  }
  float Width(std::u32string_view text, int, bool, std::uint32_t) override {
    return 10.0f * static_cast<float>(text.size());
  }
};

std::u32string Reversed(std::u32string_view s) { return {s.rbegin(), s.rend()}; }

const std::u32string kPrice = U"السعر";  // "the price"
const std::u32string kToday = U"اليوم";  // "today"
const std::u32string kShalom = U"שלום";

struct BidiCase {
  const char* name;
  std::u32string logical;
  BaseDirection base;
  std::u32string visual;
};

class VisualOrder : public ::testing::TestWithParam<BidiCase> {};

TEST_P(VisualOrder, OneLine) {
  const BidiCase& c = GetParam();
  FixedMeasure measure;
  const auto lines = LayoutText(c.logical, c.base, 0, measure);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(EncodeUtf8(VisualText(lines[0])), EncodeUtf8(c.visual));
}

INSTANTIATE_TEST_SUITE_P(
    Bidi, VisualOrder,
    ::testing::Values(
        // Arabic words run right to left; the number and the Latin word keep
        // their own order and take mirrored places in the sentence.
        BidiCase{"ArabicDigitsLatin", kPrice + U" 250 USD " + kToday, BaseDirection::RightToLeft,
                 Reversed(kToday) + U" USD 250 " + Reversed(kPrice)},
        BidiCase{"ArabicNumberWithSeparators", kPrice + U" 1,250.75", BaseDirection::RightToLeft,
                 U"1,250.75 " + Reversed(kPrice)},
        BidiCase{"ArabicIndicDigits", kPrice + U" ١٢٣", BaseDirection::RightToLeft,
                 U"١٢٣ " + Reversed(kPrice)},
        BidiCase{"HebrewTimeOfDay", kShalom + U" 07:40", BaseDirection::RightToLeft,
                 U"07:40 " + Reversed(kShalom)},
        // The top bar's clock as the Arabic table writes it: the day, a comma, the time.
        BidiCase{"ArabicDayAndClock", kToday + U", 12:00", BaseDirection::RightToLeft,
                 U"12:00 ," + Reversed(kToday)},
        BidiCase{"ClockWithoutItsDay", U", 12:00", BaseDirection::RightToLeft, U"12:00 ,"},
        // Forced right-to-left on a text with no right-to-left letter: the
        // Latin run keeps its order.
        BidiCase{"LatinInRightToLeftLabel", U"Level 12", BaseDirection::RightToLeft, U"Level 12"},
        BidiCase{"HebrewWordInLatinLine", U"say " + kShalom + U" now", BaseDirection::LeftToRight,
                 U"say " + Reversed(kShalom) + U" now"},
        BidiCase{"PlainLatin", U"Cast the rod", BaseDirection::LeftToRight, U"Cast the rod"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextLayout, RunsSplitByDirectionAndFontInVisualOrder) {
  FixedMeasure measure;
  const auto lines = LayoutText(kPrice + U" 250 USD " + kToday, BaseDirection::RightToLeft, 0, measure);
  ASSERT_EQ(lines.size(), 1u);
  const auto& runs = lines[0].runs;
  ASSERT_EQ(runs.size(), 5u);
  // Leftmost first: " today" (right to left), "USD", " ", "250", "price " (right to left).
  EXPECT_TRUE(runs[0].rightToLeft);
  EXPECT_EQ(runs[0].text, U" " + kToday);
  EXPECT_FALSE(runs[1].rightToLeft);
  EXPECT_EQ(runs[1].text, U"USD");
  EXPECT_EQ(runs[1].font, 1);
  EXPECT_EQ(runs[3].text, U"250");
  EXPECT_FALSE(runs[3].rightToLeft);
  EXPECT_EQ(runs[3].font, 0);
  EXPECT_EQ(runs[4].text, kPrice + U" ");
  EXPECT_EQ(lines[0].width, 10.0f * 19);
}

TEST(TextLayout, ScriptsOfRunsNameTheirLetters) {
  FixedMeasure measure;
  const auto lines = LayoutText(U"ok " + kPrice, BaseDirection::LeftToRight, 0, measure);
  ASSERT_EQ(lines.size(), 1u);
  // "ok", the blank (another font in this chain) and the Arabic word.
  ASSERT_EQ(lines[0].runs.size(), 3u);
  EXPECT_EQ(lines[0].runs[0].script, static_cast<std::uint32_t>(HB_TAG('L', 'a', 't', 'n')));
  EXPECT_EQ(lines[0].runs[1].script, static_cast<std::uint32_t>(HB_TAG('L', 'a', 't', 'n')));
  EXPECT_EQ(lines[0].runs[2].script, static_cast<std::uint32_t>(HB_TAG('A', 'r', 'a', 'b')));
}

TEST(TextLayout, RightToLeftLinesBreakInLogicalOrder) {
  FixedMeasure measure;
  // Three words of five letters; 110 units hold two words and a blank.
  const std::u32string text = kPrice + U" " + kToday + U" " + kPrice;
  const auto lines = LayoutText(text, BaseDirection::RightToLeft, 110, measure);
  ASSERT_EQ(lines.size(), 2u);
  // The first line holds the first two words read from the right, the blank
  // at its end dropped.
  EXPECT_EQ(VisualText(lines[0]), Reversed(kToday) + U" " + Reversed(kPrice));
  EXPECT_EQ(VisualText(lines[1]), Reversed(kPrice));
  EXPECT_EQ(lines[0].width, 110.0f);
}

TEST(TextLayout, NumberAtLineStartStaysWhole) {
  FixedMeasure measure;
  const std::u32string text = kPrice + U" 12345";
  const auto lines = LayoutText(text, BaseDirection::RightToLeft, 60, measure);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(VisualText(lines[1]), U"12345");
}

struct BreakCase {
  const char* name;
  std::u32string text;
  float maxWidth;
  std::vector<std::u32string> lines;
};

class LineBreaks : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaks, Lines) {
  const BreakCase& c = GetParam();
  FixedMeasure measure;
  const auto lines = LayoutText(c.text, BaseDirection::LeftToRight, c.maxWidth, measure);
  std::vector<std::string> got;
  for (const auto& line : lines) got.push_back(EncodeUtf8(VisualText(line)));
  std::vector<std::string> want;
  for (const auto& line : c.lines) want.push_back(EncodeUtf8(line));
  EXPECT_EQ(got, want);
}

INSTANTIATE_TEST_SUITE_P(
    Wrap, LineBreaks,
    ::testing::Values(BreakCase{"FitsOnOneLine", U"cast the rod", 120, {U"cast the rod"}},
                      BreakCase{"BreaksAtBlanks", U"cast the rod now", 80, {U"cast the", U"rod now"}},
                      BreakCase{"LongWordStandsAlone", U"a verylongword b", 50, {U"a", U"verylongword", U"b"}},
                      BreakCase{"ExplicitBreaks", U"one\ntwo\r\nthree", 0, {U"one", U"two", U"three"}},
                      BreakCase{"EmptyLineKept", U"one\n\ntwo", 0, {U"one", U"", U"two"}},
                      BreakCase{"Hyphen", U"well-known", 60, {U"well-", U"known"}},
                      // Ideographs break anywhere, but never before a closing mark.
                      BreakCase{"Chinese", U"钓鱼很好玩。", 50, {U"钓鱼很好", U"玩。"}},
                      // Thai writes no blanks: its words are found by dictionary,
                      // and a vowel sign stays with its consonant.
                      BreakCase{"ThaiWords", U"ตกปลาสนุกมาก", 50, {U"ตกปลา", U"สนุก", U"มาก"}},
                      // A sign after a blank stays with the word before it.
                      BreakCase{"SignAfterABlank", U"la pêche ?", 80, {U"la", U"pêche ?"}},
                      BreakCase{"Empty", U"", 100, {U""}}),
    [](const auto& info) { return std::string(info.param.name); });

// Where a line may end, per script: the text cut at every break opportunity
// of its language. Japanese breaks between phrases, Korean only after a
// blank, Chinese and Thai only between dictionary words, and no script at a
// no-break space.
struct OpportunityCase {
  const char* name;
  const char* language;
  std::u32string text;
  std::vector<std::u32string> pieces;
};

class BreakOpportunities : public ::testing::TestWithParam<OpportunityCase> {};

TEST_P(BreakOpportunities, FallBetweenWordsOnly) {
  const OpportunityCase& c = GetParam();
  std::vector<std::string> got;
  std::size_t from = 0;
  for (const std::size_t at : LineBreakOpportunities(c.text, c.language)) {
    got.push_back(EncodeUtf8(c.text.substr(from, at - from)));
    from = at;
  }
  got.push_back(EncodeUtf8(c.text.substr(from)));
  std::vector<std::string> want;
  for (const auto& piece : c.pieces) want.push_back(EncodeUtf8(piece));
  EXPECT_EQ(got, want);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, BreakOpportunities,
    ::testing::Values(
        // Plain Japanese rules would allow a break between any two kana.
        OpportunityCase{"JapaneseButton", "JP", U"エサにする", {U"エサに", U"する"}},
        OpportunityCase{"JapaneseMessage", "JP", U"エサにする。引き分けです。ベースへ",
                        {U"エサに", U"する。", U"引き分けです。", U"ベースへ"}},
        OpportunityCase{"KoreanButton", "KR", U"미끼로 쓰기", {U"미끼로 ", U"쓰기"}},
        OpportunityCase{"KoreanMessage", "KR", U"참가비를 내면 시간은 이용권도",
                        {U"참가비를 ", U"내면 ", U"시간은 ", U"이용권도"}},
        OpportunityCase{"KoreanWithoutBlanksStaysWhole", "KR", U"미끼로쓰기", {U"미끼로쓰기"}},
        OpportunityCase{"LatinInsideKorean", "KR", U"OK 버튼", {U"OK ", U"버튼"}},
        OpportunityCase{"ChineseWords", "ZH", U"钓鱼很好玩。", {U"钓鱼", U"很", U"好玩。"}},
        OpportunityCase{"ThaiWords", "TH", U"ตกปลาสนุกมาก", {U"ตก", U"ปลา", U"สนุก", U"มาก"}},
        // "at least" is one word to a reader, though the dictionary parts it.
        OpportunityCase{"ThaiAtLeastStaysWhole", "TH", U"ยาวอย่างน้อยหนึ่งตัว", {U"ยาว", U"อย่างน้อย", U"หนึ่ง", U"ตัว"}},
        OpportunityCase{"ThaiAtLeastTwice", "TH", U"อย่างน้อยอย่างน้อย", {U"อย่างน้อย", U"อย่างน้อย"}},
        OpportunityCase{"NoBreakSpace", "FR", U"pièces bonus\u00A0!", {U"pièces ", U"bonus\u00A0!"}},
        OpportunityCase{"NarrowNoBreakSpace", "DE", U"um 10\u202F% mehr", {U"um ", U"10\u202F% ", U"mehr"}},
        OpportunityCase{"KoreanNoBreakSpace", "KR", U"미끼\u00A0쓰기 좋음", {U"미끼\u00A0쓰기 ", U"좋음"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A word wider than the line keeps its line whole (the label shrinks it to fit, down to the floor).
TEST(TextLayout, AnUnbreakableWordKeepsItsLineWhole) {
  FixedMeasure measure;
  const auto korean = LayoutText(U"미끼로쓰기", BaseDirection::LeftToRight, 20, measure, "KR");
  ASSERT_EQ(korean.size(), 1u);
  EXPECT_EQ(EncodeUtf8(VisualText(korean[0])), "미끼로쓰기");
  const auto japanese = LayoutText(U"エサにする", BaseDirection::LeftToRight, 40, measure, "JP");
  ASSERT_EQ(japanese.size(), 2u);
  EXPECT_EQ(EncodeUtf8(VisualText(japanese[1])), "する");
}

// A no-break space binds the sign to the word or figure before it at every
// width; the line breaks at the plain blanks instead.
TEST(TextLayout, NoBreakSpacesNeverEndALine) {
  FixedMeasure measure;
  const std::u32string texts[] = {U"pièces bonus\u00A0!", U"um 10\u202F% (derzeit +5\u202F%)"};
  for (const std::u32string& text : texts) {
    for (float width = 10; width <= 400; width += 10) {
      for (const TextLine& line : LayoutText(text, BaseDirection::LeftToRight, width, measure)) {
        const std::u32string visual = VisualText(line);
        SCOPED_TRACE(EncodeUtf8(text) + " at " + std::to_string(width));
        ASSERT_FALSE(visual.empty());
        EXPECT_NE(visual.back(), U'\u00A0');
        EXPECT_NE(visual.back(), U'\u202F');
        EXPECT_NE(visual.front(), U'!');
        EXPECT_NE(visual.front(), U'%');
      }
    }
  }
}

TEST(TextLayout, MarksTakeTheFontOfTheirBase) {
  // A font chain where only font 1 has the combining acute accent on its own.
  class MarkMeasure : public FixedMeasure {
   public:
    int FontFor(char32_t c) override { return c == 0x0301 ? 1 : 0; }
  } measure;
  const auto lines = LayoutText(U"e\u0301", BaseDirection::LeftToRight, 0, measure);
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0].runs.size(), 1u);
  EXPECT_EQ(lines[0].runs[0].font, 0);
}

struct Utf8Case {
  const char* name;
  std::string bytes;
  std::u32string text;
};

class Utf8 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8, Decodes) {
  EXPECT_EQ(DecodeUtf8(GetParam().bytes), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Decode, Utf8,
    ::testing::Values(Utf8Case{"Ascii", "abc", U"abc"}, Utf8Case{"TwoBytes", "\xC3\xA9", U"\u00E9"},
                      Utf8Case{"ThreeBytes", "\xE4\xB8\xAD", U"\u4E2D"},
                      Utf8Case{"FourBytes", "\xF0\x9F\x8E\xA3", U"\U0001F3A3"},
                      Utf8Case{"Truncated", "a\xE4\xB8", U"a\uFFFD\uFFFD"},
                      Utf8Case{"Overlong", "\xC0\xAF", U"\uFFFD"},
                      Utf8Case{"Surrogate", "\xED\xA0\x80", U"\uFFFD"},
                      Utf8Case{"StrayContinuation", "\x80z", U"\uFFFDz"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextLayout, Utf8RoundTrip) {
  const std::u32string text = U"a\u00E9\u4E2D\U0001F3A3" + kPrice;
  EXPECT_EQ(DecodeUtf8(EncodeUtf8(text)), text);
}

}  // namespace
}  // namespace engine::desktop
