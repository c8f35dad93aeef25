// The developers' screenshot tool: a capture started with the driver's
// `run capture-jpg` in the running game, read back from the JPEG it wrote;
// the refused captures; and the scaling, height, name and folder rules.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "engine/DataFolder.h"
#include "menu/MenuFixture.h"
#include "menu/ScreenshotJPG.h"
#include "support/FreshUserData.h"
#include "support/HeadlessEngine.h"
#include "support/JpegDecode.h"
#include "support/LogLines.h"

namespace {

namespace fs = std::filesystem;

struct Rgb {
  std::uint8_t r, g, b;
};
constexpr Rgb kRed{230, 20, 20};
constexpr Rgb kBlue{20, 20, 230};
constexpr Rgb kGreen{20, 200, 40};

// A screen picture of one colour with a band of another: `bottomRows` rows
// at the bottom edge and `topRows` at the top.
engine::RgbImage Screen(int width, int height, Rgb fill, int bottomRows = 0, Rgb bottom = {}, int topRows = 0,
                        Rgb top = {}) {
  engine::RgbImage image;
  image.width = width;
  image.height = height;
  image.rgb.resize(static_cast<std::size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    const Rgb c = y < bottomRows ? bottom : y >= height - topRows ? top : fill;
    for (int x = 0; x < width; ++x) {
      auto* p = image.At(x, y);
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
    }
  }
  return image;
}

// Whether the pixel is that colour, give or take what JPEG's rounding leaves.
bool Near(const std::uint8_t* p, Rgb c) {
  auto close = [](int a, int b) { return std::abs(a - b) <= 24; };
  return close(p[0], c.r) && close(p[1], c.g) && close(p[2], c.b);
}

// The rows (from the bottom) whose pixels are not all that colour.
std::vector<int> RowsNotAll(const engine::RgbImage& image, Rgb c) {
  std::vector<int> rows;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (!Near(image.At(x, y), c)) {
        rows.push_back(y);
        break;
      }
    }
  }
  return rows;
}

int BluishPixels(const engine::RgbImage& image) {
  int count = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const auto* p = image.At(x, y);
      count += p[2] > p[0] + 60 && p[2] > p[1] + 60 ? 1 : 0;
    }
  }
  return count;
}

class ScreenshotInGame : public qmtest::MenuTest {
 protected:
  void SetUp() override {
    StartGame();
    GameManager::gUserData.UserLanguage = "HU";
  }
  fs::path Folder() { return Engine().DataFolder() / "screenshots"; }
  fs::path File() { return Folder() / "13_tournaments_hu.jpg"; }
  ScreenshotJPG& Tool() { return *ScreenshotJPG::Instance.Get(); }
};

// The case the tool exists for: a 1080 x 1920 phone screen less the 240
// rows at its bottom, 500 pixels wide, named after the language.
TEST_F(ScreenshotInGame, RunCaptureWritesTheCroppedScaledScreenNamedAfterTheLanguage) {
  // One tool, kept: the menu's second build brought a copy that went.
  EXPECT_EQ(LiveRootsNamed("ScreenshotJPG"), 1);
  ASSERT_TRUE(ScreenshotJPG::Instance);
  EXPECT_EQ(Tool().bottomCrop, 240);

  Backend().SetPresentedImage(Screen(1080, 1920, kRed, 240, kBlue));
  const auto result = Run("run capture-jpg\n");
  ASSERT_TRUE(result.ok) << result.message;

  const auto picture = qmtest::ReadJpeg(File());
  ASSERT_TRUE(picture.has_value()) << File();
  EXPECT_EQ(picture->width, 500);
  EXPECT_EQ(picture->height, 778);  // 500 / 1080 * 1680 = 777.78
  EXPECT_EQ(BluishPixels(*picture), 0);
  EXPECT_THAT(RowsNotAll(*picture, kRed), testing::IsEmpty());
  EXPECT_EQ(qmtest::LogLineCount("Screenshot saved (JPG): " + File().string()), 1);
  EXPECT_TRUE(File().is_absolute());
  EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 1);
}

// The file keeps the screen's way up: its top rows are the screen's top,
// and a second capture under the same code replaces the first, on another
// screen of the game too.
TEST_F(ScreenshotInGame, ASecondCaptureReplacesTheFileTheRightWayUp) {
  Backend().SetPresentedImage(Screen(1080, 1920, kRed, 240, kBlue));
  ASSERT_TRUE(Run("run capture-jpg\n").ok);
  ASSERT_TRUE(qmtest::ReadJpeg(File()).has_value());

  ASSERT_TRUE(Run("tap Menu/oPanelButtons/btnPlay\nwait 3\n").ok);
  ASSERT_NE(GameManager::Instance->currentSceneName, "1_Menu");
  // Green screen, a red band of 300 rows at the top, blue under the crop.
  Backend().SetPresentedImage(Screen(1080, 1920, kGreen, 240, kBlue, 300, kRed));
  const auto result = Run("run capture-jpg\n");
  ASSERT_TRUE(result.ok) << result.message;

  const auto picture = qmtest::ReadJpeg(File());
  ASSERT_TRUE(picture.has_value());
  ASSERT_EQ(picture->height, 778);
  EXPECT_EQ(BluishPixels(*picture), 0);
  // 300 of the 1680 rows kept are red: the top 139 of 778, and the seam
  // between lies near row 639 from the bottom.
  EXPECT_TRUE(Near(picture->At(250, 777), kRed));
  EXPECT_TRUE(Near(picture->At(250, 650), kRed));
  EXPECT_TRUE(Near(picture->At(250, 620), kGreen));
  EXPECT_TRUE(Near(picture->At(250, 0), kGreen));
  EXPECT_EQ(qmtest::LogCount("Screenshot saved (JPG): "), 2);
  EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 1);
}

TEST_F(ScreenshotInGame, ACropAsTallAsTheScreenWritesNothing) {
  Backend().SetPresentedImage(Screen(1080, 1920, kRed));
  for (int crop : {1920, 5000}) {
    Tool().bottomCrop = crop;
    ASSERT_TRUE(Run("run capture-jpg\n").ok);
  }
  EXPECT_EQ(qmtest::LogLineCount("bottomCrop слишком большой, высота <= 0"), 2);
  EXPECT_FALSE(fs::exists(Folder()));
  // One row left is a picture of one row.
  Tool().bottomCrop = 1919;
  ASSERT_TRUE(Run("run capture-jpg\n").ok);
  const auto picture = qmtest::ReadJpeg(File());
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->width, 500);
  EXPECT_EQ(picture->height, 1);
}

// Without a picture handed in, a headless run has nothing to read.
TEST_F(ScreenshotInGame, WithNothingShownToReadNothingIsWritten) {
  ASSERT_TRUE(Run("run capture-jpg\n").ok);
  EXPECT_EQ(qmtest::LogLineCount("screen pixels: no presented frame was kept to read"), 1);
  EXPECT_EQ(qmtest::LogLineCount("ScreenshotJPG: the screen could not be read; nothing captured"), 1);
  EXPECT_FALSE(fs::exists(Folder()));
}

// ---- refused captures, on a bare engine with the tool alone

class ScreenshotRefusals : public ::testing::Test {
 protected:
  ScreenshotRefusals() {
    GameManager::gUserData.UserLanguage = "HU";
    h.Backend().SetPresentedImage(Screen(1080, 1920, kRed));
  }
  // Captures once as the driver's step does: the command, then one frame.
  void Capture() {
    ASSERT_TRUE(h.Engine().RunCommand(ScreenshotJPG::kCommand));
    h.Engine().RunFrame();
  }
  fs::path Folder() { return h.DataFolder() / "screenshots"; }

  qmtest::KeptUserData kept_;
  qmtest::HeadlessEngine h;
  ScreenshotJPG& tool = h.Engine().CreateObject("ScreenshotJPG").AddComponent<ScreenshotJPG>();
};

struct Refusal {
  const char* name;
  int bottomCrop;
  std::optional<std::string> language;
  int screenWidth;
  const char* line;
};

class ScreenshotRefused : public ScreenshotRefusals, public ::testing::WithParamInterface<Refusal> {};

TEST_P(ScreenshotRefused, LogsWhyAndWritesNothing) {
  const auto& c = GetParam();
  tool.bottomCrop = c.bottomCrop;
  GameManager::gUserData.UserLanguage = c.language;
  h.Backend().SetScreen({c.screenWidth, 1920, {0, 0, static_cast<float>(c.screenWidth), 1920}});
  Capture();
  EXPECT_EQ(qmtest::LogLineCount(c.line), 1);
  EXPECT_EQ(qmtest::LogCount("Screenshot saved"), 0);
  EXPECT_FALSE(fs::exists(Folder()));
  EXPECT_FALSE(fs::exists(h.DataFolder() / "x"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenshotRefused,
    ::testing::Values(
        Refusal{"NegativeCrop", -1, "HU", 1080, "ScreenshotJPG: bottomCrop -1 is negative; nothing captured"},
        Refusal{"NoWidth", 240, "HU", 0, "ScreenshotJPG: the screen has no width; nothing captured"},
        Refusal{"PathInTheCode", 240, "../x", 1080,
                "ScreenshotJPG: the language code \"../x\" is not two letters; nothing captured"},
        Refusal{"TwoBytesOneLetter", 240, "\xC3\xA9", 1080,
                "ScreenshotJPG: the language code \"\xC3\xA9\" is not two letters; nothing captured"},
        Refusal{"Slash", 240, "H/", 1080, "ScreenshotJPG: the language code \"H/\" is not two letters; nothing captured"},
        Refusal{"Empty", 240, "", 1080, "ScreenshotJPG: the language code \"\" is not two letters; nothing captured"},
        Refusal{"NoCode", 240, std::nullopt, 1080,
                "ScreenshotJPG: the language code \"\" is not two letters; nothing captured"}),
    [](const auto& info) { return std::string(info.param.name); });

// The folder cannot be made (a file has its name), or the file cannot be
// replaced (a folder has its name): logged, and the game runs on.
TEST_F(ScreenshotRefusals, FolderAndWriteFailuresAreLogged) {
  { std::ofstream(Folder()) << "in the way"; }
  Capture();
  EXPECT_EQ(qmtest::LogCount("ScreenshotJPG: cannot write " + (Folder() / "13_tournaments_hu.jpg").string() + ": "),
            1);
  fs::remove(Folder());
  fs::create_directories(Folder() / "13_tournaments_hu.jpg");
  Capture();
  EXPECT_EQ(qmtest::LogCount("ScreenshotJPG: cannot write " + (Folder() / "13_tournaments_hu.jpg").string() + ": "),
            2);
  EXPECT_EQ(qmtest::LogCount("Screenshot saved"), 0);
  EXPECT_TRUE(fs::is_directory(Folder() / "13_tournaments_hu.jpg"));
  // Once out of the way, the next capture is written.
  fs::remove(Folder() / "13_tournaments_hu.jpg");
  Capture();
  EXPECT_TRUE(qmtest::ReadJpeg(Folder() / "13_tournaments_hu.jpg").has_value());
}

// ---- the rules

struct HeightCase {
  int width, height, target;
};

TEST(ScreenshotTargetHeight, SinglePrecisionWithHalvesToEven) {
  for (const HeightCase& c : {HeightCase{1080, 1680, 778}, HeightCase{500, 321, 321}, HeightCase{1000, 5, 2},
                              HeightCase{1000, 7, 4}, HeightCase{1000, 3, 2},
                              // single precision: 937.5 (double 937.4999...) and 237.49998 (double 237.5)
                              HeightCase{304, 570, 938}, HeightCase{360, 171, 237},
                              // narrower than a row still gives one
                              HeightCase{1000, 1, 1}, HeightCase{1080, 1, 1}}) {
    EXPECT_EQ(ScreenshotJPG::TargetHeight(c.width, c.height), c.target) << c.width << " x " << c.height;
  }
}

engine::RgbImage Grey(int width, int height, std::initializer_list<int> values) {
  engine::RgbImage image;
  image.width = width;
  image.height = height;
  for (int v : values) image.rgb.insert(image.rgb.end(), 3, static_cast<std::uint8_t>(v));
  return image;
}

std::vector<int> Greys(const engine::RgbImage& image) {
  std::vector<int> values;
  for (std::size_t i = 0; i < image.rgb.size(); i += 3) {
    EXPECT_TRUE(image.rgb[i] == image.rgb[i + 1] && image.rgb[i] == image.rgb[i + 2]);
    values.push_back(image.rgb[i]);
  }
  return values;
}

struct ResizeCase {
  const char* name;
  engine::RgbImage source;
  int width, height;
  std::vector<int> expected;  // rows from the bottom
};

// The sample point is each target pixel's lower-left corner, read at
// (u * W - 0.5, v * H - 0.5) and clamped at the edges.
TEST(ScreenshotResize, BilinearAtTheLowerLeftCornerClamped) {
  const ResizeCase cases[] = {
      // u = 0, 1/4, 1/2, 3/4: source x -0.5 (clamped), 0, 0.5, 1
      {"DoubleWidth", Grey(2, 1, {0, 200}), 4, 1, {0, 0, 100, 200}},
      // the same size is not a copy: each pixel mixes with its left neighbour
      {"SameSize", Grey(3, 1, {0, 100, 200}), 3, 1, {0, 50, 150}},
      {"Rows", Grey(1, 2, {0, 200}), 1, 4, {0, 0, 100, 200}},
      // v = 1/2 lands between the rows, u = 1/2 between the columns
      {"Both", Grey(2, 2, {0, 40, 80, 120}), 2, 2, {0, 20, 40, 60}},
      {"Halve", Grey(4, 1, {0, 100, 200, 250}), 2, 1, {0, 150}},
      {"Rounded", Grey(2, 1, {0, 255}), 4, 1, {0, 0, 128, 255}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto scaled = ScreenshotJPG::ResizeTextureBilinear(c.source, c.width, c.height);
    EXPECT_EQ(scaled.width, c.width);
    EXPECT_EQ(scaled.height, c.height);
    EXPECT_EQ(Greys(scaled), c.expected);
  }
}

TEST(ScreenshotFileName, TwoAsciiLettersInLowerCaseElseNone) {
  const std::map<std::optional<std::string>, std::optional<std::string>> cases = {
      {"HU", "13_tournaments_hu.jpg"}, {"hu", "13_tournaments_hu.jpg"}, {"Iw", "13_tournaments_iw.jpg"},
      {"ZH", "13_tournaments_zh.jpg"}, {"H", std::nullopt},             {"HUN", std::nullopt},
      {"..", std::nullopt},            {"H1", std::nullopt},            {"\xC4\xB0", std::nullopt},
      {"", std::nullopt},              {std::nullopt, std::nullopt}};
  for (const auto& [code, name] : cases) {
    EXPECT_EQ(ScreenshotJPG::FileName(code), name) << code.value_or("(none)");
  }
}

TEST(ScreenshotFolder, TheSettingElseScreenshotsInTheDataFolder) {
  const fs::path data = "/data/quillmere";
  auto with = [](std::optional<std::string> value) {
    return [value](const char* name) -> std::optional<std::string> {
      if (std::string(name) != ScreenshotJPG::kFolderSetting) return std::nullopt;
      return value;
    };
  };
  EXPECT_EQ(ScreenshotJPG::OutputFolder(with(std::nullopt), data), data / "screenshots");
  EXPECT_EQ(ScreenshotJPG::OutputFolder(with(""), data), data / "screenshots");
  EXPECT_EQ(ScreenshotJPG::OutputFolder(with("/tmp/shots"), data), fs::path("/tmp/shots"));
  // A relative setting is taken from the working folder, so the logged path is whole.
  EXPECT_EQ(ScreenshotJPG::OutputFolder(with("shots"), data), fs::current_path() / "shots");
}

}  // namespace
