// The contrast rule of the label audit on small scenes: a text too pale for
// its ground is caught, a title may be paler than body text, an outline
// carries letters over any ground, and a dark layer over the screen is read
// from the window as the player sees it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenContrast.h"
#include "WindowFixture.h"
#include "engine/Ui.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using testing::HasSubstr;
using testing::IsEmpty;

class Contrast : public qmtest::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    GameObject& ground = App().CreateObject("Ground");
    ground.geometry.size = {1080, 1920};
    ground.AddComponent<engine::Image>().color = {1, 1, 1, 1};
  }
  engine::Label& Text(const char* name, float y, float size, engine::Color ink) {
    GameObject& o = App().CreateObject(name);
    o.geometry.position = {0, y};
    o.geometry.size = {900, size * 2};
    auto& label = o.AddComponent<engine::Label>("Fishing base");
    label.fontSize = size;
    label.color = ink;
    return label;
  }
  std::vector<std::string> Problems() {
    App().RunFrame();
    return ContrastProblemsOfTheWindow();
  }
};

TEST(ContrastRatio, IsTheWcagRatio) {
  EXPECT_NEAR(qmtest::ContrastRatio({0, 0, 0, 255}, {255, 255, 255, 255}), 21.0, 1e-9);
  EXPECT_NEAR(qmtest::ContrastRatio({255, 255, 255, 255}, {255, 255, 255, 255}), 1.0, 1e-9);
  // #767676 on white is the palest grey that passes 4.5:1.
  EXPECT_NEAR(qmtest::ContrastRatio({0x76, 0x76, 0x76, 255}, {255, 255, 255, 255}), 4.54, 0.01);
}

TEST_F(Contrast, APaleBodyTextIsCaughtATitleMayBePalerAndAnOutlineCarriesTheLetters) {
  Text("Dark", 600, 36, {0.2f, 0.2f, 0.2f, 1});
  EXPECT_THAT(Problems(), IsEmpty());

  // #949494 on white: 3.0:1, enough for a title, not for body text.
  const float grey = 0x94 / 255.0f;
  auto& pale = Text("Pale", 300, 36, {grey, grey, grey, 1});
  auto problems = Problems();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_THAT(problems[0], HasSubstr("Pale: text \"Fishing base\""));
  EXPECT_THAT(problems[0], HasSubstr("below 4.5:1"));
  pale.fontSize = 60;
  EXPECT_THAT(Problems(), IsEmpty());

  // White letters on white, readable only by their dark rim.
  auto& white = Text("White", 0, 36, {1, 1, 1, 1});
  ASSERT_EQ(Problems().size(), 1u);
  white.outlineColor = {0.1f, 0.1f, 0.12f, 1};
  white.outlineWidth = 0.12f;
  EXPECT_THAT(Problems(), IsEmpty());
}

TEST_F(Contrast, ADarkLayerOverTheGroundIsReadFromTheWindow) {
  Text("Dark", 0, 36, {0.2f, 0.2f, 0.2f, 1});
  GameObject& night = App().CreateObject("Night");
  night.geometry.size = {1080, 1920};
  night.AddComponent<engine::Image>().color = {0, 0, 0, 0.75f};
  // A text drawn after the night layer lies on its darkened ground; the one
  // drawn before lies under the layer, unseen and not judged.
  Text("Late", -300, 36, {0.2f, 0.2f, 0.2f, 1});
  const auto problems = Problems();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_THAT(problems[0], HasSubstr("Late: text"));
}

// A dialog drawn over the lower half of a title hides that half: the title
// is read on what shows of it, against its own ground, never against the
// dialog that covers the rest; what shows is still held to the bar.
TEST_F(Contrast, ATextHalfUnderALaterDialogIsReadOnlyWhereItShows) {
  struct Case {
    const char* name;
    float ink;  // grey level of the letters, on white
    bool caught;
  };
  for (const Case& c : {Case{"dark letters", 0.2f, false}, Case{"pale letters", 0.75f, true}}) {
    SCOPED_TRACE(c.name);
    GameObject& title = App().CreateObject("Title");
    title.geometry.size = {900, 72};
    auto& label = title.AddComponent<engine::Label>("Task completed!");
    label.fontSize = 36;
    label.color = {c.ink, c.ink, c.ink, 1};
    // The dialog's face is as dark as the letters: read against it, even the
    // dark letters would fail.
    GameObject& dialog = App().CreateObject("Dialog");
    dialog.geometry.position = {0, -200};
    dialog.geometry.size = {1000, 400};
    dialog.AddComponent<engine::Image>().color = {0.25f, 0.25f, 0.25f, 1};
    const auto problems = Problems();
    if (c.caught) {
      ASSERT_EQ(problems.size(), 1u);
      EXPECT_THAT(problems[0], HasSubstr("Title: text \"Task completed!\""));
    } else {
      EXPECT_THAT(problems, IsEmpty());
    }
    // Wholly under the dialog, the title is not seen and not judged.
    dialog.geometry.position = {0, 0};
    EXPECT_THAT(Problems(), IsEmpty());
    App().Destroy(title);
    App().Destroy(dialog);
  }
}

}  // namespace
