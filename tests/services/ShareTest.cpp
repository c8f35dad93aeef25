// Sharing without a share sheet: the clipboard gets the texts and a small
// panel says so; and the one percent-encoding the outgoing links use.

#include <gtest/gtest.h>

#include <string>

#include "engine/Ui.h"
#include "services/PercentEncoding.h"
#include "services/ShareService.h"
#include "support/FreshUserData.h"
#include "support/HeadlessEngine.h"

namespace {

// Encoding works on UTF-8 bytes, not on characters: "ü" is the two bytes C3 BC and gives two
// escapes, "日" is three bytes and gives three. A space becomes %20 rather than a plus sign, and a
// real plus is escaped too. Hex digits are upper case.
TEST(PercentEncoding, KeepsOnlyTheUnreservedCharacters) {
  struct Case {
    std::string text, encoded;
  };
  const Case cases[] = {
      {"", ""},
      {"AZaz09-._~", "AZaz09-._~"},
      {" ", "%20"},
      {"a+b", "a%2Bb"},
      {"x, (y): z?&=/#%", "x%2C%20%28y%29%3A%20z%3F%26%3D%2F%23%25"},
      {"ü", "%C3%BC"},
      {"日", "%E6%97%A5"},
      {"\n", "%0A"},
  };
  for (const Case& c : cases) EXPECT_EQ(PercentEncode(c.text), c.encoded) << c.text;
}

class LocalShare : public FreshUserData {
 protected:
  engine::Engine& Engine() { return headless_.Engine(); }
  // Looks the panel up by name on every call, so it gives null once the panel is gone. Don't keep
  // the pointer across a frame that may destroy it.
  engine::GameObject* Panel() { return Engine().Find(LocalShareService::kPanelName); }
  qmtest::HeadlessEngine headless_;
  LocalShareService service_;
};

TEST_F(LocalShare, CopiesSubjectAndTextAndShowsThePanelUntilClosed) {
  service_.Share({"Subject – one", "🎣 Line one\nLine two", "Share the game"});
  // Subject and text are joined by one line break, and the third field goes only to the panel's
  // title. The copy is already there before any frame has run.
  ASSERT_EQ(headless_.Backend().ClipboardTexts(), std::vector<std::string>{"Subject – one\n🎣 Line one\nLine two"});
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(Panel()->Find("Box/Title")->GetComponent<engine::Label>()->text, "Share the game");
  EXPECT_EQ(Panel()->Find("Box/Note")->GetComponent<engine::Label>()->text, "Copied to the clipboard");
  // The shared texts themselves are never drawn.
  for (const engine::Label* label : Panel()->GetComponentsInChildren<engine::Label>()) {
    EXPECT_EQ(label->text.find("🎣"), std::string::npos);
    EXPECT_EQ(label->text.find("Subject"), std::string::npos);
  }
  // The panel covers the scene, so a tap reaches nothing below it.
  EXPECT_EQ(Engine().HitTest({5, 5}), Panel()->Find("Dim"));

  Engine().RunFrame();
  headless_.Tap(*Panel()->Find("Box/btnClose"));
  // The panel is looked for only after a frame has followed the tap, so closing need not take
  // effect within the tap itself.
  Engine().RunFrame();
  EXPECT_EQ(Panel(), nullptr);
}

TEST_F(LocalShare, ASecondShareReplacesThePanel) {
  service_.Share({"a", "b", "First"});
  Engine().RunFrame();
  service_.Share({"c", "d", "Second"});
  Engine().RunFrame();
  // Counted by hand over the root objects, because a lookup by name returns a single object and
  // would hide a second panel.
  int panels = 0;
  for (std::size_t i = 0; i < Engine().RootCount(); ++i) {
    // A destroyed object can still be listed among the roots, so those are skipped.
    panels += !Engine().Root(i).IsDestroyed() && Engine().Root(i).Name() == LocalShareService::kPanelName ? 1 : 0;
  }
  EXPECT_EQ(panels, 1);
  EXPECT_EQ(Panel()->Find("Box/Title")->GetComponent<engine::Label>()->text, "Second");
  EXPECT_EQ(headless_.Backend().ClipboardTexts().back(), "c\nd");
}

}  // namespace
