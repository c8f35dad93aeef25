// The asset manifest: what it registers, that a clip then lasts its listed
// length, that a broken manifest changes nothing; and the record of the
// pictures that active images have shown. Hostile manifests (a FIFO, a
// device, a huge file, numbers out of range) are refused with a message.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>

#include "engine/Ui.h"
#include "support/Files.h"
#include "support/HeadlessEngine.h"
#include "support/TempFolder.h"

namespace {

// One entry or more of each kind the loader registers. A border lists left, bottom, right, top,
// and "half" gives the width and height of a smaller copy of the picture.
constexpr const char* kManifest = R"({
  "pictures": {
    "Fish1": {"kind": "fish", "width": 512, "height": 256},
    "uiPanel": {"kind": "panel", "width": 192, "height": 192, "border": [56, 40, 56, 60]},
    "oReelHandle": {"kind": "frames", "width": 160, "height": 160},
    "psRest": {"kind": "particle", "width": 96, "height": 96},
    "bgMenu": {"kind": "background", "width": 1080, "height": 2600, "half": [540, 1300]}
  },
  "animations": [
    {"sprite": "oReelHandle", "state": "Do", "frames": ["oReelHandle_Do1", "oReelHandle_Do2"], "fps": 16, "loop": true}
  ],
  "particles": [{"effect": "psRest", "sprite": "psRest", "count": 6, "lifetime": 3, "rise": 60, "spread": 90}],
  "clips": {"sndReel": {"kind": "loop", "seconds": 0.48}, "Tap": {"kind": "effect", "seconds": 0.08}}
})";

// The test framework builds a new fixture for each test, so pictures registered by one test are
// not seen by the next.
class Manifest : public ::testing::Test {
 protected:
  qmtest::HeadlessEngine h;
  // Bound to the engine inside h, so h has to be declared first.
  engine::Engine& e = h.Engine();
  qmtest::TempFolder folder;
};

TEST_F(Manifest, RegistersPicturesBordersAnimationsParticlesAndClipLengths) {
  qmtest::WriteAll(folder.Path() / "manifest.json", kManifest);
  std::string why;
  // The reason is streamed into the failure, and ASSERT stops here because the lookups below mean
  // nothing without a loaded manifest.
  ASSERT_TRUE(e.Resources().LoadManifest(folder.Path(), &why)) << why;
  EXPECT_EQ(e.Resources().Folder(), folder.Path());

  const engine::SpriteInfo* fish = e.Resources().Sprite("Fish1");
  ASSERT_NE(fish, nullptr);
  EXPECT_EQ(fish->width, 512);
  EXPECT_EQ(fish->height, 256);
  // Fish1 lists no border, and that alone makes it a plain picture; uiPanel below has one and
  // counts as nine-slice.
  EXPECT_FALSE(fish->NineSlice());
  const engine::SpriteInfo* panel = e.Resources().Sprite("uiPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->NineSlice());
  // The four values differ except left and right, so a loader that mixed up the order, for example
  // top before bottom, would give 60 here in place of 40 and fail.
  EXPECT_EQ(panel->borderLeft, 56);
  EXPECT_EQ(panel->borderBottom, 40);
  EXPECT_EQ(panel->borderRight, 56);
  EXPECT_EQ(panel->borderTop, 60);
  // An unlisted name gives null, not an empty entry, so callers have to test the pointer.
  EXPECT_EQ(e.Resources().Sprite("Fish2"), nullptr);
  EXPECT_FALSE(fish->HasHalfCopy());
  const engine::SpriteInfo* menu = e.Resources().Sprite("bgMenu");
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->HasHalfCopy());
  EXPECT_EQ(menu->halfWidth, 540);
  EXPECT_EQ(menu->halfHeight, 1300);

  const engine::AnimationInfo* turning = e.Resources().Animation("oReelHandle", "Do");
  ASSERT_NE(turning, nullptr);
  EXPECT_EQ(turning->frames, (std::vector<std::string>{"oReelHandle_Do1", "oReelHandle_Do2"}));
  EXPECT_FLOAT_EQ(turning->fps, 16);
  // Animations are found by sprite and state together: the sprite is known here, but only its "Do"
  // state is listed.
  EXPECT_EQ(e.Resources().Animation("oReelHandle", "Wait"), nullptr);
  const engine::ParticleInfo* rest = e.Resources().Particle("psRest");
  ASSERT_NE(rest, nullptr);
  EXPECT_EQ(rest->sprite, "psRest");
  EXPECT_EQ(rest->count, 6);

  // The listed length, not the default second, ends a clip.
  auto& source = e.CreateObject("rod").AddComponent<engine::AudioSource>();
  // Tap is listed at 0.08 seconds, so 0.1 seconds of running passes its end, while a clip of one
  // second would still be playing.
  source.clip = "Tap";
  source.Play();
  e.RunForSeconds(0.1);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(e.Resources().ClipSeconds("sndReel"), 0.48);
}

// Loading is all or nothing. The last case holds a valid Fish1 before a clip without its length,
// so it fails if pictures are registered as they are read and not after the whole manifest has
// passed.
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
    // A new object for each case, so that an entry left by an earlier case cannot hide or cause a
    // failure.
    engine::Assets assets;
    std::string why;
    EXPECT_FALSE(assets.LoadManifest(dir.Path(), &why)) << c.what;
    EXPECT_FALSE(why.empty()) << c.what;
    EXPECT_FALSE(assets.HasSprite("Fish1")) << c.what;
    // The folder also stays unset, so a refused manifest does not leave the assets pointing at its
    // place.
    EXPECT_TRUE(assets.Folder().empty()) << c.what;
  }
}

// Numbers out of range or not whole: each is refused with a message that
// names the entry, and nothing is registered, the good picture beside it
// neither; nothing is ever registered at a cut value.
struct BadNumberCase {
  const char* name;
  // Pasted unquoted between the braces of "Bad", so it has to be a list of JSON members without
  // braces of its own.
  const char* picture;  // the members of picture "Bad"
  const char* clue;     // a part of the message
};

class ManifestNumbers : public ::testing::TestWithParam<BadNumberCase> {};

// The good picture stands before the bad one in the text, so its absence afterwards shows that
// nothing was registered before the failure was found.
TEST_P(ManifestNumbers, AreRefusedWholeBeforeAnyConversion) {
  const BadNumberCase& c = GetParam();
  qmtest::TempFolder dir;
  qmtest::WriteAll(dir.Path() / "manifest.json", std::string(R"({"pictures": {"Good": {"width": 5, "height": 5}, "Bad": {)") +
                                                     c.picture + "}}, \"clips\": {}}");
  engine::Assets assets;
  std::string why;
  EXPECT_FALSE(assets.LoadManifest(dir.Path(), &why));
  // The message has to name the faulty picture as well as the faulty member, since a manifest can
  // hold many pictures with the same members.
  EXPECT_NE(why.find("picture \"Bad\""), std::string::npos) << why;
  EXPECT_NE(why.find(c.clue), std::string::npos) << why;
  EXPECT_FALSE(assets.HasSprite("Bad"));
  EXPECT_FALSE(assets.HasSprite("Good"));
}

// The large widths would turn into other numbers if converted first: 4748364869 cut to 32 bits is
// 453397573, and 18446744073709551615 read as a signed 64-bit number is -1. Opposite borders are
// checked as a sum: left 6 and right 5 make 11 in a width of 10, and bottom 4 with top 7 make 11
// in a height of 10. The message then names the second of the pair.
INSTANTIATE_TEST_SUITE_P(
    Cases, ManifestNumbers,
    ::testing::Values(BadNumberCase{"huge", R"("width": 100000, "height": 100000)", "width"},
                      BadNumberCase{"pastInt", R"("width": 4748364869, "height": 9)", "width"},
                      BadNumberCase{"pastInt64", R"("width": 18446744073709551615, "height": 9)", "width"},
                      BadNumberCase{"farPastInt", R"("width": 1e300, "height": 9)", "width"},
                      BadNumberCase{"negative", R"("width": 9, "height": -1)", "height"},
                      BadNumberCase{"zero", R"("width": 0, "height": 9)", "width"},
                      BadNumberCase{"half", R"("width": 2.5, "height": 9)", "width"},
                      BadNumberCase{"text", R"("width": "9", "height": 9)", "width"},
                      BadNumberCase{"justPastTheLimit", R"("width": 8193, "height": 9)", "width"},
                      BadNumberCase{"borderPastWidth", R"("width": 10, "height": 10, "border": [6, 0, 5, 0])", "right"},
                      BadNumberCase{"borderNegative", R"("width": 10, "height": 10, "border": [0, -1, 0, 0])", "bottom"},
                      BadNumberCase{"borderThree", R"("width": 10, "height": 10, "border": [1, 1, 1])", "border"},
                      BadNumberCase{"borderPastHeight", R"("width": 10, "height": 10, "border": [0, 4, 0, 7])", "top"},
                      BadNumberCase{"halfPastWidth", R"("width": 10, "height": 10, "half": [11, 5])", "half width"},
                      BadNumberCase{"halfZero", R"("width": 10, "height": 10, "half": [5, 0])", "half height"},
                      BadNumberCase{"halfOneSide", R"("width": 10, "height": 10, "half": [5])", "half"},
                      BadNumberCase{"halfOfASlicedPanel",
                                    R"("width": 10, "height": 10, "border": [2, 2, 2, 2], "half": [5, 5])", "border"}),
    [](const auto& info) { return std::string(info.param.name); });

// The accepted side of the limits, paired with the refused 8193 above and 1001 below. The borders
// 4096 and 4096 fill the width of 8192 exactly, leaving no middle, and the top border of 1 takes
// the full height. A rise and a spread of zero are valid too.
TEST_F(Manifest, TakesSizesAtTheLimitsExactly) {
  qmtest::WriteAll(folder.Path() / "manifest.json",
                   R"({"pictures": {"Wide": {"width": 8192, "height": 1, "border": [4096, 0, 4096, 1]}},
                       "clips": {}, "particles": [{"effect": "e", "sprite": "s", "count": 1000,
                       "lifetime": 1, "rise": 0, "spread": 0}]})");
  std::string why;
  ASSERT_TRUE(e.Resources().LoadManifest(folder.Path(), &why)) << why;
  const engine::SpriteInfo* wide = e.Resources().Sprite("Wide");
  ASSERT_NE(wide, nullptr);
  EXPECT_EQ(wide->width, 8192);
  EXPECT_EQ(wide->height, 1);
  EXPECT_EQ(wide->borderRight, 4096);
  // The pointer is used without a null check because the load above has already been asserted.
  EXPECT_EQ(e.Resources().Particle("e")->count, 1000);
}

TEST_F(Manifest, CountsAndLengthsOutOfRangeAreRefused) {
  // Each text has all its sections well formed and just one value out of range, so the refusal can
  // only come from that value: a count of 1001 or 0, a negative or enormous length, an animation
  // without frames, or an enormous frame rate.
  const char* cases[] = {
      R"({"pictures": {}, "clips": {}, "particles": [{"effect": "e", "sprite": "s", "count": 1001, "lifetime": 1, "rise": 0, "spread": 0}]})",
      R"({"pictures": {}, "clips": {}, "particles": [{"effect": "e", "sprite": "s", "count": 0, "lifetime": 1, "rise": 0, "spread": 0}]})",
      R"({"pictures": {}, "clips": {"Tap": {"seconds": -1}}})",
      R"({"pictures": {}, "clips": {"Tap": {"seconds": 1e300}}})",
      R"({"pictures": {}, "clips": {}, "animations": [{"sprite": "s", "state": "a", "frames": [], "fps": 1, "loop": true}]})",
      R"({"pictures": {}, "clips": {}, "animations": [{"sprite": "s", "state": "a", "frames": ["f"], "fps": 1e300, "loop": true}]})",
  };
  for (const char* text : cases) {
    qmtest::TempFolder dir;
    qmtest::WriteAll(dir.Path() / "manifest.json", text);
    engine::Assets assets;
    std::string why;
    EXPECT_FALSE(assets.LoadManifest(dir.Path(), &why)) << text;
    // A refusal without a reason also fails, because the message is what tells the user which
    // entry to mend.
    EXPECT_FALSE(why.empty()) << text;
  }
}

// A manifest that is no regular file, or a huge one, is refused unread: the
// start neither waits for a writer nor reads for ever.
TEST_F(Manifest, AFifoADeviceOrAHugeFileIsRefusedUnread) {
  struct Case {
    const char* what;
    // Builds the manifest at the given path. A function is needed because a FIFO, a link and a
    // large file cannot be given as text like the cases above.
    std::function<void(const std::filesystem::path&)> make;
    const char* clue;
  };
  const Case cases[] = {
      {"a FIFO", [](const auto& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "not a regular file"},
      {"a link to /dev/zero", [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); },
       "not a regular file"},
      {"50 MB", [](const auto& file) {
         std::ofstream out(file, std::ios::binary);
         // The text is valid JSON up to its closing brace and has the required sections, so only
         // its size can be the reason for refusing it.
         out << R"({"pictures": {}, "clips": {}, "pad": ")";
         const std::string block(1 << 20, 'x');
         // Fifty blocks of 1048576 bytes make 52428800 bytes, written block by block so the test
         // never holds the whole text in memory.
         for (int i = 0; i < 50; ++i) out << block;
         out << "\"}";
       },
       "larger than"},
  };
  for (const Case& c : cases) {
    qmtest::TempFolder dir;
    c.make(dir.Path() / "manifest.json");
    engine::Assets assets;
    std::string why;
    EXPECT_FALSE(assets.LoadManifest(dir.Path(), &why)) << c.what;
    // The clue tells a refusal by file type or size from a parse error, which would mean that the
    // content had been read.
    EXPECT_NE(why.find(c.clue), std::string::npos) << c.what << ": " << why;
    EXPECT_TRUE(assets.Folder().empty()) << c.what;
  }
}

TEST_F(Manifest, AnAnimatorParameterRemembersWhenItTurnedOn) {
  auto& animator = e.CreateObject("rod").AddComponent<engine::Animator>();
  // Moves game time away from zero, so that a recorded start can be told from the 0 that an unset
  // parameter gives.
  e.RunForSeconds(1);
  animator.SetBool("Bite1", true);
  const double on = animator.OnSince("Bite1");
  EXPECT_NEAR(on, e.Time().GameTime(), 1e-9);
  e.RunForSeconds(1);
  animator.SetBool("Bite1", true);  // still on: the state keeps its start
  EXPECT_EQ(animator.OnSince("Bite1"), on);
  animator.SetBool("Bite1", false);
  // Off and on again without a frame between them still counts as a new start: about 2 seconds
  // now, against about 1 before.
  animator.SetBool("Bite1", true);
  EXPECT_GT(animator.OnSince("Bite1"), on);
  // A parameter that was never set reports 0, the same value as one turned on at time zero.
  EXPECT_EQ(animator.OnSince("Wait"), 0);
}

TEST(ShownSprites, RecordsWhatActiveEnabledImagesShowOnceEach) {
  qmtest::HeadlessEngine h;
  engine::Engine& e = h.Engine();
  auto& panel = e.CreateObject("panel");
  panel.AddComponent<engine::Image>().sprite = "uiPanel";
  // A child of the panel, so the record has to reach images below the top level as well.
  auto& fish = panel.CreateChild("fish");
  auto& fishImage = fish.AddComponent<engine::Image>();
  fishImage.sprite = "Fish1";
  auto& hidden = e.CreateObject("hidden");
  hidden.AddComponent<engine::Image>().sprite = "flagGb";
  // Switches off the whole object, while the image further down is disabled by itself on an active
  // object. Either one is enough to keep a picture out of the record.
  hidden.SetActive(false);
  auto& off = e.CreateObject("off");
  auto& offImage = off.AddComponent<engine::Image>();
  offImage.sprite = "aBg1";
  offImage.SetEnabled(false);
  e.CreateObject("plain").AddComponent<engine::Image>();  // no picture: a plain box

  // Two frames show the same pictures twice, yet each name is recorded once.
  e.RunFrames(2);
  EXPECT_EQ(e.ShownSprites(), (std::set<std::string, std::less<>>{"Fish1", "uiPanel"}));
  // A picture changed between frames is recorded too; the old one stays.
  fishImage.sprite = "Fish2";
  hidden.SetActive(true);
  e.RunFrame();
  // The name aBg1 is still missing because its image stays disabled, and the plain box adds no
  // empty name.
  EXPECT_EQ(e.ShownSprites(), (std::set<std::string, std::less<>>{"Fish1", "Fish2", "flagGb", "uiPanel"}));
}

}  // namespace
