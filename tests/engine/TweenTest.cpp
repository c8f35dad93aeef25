/*
 * Checks the easing curves and the tweens that animate an object's position, scale or alpha. A
 * tween is started through the engine's shared tween list, advanced by running frames, and judged
 * by the property it wrote, its completion callback and the count of tweens still active. On a
 * normal finish the exact end value is written before the callback runs. Killing a tween with
 * completion does the same early, while killing without it, or destroying the target, ends the
 * tween with no callback.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/HeadlessEngine.h"

namespace {

using engine::Axis;
using engine::Ease;

class Tweening : public ::testing::Test {
 protected:
  // The two references below are initialised from this member, so it must stay declared first.
  qmtest::HeadlessEngine h;
  engine::Engine& e = h.Engine();
  engine::Tweens& tweens = e.Tweening();
};

class Eases : public ::testing::TestWithParam<Ease> {};

// Progress outside 0 to 1 is clamped before or within the curve: -3 gives 0 and 7 gives 1, where
// an unclamped linear curve would return -3 and 7.
TEST_P(Eases, StartAtZeroAndEndAtOne) {
  EXPECT_FLOAT_EQ(engine::EaseValue(GetParam(), 0), 0);
  EXPECT_FLOAT_EQ(engine::EaseValue(GetParam(), 1), 1);
  EXPECT_FLOAT_EQ(engine::EaseValue(GetParam(), -3), 0);
  EXPECT_FLOAT_EQ(engine::EaseValue(GetParam(), 7), 1);
}

std::string EaseName(const testing::TestParamInfo<Ease>& info) {
  switch (info.param) {
    case Ease::Linear: return "Linear";
    case Ease::InQuad: return "InQuad";
    case Ease::OutQuad: return "OutQuad";
    case Ease::InOutQuad: return "InOutQuad";
    case Ease::InCubic: return "InCubic";
    case Ease::OutCubic: return "OutCubic";
    case Ease::InOutCubic: return "InOutCubic";
    case Ease::OutBack: return "OutBack";
    case Ease::OutElastic: return "OutElastic";
    case Ease::OutBounce: return "OutBounce";
  }
  // Reached by a value without a case above; the number keeps the generated test name unique and
  // valid.
  return "Ease" + std::to_string(static_cast<int>(info.param));
}

INSTANTIATE_TEST_SUITE_P(All, Eases,
                         ::testing::Values(Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,
                                           Ease::OutCubic, Ease::InOutCubic, Ease::OutBack, Ease::OutElastic,
                                           Ease::OutBounce),
                         EaseName);

// The loop leaves out both ends, so the peak above 1.2 has to come from inside the curve, which
// must be back within 0.01 of 1 by 0.9.
TEST(EaseShapes, ElasticOutOvershootsThenSettles) {
  float highest = 0;
  for (int i = 1; i < 100; ++i) highest = std::max(highest, engine::EaseValue(Ease::OutElastic, i / 100.0f));
  EXPECT_GT(highest, 1.2f);
  EXPECT_NEAR(engine::EaseValue(Ease::OutElastic, 0.9f), 1.0f, 0.01f);
  EXPECT_FLOAT_EQ(engine::EaseValue(Ease::Linear, 0.25f), 0.25f);
  EXPECT_LT(engine::EaseValue(Ease::InQuad, 0.5f), 0.5f);
  EXPECT_GT(engine::EaseValue(Ease::OutQuad, 0.5f), 0.5f);
}

// A curve value of 1.2 would put y at 20 + 280 x 1.2 = 356, which is why the peak is sampled after
// every frame: the final 300 alone would not show it.
TEST_F(Tweening, MoveOfOneCoordinateEndsExactlyWithOneCallback) {
  auto& o = e.CreateObject("panel");
  o.geometry.position = {10, 20};
  int done = 0;
  float overshoot = 0;
  tweens.MoveLocal(o, Axis::Y, 300, 0.5, Ease::OutElastic).OnComplete([&] {
    ++done;
    EXPECT_FLOAT_EQ(o.geometry.position.y, 300);  // the final value is set first
  });
  for (int i = 0; i < 30; ++i) {
    h.Frames(1);
    overshoot = std::max(overshoot, o.geometry.position.y);
  }
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(o.geometry.position.y, 300);
  EXPECT_FLOAT_EQ(o.geometry.position.x, 10);
  EXPECT_GT(overshoot, 300);
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(Tweening, FadeChangesAlphaOnly) {
  auto& o = e.CreateObject("fader");
  auto& image = o.AddComponent<engine::Image>();
  image.color = {0.2f, 0.4f, 0.6f, 1};
  tweens.Fade(image, 0, 1);
  e.RunForSeconds(0.5);
  EXPECT_NEAR(image.Alpha(), 0.5f, 0.05f);
  e.RunForSeconds(0.6);
  EXPECT_FLOAT_EQ(image.Alpha(), 0);
  EXPECT_FLOAT_EQ(image.color.r, 0.2f);
}

// The negative y scale checks that the shake is applied around the starting scale, mirrored or
// not, and gives back exactly that scale.
TEST_F(Tweening, ScaleShakeMovesTheScaleAndReturnsToIt) {
  auto& o = e.CreateObject("shaker");
  o.geometry.scale = {1, -1};
  tweens.ShakeScale(o, 0.2, 0.1f, 10, 90, true);
  bool moved = false;
  for (int i = 0; i < 10; ++i) {
    h.Frames(1);
    // Accumulated over the frames, because the last ones may already show the scale at rest.
    moved |= !(o.geometry.scale == engine::Vec2{1, -1});
    EXPECT_LE(std::abs(o.geometry.scale.x - 1), 0.1f + 1e-5f);
  }
  EXPECT_TRUE(moved);
  EXPECT_EQ(o.geometry.scale, (engine::Vec2{1, -1}));
}

TEST_F(Tweening, KillAllWithCompleteJumpsToTheEndAndCallsBack) {
  auto& o = e.CreateObject("o");
  auto& other = e.CreateObject("other");
  int done = 0, otherDone = 0;
  tweens.MoveLocal(o, Axis::X, 100, 5).OnComplete([&] { ++done; });
  // Set before the shake starts, since that is the scale the shake must return to when it is
  // completed early.
  o.geometry.scale = {1, 1};
  tweens.ShakeScale(o, 5, 0.5f);
  tweens.MoveLocal(other, Axis::X, 50, 5).OnComplete([&] { ++otherDone; });
  h.Frames(3);
  EXPECT_EQ(tweens.KillAll(o, true), 2);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(o.geometry.position.x, 100);
  EXPECT_EQ(o.geometry.scale, (engine::Vec2{1, 1}));
  EXPECT_EQ(otherDone, 0);
  EXPECT_EQ(tweens.ActiveCount(), 1);
}

// Linear easing makes half the time half the way, 100 x 0.5 = 50. The position is read after Kill,
// so a Kill that jumped to the end would fail the check near 50.
TEST_F(Tweening, KillWithoutCompleteStopsWhereItIs) {
  auto& o = e.CreateObject("o");
  int done = 0;
  auto t = tweens.MoveLocal(o, Axis::X, 100, 1, Ease::Linear);
  t.OnComplete([&] { ++done; });
  e.RunForSeconds(0.5);
  t.Kill();
  const float at = o.geometry.position.x;
  e.RunForSeconds(1);
  EXPECT_EQ(done, 0);
  EXPECT_FLOAT_EQ(o.geometry.position.x, at);
  EXPECT_NEAR(at, 50, 2);
  EXPECT_FALSE(t.Active());
}

TEST_F(Tweening, DestroyedTargetEndsItsTweenSilently) {
  auto& o = e.CreateObject("o");
  int done = 0;
  tweens.MoveLocal(o, Axis::X, 100, 1).OnComplete([&] { ++done; });
  h.Frames(2);
  e.Destroy(o);
  e.RunForSeconds(2);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

// The callback adds a tween while the finished one is still being handled, so the list of tweens
// must stand being extended at that moment.
TEST_F(Tweening, CompletionMayStartTheNextTween) {
  auto& o = e.CreateObject("o");
  int legs = 0;
  tweens.MoveLocal(o, Axis::X, 100, 0.2).OnComplete([&] {
    ++legs;
    tweens.MoveLocal(o, Axis::X, 0, 0.2).OnComplete([&] { ++legs; });
  });
  e.RunForSeconds(1);
  EXPECT_EQ(legs, 2);
  EXPECT_FLOAT_EQ(o.geometry.position.x, 0);
}

}  // namespace
