/*
 * Runs an engine frame by frame and compares the callbacks its components append to a shared
 * string log with the expected order. Activation and creation act at once, while the callbacks of
 * a destruction wait for the end of the frame. Tests clear the log where the setup callbacks would
 * blur the comparison. A small singleton component shows how a static instance slot behaves with
 * duplicates and after its holder is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/InstanceSlot.h"
#include "support/HeadlessEngine.h"
#include "support/Recorder.h"

namespace {

using Strings = std::vector<std::string>;

class Lifecycle : public ::testing::Test {
 protected:
  Strings log;  // outlives the engine, whose shutdown still writes to it
  qmtest::HeadlessEngine h;
  // Bound from h, so it has to be declared after it.
  engine::Engine& e = h.Engine();
};

TEST_F(Lifecycle, CallbacksComeInTheirOrder) {
  auto& obj = e.CreateObject("a");
  obj.AddComponent<qmtest::Recorder>(log, "a");
  EXPECT_EQ(log, (Strings{"a.Awake", "a.OnEnable"}));
  h.Frames(2);
  // Start comes once, ahead of the first Update, although two frames run.
  EXPECT_EQ(log, (Strings{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));
  log.clear();
  obj.SetActive(false);
  h.Frames(1);
  obj.SetActive(true);
  // The inactive frame adds no Update, and OnEnable is logged by SetActive itself, with no frame
  // after it.
  EXPECT_EQ(log, (Strings{"a.OnDisable", "a.OnEnable"}));
}

TEST_F(Lifecycle, AwakeWaitsForTheObjectToBecomeActive) {
  auto& parent = e.CreateObject("p");
  parent.SetActive(false);
  auto& child = parent.CreateChild("c");
  child.AddComponent<qmtest::Recorder>(log, "c");
  h.Frames(1);
  EXPECT_TRUE(log.empty());
  // Activating the parent is enough: the child was active in itself, and its held-back callbacks
  // run inside this call.
  parent.SetActive(true);
  EXPECT_EQ(log, (Strings{"c.Awake", "c.OnEnable"}));
}

TEST_F(Lifecycle, DisabledComponentIsAwokenButNeitherEnabledNorUpdated) {
  auto& obj = e.CreateObject("a");
  auto& r = obj.AddComponent<qmtest::Recorder>(log, "a");
  // The component was enabled when added, so Awake and OnEnable are already logged; only Start and
  // Update are still to come, and they wait until it is enabled again.
  r.SetEnabled(false);
  h.Frames(1);
  EXPECT_EQ(log, (Strings{"a.Awake", "a.OnEnable", "a.OnDisable"}));
  log.clear();
  r.SetEnabled(true);
  h.Frames(1);
  EXPECT_EQ(log, (Strings{"a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
  auto& obj = e.CreateObject("a");
  auto& r = obj.AddComponent<qmtest::Recorder>(log, "a");
  bool added = false;
  r.onUpdate = [&] {
    // The callback runs again in the second frame; without the flag it would add another "b" there
    // and the second comparison would fail.
    if (added) return;
    added = true;
    obj.AddComponent<qmtest::Recorder>(log, "b");
  };
  h.Frames(1);
  // Awake and OnEnable of "b" run inside the update of "a", but its Start and first Update are
  // left to the next frame, where that Start precedes the Update of "a".
  EXPECT_EQ(log, (Strings{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "b.Awake", "b.OnEnable"}));
  log.clear();
  h.Frames(1);
  EXPECT_EQ(log, (Strings{"b.Start", "a.Update", "b.Update"}));
}

TEST_F(Lifecycle, DestructionIsDeferredToTheEndOfTheFrame) {
  auto& a = e.CreateObject("a");
  auto& b = e.CreateObject("b");
  auto& ra = a.AddComponent<qmtest::Recorder>(log, "a");
  b.AddComponent<qmtest::Recorder>(log, "b");
  h.Frames(1);
  log.clear();
  engine::Handle<engine::GameObject> handle(&a);
  // Destroys the object from within its own update. The handle and Find lose it at once, yet the
  // object stays intact for the running callback: OnDisable and OnDestroy follow only after
  // b.Update.
  ra.onUpdate = [&] {
    e.Destroy(a);
    log.push_back(handle ? "handle live" : "handle empty");
    log.push_back(e.Find("a") ? "found" : "not found");
  };
  h.Frames(1);
  EXPECT_EQ(log, (Strings{"a.Update", "handle empty", "not found", "b.Update", "a.OnDisable", "a.OnDestroy"}));
  EXPECT_EQ(e.RootCount(), 1u);
  EXPECT_EQ(&e.Root(0), &b);
}

TEST_F(Lifecycle, DestroyingAParentTakesItsChildrenWithCallbacks) {
  auto& p = e.CreateObject("p");
  p.AddComponent<qmtest::Recorder>(log, "p");
  auto& c = p.CreateChild("c");
  c.AddComponent<qmtest::Recorder>(log, "c");
  log.clear();
  e.Destroy(c);  // asked first, carried out with its parent: once
  e.Destroy(p);
  h.Frames(1);
  // Children go before their parent, and the child appears once despite having been asked for
  // twice.
  EXPECT_EQ(log, (Strings{"c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}));
  EXPECT_EQ(e.RootCount(), 0u);
}

TEST_F(Lifecycle, OnDestroyMayDestroyOthers) {
  auto& a = e.CreateObject("a");
  auto& b = e.CreateObject("b");
  auto& ra = a.AddComponent<qmtest::Recorder>(log, "a");
  b.AddComponent<qmtest::Recorder>(log, "b");
  // This request arrives while the end-of-frame destruction is already under way. Just one frame
  // is run, so the same pass has to pick up b as well.
  ra.onDestroy = [&] { e.Destroy(b); };
  e.Destroy(a);
  h.Frames(1);
  EXPECT_EQ(e.RootCount(), 0u);
  EXPECT_EQ(log.back(), "b.OnDestroy");
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObject) {
  auto& a = e.CreateObject("a");
  auto& r = a.AddComponent<qmtest::Recorder>(log, "a");
  e.Destroy(r);
  // Lookup stops finding the component immediately; the component list is checked only after the
  // frame that carries out the removal.
  EXPECT_EQ(a.GetComponent<qmtest::Recorder>(), nullptr);
  h.Frames(1);
  EXPECT_EQ(a.Components().size(), 0u);
  EXPECT_EQ(e.Find("a"), &a);
}

TEST_F(Lifecycle, PauseAndLowMemoryReachLiveComponentsOnly) {
  auto& a = e.CreateObject("a");
  a.AddComponent<qmtest::Recorder>(log, "a");
  auto& b = e.CreateObject("b");
  b.AddComponent<qmtest::Recorder>(log, "b");
  b.SetActive(false);
  h.Frames(1);
  log.clear();
  h.Backend().QueuePause(true);
  h.Backend().QueueLowMemory();
  h.Frames(1);
  // Queued platform events are delivered at the next frame, ahead of Update. Update still runs
  // while paused, but with a time step of zero.
  EXPECT_EQ(log, (Strings{"a.Pause", "a.LowMemory", "a.Update"}));
  EXPECT_DOUBLE_EQ(e.Time().DeltaTime(), 0.0);
}

TEST_F(Lifecycle, FindWalksPathsAndSeesInactiveObjects) {
  auto& bg = e.CreateObject("bg_layer");
  auto& panel = bg.CreateChild("bg_panel");
  auto& text = panel.CreateChild("Text");
  panel.SetActive(false);
  EXPECT_EQ(e.Find("bg_layer/bg_panel/Text"), &text);
  EXPECT_EQ(bg.Find("bg_panel/Text"), &text);
  // A path may not skip a level, and a trailing slash asks for one more, unnamed level, which
  // matches nothing.
  EXPECT_EQ(e.Find("bg_layer/Text"), nullptr);
  EXPECT_EQ(e.Find("bg_layer/bg_panel/Text/"), nullptr);
  EXPECT_EQ(e.FindByName("Text"), &text);
  EXPECT_EQ(text.Path(), "bg_layer/bg_panel/Text");
  EXPECT_FALSE(text.ActiveInHierarchy());
  EXPECT_TRUE(text.ActiveSelf());
}

TEST_F(Lifecycle, SameNamedSiblingsAreSearchedInOrder) {
  auto& root = e.CreateObject("r");
  root.CreateChild("row");
  auto& second = root.CreateChild("row");
  auto& leaf = second.CreateChild("leaf");
  // The first "row" has no leaf, so the search has to go on to the next sibling of that name
  // instead of giving up.
  EXPECT_EQ(e.Find("r/row/leaf"), &leaf);
}

class Controller : public engine::Behaviour {
 public:
  static inline engine::InstanceSlot<Controller> Instance;
  static inline int setUps = 0;

 protected:
  void Awake() override {
    // A refused claim returns before the count, so setUps tells how many instances really took the
    // slot.
    if (!Instance.Claim(*this)) return;
    ++setUps;
  }
};

TEST_F(Lifecycle, DuplicateSingletonDestroysItsOwnObject) {
  Controller::setUps = 0;
  auto& first = e.CreateObject("first").AddComponent<Controller>();
  auto& second = e.CreateObject("second").AddComponent<Controller>();
  EXPECT_EQ(Controller::Instance.Get(), &first);
  // The losing object is marked destroyed as soon as it is added, before a frame has run.
  EXPECT_TRUE(second.Object().IsDestroyed());
  h.Frames(1);
  EXPECT_EQ(e.Find("second"), nullptr);
  EXPECT_EQ(Controller::setUps, 1);

  e.Destroy(first.Object());
  EXPECT_FALSE(Controller::Instance);  // empty at once, not only after the frame
  EXPECT_THROW(Controller::Instance->Object(), std::logic_error);
  h.Frames(1);
  auto& third = e.CreateObject("third").AddComponent<Controller>();
  EXPECT_EQ(Controller::Instance.Get(), &third);
  // The emptied slot can be claimed again: first and third were set up, second was not, which
  // makes 2.
  EXPECT_EQ(Controller::setUps, 2);
}

TEST(EngineShutdown, DestroysWhatIsLeftWithCallbacks) {
  // Declared outside the block because the engine's destructor, run at the closing brace, still
  // logs through the recorder.
  Strings log;
  {
    qmtest::HeadlessEngine h;
    auto& a = h.Engine().CreateObject("a");
    a.AddComponent<qmtest::Recorder>(log, "a");
    // Being kept across scenes does not spare an object from shutdown.
    h.Engine().KeepAcrossScenes(a);
  }
  EXPECT_EQ(log, (Strings{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
  EXPECT_FALSE(engine::Engine::HasCurrent());
}

}  // namespace
