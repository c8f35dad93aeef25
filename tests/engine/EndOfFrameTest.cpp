// Waiting for the end of a frame and reading back what it showed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeadlessEngine.h"
#include "support/LogLines.h"

namespace {

using Strings = std::vector<std::string>;

class EndOfFrame : public ::testing::Test {
 protected:
  std::string At() {
    return "frame " + std::to_string(e.Time().FrameCount()) + ", presented " +
           std::to_string(h.Backend().PresentCount());
  }

  qmtest::HeadlessEngine h;
  engine::Engine& e = h.Engine();
  engine::Behaviour& owner = e.CreateObject("owner").AddComponent<engine::Behaviour>();
  Strings log;
};

// Asked for from an update, the wait ends in the same frame, after its
// present; every other phase of that frame (the sequence phase and the
// scene switch included) has run before it.
TEST_F(EndOfFrame, AWaitAskedForInAFrameEndsAfterThatFramesPresent) {
  e.RegisterScene("next", [&](engine::Engine&) { log.push_back("scene built"); });
  struct Asker : engine::Behaviour {
    std::function<void()> onUpdate;
    void Update() override {
      if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
  };
  auto& asker = e.CreateObject("asker").AddComponent<Asker>();
  e.KeepAcrossScenes(owner.Object());
  e.RunFrames(2);
  // Outside the update, so the coroutines' captures outlive it.
  auto shown = [&]() -> engine::Sequence {
    co_await engine::WaitForEndOfFrame();
    log.push_back("shown at " + At());
  };
  auto next = [&]() -> engine::Sequence {
    co_await engine::NextFrame();
    log.push_back("next frame at " + At());
  };
  asker.onUpdate = [&] {
    owner.StartSequence(shown());
    owner.StartSequence(next());
    e.SetSceneLoadFrames(1);
    e.LoadSceneAsync("next");
    log.push_back("asked at " + At());
  };
  e.RunFrames(2);
  EXPECT_EQ(log, (Strings{"asked at frame 3, presented 2", "scene built", "shown at frame 3, presented 3",
                          "next frame at frame 4, presented 3"}));
}

// Between frames (as a driver's command runs) the frame under way is the
// next one; a wait asked for from inside the end-of-frame pass is the next
// frame's, so one pass never runs a sequence twice.
TEST_F(EndOfFrame, BetweenFramesOrFromThePassItselfTheNextFramesEndCounts) {
  e.RunFrames(3);
  auto steps = [&]() -> engine::Sequence {
    co_await engine::WaitForEndOfFrame();
    log.push_back("first at " + At());
    co_await engine::WaitForEndOfFrame();
    log.push_back("second at " + At());
  };
  auto handle = owner.StartSequence(steps());
  EXPECT_TRUE(log.empty());
  e.RunFrame();
  EXPECT_EQ(log, Strings{"first at frame 4, presented 4"});
  e.RunFrame();
  EXPECT_EQ(log, (Strings{"first at frame 4, presented 4", "second at frame 5, presented 5"}));
  EXPECT_FALSE(handle.Running());
}

// A stopped sequence, or one whose object was switched off, never resumes.
TEST_F(EndOfFrame, StoppedOrSwitchedOffSequencesDoNotResume) {
  auto steps = [&]() -> engine::Sequence {
    co_await engine::WaitForEndOfFrame();
    log.push_back("resumed");
  };
  owner.StartSequence(steps()).Stop();
  auto& other = e.CreateObject("other").AddComponent<engine::Behaviour>();
  auto handle = other.StartSequence(steps());
  other.Object().SetActive(false);
  e.RunFrames(2);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(handle.Running());
}

engine::RgbImage Numbered(int width, int height) {
  // Each pixel carries its own coordinates, so a misplaced row or column shows.
  engine::RgbImage image;
  image.width = width;
  image.height = height;
  image.rgb.resize(static_cast<std::size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      auto* p = image.At(x, y);
      p[0] = static_cast<std::uint8_t>(x);
      p[1] = static_cast<std::uint8_t>(y);
      p[2] = 7;
    }
  }
  return image;
}

TEST_F(EndOfFrame, ScreenPixelsAreTheRectangleOfTheHandedInFrame) {
  h.Backend().SetPresentedImage(Numbered(40, 30));
  const auto part = e.ReadScreenPixels(5, 10, 20, 15);
  ASSERT_TRUE(part.has_value());
  ASSERT_EQ(part->width, 20);
  ASSERT_EQ(part->height, 15);
  ASSERT_EQ(part->rgb.size(), 20u * 15u * 3u);
  for (auto [x, y] : {std::pair{0, 0}, {19, 0}, {0, 14}, {19, 14}, {7, 3}}) {
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    EXPECT_EQ(part->At(x, y)[0], 5 + x);
    EXPECT_EQ(part->At(x, y)[1], 10 + y);
    EXPECT_EQ(part->At(x, y)[2], 7);
  }
  const auto whole = e.ReadScreenPixels(0, 0, 40, 30);
  ASSERT_TRUE(whole.has_value());
  EXPECT_EQ(whole->rgb, Numbered(40, 30).rgb);
}

struct BadRectangle {
  const char* name;
  int x, y, width, height;
};

class ScreenPixelsRefused : public EndOfFrame, public ::testing::WithParamInterface<BadRectangle> {};

TEST_P(ScreenPixelsRefused, OutsideTheFrameOrEmpty) {
  h.Backend().SetPresentedImage(Numbered(40, 30));
  const auto& c = GetParam();
  EXPECT_FALSE(e.ReadScreenPixels(c.x, c.y, c.width, c.height).has_value());
  EXPECT_EQ(qmtest::LogCount("is not inside the frame of 40 x 30"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScreenPixelsRefused,
                         ::testing::Values(BadRectangle{"PastTheTop", 0, 1, 40, 30},
                                           BadRectangle{"PastTheRight", 1, 0, 40, 30},
                                           BadRectangle{"BelowTheBottom", 0, -1, 40, 10},
                                           BadRectangle{"LeftOfTheEdge", -1, 0, 10, 10},
                                           BadRectangle{"NoHeight", 0, 0, 40, 0},
                                           BadRectangle{"NoWidth", 0, 0, 0, 30},
                                           BadRectangle{"HugeWidth", 39, 0, 2147483647, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EndOfFrame, WithoutAFrameToReadTheReadFindsNoneAndSaysSo) {
  EXPECT_FALSE(e.ReadScreenPixels(0, 0, 10, 10).has_value());
  EXPECT_EQ(qmtest::LogLineCount("screen pixels: no presented frame was kept to read"), 1);
}

}  // namespace
