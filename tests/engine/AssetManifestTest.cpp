// The asset manifest: what it registers, that a clip then lasts its listed
// length, that a broken manifest changes nothing; and the record of the
// pictures that active images have shown.

#include <gtest/gtest.h>

#include "engine/Ui.h"
#include "support/Files.h"
#include "support/HeadlessEngine.h"
#include "support/TempFolder.h"

namespace {

constexpr const char* kManifest = R"({
  "pictures": {
    "Fish1": {"kind": "fish", "width": 512, "height": 256},
    "uiPanel": {"kind": "panel", "width": 192, "height": 192, "border": [56, 40, 56, 60]},
    "oReelHandle": {"kind": "frames", "width": 160, "height": 160},
    "psRest": {"kind": "particle", "width": 96, "height": 96}
  },
  "animations": [
    {"sprite": "oReelHandle", "state": "Do", "frames": ["oReelHandle_Do1", "oReelHandle_Do2"], "fps": 16, "loop": true}
  ],
  "particles": [{"effect": "psRest", "sprite": "psRest", "count": 6, "lifetime": 3, "rise": 60, "spread": 90}],
  "clips": {"sndReel": {"kind": "loop", "seconds": 0.48}, "Tap": {"kind": "effect", "seconds": 0.08}}
})";

class Manifest : public ::testing::Test {
 protected:
  qmtest::HeadlessEngine h;
  engine::Engine& e = h.Engine();
  qmtest::TempFolder folder;
};

TEST_F(Manifest, RegistersPicturesBordersAnimationsParticlesAndClipLengths) {
  qmtest::WriteAll(folder.Path() / "manifest.json", kManifest);
  std::string why;
  ASSERT_TRUE(e.Resources().LoadManifest(folder.Path(), &why)) << why;
  EXPECT_EQ(e.Resources().Folder(), folder.Path());

  const engine::SpriteInfo* fish = e.Resources().Sprite("Fish1");
  ASSERT_NE(fish, nullptr);
  EXPECT_EQ(fish->width, 512);
  EXPECT_EQ(fish->height, 256);
  EXPECT_FALSE(fish->NineSlice());
  const engine::SpriteInfo* panel = e.Resources().Sprite("uiPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->NineSlice());
  EXPECT_EQ(panel->borderLeft, 56);
  EXPECT_EQ(panel->borderBottom, 40);
  EXPECT_EQ(panel->borderRight, 56);
  EXPECT_EQ(panel->borderTop, 60);
  EXPECT_EQ(e.Resources().Sprite("Fish2"), nullptr);

  const engine::AnimationInfo* turning = e.Resources().Animation("oReelHandle", "Do");
  ASSERT_NE(turning, nullptr);
  EXPECT_EQ(turning->frames, (std::vector<std::string>{"oReelHandle_Do1", "oReelHandle_Do2"}));
  EXPECT_FLOAT_EQ(turning->fps, 16);
  EXPECT_EQ(e.Resources().Animation("oReelHandle", "Wait"), nullptr);
  const engine::ParticleInfo* rest = e.Resources().Particle("psRest");
  ASSERT_NE(rest, nullptr);
  EXPECT_EQ(rest->sprite, "psRest");
  EXPECT_EQ(rest->count, 6);

  // The listed length, not the default second, ends a clip.
  auto& source = e.CreateObject("rod").AddComponent<engine::AudioSource>();
  source.clip = "Tap";
  source.Play();
  e.RunForSeconds(0.1);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(e.Resources().ClipSeconds("sndReel"), 0.48);
}

TEST_F(Manifest, AMissingOrBrokenManifestRegistersNothing) {
  struct Case {
    const char* what;
    const char* text;  // null: no file at all
  };
  const Case cases[] = {
      {"no file", nullptr},
      {"not JSON", "{ pictures: "},
      {"not an object", "[1, 2]"},
      {"a picture without a height", R"({"pictures": {"Fish1": {"width": 5}}, "clips": {}})"},
      {"a good picture before a bad clip", R"({"pictures": {"Fish1": {"width": 5, "height": 5}},
                                               "clips": {"Tap": {"kind": "effect"}}})"},
  };
  for (const Case& c : cases) {
    qmtest::TempFolder dir;
    if (c.text != nullptr) qmtest::WriteAll(dir.Path() / "manifest.json", c.text);
    engine::Assets assets;
    std::string why;
    EXPECT_FALSE(assets.LoadManifest(dir.Path(), &why)) << c.what;
    EXPECT_FALSE(why.empty()) << c.what;
    EXPECT_FALSE(assets.HasSprite("Fish1")) << c.what;
    EXPECT_TRUE(assets.Folder().empty()) << c.what;
  }
}

TEST_F(Manifest, AnAnimatorParameterRemembersWhenItTurnedOn) {
  auto& animator = e.CreateObject("rod").AddComponent<engine::Animator>();
  e.RunForSeconds(1);
  animator.SetBool("Bite1", true);
  const double on = animator.OnSince("Bite1");
  EXPECT_NEAR(on, e.Time().GameTime(), 1e-9);
  e.RunForSeconds(1);
  animator.SetBool("Bite1", true);  // still on: the state keeps its start
  EXPECT_EQ(animator.OnSince("Bite1"), on);
  animator.SetBool("Bite1", false);
  animator.SetBool("Bite1", true);
  EXPECT_GT(animator.OnSince("Bite1"), on);
  EXPECT_EQ(animator.OnSince("Wait"), 0);
}

TEST(ShownSprites, RecordsWhatActiveEnabledImagesShowOnceEach) {
  qmtest::HeadlessEngine h;
  engine::Engine& e = h.Engine();
  auto& panel = e.CreateObject("panel");
  panel.AddComponent<engine::Image>().sprite = "uiPanel";
  auto& fish = panel.CreateChild("fish");
  auto& fishImage = fish.AddComponent<engine::Image>();
  fishImage.sprite = "Fish1";
  auto& hidden = e.CreateObject("hidden");
  hidden.AddComponent<engine::Image>().sprite = "flagGb";
  hidden.SetActive(false);
  auto& off = e.CreateObject("off");
  auto& offImage = off.AddComponent<engine::Image>();
  offImage.sprite = "aBg1";
  offImage.SetEnabled(false);
  e.CreateObject("plain").AddComponent<engine::Image>();  // no picture: a plain box

  e.RunFrames(2);
  EXPECT_EQ(e.ShownSprites(), (std::set<std::string, std::less<>>{"Fish1", "uiPanel"}));
  // A picture changed between frames is recorded too; the old one stays.
  fishImage.sprite = "Fish2";
  hidden.SetActive(true);
  e.RunFrame();
  EXPECT_EQ(e.ShownSprites(), (std::set<std::string, std::less<>>{"Fish1", "Fish2", "flagGb", "uiPanel"}));
}

}  // namespace
