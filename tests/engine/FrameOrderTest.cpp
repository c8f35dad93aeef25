/*
 * Packs a click, a start, an update, a timer, a sequence, a tween and a scene switch into a single
 * headless frame, all writing to one shared log, and compares that log entry by entry.
 */
#include <gtest/gtest.h>

#include "support/HeadlessEngine.h"
#include "support/Recorder.h"

namespace {

using Strings = std::vector<std::string>;

// One frame in which every phase has work, to pin the documented order:
// input, start, update, timers, sequences, tweens, end of frame.
TEST(FrameOrder, PhasesRunInTheDocumentedOrder) {
  Strings log;
  qmtest::HeadlessEngine h;
  auto& e = h.Engine();
  e.RegisterScene("next", [&](engine::Engine& engine) {
    log.push_back("scene built");
    engine.CreateObject("fresh").AddComponent<qmtest::Recorder>(log, "fresh");
  });

  auto& button = e.CreateObject("button");
  button.geometry.size = {100, 100};
  button.AddComponent<engine::Image>();
  button.AddComponent<engine::Button>().onClick.Add([&] { log.push_back("click"); });

  auto& keeper = button.AddComponent<engine::Behaviour>();
  auto& doomed = e.CreateObject("doomed");
  auto& r = doomed.AddComponent<qmtest::Recorder>(log, "doomed");
  r.onStart = [&] {
    // No delay here and no duration for the tween, so both finish in the frame that starts them.
    keeper.Invoke("timer", 0, [&] { log.push_back("timer"); });
    e.Tweening().MoveLocal(button, engine::Axis::X, 5, 0).OnComplete([&] { log.push_back("tween done"); });
  };
  r.onUpdate = [&] {
    // Takes effect only at the end of the frame: OnDisable and OnDestroy are logged after the
    // tween.
    e.Destroy(doomed);
    e.LoadSceneAsync("next");
  };
  auto steps = [&]() -> engine::Sequence {
    co_await engine::NextFrame();
    log.push_back("sequence");
  };
  keeper.StartSequence(steps());
  e.SetSceneLoadFrames(1);
  // Drops the Awake and OnEnable entries from the setup.
  log.clear();

  h.Tap(button);
  h.Frames(1);
  EXPECT_EQ(log, (Strings{"click", "doomed.Start", "doomed.Update", "timer", "sequence", "tween done",
                          "doomed.OnDisable", "doomed.OnDestroy", "scene built", "fresh.Awake", "fresh.OnEnable"}));
}

}  // namespace
