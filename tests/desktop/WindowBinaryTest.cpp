// The game program in its window: a run on the private display writes its
// screenshot after the script or the frames; with no display it fails with
// a message that points to --headless.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "VirtualDisplay.h"
#include "support/Files.h"
#include "support/TempFolder.h"

namespace {

class WindowBinary : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { display_ = new qmtest::VirtualDisplay(); }
  static void TearDownTestSuite() {
    delete display_;
    display_ = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(display_->Ok()) << display_->Error(); }

  // Runs the game with `args` (and `environment` before it); returns the exit status.
  int Run(const std::string& args, const std::string& environment = "") {
    const std::string binary = std::string(QM_BINARY_DIR) + "/src/quillmere";
    const std::string command = environment + " " + binary + " --data-dir " + (folder_.Path() / "data").string() +
                                " " + args + " >" + (folder_.Path() / "out").string() + " 2>" +
                                (folder_.Path() / "err").string();
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Read(const std::string& name) { return qmtest::ReadAll(folder_.Path() / name); }
  // Width and height of a PNG, 0 x 0 when it cannot be read.
  static std::pair<int, int> PictureSize(const std::filesystem::path& file) {
    SDL_Surface* s = IMG_Load(file.c_str());
    if (s == nullptr) return {0, 0};
    const std::pair<int, int> size{s->w, s->h};
    SDL_FreeSurface(s);
    return size;
  }

  static qmtest::VirtualDisplay* display_;
  qmtest::TempFolder folder_;
};

qmtest::VirtualDisplay* WindowBinary::display_ = nullptr;

TEST_F(WindowBinary, ScreenshotAfterTheFrames) {
  const auto shot = folder_.Path() / "frames.png";
  ASSERT_EQ(Run("--frames 3 --screenshot " + shot.string()), 0) << Read("err");
  const auto [w, h] = PictureSize(shot);
  EXPECT_GT(w, 0);
  // The window opens in portrait.
  EXPECT_GT(h, w);
}

// A maintainer looks at each window shape by its size; the screenshot is the whole window.
TEST_F(WindowBinary, WindowFlagSetsTheWindowSize) {
  for (const auto& [flag, size] : {std::pair{"432x576", std::pair{432, 576}}, std::pair{"432x1008", std::pair{432, 1008}}}) {
    const auto shot = folder_.Path() / (std::string(flag) + ".png");
    ASSERT_EQ(Run(std::string("--frames 2 --window ") + flag + " --screenshot " + shot.string()), 0) << Read("err");
    EXPECT_EQ(PictureSize(shot), size) << flag;
  }
}

TEST_F(WindowBinary, ScreenshotAfterTheScript) {
  const auto script = folder_.Path() / "steps.txt";
  std::ofstream(script) << "frames 2\nback\nwait 0.1\n";
  const auto shot = folder_.Path() / "script.png";
  ASSERT_EQ(Run("--script " + script.string() + " --screenshot " + shot.string()), 0) << Read("err");
  EXPECT_GT(PictureSize(shot).first, 0);
}

TEST_F(WindowBinary, FailingScriptStillLeavesItsScreenshot) {
  const auto script = folder_.Path() / "steps.txt";
  std::ofstream(script) << "frames 1\nexpect-active no/such/object\n";
  const auto shot = folder_.Path() / "failed.png";
  EXPECT_EQ(Run("--script " + script.string() + " --screenshot " + shot.string()), 1);
  EXPECT_GT(PictureSize(shot).first, 0);
}

TEST_F(WindowBinary, NoDisplayFailsAndPointsToHeadless) {
  EXPECT_EQ(Run("--frames 1", "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11"), 3);
  EXPECT_NE(Read("err").find("--headless"), std::string::npos) << Read("err");
}

TEST_F(WindowBinary, HeadlessScreenshotIsRefused) {
  const auto shot = folder_.Path() / "none.png";
  EXPECT_EQ(Run("--headless --frames 1 --screenshot " + shot.string()), 3);
  EXPECT_FALSE(std::filesystem::exists(shot));
  EXPECT_NE(Read("err").find("no screenshot"), std::string::npos) << Read("err");
}

}  // namespace
