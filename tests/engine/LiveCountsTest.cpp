// The engine's count of what is alive, the measure a long run is checked by:
// objects, components, timers and running sequences, each gone with its owner.

#include <gtest/gtest.h>

#include "support/HeadlessEngine.h"

namespace {

TEST(LiveCounts, CountObjectsComponentsTimersAndSequencesUntilTheirOwnerGoes) {
  qmtest::HeadlessEngine h;
  engine::Engine& e = h.Engine();
  const engine::Engine::LiveCounts empty = e.Counts();

  engine::GameObject& parent = e.CreateObject("parent");
  engine::GameObject& child = parent.CreateChild("child");
  auto& owner = child.AddComponent<engine::Behaviour>();
  parent.AddComponent<engine::Behaviour>();
  owner.InvokeRepeating("Tick", 0, 1, [] {});
  auto forever = []() -> engine::Sequence {
    for (;;) co_await engine::NextFrame();
  };
  owner.StartSequence(forever());
  h.Frames(2);
  const engine::Engine::LiveCounts live = e.Counts();
  EXPECT_EQ(live.objects, empty.objects + 2);
  EXPECT_EQ(live.components, empty.components + 2);
  EXPECT_EQ(live.timers, empty.timers + 1);
  EXPECT_EQ(live.sequences, empty.sequences + 1);

  // The same again each frame: counting is no growth of its own.
  h.Frames(30);
  EXPECT_EQ(e.Counts(), live);

  e.Destroy(parent);
  h.Frames(2);
  EXPECT_EQ(e.Counts(), empty);
}

}  // namespace
