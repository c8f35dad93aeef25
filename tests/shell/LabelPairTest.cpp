// The label pair every screen builds its texts from: the plain label and its
// right-to-left twin in one box, and how the writer picks between them.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Engine.h"
#include "shell/GameManager.h"
#include "shell/ui/LabelPair.h"
#include "support/HeadlessEngine.h"

namespace {

using engine::TextAlign;

// Gives each test a fresh headless engine with one screen object and a box for the labels. The
// language lives in a static that outlasts the test, so it is saved at the start and put back at
// the end.
class LabelPairs : public testing::Test {
 protected:
  LabelPairs() : screen(headless.Engine().CreateObject("Screen")) {
    box.anchor = {0, 1};
    box.pivot = {0, 1};
    box.position = {40, -300};
    box.size = {600, 120};
  }
  // Restoring in the destructor also covers a test that an ASSERT ends early.
  ~LabelPairs() override { GameManager::gUserData.UserLanguage = savedLanguage; }

  // Only stores the code; labels already written stay as they are until the next Write.
  void Speak(const char* code) { GameManager::gUserData.UserLanguage = code; }

  // Must stay declared before screen, which is created from it: members are initialised in
  // declaration order.
  qmtest::HeadlessEngine headless;
  engine::GameObject& screen;
  engine::Geometry box;
  // Taken before a test can call Speak. Being optional, it also brings back the state in which no
  // language was stored.
  std::optional<std::string> savedLanguage = GameManager::gUserData.UserLanguage;
};

TEST_F(LabelPairs, BothLabelsShareTheBoxAndStyleUnderTheirTwoNames) {
  // The fields are positional: size 48, alignment, bold, colour, best fit, smallest size 20,
  // outline colour, outline width 0.1.
  const LabelStyle style{48, TextAlign::UpperLeft, true, {0.2f, 0.3f, 0.4f, 1}, true, 20, {1, 1, 1, 1}, 0.1f};
  const LabelPair pair = CreateLabelPair(screen, "txtTitle", box, style);

  ASSERT_EQ(screen.Find("txtTitle"), &pair.text->Object());
  // The twin is found under the plain label's name with "Pro" added.
  ASSERT_EQ(screen.Find("txtTitlePro"), &pair.rtlText->Object());
  // Alignment and direction are left out of this loop because they are where the two labels
  // differ.
  for (const engine::Label* label : {pair.text, pair.rtlText}) {
    const engine::Geometry& g = label->Object().geometry;
    EXPECT_EQ(g.anchor, box.anchor);
    EXPECT_EQ(g.pivot, box.pivot);
    EXPECT_EQ(g.position, box.position);
    EXPECT_EQ(g.size, box.size);
    EXPECT_EQ(label->fontSize, 48);
    EXPECT_TRUE(label->bold);
    EXPECT_EQ(label->color, style.color);
    EXPECT_TRUE(label->bestFit);
    EXPECT_EQ(label->minFontSize, 20);
    EXPECT_EQ(label->outlineColor, style.outlineColor);
    EXPECT_EQ(label->outlineWidth, 0.1f);
  }
  EXPECT_EQ(pair.text->alignment, TextAlign::UpperLeft);
  EXPECT_EQ(pair.rtlText->alignment, TextAlign::UpperRight);
  EXPECT_FALSE(pair.text->rightToLeft);
  EXPECT_TRUE(pair.rtlText->rightToLeft);
  // Until the first write only the plain label shows.
  EXPECT_TRUE(pair.text->Object().ActiveSelf());
  EXPECT_FALSE(pair.rtlText->Object().ActiveSelf());
}

TEST(LabelPairAlignment, TheTwinMirrorsLeftAndRightAndKeepsTheRest) {
  const std::pair<TextAlign, TextAlign> cases[] = {
      {TextAlign::UpperLeft, TextAlign::UpperRight}, {TextAlign::Upper, TextAlign::Upper},
      {TextAlign::UpperRight, TextAlign::UpperLeft}, {TextAlign::Left, TextAlign::Right},
      {TextAlign::Center, TextAlign::Center},        {TextAlign::Right, TextAlign::Left},
      {TextAlign::LowerLeft, TextAlign::LowerRight}, {TextAlign::Lower, TextAlign::Lower},
      {TextAlign::LowerRight, TextAlign::LowerLeft},
  };
  // Each pair is tried both ways, so mirroring twice must give back the start: UpperLeft to
  // UpperRight and back. The printed number tells which case failed.
  for (const auto& [plain, twin] : cases) {
    EXPECT_EQ(MirroredAlignment(plain), twin) << static_cast<int>(plain);
    EXPECT_EQ(MirroredAlignment(twin), plain) << static_cast<int>(plain);
  }
}

TEST_F(LabelPairs, WritingShowsTheLabelTheLanguageNeeds) {
  const LabelPair pair = CreateLabelPair(screen, "txtCoins", box);

  Speak("AR");
  // The second argument asks for bold, which in Arabic selects fontArabBold; the German write
  // below omits it and gets fontDefault.
  pair.Write("250 عملة", true);
  EXPECT_TRUE(pair.rtlText->Object().ActiveSelf());
  EXPECT_FALSE(pair.text->Object().ActiveSelf());
  EXPECT_EQ(pair.rtlText->text, "250 عملة");
  EXPECT_EQ(pair.rtlText->font, GameManager::fontArabBold);

  // Going back to a left-to-right language must hide the twin again as well as show the plain
  // label.
  Speak("DE");
  pair.Write("250 Münzen");
  EXPECT_TRUE(pair.text->Object().ActiveSelf());
  EXPECT_FALSE(pair.rtlText->Object().ActiveSelf());
  EXPECT_EQ(pair.text->text, "250 Münzen");
  EXPECT_EQ(pair.text->font, GameManager::fontDefault);
}

TEST_F(LabelPairs, FindingAPairWithoutItsTwinLeavesTheTwinOut) {
  CreateLabelPair(screen, "txtBoth", box);
  // A label made by hand, with no "Pro" sibling; its text lets the test see whether a later write
  // touched it.
  screen.CreateChild("txtAlone").AddComponent<engine::Label>("kept");

  const LabelPair both = FindLabelPair(screen, "txtBoth");
  EXPECT_EQ(both.text, screen.Find("txtBoth")->GetComponent<engine::Label>());
  EXPECT_EQ(both.rtlText, screen.Find("txtBothPro")->GetComponent<engine::Label>());

  // A missing twin is no failure of the search: the plain label is still returned, with null in
  // the twin's place.
  const LabelPair alone = FindLabelPair(screen, "txtAlone");
  ASSERT_NE(alone.text, nullptr);
  EXPECT_EQ(alone.rtlText, nullptr);
  // Arabic needs the missing twin: the writer changes nothing.
  Speak("AR");
  alone.Write("نص");
  EXPECT_EQ(alone.text->text, "kept");
  EXPECT_TRUE(alone.text->Object().ActiveSelf());
}

}  // namespace
