// The shared text check of the screens' window tests, shown on small scenes
// that hold each fault it is meant to find, and the drawer's best fit and
// outlines it relies on.

#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowFixture.h"
#include "engine/Ui.h"
#include "engine/desktop/DrawnFrame.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using testing::HasSubstr;
using testing::IsEmpty;

class TextCheck : public qmtest::WindowFixture {
 protected:
  GameObject& Box(const char* name, Vec2 position, Vec2 size, GameObject* parent = nullptr) {
    GameObject& o = parent != nullptr ? parent->CreateChild(name) : App().CreateObject(name);
    o.geometry.position = position;
    o.geometry.size = size;
    return o;
  }
  engine::Label& Text(const char* name, Vec2 position, Vec2 size, std::string text, GameObject* parent = nullptr) {
    auto& label = Box(name, position, size, parent).AddComponent<engine::Label>(std::move(text));
    label.fontSize = 48;
    return label;
  }
  std::vector<std::string> Problems() {
    App().RunFrame();
    return qmtest::TextProblems(App(), Draw());
  }
};

TEST_F(TextCheck, ACleanScreenPassesAndATextTooBigForItsBoxIsFoundUnlessItShrinksToFit) {
  Text("Title", {0, 600}, {900, 100}, "Fishing base");
  Text("Note", {0, 300}, {900, 200}, "Two lines of text, wrapped to the width of their box");
  EXPECT_THAT(Problems(), IsEmpty());

  auto& tight = Text("Tight", {0, -300}, {300, 100}, "A caption too long for it");
  const auto problems = Problems();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_THAT(problems[0], HasSubstr("Tight: text \"A caption too long for it"));
  EXPECT_THAT(problems[0], HasSubstr("leaves its box"));

  tight.bestFit = true;
  EXPECT_THAT(Problems(), IsEmpty());
  const auto& frame = Backend().LastDrawn();
  const auto drawn = std::find_if(frame.texts.begin(), frame.texts.end(),
                                  [](const auto& t) { return t.path == "Tight"; });
  ASSERT_NE(drawn, frame.texts.end());
  EXPECT_LT(drawn->fontPixels, 48 * 432.0f / 1080.0f);
  // Shrunk only as far as needed: the text still fills most of the box one way.
  EXPECT_TRUE(drawn->ink.Height() > drawn->box.Height() * 0.6f || drawn->ink.Width() > drawn->box.Width() * 0.85f);
}

// The drawer never goes under the floor, even for a label that asks it to:
// a text that cannot fit at the floor spills instead and is found for that.
// A frame drawn under the floor (a drawer without it) is found with its size.
TEST_F(TextCheck, NoTextIsDrawnBelowTheFloorAndOneThatWasIsFoundWithItsSize) {
  auto& tiny = Text("Tiny", {0, 0}, {300, 60}, "A caption far too long for this button");
  tiny.fontSize = 12;
  tiny.role = engine::TextRole::Small;  // held to the floor alone, not to the body size
  tiny.bestFit = true;
  tiny.minFontSize = 5;
  auto problems = Problems();
  engine::desktop::DrawnFrame frame = Backend().LastDrawn();
  const auto drawn =
      std::find_if(frame.texts.begin(), frame.texts.end(), [](const auto& t) { return t.path == "Tiny"; });
  ASSERT_NE(drawn, frame.texts.end());
  const float scale = 432.0f / 1080.0f;
  EXPECT_GE(drawn->fontPixels / scale, engine::kTextFloor);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_THAT(problems[0], HasSubstr("Tiny: text \"A caption far too long for this button\""));
  EXPECT_THAT(problems[0], HasSubstr("leaves its box [156.0,"));

  tiny.text = "Short";
  EXPECT_THAT(Problems(), IsEmpty());
  frame = Backend().LastDrawn();
  ASSERT_EQ(frame.texts.size(), 1u);
  frame.texts[0].fontPixels = 8;
  problems = qmtest::TextProblems(App(), frame);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_THAT(problems[0], HasSubstr("Tiny: text \"Short\" is drawn at 20.0 units, below the floor of 28.0"));
}

// The floor holds on the canvas: a label in a group scaled to half is drawn
// no smaller than the floor either.
TEST_F(TextCheck, ALabelInAScaledDownGroupIsStillDrawnAtTheFloor) {
  GameObject& group = Box("Group", {0, 0}, {1000, 400});
  group.geometry.scale = {0.5f, 0.5f};
  auto& small = Text("Small", {0, 0}, {900, 200}, "Wear: 0.00%", &group);
  small.fontSize = 40;  // 20 units on the canvas
  EXPECT_THAT(Problems(), IsEmpty());
  const auto& frame = Backend().LastDrawn();
  ASSERT_EQ(frame.texts.size(), 1u);
  EXPECT_GE(frame.texts[0].fontPixels / (432.0f / 1080.0f), engine::kTextFloor);
}

// A truncating label too tall for its box drops whole lines from its end
// until the rest fits; without truncation the same text spills and is found.
TEST_F(TextCheck, ATruncatingLabelKeepsTheFirstLinesThatFitItsBox) {
  auto& recent = Text("Recent", {0, 0}, {900, 130}, "First message\nSecond message\nThird message\nFourth\n");
  recent.fontSize = 40;
  recent.alignment = engine::TextAlign::LowerLeft;
  ASSERT_THAT(Problems(), testing::Not(IsEmpty()));
  recent.truncate = true;
  EXPECT_THAT(Problems(), IsEmpty());
  const auto& frame = Backend().LastDrawn();
  ASSERT_EQ(frame.texts.size(), 1u);
  EXPECT_EQ(frame.texts[0].text, "First message\nSecond message");
  EXPECT_EQ(recent.text, "First message\nSecond message\nThird message\nFourth\n");  // the label keeps its text

  // A text that fits keeps every line, a trailing break with it.
  recent.text = "One line\n";
  EXPECT_THAT(Problems(), IsEmpty());
  EXPECT_EQ(Backend().LastDrawn().texts[0].text, "One line\n");
}

// A caption wider than its button is found against the button, though its
// own box is wide enough; one that fits, and a caption hung below an icon
// (held by the panel, not the icon), pass.
TEST_F(TextCheck, ACaptionSpillingOutOfItsButtonIsFoundWithBothBoxes) {
  GameObject& panel = Box("Panel", {0, 0}, {1000, 1200});
  panel.AddComponent<engine::Image>();
  GameObject& keepnet = Box("Keepnet", {0, 300}, {300, 120}, &panel);
  keepnet.AddComponent<engine::Image>();
  keepnet.AddComponent<engine::Button>();
  auto& caption = Text("Text", {0, 0}, {700, 100}, "To the keepnet", &keepnet);
  GameObject& icon = Box("Icon", {0, -200}, {120, 120}, &panel);
  icon.AddComponent<engine::Image>();
  Text("Name", {0, -110}, {400, 60}, "Bait", &icon);

  auto problems = Problems();
  ASSERT_EQ(problems.size(), 1u) << testing::PrintToString(problems);
  EXPECT_THAT(problems[0], HasSubstr("Panel/Keepnet/Text: text \"To the keepnet\" ["));
  EXPECT_THAT(problems[0], HasSubstr("leaves its button Panel/Keepnet [156.0,"));
  const auto audited = qmtest::AuditLabels(App(), Backend().LastDrawn());
  ASSERT_EQ(audited.size(), 2u);
  EXPECT_EQ(audited[0].holderPath, "Panel/Keepnet");
  EXPECT_EQ(audited[0].holderKind, "button");
  EXPECT_EQ(audited[1].holderPath, "Panel");
  EXPECT_EQ(audited[1].holderKind, "panel");

  caption.text = "Keep";
  EXPECT_THAT(Problems(), IsEmpty());
}

// The size rules by role, on a dialog with a title, a body text and a
// button, and a second panel beside it: each fault is found with its numbers,
// and the cases the rules allow pass.
TEST_F(TextCheck, EachRoleKeepsToItsSizeAndATitleStandsAboveTheBodyOfItsPanel) {
  using engine::TextRole;
  GameObject& dialog = Box("Dialog", {0, 300}, {1000, 900});
  dialog.AddComponent<engine::Image>();
  auto& title = Text("Title", {0, 350}, {900, 100}, "Task done", &dialog);
  title.role = TextRole::Title;
  auto& body = Text("Body", {0, 100}, {900, 300}, "Catch a zander of 45 cm", &dialog);
  GameObject& ok = Box("Ok", {0, -300}, {500, 140}, &dialog);
  ok.AddComponent<engine::Image>();
  ok.AddComponent<engine::Button>();
  auto& caption = Text("Text", {0, 0}, {480, 120}, "OK", &ok);
  GameObject& other = Box("Other", {0, -700}, {1000, 300});
  other.AddComponent<engine::Image>();
  auto& elsewhere = Text("Note", {0, 0}, {900, 200}, "Somewhere else", &other);

  struct Case {
    const char* what;
    float title, body, caption, elsewhere;
    TextRole bodyRole;
    const char* found;  // empty: passes
  };
  const Case cases[] = {
      {"sizes as laid out: a caption and another panel larger than the title", 48, 40, 52, 56, TextRole::Body, ""},
      {"a body text under the body size", 48, 30, 44, 40, TextRole::Body,
       "Dialog/Body: body text \"Catch a zander of 45 cm\" is laid out at 30.0 units, below the body size of 34.0"},
      {"a small caption under the body size", 48, 30, 44, 40, TextRole::Small, ""},
      {"a title as large as its body", 40, 40, 36, 36, TextRole::Body,
       "Dialog/Title: title \"Task done\" at 40.0 units is not larger than the body text Dialog/Body "
       "(\"Catch a zander of 45 cm\") at 40.0 in Dialog"},
      {"a caption of the title's size under the body size", 48, 40, 30, 40, TextRole::Body,
       "Dialog/Ok/Text: body text \"OK\" is laid out at 30.0 units, below the body size of 34.0"},
  };
  for (const Case& c : cases) {
    title.fontSize = c.title;
    body.fontSize = c.body;
    body.role = c.bodyRole;
    caption.fontSize = c.caption;
    elsewhere.fontSize = c.elsewhere;
    const auto problems = Problems();
    if (*c.found == 0) {
      EXPECT_THAT(problems, IsEmpty()) << c.what;
    } else {
      EXPECT_THAT(problems, testing::ElementsAre(c.found)) << c.what;
    }
  }

  // A card that is itself a button: its description is its title's body.
  title.fontSize = 48;
  body.fontSize = 40;
  caption.fontSize = 40;
  GameObject& card = Box("Card", {0, -700}, {1000, 300}, nullptr);
  card.AddComponent<engine::Image>();
  card.AddComponent<engine::Button>();
  auto& name = Text("Name", {0, 80}, {900, 100}, "Feeder rod", &card);
  name.role = TextRole::Title;
  name.fontSize = 36;
  Text("Info", {0, -60}, {900, 100}, "Wear: 0%", &card).fontSize = 36;
  App().Destroy(other);
  EXPECT_THAT(Problems(), testing::ElementsAre(testing::HasSubstr(
                              "Card/Name: title \"Feeder rod\" at 36.0 units is not larger than the body text Card/Info")));
  name.fontSize = 40;
  EXPECT_THAT(Problems(), IsEmpty());
}

TEST_F(TextCheck, OverlappingTextsAreFoundButNotUnderADialogsBackdrop) {
  Text("Left", {-150, 0}, {500, 100}, "Go fishing now");
  Text("Right", {150, 0}, {500, 100}, "Market and shop");
  auto problems = Problems();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_THAT(problems[0], HasSubstr("Left: text \"Go fishing now\" ["));
  EXPECT_THAT(problems[0], HasSubstr("] overlaps Right (\"Market and shop\") ["));
  EXPECT_THAT(problems[0], HasSubstr("] at ["));

  // A dialog over a dimming backdrop: the screen under it is covered.
  GameObject& backdrop = Box("Backdrop", {0, 0}, {1080, 2400});
  backdrop.AddComponent<engine::Image>().color = engine::Color{0, 0, 0, 0.6f};
  Text("Question", {0, 20}, {800, 100}, "Load the saved game?", &backdrop);
  EXPECT_THAT(Problems(), IsEmpty());
}

TEST_F(TextCheck, ATextPartlyUnderAWindowMeetsTheWindowsTitleOnlyWhereTheWindowHidesIt) {
  Text("Under", {0, 400}, {900, 100}, "Kitchen and the soups");
  // A window over the text's right half, and its title over the text.
  GameObject& window = Box("Window", {200, 0}, {600, 900});
  window.AddComponent<engine::Image>().color = engine::Color{1, 1, 1, 1};
  Text("Title", {0, 400}, {560, 100}, "A message", &window);
  EXPECT_THAT(Problems(), IsEmpty());
  // Without the window between them the two texts meet in the open.
  window.GetComponent<engine::Image>()->color.a = 0;
  const auto problems = Problems();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_THAT(problems[0], HasSubstr("Under: text \"Kitchen and the soups\""));
  EXPECT_THAT(problems[0], HasSubstr("overlaps Window/Title"));
}

TEST_F(TextCheck, TextOffTheCanvasIsCutAndALabelThatDrewNothingIsFound) {
  Text("Low", {0, -955}, {900, 100}, "Half under the bottom edge");
  auto problems = Problems();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_THAT(problems[0], HasSubstr("Low: text \"Half under the bottom edge\""));
  EXPECT_THAT(problems[0], HasSubstr("is cut off"));

  // Checked against a frame that drew nothing, a label with text is reported by its path.
  App().Destroy(*App().Find("Low"));
  Text("Caption", {0, 0}, {600, 100}, "Hello");
  App().RunFrame();
  EXPECT_THAT(qmtest::TextProblems(App(), Draw()), IsEmpty());
  problems = qmtest::TextProblems(App(), engine::desktop::DrawnFrame{});
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_THAT(problems[0], HasSubstr("Caption: holds \"Hello\" but drew no text"));
}

TEST_F(TextCheck, RowsPartlyScrolledOutOfTheirViewAreCutByDesignTheOthersAreChecked) {
  GameObject& view = Box("View", {0, 0}, {900, 500});
  auto& scroll = view.AddComponent<engine::ScrollView>();
  GameObject& rows = Box("Rows", {0, 0}, {900, 0}, &view);
  rows.AddComponent<engine::VerticalLayout>();
  scroll.SetContent(rows);
  for (int i = 0; i < 8; ++i) {
    const std::string name = "Row" + std::to_string(i);
    GameObject& row = Box(name.c_str(), {0, 0}, {900, 150}, &rows);
    Text("Name", {0, 0}, {880, 140}, "Fish number " + std::to_string(i), &row);
  }
  App().RunFrames(2);
  scroll.SetScrollOffset(75);  // row 0 half out at the top, row 3 half out at the bottom
  EXPECT_THAT(Problems(), IsEmpty());

  // A wholly visible row whose text does not fit is still found.
  rows.Child(1).Find("Name")->GetComponent<engine::Label>()->text =
      "A much longer fish name that cannot fit on a single line of this row at all, "
      "not even on two lines, nor on three";
  const auto problems = Problems();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_THAT(problems[0], HasSubstr("View/Rows/Row1/Name"));
}

TEST_F(TextCheck, AStripHoldsNothingButWhatIsDrawnIntoIt) {
  Box("Background", {0, 0}, {1080, 2400}).AddComponent<engine::Image>().color = engine::Color{0.2f, 0.3f, 0.4f, 1};
  GameObject& button = Box("Button", {0, 700}, {400, 140});
  button.AddComponent<engine::Image>();
  App().RunFrame();
  const auto& frame = Draw();
  // The top 60 pixels hold nothing but the background; the button's row holds the button.
  EXPECT_THAT(qmtest::ThingsInStrip(frame, {0, 0, 432, 60}), IsEmpty());
  const float buttonTop = 384 - (700 + 70) * 432.0f / 1080.0f;
  EXPECT_THAT(qmtest::ThingsInStrip(frame, {0, buttonTop + 5, 432, buttonTop + 20}),
              testing::ElementsAre("Button"));
}

TEST_F(TextCheck, AnOutlineDrawsItsColourAroundTheLetters) {
  Box("Background", {0, 0}, {1080, 2400}).AddComponent<engine::Image>().color = engine::Color{0, 0, 0, 1};
  auto& label = Text("Name", {0, 0}, {900, 200}, "OUTLINED");
  label.fontSize = 96;
  label.color = engine::Color{0, 0, 0, 1};
  auto whitePixels = [&] {
    App().RunFrame();
    const auto file = shots_.Path() / "outline.png";
    Draw(file);
    SDL_Surface* loaded = IMG_Load(file.c_str());
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    int count = 0;
    for (int y = 0; y < s->h; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < s->w; ++x) count += (row[x] & 0xFFFFFFu) == 0xFFFFFFu ? 1 : 0;
    }
    SDL_FreeSurface(s);
    return count;
  };
  EXPECT_EQ(whitePixels(), 0);  // black on black: nothing shows
  label.outlineColor = engine::Color{1, 1, 1, 1};
  label.outlineWidth = 0.1f;
  EXPECT_GT(whitePixels(), 200);
}

}  // namespace
