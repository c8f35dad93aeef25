// The engine's screen-change event, which a window resize feeds: raised once
// per change of size or safe area, never for a frame that changed nothing.

#include <gtest/gtest.h>

#include "support/HeadlessEngine.h"

namespace {

TEST(ScreenChange, RaisedOnceForEachChangeOfSizeOrSafeArea) {
  qmtest::HeadlessEngine headless;
  engine::Engine& app = headless.Engine();
  int changes = 0;
  app.ScreenChanged().Add([&] { ++changes; });
  app.RunFrames(3);
  EXPECT_EQ(changes, 0);

  engine::ScreenInfo tall{1080, 2400, {0, 0, 1080, 2400}};
  headless.Backend().SetScreen(tall);
  app.RunFrames(3);
  EXPECT_EQ(changes, 1);
  EXPECT_FLOAT_EQ(app.ScreenRatio(), 2400.0f / 1080.0f);

  tall.safeArea = {0, 80, 1080, 2240};  // a notch, same size
  headless.Backend().SetScreen(tall);
  app.RunFrame();
  EXPECT_EQ(changes, 2);

  headless.Backend().SetScreen(tall);
  app.RunFrame();
  EXPECT_EQ(changes, 2);
}

}  // namespace
