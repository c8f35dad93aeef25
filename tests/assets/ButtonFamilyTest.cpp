// One family of buttons: every button of every scene and panel, shown or
// hidden, wears one of the game's button pictures (a nine-slice button or
// tab) or an icon of the set, never a plain rectangle of colour or a panel's
// picture. The walk names each offender by its path; the check itself lives
// in tests/support, shared with the window tour.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/ScriptDriver.h"
#include "shell/GameManager.h"
#include "GameSetup.h"
#include "shell/ShellFixture.h"
#include "support/ButtonFamily.h"
#include "support/HeadlessEngine.h"

namespace {

using qmtest::FlatButtons;

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += "\n  " + line;
  return all;
}

TEST(ButtonFamilyCheck, CatchesFlatTintedAndPicturelessButtonsAndPassesTheFamily) {
  qmtest::HeadlessEngine h;
  engine::GameObject& root = h.Engine().CreateObject("Screen");
  struct Case {
    const char* name;
    const char* sprite;  // nullptr: no image at all
    bool flat;
    engine::Color color = {1, 1, 1, 1};
  };
  const Case cases[] = {
      {"btnFlat", "", true},          {"btnCard", "sCardBg", false}, {"btnBare", nullptr, true},
      {"btnBackdrop", "bgMap", true}, {"btnNoArt", "nothing", true},
      {"btnTinted", "Button", true, {0.3f, 0.8f, 0.3f, 1}}, {"btnGold", "Button", false},
      {"btnTab", "sTabBuyActive", false}, {"btnIcon", "sBtnClose", false},
      // A touch area over a row drawn by its children, and a pale box that is seen.
      {"btnTouchArea", "", false, {1, 1, 1, 0.01f}}, {"btnPaleBox", "", true, {1, 1, 1, 0.2f}},
  };
  for (const Case& c : cases) {
    engine::GameObject& b = root.CreateChild(c.name);
    if (c.sprite != nullptr) b.AddComponent<engine::Image>(c.sprite).color = c.color;
    b.AddComponent<engine::Button>();
  }
  // A button deep under a hidden panel is found too.
  engine::GameObject& hidden = root.CreateChild("oHidden");
  hidden.SetActive(false);
  hidden.CreateChild("btnDeep").AddComponent<engine::Image>("");
  hidden.Child(0).AddComponent<engine::Button>();
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    if (c.flat) expected.push_back(std::string("Screen/") + c.name);
  }
  expected.push_back("Screen/oHidden/btnDeep");
  const std::vector<std::string> found = FlatButtons(h.Engine());
  ASSERT_EQ(found.size(), expected.size()) << Joined(found);
  for (std::size_t i = 0; i < found.size(); ++i) {
    EXPECT_EQ(found[i].substr(0, expected[i].size() + 1), expected[i] + " ") << found[i];
  }
}

TEST(ButtonFamilyCheck, FindsAShownCaptionButtonWithNothingOnIt) {
  qmtest::HeadlessEngine h;
  engine::GameObject& root = h.Engine().CreateObject("Screen");
  struct Case {
    const char* name;
    const char* sprite;
    const char* caption;  // nullptr: no label at all
    bool captionShown;
    bool blank;
  };
  const Case cases[] = {
      {"btnCaption", "Button", "OK", true, false},     {"btnNoLabel", "Button", nullptr, true, true},
      {"btnEmptyText", "Button", "", true, true},      {"btnHiddenText", "BtnOk", "OK", false, true},
      {"btnCross", "sBtnClose", nullptr, true, false},  // an icon carries its own drawing
      {"btnRow", "sRowBg", "Carp", true, false},
  };
  for (const Case& c : cases) {
    engine::GameObject& b = root.CreateChild(c.name);
    b.AddComponent<engine::Image>(c.sprite);
    b.AddComponent<engine::Button>();
    if (c.caption == nullptr) continue;
    // The caption one level down, as a button's text sits in its own holder.
    engine::GameObject& text = b.CreateChild("Holder").CreateChild("Text");
    text.AddComponent<engine::Label>(c.caption);
    text.SetActive(c.captionShown);
  }
  // A picture on the button tells what it does as a caption does.
  engine::GameObject& pictured = root.CreateChild("btnPictured");
  pictured.AddComponent<engine::Image>("Button");
  pictured.AddComponent<engine::Button>();
  pictured.CreateChild("Icon").AddComponent<engine::Image>("sBtnClose");
  // A hidden button is no one's to read.
  engine::GameObject& hidden = root.CreateChild("btnHidden");
  hidden.AddComponent<engine::Image>("Button");
  hidden.AddComponent<engine::Button>();
  hidden.SetActive(false);
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    if (c.blank) expected.push_back(std::string("Screen/") + c.name + " wears \"" + c.sprite + "\" with nothing on it");
  }
  EXPECT_EQ(qmtest::BlankButtons(h.Engine()), expected);
}

class ButtonFamilyWalk : public qmtest::ShellTest {
 protected:
  ButtonFamilyWalk() {
    std::string why;
    EXPECT_TRUE(Engine().Resources().LoadManifest(QM_ASSET_DIR, &why)) << why;
    quillmere::SetUpGame(Engine());
  }
};

TEST_F(ButtonFamilyWalk, EveryButtonOfEverySceneAndPanelWearsAPictureOfTheFamily) {
  GameManager* manager = WaitForManagerInMenu();
  ASSERT_NE(manager, nullptr);
  // Money to fill the shop's and the market's lists with rows of their own buttons.
  GameManager::gUserData.UserMoney = 100000;
  for (const char* scene : qmtest::kAllScenes) {
    GoTo(*manager, scene);
    Engine().RunForSeconds(2);
    const std::vector<std::string> flat = FlatButtons(Engine());
    EXPECT_TRUE(flat.empty()) << scene << ":" << Joined(flat);
  }
}

}  // namespace
